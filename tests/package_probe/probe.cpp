// Not a test by itself: what tests/package/*.sh ask Windows (Wine) about
// the packaged programs, printed as UTF-8 lines.
//
//   mevrolt_package_probe version FILE
//       The file's version block: the fixed version, then NAME=VALUE for
//       each string of its first language, then Icon=yes|no.
//   mevrolt_package_probe console CODEPAGE PROGRAM [ARGUMENT...]
//       Runs PROGRAM in a new console whose output code page is CODEPAGE,
//       then prints the exit status and the console's screen, read back as
//       wide characters: what a user at that console sees.
//   mevrolt_package_probe window TITLE
//       Waits up to 60 seconds for a visible top-level window whose title
//       begins with TITLE, and prints its rectangle as WxH+X+Y; exit status
//       0 once it is there.
//   mevrolt_package_probe press TITLE ID
//       Clicks the button ID (1 is Next, Install or Finish in setup, OK in a
//       message box) of that window.
//   mevrolt_package_probe texts TITLE
//       Prints the texts of that window's visible controls, one a line, at
//       any depth: which page of setup it shows.
//   mevrolt_package_probe run LIST
//       Runs the cases of LIST, a UTF-8 file of lines OUT<TAB>INPUT<TAB>
//       PROGRAM[<TAB>ARGUMENT...], one after the other: PROGRAM with those
//       arguments, INPUT as its standard input and OUT.out and OUT.err as its
//       standard output and error; its exit status goes to OUT.status. One
//       Wine start for every case, where a start each costs most of a second.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

HANDLE g_out = nullptr;  // standard output as the caller gave it, before any console

void Print(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                         nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    utf8 += '\n';
    DWORD written = 0;
    WriteFile(g_out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

int Version(const wchar_t* file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    if (size == 0) {
        Print(L"no version block");
        return 1;
    }
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(file, 0, size, block.data())) return 1;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
        Print(L"Fixed=" + std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
              std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." + std::to_wstring(HIWORD(fixed->dwFileVersionLS)) +
              L"." + std::to_wstring(LOWORD(fixed->dwFileVersionLS)));
    }
    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                        &length) ||
        length < sizeof(Translation)) {
        Print(L"no translation");
        return 1;
    }
    wchar_t prefix[64];
    swprintf(prefix, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
    for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"LegalCopyright",
                                L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        wchar_t* value = nullptr;
        if (VerQueryValueW(block.data(), (std::wstring(prefix) + name).c_str(), reinterpret_cast<void**>(&value),
                           &length) &&
            value) {
            Print(std::wstring(name) + L"=" + value);
        }
    }
    HICON icon = nullptr;
    const UINT icons = ExtractIconExW(file, 0, &icon, nullptr, 1);
    Print(std::wstring(L"Icon=") + (icons > 0 && icon ? L"yes" : L"no"));
    if (icon) DestroyIcon(icon);
    return 0;
}

std::wstring Quoted(const wchar_t* argument) { return L"\"" + std::wstring(argument) + L"\""; }

int Console(UINT codePage, int argc, wchar_t** argv) {
    FreeConsole();
    if (!AllocConsole()) {
        Print(L"AllocConsole failed");
        return 1;
    }
    SetConsoleOutputCP(codePage);
    std::wstring command;
    for (int i = 0; i < argc; ++i) command += (i ? L" " : L"") + Quoted(argv[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // The child inherits the console, and writes to it as it would for a
    // user: no handles of ours.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        Print(L"cannot start " + command);
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    Print(L"exit=" + std::to_wstring(status));

    const HANDLE screen = GetStdHandle(STD_OUTPUT_HANDLE);  // AllocConsole's screen buffer
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(screen, &info)) {
        Print(L"cannot read the console: error " + std::to_wstring(GetLastError()));
        return 1;
    }
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()), COORD{0, row}, &read);
        line.resize(read);
        line.erase(line.find_last_not_of(L' ') + 1);
        Print(line);
    }
    return 0;
}

std::wstring Wide(const std::string& utf8) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// An argument as the C runtime's command-line parser gives it back: quoted
// when it holds white space or quotes, with backslashes doubled only before
// a quote.
std::wstring CommandArgument(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

HANDLE OpenInherited(const std::wstring& name, bool write) {
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    return CreateFileW(name.c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool WriteText(const std::wstring& name, const std::string& text) {
    std::ofstream file(name.c_str(), std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

int Run(const wchar_t* list) {
    std::ifstream file(list, std::ios::binary);
    if (!file) {
        Print(std::wstring(L"cannot read ") + list);
        return 1;
    }
    std::string line;
    int cases = 0;
    while (std::getline(file, line)) {
        if (line.empty()) continue;
        std::vector<std::wstring> fields;
        std::wistringstream split(Wide(line));
        for (std::wstring field; std::getline(split, field, L'\t');) fields.push_back(field);
        if (fields.size() < 3) {
            Print(L"a case needs OUT, INPUT and PROGRAM: " + Wide(line));
            return 1;
        }
        std::wstring command;
        for (std::size_t i = 2; i < fields.size(); ++i) command += (i > 2 ? L" " : L"") + CommandArgument(fields[i]);
        const HANDLE in = OpenInherited(fields[1], false);
        const HANDLE out = OpenInherited(fields[0] + L".out", true);
        const HANDLE err = OpenInherited(fields[0] + L".err", true);
        if (in == INVALID_HANDLE_VALUE || out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE) {
            Print(L"cannot open the files of " + fields[0]);
            return 1;
        }
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in;
        startup.hStdOutput = out;
        startup.hStdError = err;
        // Wine now and then fails to start a process on a busy machine
        // (error 1359, an internal error, nothing of the program's): try
        // again a few times before giving up.
        PROCESS_INFORMATION process{};
        bool started = false;
        DWORD error = 0;
        for (int attempt = 0; attempt < 5 && !started; ++attempt) {
            if (attempt > 0) Sleep(500);
            started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                     &process) != FALSE;
            if (!started) error = GetLastError();
        }
        if (!started) {
            Print(L"cannot start " + command + L": error " + std::to_wstring(error));
            return 1;
        }
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(process.hProcess, &status);
        for (const HANDLE h : {process.hThread, process.hProcess, in, out, err}) CloseHandle(h);
        if (!WriteText(fields[0] + L".status", std::to_string(status))) {
            Print(L"cannot write the status of " + fields[0]);
            return 1;
        }
        ++cases;
    }
    Print(std::to_wstring(cases) + L" cases run");
    return 0;
}

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK MatchTitle(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<Search*>(search);
    wchar_t title[256] = L"";
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) && std::wstring(title).starts_with(s->title)) s->found = window;
    return s->found == nullptr;
}

HWND FindTitled(const wchar_t* title) {
    Search search{title};
    for (int i = 0; i < 600 && !search.found; ++i) {
        EnumWindows(MatchTitle, reinterpret_cast<LPARAM>(&search));
        if (!search.found) Sleep(100);
    }
    if (!search.found) Print(std::wstring(L"no window ") + title);
    return search.found;
}

int Window(const wchar_t* title) {
    const HWND window = FindTitled(title);
    RECT r{};
    if (!window || !GetWindowRect(window, &r)) return 1;
    Print(std::to_wstring(r.right - r.left) + L"x" + std::to_wstring(r.bottom - r.top) + L"+" +
          std::to_wstring(r.left) + L"+" + std::to_wstring(r.top));
    return 0;
}

int Press(const wchar_t* title, int id) {
    const HWND window = FindTitled(title);
    const HWND button = window ? GetDlgItem(window, id) : nullptr;
    if (!button) return 1;
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return 0;
}

BOOL CALLBACK PrintText(HWND control, LPARAM) {
    wchar_t text[512] = L"";
    if (IsWindowVisible(control) && GetWindowTextW(control, text, 512) > 0) Print(text);
    return TRUE;
}

int Texts(const wchar_t* title) {
    const HWND window = FindTitled(title);
    if (!window) return 1;
    EnumChildWindows(window, PrintText, 0);  // children of children too
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    g_out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (argc == 3 && std::wstring(argv[1]) == L"version") return Version(argv[2]);
    if (argc == 3 && std::wstring(argv[1]) == L"window") return Window(argv[2]);
    if (argc == 4 && std::wstring(argv[1]) == L"press") return Press(argv[2], _wtoi(argv[3]));
    if (argc == 3 && std::wstring(argv[1]) == L"texts") return Texts(argv[2]);
    if (argc == 3 && std::wstring(argv[1]) == L"run") return Run(argv[2]);
    if (argc >= 4 && std::wstring(argv[1]) == L"console") {
        return Console(static_cast<UINT>(_wtoi(argv[2])), argc - 3, argv + 3);
    }
    Print(L"usage: mevrolt_package_probe version FILE | window TITLE | press TITLE ID | texts TITLE | run LIST | "
          L"console CODEPAGE PROGRAM [ARG...]");
    return 2;
}
