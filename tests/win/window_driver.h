// Drives real windows from a test as a user would: keys and clicks go in as
// the messages the system would queue, and modal windows that open on the
// test's own thread are met from inside their modal loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/dialog_base.h"

namespace mevrolt::test {

// Handles every queued message of this thread the way the dialog's modal
// loop does, until the queue is empty.
void Pump(DialogBase& dialog);

// A key pressed and released on the window that has the keyboard focus
// (the dialog itself when nothing has it).
void PressKey(DialogBase& dialog, UINT key);
// The same, for a window whose own loop runs (a nested modal window).
void PostKey(HWND window, UINT key);

std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);
// Direct children, in the order of the template.
std::vector<HWND> Children(HWND window);

// The file name of this test program without folder and extension.
std::wstring ProgramStem();
// The folder of this test program, where the build also puts Mevrolt.exe.
std::wstring ProgramFolder();

// What a message box shows.
struct MessageBoxView {
    std::wstring caption;
    std::wstring text;
    bool hasIcon = false;
};
MessageBoxView ReadMessageBox(HWND box);
// Presses the box's OK button.
void PressOk(HWND box);

// Runs `open`, which shows a modal window on this thread and returns when it
// has closed. Each time a new dialog window of this thread appears,
// `inside` runs once with it, from within its modal loop, and must close it
// (directly or by queueing input). Returns how many windows met `inside`. A
// window still open some seconds after `inside` ran is closed by force, so a
// fault fails the test instead of hanging it.
int WithModal(const std::function<void()>& open, const std::function<void(HWND)>& inside);

}  // namespace mevrolt::test
