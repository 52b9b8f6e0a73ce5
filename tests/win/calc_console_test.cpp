// mevrolt-calc.exe in a console of its own, as a double-click in Explorer
// starts it: it shows its help and waits for Enter there, and only there.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "shell/win32.h"
#include "window_driver.h"

namespace mevrolt {
namespace {

std::wstring CalcPath() { return test::ProgramFolder() + L"\\" MEVROLT_CALC_FROM_BIN; }

// A mevrolt-calc.exe process, ended by force if it is still running when the
// test is done with it.
class Calc {
public:
    // `console`: CREATE_NEW_CONSOLE for one of its own, 0 for the test's.
    // `input`: standard input where given, the console's otherwise.
    Calc(const std::wstring& arguments, DWORD console, HANDLE input = nullptr) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (input != nullptr) {
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdInput = input;
            startup.hStdOutput = input;  // nothing is read back from it
            startup.hStdError = input;
        }
        std::wstring commandLine = L"\"" + CalcPath() + L"\"" + arguments;
        started_ = CreateProcessW(CalcPath().c_str(), commandLine.data(), nullptr, nullptr, input != nullptr, console,
                                  nullptr, nullptr, &startup, &info_) != FALSE;
    }
    ~Calc() {
        if (!started_) return;
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 9);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    Calc(const Calc&) = delete;
    Calc& operator=(const Calc&) = delete;

    bool started() const { return started_; }
    DWORD id() const { return info_.dwProcessId; }
    // The exit status once it has ended within the time, or -1.
    long EndsWithin(DWORD milliseconds) const {
        DWORD status = 0;
        if (WaitForSingleObject(info_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
        GetExitCodeProcess(info_.hProcess, &status);
        return static_cast<long>(status);
    }

private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

// The test's own standard handles, which AllocConsole and AttachConsole
// replace, are put back when it leaves the console it took.
class ConsoleOfTheTest {
public:
    ConsoleOfTheTest() {
        for (DWORD which : kWhich) saved_.push_back(GetStdHandle(which));
        FreeConsole();
    }
    ~ConsoleOfTheTest() {
        FreeConsole();
        for (std::size_t i = 0; i < saved_.size(); ++i) SetStdHandle(kWhich[i], saved_[i]);
    }
    ConsoleOfTheTest(const ConsoleOfTheTest&) = delete;
    ConsoleOfTheTest& operator=(const ConsoleOfTheTest&) = delete;

    // What the attached console's buffer shows, its rows one after another.
    static std::wstring Screen() {
        const HANDLE out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
        CONSOLE_SCREEN_BUFFER_INFO info{};
        std::wstring shown;
        if (GetConsoleScreenBufferInfo(out, &info)) {
            shown.resize(static_cast<std::size_t>(info.dwSize.X) * static_cast<std::size_t>(info.dwSize.Y));
            DWORD read = 0;
            ReadConsoleOutputCharacterW(out, shown.data(), static_cast<DWORD>(shown.size()), {0, 0}, &read);
            shown.resize(read);
        }
        CloseHandle(out);
        return shown;
    }
    // Enter, pressed and released, on the attached console.
    static bool PressEnter() {
        const HANDLE in = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
        INPUT_RECORD keys[2]{};
        for (int i = 0; i < 2; ++i) {
            keys[i].EventType = KEY_EVENT;
            keys[i].Event.KeyEvent.bKeyDown = i == 0;
            keys[i].Event.KeyEvent.wRepeatCount = 1;
            keys[i].Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
            keys[i].Event.KeyEvent.uChar.UnicodeChar = L'\r';
        }
        DWORD written = 0;
        const bool pressed = WriteConsoleInputW(in, keys, 2, &written) != FALSE && written == 2;
        CloseHandle(in);
        return pressed;
    }

private:
    static constexpr DWORD kWhich[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    std::vector<HANDLE> saved_;
};

bool Contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

TEST(CalcConsoleTest, DoubleClickedItShowsItsHelpAndWaitsForEnter) {
    ConsoleOfTheTest test;
    Calc calc(L"", CREATE_NEW_CONSOLE);
    ASSERT_TRUE(calc.started());
    // The console is its own until the test looks at it, which it does once
    // the program has long had the time to see so.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    std::wstring screen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Contains(screen, L"Press Enter to close this window.") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (AttachConsole(calc.id())) {
            screen = test.Screen();
            if (!Contains(screen, L"Press Enter")) FreeConsole();
        }
    }
    EXPECT_TRUE(Contains(screen, L"--list NAME")) << std::string(screen.begin(), screen.end());
    EXPECT_TRUE(Contains(screen, L"Exit status: 0 done"));
    ASSERT_TRUE(Contains(screen, L"Press Enter to close this window."));
    EXPECT_EQ(calc.EndsWithin(1000), -1) << "it waits";
    ASSERT_TRUE(test.PressEnter());
    EXPECT_EQ(calc.EndsWithin(10000), 0);
}

// Started any other way, it does its work and ends without a key: with an
// argument, reading a file, or sharing its console with another process (a
// command prompt's).
TEST(CalcConsoleTest, OtherwiseItNeverWaits) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                   OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(nul, INVALID_HANDLE_VALUE);
    {
        SCOPED_TRACE("an argument, in a console of its own");
        Calc calc(L" --version", CREATE_NEW_CONSOLE);
        ASSERT_TRUE(calc.started());
        EXPECT_EQ(calc.EndsWithin(10000), 0);
    }
    {
        SCOPED_TRACE("no argument, input from a file, in a console of its own");
        Calc calc(L"", CREATE_NEW_CONSOLE, nul);
        ASSERT_TRUE(calc.started());
        EXPECT_EQ(calc.EndsWithin(10000), 0);
    }
    {
        SCOPED_TRACE("no argument, in the console of another process");
        ConsoleOfTheTest test;
        ASSERT_TRUE(AllocConsole());
        Calc calc(L"", 0);
        ASSERT_TRUE(calc.started());
        EXPECT_EQ(calc.EndsWithin(10000), 0);
        EXPECT_TRUE(Contains(test.Screen(), L"Total Data/Hour(MB) : 9,872.58"));
        EXPECT_FALSE(Contains(test.Screen(), L"Press Enter"));
    }
    CloseHandle(nul);
}

}  // namespace
}  // namespace mevrolt
