#include "shell/win32_view.h"

#include <string>

#include "shell/application_base.h"
#include "shell/fit_to_controls.h"

namespace mevrolt {
namespace {

// The message box of this thread that is about to open, and the window it
// belongs over. The system puts a message box where it likes (some place it
// in the middle of the screen, away from a window moved aside); a hook that
// sees it just before it is first shown centres it on its owner instead,
// inside the work area.
thread_local HWND boxOwner = nullptr;

LRESULT CALLBACK PlaceMessageBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && boxOwner != nullptr) {
        const auto box = reinterpret_cast<HWND>(wParam);
        if (GetWindow(box, GW_OWNER) == boxOwner) {
            CenterOver(box, boxOwner);
            boxOwner = nullptr;  // once: the box may be activated again later
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void Win32View::SetItems(int list, items::Texts texts) {
    Send(list, CB_RESETCONTENT);
    for (const std::wstring_view text : texts) {
        const std::wstring item(text);  // the control wants a terminated text
        Send(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
}

void Win32View::SelectItem(int list, int position) {
    // The combo box clears its selection for -1 and for a position past the
    // end; saying -1 for both does not rely on the second.
    const LRESULT count = Send(list, CB_GETCOUNT);
    const WPARAM index = position >= 0 && position < count ? static_cast<WPARAM>(position) : static_cast<WPARAM>(-1);
    Send(list, CB_SETCURSEL, index);
}

int Win32View::SelectedItem(int list) const { return static_cast<int>(Send(list, CB_GETCURSEL)); }

std::wstring Win32View::ItemText(int list, int position) const {
    const LRESULT length = Send(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(position));
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = Send(list, CB_GETLBTEXT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

void Win32View::ShowControl(int control, bool show) { ::ShowWindow(Item(control), show ? SW_SHOW : SW_HIDE); }

void Win32View::EnableControl(int control, bool enable) { ::EnableWindow(Item(control), enable ? TRUE : FALSE); }

void Win32View::SetChecked(int button, int state) { Send(button, BM_SETCHECK, static_cast<WPARAM>(state)); }

void Win32View::SetText(int control, std::wstring_view text) {
    const std::wstring value(text);
    SetWindowTextW(Item(control), value.c_str());
}

std::wstring Win32View::Text(int control) const {
    const HWND item = Item(control);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Win32View::ShowMessage(std::wstring_view text, MessageIcon icon) {
    const std::wstring body(text);
    const ApplicationBase* app = ApplicationBase::Current();
    const UINT style = MB_OK | (icon == MessageIcon::Exclamation ? MB_ICONEXCLAMATION : 0u);
    boxOwner = dialog_;
    const HHOOK hook = SetWindowsHookExW(WH_CBT, &PlaceMessageBox, nullptr, GetCurrentThreadId());
    MessageBoxW(dialog_, body.c_str(), app != nullptr ? app->Name().c_str() : nullptr, style);
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    boxOwner = nullptr;
}

int Win32View::Checked(int button) const { return static_cast<int>(Send(button, BM_GETCHECK)); }

void Win32View::FocusAndSelectAll(int control) {
    SetFocus(Item(control));
    Send(control, EM_SETSEL, 0, -1);
}

}  // namespace mevrolt
