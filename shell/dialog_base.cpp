/*
 * Runs a dialog on a message loop of its own. Create passes the object to DialogProc, which ties
 * it to the window at WM_INITDIALOG; from then on messages go through HandleMessage to the virtual
 * Route, and the result is translated into what the dialog manager expects. EndDialog only records
 * the result and sets a flag: the loop sees it after the current message, and DoModal then
 * destroys the window. hwnd_ is non-null just while the window is attached, and both the loop and
 * the destructor rely on that.
 */
#include "shell/dialog_base.h"

#include "shell/application_base.h"
#include "shell/dialog_init_data.h"
#include "shell/fit_to_controls.h"

namespace mevrolt {
namespace {

// The few messages whose answer a dialog procedure returns itself instead of
// filing it under DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) {
    switch (message) {
        case WM_CHARTOITEM:
        case WM_COMPAREITEM:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_INITDIALOG:
        case WM_QUERYDRAGICON:
        case WM_VKEYTOITEM:
            return true;
        default:
            return false;
    }
}

POINT TopLeft(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return {r.left, r.top};
}

}  // namespace

// Enter and Escape arrive here too, since the dialog manager turns them into IDOK and IDCANCEL
// commands. The 0 each handler returns still counts as handled; only an empty result does not.
const std::array<MessageRoute<DialogBase>, 2> DialogBase::kRoutes = {{
    {.message = WM_COMMAND, .notification = BN_CLICKED, .firstControl = IDOK, .lastControl = IDOK,
     .handler = [](DialogBase& d, WPARAM, LPARAM) -> RouteResult { d.OnOK(); return 0; }},
    {.message = WM_COMMAND, .notification = BN_CLICKED, .firstControl = IDCANCEL, .lastControl = IDCANCEL,
     .handler = [](DialogBase& d, WPARAM, LPARAM) -> RouteResult { d.OnCancel(); return 0; }},
}};

DialogBase::DialogBase(int templateId, HWND parent) : templateId_(templateId), parent_(parent) {}

DialogBase::~DialogBase() {
    // After DoModal the handle is already null; this serves callers that used Create themselves.
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

HINSTANCE DialogBase::Instance() const { return GetModuleHandleW(nullptr); }

HWND DialogBase::ResolveOwner() const {
    HWND owner = parent_;
    if (owner == nullptr) {
        const ApplicationBase* app = ApplicationBase::Current();
        // The main window may itself be a dialog being opened, and it can't be its own owner.
        if (app != nullptr && app->mainWindow != nullptr && app->mainWindow != this) {
            owner = app->mainWindow->Handle();
        }
    }
    if (owner == nullptr) owner = GetActiveWindow();
    // Owners are top-level windows, so a child is replaced by its root, and disabling that blocks
    // the whole window.
    return owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr;
}

INT_PTR DialogBase::DoModal() {
    const HWND owner = ResolveOwner();
    // Only an owner disabled here is enabled again; one that an outer dialog had already disabled
    // stays so.
    const bool disableOwner = owner != nullptr && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);
    if (Create(owner)) {
        // The second test covers a window destroyed without EndDialog; the result is then still 0.
        while (!ended_ && hwnd_ != nullptr) {
            MSG message;
            const BOOL got = GetMessageW(&message, nullptr, 0, 0);
            if (got == -1) break;
            if (got == 0) {
                // Leave WM_QUIT for whatever loop runs outside this one.
                PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            ProcessMessage(message);
        }
    } else {
        result_ = -1;
    }
    // The owner comes back before this window goes, so that the activation
    // returns to it and not to another program.
    if (disableOwner) EnableWindow(owner, TRUE);
    if (hwnd_ != nullptr) {
        if (owner != nullptr && GetActiveWindow() == hwnd_) SetActiveWindow(owner);
        DestroyWindow(hwnd_);
    }
    return result_;
}

bool DialogBase::Create(HWND owner) {
    ended_ = false;
    result_ = 0;
    // WM_INITDIALOG is handled inside this call, so hwnd_ is set and OnInitDialog has run before
    // it returns.
    const HWND hwnd = CreateDialogParamW(Instance(), MAKEINTRESOURCEW(templateId_), owner, &DialogProc,
                                         reinterpret_cast<LPARAM>(this));
    if (hwnd == nullptr) {
        hwnd_ = nullptr;
        return false;
    }
    if (!IsWindowVisible(hwnd)) ShowWindow(hwnd, SW_SHOWNORMAL);
    return true;
}

void DialogBase::ProcessMessage(MSG& message) {
    if (!PreTranslateMessage(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    AfterMessage();
}

void DialogBase::EndDialog(INT_PTR result) {
    result_ = result;
    ended_ = true;
    // Wakes the modal loop even when no other message is on its way.
    if (hwnd_ != nullptr) PostMessageW(hwnd_, WM_NULL, 0, 0);
}

BOOL DialogBase::OnInitDialog() {
    // The lists are filled first, because a selection pushed into an empty list would not take.
    ExecuteDialogInit(hwnd_, Instance(), templateId_);
    UpdateData(false);
    return TRUE;
}

bool DialogBase::DoDataExchange(bool) { return true; }

// IsDialogMessageW translates and dispatches what it accepts, so a true result must keep
// ProcessMessage from dispatching the message again.
BOOL DialogBase::PreTranslateMessage(MSG& message) { return IsDialogMessageW(hwnd_, &message); }

void DialogBase::AfterMessage() {}

RouteResult DialogBase::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteMessage(kRoutes, *this, message, wParam, lParam);
}

void DialogBase::OnOK() {
    // A failed pull leaves the dialog open; OnCancel pulls nothing.
    if (UpdateData(true)) EndDialog(IDOK);
}

void DialogBase::OnCancel() { EndDialog(IDCANCEL); }

INT_PTR CALLBACK DialogBase::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<DialogBase*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<DialogBase*>(lParam);
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        self->hwnd_ = hwnd;
    }
    // Messages such as WM_SETFONT come before WM_INITDIALOG, when no object is attached yet.
    if (self == nullptr) return FALSE;
    // The last message a window gets. Clearing hwnd_ here ends the modal loop and keeps the
    // destructor from destroying the window a second time.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        self->hwnd_ = nullptr;
        return FALSE;
    }
    return self->HandleMessage(message, wParam, lParam);
}

INT_PTR DialogBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // The template asks for no centring; like the platform framework, a
        // dialog whose start-up did not move it is centred afterwards.
        const POINT before = TopLeft(hwnd_);
        const BOOL focusDefault = OnInitDialog();
        const POINT after = TopLeft(hwnd_);
        if (before.x == after.x && before.y == after.y) CenterOver(hwnd_, GetWindow(hwnd_, GW_OWNER));
        return focusDefault;
    }
    const RouteResult result = Route(message, wParam, lParam);
    // FALSE leaves the message to the dialog manager's default handling.
    if (!result) return FALSE;
    if (AnswersDirectly(message)) return static_cast<INT_PTR>(*result);
    SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, *result);
    return TRUE;
}

}  // namespace mevrolt
