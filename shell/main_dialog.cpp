#include "shell/main_dialog.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "form/control_ids.h"
#include "res/resource_ids.h"
#include "shell/about_dialog.h"
#include "shell/mevrolt_app.h"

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

bool HasClass(HWND window, std::wstring_view className) {
    std::array<wchar_t, 16> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return className == name.data();
}

// The smallest group box that holds `control`, or the control itself where
// none does.
HWND GroupBoxAround(HWND dialog, HWND control) {
    RECT inner{};
    GetWindowRect(control, &inner);
    HWND best = control;
    LONG bestArea = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!HasClass(child, L"Button") || (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX) continue;
        RECT r{};
        GetWindowRect(child, &r);
        const LONG area = (r.right - r.left) * (r.bottom - r.top);
        if (r.left <= inner.left && r.top <= inner.top && r.right >= inner.right && r.bottom >= inner.bottom &&
            (bestArea == 0 || area < bestArea)) {
            best = child;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace

const std::array<MessageRoute<CMevroltDlg>, 9> CMevroltDlg::kRoutes = {{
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
    {.message = WM_HSCROLL,
     .handler = [](CMevroltDlg& d, WPARAM w, LPARAM) -> RouteResult {
         d.scroller_.OnScroll(SB_HORZ, LOWORD(w));
         return 0;
     }},
    {.message = WM_VSCROLL,
     .handler = [](CMevroltDlg& d, WPARAM w, LPARAM) -> RouteResult {
         d.scroller_.OnScroll(SB_VERT, LOWORD(w));
         return 0;
     }},
    {.message = WM_DPICHANGED,
     .handler = [](CMevroltDlg& d, WPARAM w, LPARAM l) -> RouteResult {
         d.OnDpiChanged(HIWORD(w), *reinterpret_cast<const RECT*>(l));
         return 0;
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
    layout_.Attach(Handle(), Instance(), IDD_MEVROLT_DIALOG);
    scroller_.Attach(Handle());
    FitWindow(WorkAreaOf(Handle()), SWP_NOMOVE);
    // The form's own start-up, as every front-end runs it; none of it moves
    // or sizes a control, so the window's work above may come first.
    form_.Start();
    return TRUE;
}

// Enter and Escape never reach the dialog manager, which would end the
// dialog or press the focused button; space is kept from it too. All three
// still go to the focused control as keystrokes, so space presses a focused
// button by the button's own handling and Enter closes an open list.
BOOL CMevroltDlg::PreTranslateMessage(MSG& message) {
    if ((message.message == WM_MOUSEWHEEL || message.message == WM_MOUSEHWHEEL) && OnWheel(message)) return TRUE;
    if ((message.message == WM_KEYDOWN || message.message == WM_KEYUP) &&
        (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE || message.wParam == VK_SPACE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        return TRUE;
    }
    return DialogBase::PreTranslateMessage(message);
}

void CMevroltDlg::AfterMessage() {
    const HWND focus = GetFocus();
    if (focus == lastFocus_) return;
    lastFocus_ = focus;
    ScrollIntoView(ChildHolding(focus));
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

bool CMevroltDlg::OnUserEvent(UserEvent event, int control) {
    const bool handled = form_.OnUserEvent(event, control);
    // The totals are what a calculation is for: where the window scrolls,
    // their whole group comes into view.
    if (event == UserEvent::Click && control == ids::kCalculate) {
        ScrollIntoView(GroupBoxAround(Handle(), GetDlgItem(Handle(), ids::kTotalHourText)));
    }
    return handled;
}

void CMevroltDlg::FitWindow(const RECT& work, UINT flags) {
    // Measured at the origin and without scroll bars.
    scroller_.Reset();
    const ControlsExtent controls = MeasureControls(Handle());
    margin_ = controls.margin;
    // 780 x 700 pixels wherever the template fits in it; at a higher screen
    // resolution the dialog units come to more pixels and the window grows
    // as far as its controls need, and scrolls beyond the work area. The
    // frame and the bars are those of the layout's resolution, as a window
    // started there has them.
    const SIZE area{work.right - work.left, work.bottom - work.top};
    const SIZE bars = ScrollBarSizes(layout_.Dpi());
    SIZE frame = FrameSizes(Handle(), layout_.Dpi());
    WindowFit fit{};
    for (int pass = 0; pass < 2; ++pass) {
        fit = FitToWorkArea(controls, frame, {kOuterWidth, kOuterHeight}, area, bars);
        SetWindowPos(Handle(), nullptr, 0, 0, fit.outer.cx, fit.outer.cy, flags);
        // A system that draws the frame at another resolution than the
        // window's (one without per-monitor frames) may draw it larger: the
        // window grows by the difference, so that no control is cut.
        RECT outer{};
        RECT client{};
        GetWindowRect(Handle(), &outer);
        GetClientRect(Handle(), &client);
        const SIZE drawn{(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
        if (drawn.cx <= frame.cx && drawn.cy <= frame.cy) break;
        frame = {std::max(frame.cx, drawn.cx), std::max(frame.cy, drawn.cy)};
    }
    // A line is 8 dialog units each way, about a line of text.
    const SIZE base = layout_.BaseUnits();
    scroller_.SetContent({fit.scrollsX ? controls.extent.cx + controls.margin.cx : 0,
                          fit.scrollsY ? controls.extent.cy + controls.margin.cy : 0},
                         {2 * base.cx, base.cy});
}

// The window has moved to a monitor of another resolution: the controls are
// laid out for it and the window fitted as a fresh start there fits it,
// then placed at the top left of the rectangle the system suggests, moved
// inside that monitor's work area. The suggested size is only the old
// window scaled, not what the controls need; and the window is never sized
// to it, as a rectangle that is no window's (one that did not come through
// from another process, say) would leave no frame to measure.
void CMevroltDlg::OnDpiChanged(UINT dpi, const RECT& suggested) {
    scroller_.Reset();
    layout_.Apply(dpi);
    const RECT work = WorkAreaOf(suggested);
    FitWindow(work, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT r{};
    GetWindowRect(Handle(), &r);
    const LONG left = std::clamp(suggested.left, work.left, std::max(work.left, work.right - (r.right - r.left)));
    const LONG top = std::clamp(suggested.top, work.top, std::max(work.top, work.bottom - (r.bottom - r.top)));
    SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ScrollIntoView(ChildHolding(GetFocus()));
}

// Where the window scrolls the wheel scrolls it, whichever control has the
// focus (a focused list would otherwise take the turn as a change of its
// choice); Shift turns it sideways. An open list keeps its own wheel, and
// where the window does not scroll that way nothing changes.
bool CMevroltDlg::OnWheel(const MSG& message) {
    if (message.hwnd != Handle() && IsChild(Handle(), message.hwnd) == FALSE) return false;
    const HWND focused = ChildHolding(GetFocus());
    if (focused != nullptr && HasClass(focused, L"ComboBox") && SendMessageW(focused, CB_GETDROPPEDSTATE, 0, 0) != 0) {
        return false;
    }
    const bool tilt = message.message == WM_MOUSEHWHEEL;
    const int bar = tilt || (GET_KEYSTATE_WPARAM(message.wParam) & MK_SHIFT) != 0 ? SB_HORZ : SB_VERT;
    if (!scroller_.Scrolls(bar)) return false;
    scroller_.OnWheel(bar, GET_WHEEL_DELTA_WPARAM(message.wParam), tilt);
    return true;
}

HWND CMevroltDlg::ChildHolding(HWND window) const {
    while (window != nullptr && GetParent(window) != Handle()) window = GetParent(window);
    return window;
}

void CMevroltDlg::ScrollIntoView(HWND child) {
    if (child == nullptr) return;
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&r), 2);
    scroller_.ScrollIntoView(r, margin_);
}

}  // namespace mevrolt
