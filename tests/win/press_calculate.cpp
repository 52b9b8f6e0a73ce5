// For the screenshot script: waits for Mevrolt's window, presses CALCULATE
// as a click would, waits for the results, and prints the window's outer
// rectangle as WIDTHxHEIGHT+LEFT+TOP. With --about it opens the About box
// from the system menu afterwards. Exits non-zero when the window never
// shows or no result arrives.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "form/control_ids.h"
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
    if (!WaitFor([&] { return (window = FindWindowW(L"#32770", L"Mevrolt  - Version 1.11")) != nullptr; })) {
        std::fputs("Mevrolt's window did not appear\n", stderr);
        return 1;
    }
    PostMessageW(GetDlgItem(window, mevrolt::ids::kCalculate), BM_CLICK, 0, 0);
    const HWND total = GetDlgItem(window, mevrolt::ids::kTotalHourText);
    if (!WaitFor([&] { return GetWindowTextLengthW(total) > 0; })) {
        std::fputs("no result appeared\n", stderr);
        return 1;
    }
    if (argc > 1 && std::wstring(argv[1]) == L"--about") PostMessageW(window, WM_SYSCOMMAND, 16, 0);
    RECT r{};
    GetWindowRect(window, &r);
    std::printf("%ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
    return 0;
}
