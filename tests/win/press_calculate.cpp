// For the screenshot script and the installer test: waits for Mevrolt's
// window, presses CALCULATE as a click would, waits for the results, and
// prints the window's outer rectangle as WIDTHxHEIGHT+LEFT+TOP. With --about
// it opens the About box from the system menu afterwards; with --top or
// --bottom it scrolls the window to its top or bottom end (where it scrolls);
// with --total it prints the Total Data/Hour(MB) text instead of the
// rectangle and closes the window. Exits non-zero when the window never shows or no result arrives.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "form/control_ids.h"
#include "mevrolt_version.h"
#include "shell/win32.h"

namespace {

bool WaitFor(auto ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    HWND window = nullptr;
    if (!WaitFor([&] { return (window = FindWindowW(L"#32770", L"Mevrolt  - Version " MEVROLT_VERSION)) != nullptr; })) {
        std::fputs("Mevrolt's window did not appear\n", stderr);
        return 1;
    }
    // The window is found as soon as it exists, before its start-up has
    // written the controls (the template's placeholder texts are still in
    // them); a dialog made visible by its template shows once that is done.
    if (!WaitFor([&] { return IsWindowVisible(window) != FALSE; })) {
        std::fputs("Mevrolt's window never became visible\n", stderr);
        return 1;
    }
    const HWND total = GetDlgItem(window, mevrolt::ids::kTotalHourText);
    if (GetWindowTextLengthW(total) != 0) {
        std::fputs("a result shows before CALCULATE was pressed\n", stderr);
        return 1;
    }
    PostMessageW(GetDlgItem(window, mevrolt::ids::kCalculate), BM_CLICK, 0, 0);
    if (!WaitFor([&] { return GetWindowTextLengthW(total) > 0; })) {
        std::fputs("no result appeared\n", stderr);
        return 1;
    }
    const std::wstring option = argc > 1 ? argv[1] : L"";
    if (option == L"--total") {
        wchar_t text[64] = {};
        GetWindowTextW(total, text, 64);
        std::printf("%ls\n", text);
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    }
    if (option == L"--about") PostMessageW(window, WM_SYSCOMMAND, 16, 0);
    if (option == L"--top") PostMessageW(window, WM_VSCROLL, SB_TOP, 0);
    if (option == L"--bottom") PostMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
    RECT r{};
    GetWindowRect(window, &r);
    std::printf("%ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
    return 0;
}
