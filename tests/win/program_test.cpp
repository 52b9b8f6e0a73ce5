// Mevrolt.exe itself: started as its own process, driven from outside
// through its windows, and its resources read back from the file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "form/control_ids.h"
#include "mevrolt_version.h"
#include "window_driver.h"

namespace mevrolt {
namespace {

using test::WindowText;

// WaitForWindow finds the main window by this exact title, both spaces before the dash included.
// The adjacent literals join into one wide string at compile time, so the expected title follows
// the version macro.
const std::wstring kTitle = L"Mevrolt  - Version " MEVROLT_VERSION;

// ProgramFolder returns no trailing separator, so one is added here.
std::wstring ProgramPath() { return test::ProgramFolder() + L"\\Mevrolt.exe"; }

// Polls for a visible top-level window of the process that `accept` likes.
template <class Accept>
HWND WaitForWindow(DWORD process, Accept accept) {
    // EnumWindows passes its callback a single LPARAM, so whatever the callback needs travels in
    // this struct. It points at the accept parameter, which outlives each enumeration made here.
    struct Search {
        DWORD process;
        Accept* accept;
        HWND found;
    } search{process, &accept, nullptr};
    // With no match in 20 seconds the result is null, so callers assert on it before use. A pause
    // of 50 ms between tries allows at most about 400 of them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (search.found == nullptr && std::chrono::steady_clock::now() < deadline) {
        EnumWindows(
            [](HWND hwnd, LPARAM data) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(hwnd, &owner);
                // The owner is tested first, so accept, which may send messages to the window, is
                // called just for visible windows of the process under test.
                if (owner == s.process && IsWindowVisible(hwnd) && (*s.accept)(hwnd)) {
                    s.found = hwnd;
                    // FALSE stops the enumeration at the first match. EnumWindows then returns
                    // FALSE as well, so the outcome is read from found and not from its result.
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return search.found;
}

// Owns one child process and its two handles. Copying is deleted because a second owner would
// close the same handles again; the destructor ends a child that is still running, so a failed
// assertion leaves no process behind.
class RunningProgram {
public:
    explicit RunningProgram(const std::wstring& path) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // The quotes keep a path with spaces, such as the one ending in "Renamed Calc.exe",
        // together as the first argument.
        std::wstring commandLine = L"\"" + path + L"\"";
        // CreateProcessW may write into the command line, so it gets the string's own buffer and
        // not a constant.
        started_ = CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                  &startup, &info_) != FALSE;
    }
    ~RunningProgram() {
        if (!started_) return;
        // A wait of zero milliseconds only asks whether the process has ended: WAIT_TIMEOUT means
        // it still runs.
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 1);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool started() const { return started_; }
    DWORD id() const { return info_.dwProcessId; }
    // False means the time ran out or the wait failed; the process is left as it is either way.
    bool EndsWithin(DWORD milliseconds) const {
        return WaitForSingleObject(info_.hProcess, milliseconds) == WAIT_OBJECT_0;
    }

private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

// A refused request's message box is captioned with the program file's name
// without its extension, whatever the file is called; closing the window
// ends the process.
TEST(ProgramTest, MessageBoxCaptionIsTheProgramFileName) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring renamed = std::wstring(temp) + L"Renamed Calc.exe";
    // FALSE lets the copy replace a file that is already there, for instance from an earlier run
    // that stopped halfway.
    ASSERT_TRUE(CopyFileW(ProgramPath().c_str(), renamed.c_str(), FALSE));

    struct Case {
        std::wstring path;
        std::wstring caption;
    };
    for (const Case& c : {Case{ProgramPath(), L"Mevrolt"}, Case{renamed, L"Renamed Calc"}}) {
        // Narrowing character by character is enough here because both captions are plain ASCII.
        SCOPED_TRACE(std::string(c.caption.begin(), c.caption.end()));
        RunningProgram program(c.path);
        ASSERT_TRUE(program.started());
        const HWND main = WaitForWindow(program.id(), [](HWND w) { return WindowText(w) == kTitle; });
        ASSERT_NE(main, nullptr);

        // Camera 1 at "Half D1": 510 frames of CIF weight, over the first model's 480.
        SendDlgItemMessageW(main, ids::CameraList(ids::kResolution, 0), CB_SETCURSEL, 1, 0);
        // Posted, not sent: a sent click would return only after the message box had closed, and
        // the code below that closes the box would not be reached. CB_SETCURSEL above raises no
        // CBN_SELCHANGE, so the program learns of the choice by reading the list.
        PostMessageW(GetDlgItem(main, ids::kCalculate), BM_CLICK, 0, 0);
        // Being owned by the main window sets the message box apart from other top-level windows
        // of the process.
        const HWND box = WaitForWindow(program.id(), [&](HWND w) { return w != main && GetWindow(w, GW_OWNER) == main; });
        ASSERT_NE(box, nullptr);
        const test::MessageBoxView view = test::ReadMessageBox(box);
        EXPECT_EQ(view.caption, c.caption);
        EXPECT_EQ(view.text, L"It exceeded the maximum recording performance - [CIF 480FPS]\n Please input again.");
        // A modal box disables its owner while it is open.
        EXPECT_FALSE(IsWindowEnabled(main));

        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        // The posted click is handled in the other process at its own pace, so the test polls
        // until the window is gone, for at most 10 seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (IsWindow(box) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_FALSE(IsWindow(box));
        // A refused calculation must leave the result field empty.
        EXPECT_EQ(WindowText(GetDlgItem(main, ids::kTotalHourText)), L"");

        // Takes the same route as Close in the system menu, and is posted so that the test does
        // not wait inside the program's shutdown.
        PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_TRUE(program.EndsWithin(10000));
    }
    // Windows does not delete the file of a running program, so this comes after the loop, where
    // both processes have ended.
    DeleteFileW(renamed.c_str());
}

TEST(ProgramTest, VersionBlockReadsBack) {
    const std::wstring path = ProgramPath();
    DWORD ignored = 0;
    // Zero means the file has no version resource, which would leave nothing to read below.
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<unsigned char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    // VerQueryValueW returns pointers into block, here and in the queries below, so block has to
    // outlive them.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // The fixed part spells the version digit by digit (1.23 is 1.2.3.0).
    std::vector<DWORD> digits;
    // Version "1.23" gives the digits 1, 2, 3, and the resize below adds a 0. The high word pair
    // is then 0x00010002 and the low pair 0x00030000. Each digit counts as a part of its own,
    // whether or not a dot precedes it.
    for (const char c : std::string(MEVROLT_VERSION)) {
        if (c != '.') digits.push_back(static_cast<DWORD>(c - '0'));
    }
    digits.resize(4, 0);
    EXPECT_EQ(fixed->dwFileVersionMS, digits[0] << 16 | digits[1]);
    EXPECT_EQ(fixed->dwFileVersionLS, digits[2] << 16 | digits[3]);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, 4u);
    EXPECT_EQ(fixed->dwFileType, 1u);
    EXPECT_EQ(fixed->dwFileSubtype, 0u);

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    // The length is in bytes: two WORDs, hence exactly one pair of language and code page.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0412);
    EXPECT_EQ(translation[1], 949);

    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"FileVersion", L"" MEVROLT_VERSION}, {L"InternalName", L"Mevrolt.exe"}, {L"OriginalFilename", L"Mevrolt.exe"},
        {L"ProductName", L"Mevrolt"},          {L"ProductVersion", L"" MEVROLT_VERSION},
    };
    for (const auto& [name, value] : strings) {
        // The block name is the translation pair in hexadecimal: 0412, then 03b5, which is 949.
        const std::wstring query = std::wstring(L"\\StringFileInfo\\041203b5\\") + name;
        wchar_t* text = nullptr;
        ASSERT_TRUE(VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&text), &length)) << name;
        EXPECT_STREQ(text, value);
    }
    wchar_t* absent = nullptr;
    // The query must fail, which shows that the block has no CompanyName entry.
    EXPECT_FALSE(VerQueryValueW(block.data(), L"\\StringFileInfo\\041203b5\\CompanyName",
                                reinterpret_cast<void**>(&absent), &length));
}

// Every resource is Korean but the manifest, which is US English; the
// manifest asks for the common controls of the build's architecture.
TEST(ProgramTest, ResourcesAreFiledUnderTheirLanguages) {
    // Mapped as data, the file's resources can be read without running its code.
    const HMODULE file = LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(file, nullptr);
    const WORD korean = MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN);
    const WORD english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    struct Entry {
        const wchar_t* type;
        int name;
        WORD language;
    };
    // String tables are stored in blocks of 16, numbered from 1. String 101 lies in block 101 / 16
    // + 1 = 7, which holds 96 to 111.
    const Entry entries[] = {
        {RT_DIALOG, 100, korean},       {RT_DIALOG, 102, korean},    {MAKEINTRESOURCEW(240), 102, korean},
        {RT_GROUP_ICON, 128, korean},   {RT_STRING, 101 / 16 + 1, korean}, {RT_VERSION, 1, korean},
        {RT_MANIFEST, 1, english},
    };
    // The type is a small integer in the form of a pointer, not a text, so a failure prints its
    // numeric value.
    for (const Entry& e : entries) {
        EXPECT_NE(FindResourceExW(file, e.type, MAKEINTRESOURCEW(e.name), e.language), nullptr)
            << reinterpret_cast<std::uintptr_t>(e.type) << " " << e.name;
    }

    const HRSRC manifest = FindResourceExW(file, RT_MANIFEST, MAKEINTRESOURCEW(1), english);
    ASSERT_NE(manifest, nullptr);
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(file, manifest)));
    // Resource data ends without a zero, so the length comes from SizeofResource.
    const std::string text(bytes, SizeofResource(file, manifest));
    // These searches compare raw text, so attribute order and spacing in the manifest count too.
    EXPECT_NE(text.find(R"(level="asInvoker" uiAccess="false")"), std::string::npos);
    EXPECT_NE(text.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"), std::string::npos);
    EXPECT_NE(text.find(R"(processorArchitecture="amd64")"), std::string::npos);
    // Per-monitor awareness (v2, else v1), and the older form for systems
    // that know only that one.
    EXPECT_NE(text.find(R"(WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>)"), std::string::npos);
    EXPECT_NE(text.find(R"(WindowsSettings">true/pm</dpiAware>)"), std::string::npos);

    // Icon group 128: 48, 32 and 16 pixels, each in 256 colours and 24-bit.
    const HRSRC group = FindResourceExW(file, RT_GROUP_ICON, MAKEINTRESOURCEW(128), korean);
    ASSERT_NE(group, nullptr);
    const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(file, group)));
    // The count is the third 16-bit field of the group header, low byte first.
    const int count = data[4] | data[5] << 8;
    std::vector<std::pair<int, int>> images;  // size, bits per pixel
    for (int i = 0; i < count; ++i) {
        // Entries follow the 6-byte header and take 14 bytes each, so the second starts at byte
        // 20. The width is byte 0 of an entry and the bit count is bytes 6 and 7.
        const unsigned char* entry = data + 6 + 14 * i;  // GRPICONDIRENTRY
        images.emplace_back(entry[0], entry[6] | entry[7] << 8);
    }
    // The comparison covers the order of the images as well as their number.
    EXPECT_EQ(images, (std::vector<std::pair<int, int>>{{48, 8}, {48, 24}, {32, 8}, {32, 24}, {16, 8}, {16, 24}}));
    FreeLibrary(file);
}

}  // namespace
}  // namespace mevrolt
