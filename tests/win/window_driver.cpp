/*
 * Drives dialogs through window messages and reads back what they show. A modal window blocks the
 * code that opens it, so WithModal puts a watch in a file-level pointer and starts a timer; the
 * modal loop itself dispatches the ticks, and OnTick hands each newly found dialog to the
 * callback. The focus lookup, the timer and the dialog search all work on the calling thread, so
 * the windows driven this way must belong to it.
 */
#include "window_driver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

namespace mevrolt::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kModalDeadline = std::chrono::seconds(10);
constexpr UINT kTickMs = 20;

LPARAM KeyData(UINT key, bool release) {
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    // Bits 0 to 15 hold the repeat count, here 1, and the scan code starts at bit 16.
    LPARAM data = 1 | static_cast<LPARAM>(scan) << 16;
    if (release) data |= LPARAM{3} << 30;  // previous state down, transition up
    return data;
}

std::vector<HWND> DialogsOfThisThread() {
    std::vector<HWND> found;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM list) -> BOOL {
            // "#32770" is the system's window class for dialogs, message boxes included.
            if (IsWindowVisible(hwnd) && ClassName(hwnd) == L"#32770") {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The one watch that runs at a time; a timer procedure carries no context.
struct ModalWatch {
    std::vector<HWND> before;
    const std::function<void(HWND)>* inside = nullptr;
    std::vector<HWND> met;
    std::optional<Clock::time_point> closeBy;
    HWND current = nullptr;
};
ModalWatch* watch = nullptr;

void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
    if (watch == nullptr) return;
    // While one dialog is being handled, ticks only watch for its end or its deadline; the search
    // for another resumes on a tick after it has gone.
    if (watch->current != nullptr) {
        if (!IsWindow(watch->current) || !IsWindowVisible(watch->current)) {
            watch->current = nullptr;
        } else if (Clock::now() > *watch->closeBy) {
            PostMessageW(watch->current, WM_CLOSE, 0, 0);
            // The new deadline spaces out the close requests: a dialog that ignores one gets the
            // next 10 seconds later, not on every tick.
            watch->closeBy = Clock::now() + kModalDeadline;
        }
        return;
    }
    for (HWND hwnd : DialogsOfThisThread()) {
        const bool known = std::find(watch->before.begin(), watch->before.end(), hwnd) != watch->before.end() ||
                           std::find(watch->met.begin(), watch->met.end(), hwnd) != watch->met.end();
        if (known) continue;
        // Recorded before the callback runs, because the callback may dispatch messages and so let
        // another tick in. That tick would otherwise meet the same dialog again.
        watch->met.push_back(hwnd);
        watch->current = hwnd;
        watch->closeBy = Clock::now() + kModalDeadline;
        (*watch->inside)(hwnd);
        return;
    }
}

}  // namespace

void Pump(DialogBase& dialog) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) dialog.ProcessMessage(message);
}

void PostKey(HWND window, UINT key) {
    PostMessageW(window, WM_KEYDOWN, key, KeyData(key, false));
    PostMessageW(window, WM_KEYUP, key, KeyData(key, true));
}

void PressKey(DialogBase& dialog, UINT key) {
    const HWND focus = GetFocus();
    PostKey(focus != nullptr ? focus : dialog.Handle(), key);
    Pump(dialog);
}

std::wstring WindowText(HWND window) {
    // The extra place is for the terminating zero that WM_GETTEXT writes; the resize below drops
    // it. Sent messages also read controls of another process, which GetWindowTextW does not.
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::wstring ClassName(HWND window) {
    std::array<wchar_t, 64> name{};
    const int length = GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return std::wstring(name.data(), static_cast<std::size_t>(length));
}

std::vector<HWND> Children(HWND window) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

std::wstring ProgramStem() {
    std::array<wchar_t, MAX_PATH> path{};
    std::wstring name(path.data(), GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    // Without a separator find_last_of gives npos, and npos + 1 is 0, so nothing is erased.
    name.erase(0, name.find_last_of(L"\\/") + 1);
    return name.substr(0, name.rfind(L'.'));
}

std::wstring ProgramFolder() {
    std::array<wchar_t, MAX_PATH> path{};
    std::wstring folder(path.data(), GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return folder.substr(0, folder.find_last_of(L"\\/"));
}

MessageBoxView ReadMessageBox(HWND box) {
    MessageBoxView view;
    view.caption = WindowText(box);
    for (HWND child : Children(box)) {
        if (ClassName(child) != L"Static") continue;
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        // The type is a number in the low bits, not a flag, so it is masked and compared whole.
        if ((style & SS_TYPEMASK) == SS_ICON) {
            view.hasIcon = view.hasIcon ||
                           (IsWindowVisible(child) && SendMessageW(child, STM_GETICON, 0, 0) != 0);
        } else if (view.text.empty()) {
            view.text = WindowText(child);  // the first static with a text
        }
    }
    return view;
}

// Sent, so the click has been handled when this returns.
void PressOk(HWND box) { SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); }

int WithModal(const std::function<void()>& open, const std::function<void(HWND)>& inside) {
    ModalWatch current;
    // Dialogs already open, such as the one under test, are remembered so that they never count as
    // new.
    current.before = DialogsOfThisThread();
    current.inside = &inside;
    watch = &current;
    // Without a window the timer belongs to the thread, and SetTimer chooses the id that KillTimer
    // needs.
    const UINT_PTR timer = SetTimer(nullptr, 0, kTickMs, &OnTick);
    open();
    KillTimer(nullptr, timer);
    watch = nullptr;
    return static_cast<int>(current.met.size());
}

}  // namespace mevrolt::test
