#include "shell/main_dialog.h"

#include <array>

#include "form/control_ids.h"
#include "res/resource_ids.h"
#include "shell/about_dialog.h"
#include "shell/app.h"
#include "shell/fit_to_controls.h"

namespace mevrolt {
namespace {

constexpr int kOuterWidth = 780;
constexpr int kOuterHeight = 700;

RouteResult Handled(bool handled) { return handled ? RouteResult(0) : std::nullopt; }

std::wstring LoadStringResource(HINSTANCE instance, UINT id) {
    const wchar_t* text = nullptr;
    // A zero size asks for a read-only pointer into the resource itself.
    const int length = LoadStringW(instance, id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
}

}  // namespace

const std::array<MessageRoute<CMevroltDlg>, 6> CMevroltDlg::kRoutes = {{
    {.message = WM_SYSCOMMAND,
     .handler = [](CMevroltDlg& d, WPARAM w, LPARAM l) { return Handled(d.OnSysCommand(static_cast<UINT>(w), l)); }},
    {.message = WM_PAINT, .handler = [](CMevroltDlg& d, WPARAM, LPARAM) { return Handled(d.OnPaint()); }},
    {.message = WM_QUERYDRAGICON,
     .handler = [](CMevroltDlg& d, WPARAM, LPARAM) -> RouteResult {
         return reinterpret_cast<LRESULT>(d.OnQueryDragIcon());
     }},
    {.message = WM_HELP,
     .handler = [](CMevroltDlg& d, WPARAM, LPARAM) -> RouteResult {
         d.OnHelp();
         return TRUE;
     }},
    {.message = WM_COMMAND, .notification = CBN_SELCHANGE, .firstControl = ids::kFirstControl,
     .lastControl = ids::kLastControl,
     .handler = [](CMevroltDlg& d, WPARAM w, LPARAM) {
         return Handled(d.OnUserEvent(UserEvent::SelectionChange, LOWORD(w)));
     }},
    {.message = WM_COMMAND, .notification = BN_CLICKED, .firstControl = ids::kFirstControl,
     .lastControl = ids::kLastControl,
     .handler = [](CMevroltDlg& d, WPARAM w, LPARAM) { return Handled(d.OnUserEvent(UserEvent::Click, LOWORD(w))); }},
}};

CMevroltDlg::CMevroltDlg()
    : DialogBase(IDD_MEVROLT_DIALOG), appIcon_(LoadIconW(Instance(), MAKEINTRESOURCEW(IDR_MAINFRAME))) {}

BOOL CMevroltDlg::OnInitDialog() {
    view_.Attach(Handle());
    DialogBase::OnInitDialog();

    if (const HMENU systemMenu = GetSystemMenu(Handle(), FALSE)) {
        const std::wstring about = LoadStringResource(Instance(), IDS_ABOUTBOX);
        if (!about.empty()) {
            AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
            AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, about.c_str());
        }
    }

    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(appIcon_));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(appIcon_));
    SetWindowTextW(Handle(), (TitleName + TitleVersion).c_str());
    view_.EnableWindow(ids::kCustomSize, false);
    // 780 x 700 pixels wherever the template fits in it; at a higher screen
    // resolution the dialog units come to more pixels and the window grows
    // as far as its controls need, within the screen's work area.
    const SIZE outer = OuterSizeShowingAllControls(Handle(), {kOuterWidth, kOuterHeight}, WorkAreaOf(Handle()));
    SetWindowPos(Handle(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE);
    form_.InitModelAndDiskLists();
    return TRUE;
}

bool CMevroltDlg::DoDataExchange(bool pull) { return view_.UpdateData(pull); }

// Enter and Escape never reach the dialog manager, which would end the
// dialog or press the focused button; space is kept from it too. All three
// still go to the focused control as keystrokes, so space presses a focused
// button by the button's own handling and Enter closes an open list.
BOOL CMevroltDlg::PreTranslateMessage(MSG& message) {
    if ((message.message == WM_KEYDOWN || message.message == WM_KEYUP) &&
        (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE || message.wParam == VK_SPACE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        return TRUE;
    }
    return DialogBase::PreTranslateMessage(message);
}

RouteResult CMevroltDlg::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    if (RouteResult result = RouteMessage(kRoutes, *this, message, wParam, lParam)) return result;
    return DialogBase::Route(message, wParam, lParam);
}

bool CMevroltDlg::OnSysCommand(UINT command, LPARAM) {
    // The system keeps the low four bits of a command for itself.
    if ((command & 0xFFF0) != IDM_ABOUTBOX) return false;
    CAboutDlg about;
    about.DoModal();
    return true;
}

bool CMevroltDlg::OnPaint() {
    if (!IsIconic(Handle())) return false;
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(Handle(), &paint);
    SendMessageW(Handle(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(Handle(), &client);
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(dc, x, y, appIcon_);
    EndPaint(Handle(), &paint);
    return true;
}

HCURSOR CMevroltDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(appIcon_); }

// No help file ships with the program, so F1 only says, with the system's
// default sound, that there is nothing to show. Name and version are in
// the About box of the system menu.
void CMevroltDlg::OnHelp() { MessageBeep(MB_OK); }

bool CMevroltDlg::OnUserEvent(UserEvent event, int control) { return RouteUserEvent(form_, event, control); }

}  // namespace mevrolt
