#include "shell/dpi_layout.h"

#include <string_view>
#include <utility>
#include <vector>

namespace mevrolt {
namespace {

// Functions of the systems that know per-monitor resolutions, looked up at
// run time so that the program still starts on the older ones.
template <class Function>
Function User32(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

UINT SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

// The dialog manager's dialog units of a font: a quarter of the average
// width of the Latin letters, an eighth of the character height.
SIZE BaseUnitsOf(HFONT font) {
    constexpr std::wstring_view kLetters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE letters{};
    GetTextExtentPoint32W(dc, kLetters.data(), static_cast<int>(kLetters.size()), &letters);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

}  // namespace

UINT DpiOf(HWND window) {
    static const auto getDpiForWindow = User32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    const UINT dpi = getDpiForWindow != nullptr ? getDpiForWindow(window) : 0;
    return dpi != 0 ? dpi : SystemDpi();
}

SIZE ScrollBarSizes(UINT dpi) {
    static const auto forDpi = User32<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
    if (forDpi != nullptr) return {forDpi(SM_CXVSCROLL, dpi), forDpi(SM_CYHSCROLL, dpi)};
    return {MulDiv(GetSystemMetrics(SM_CXVSCROLL), static_cast<int>(dpi), static_cast<int>(SystemDpi())),
            MulDiv(GetSystemMetrics(SM_CYHSCROLL), static_cast<int>(dpi), static_cast<int>(SystemDpi()))};
}

SIZE FrameSizes(HWND window, UINT dpi) {
    static const auto forDpi = User32<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT frame{0, 0, 0, 0};
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & ~DWORD{WS_HSCROLL | WS_VSCROLL};
    const auto extended = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
    if (forDpi != nullptr && forDpi(&frame, style, FALSE, extended, dpi) != FALSE) {
        return {frame.right - frame.left, frame.bottom - frame.top};
    }
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
}

DpiLayout::~DpiLayout() {
    if (font_ != nullptr) DeleteObject(font_);
}

void DpiLayout::Attach(HWND dialog, HINSTANCE instance, int templateId) {
    dialog_ = dialog;
    layout_ = LoadDialogLayout(instance, templateId);
    dpi_ = DpiOf(dialog);
    RECT units{0, 0, 4, 8};
    MapDialogRect(dialog, &units);
    base_ = {units.right, units.bottom};
}

bool DpiLayout::Apply(UINT dpi) {
    if (!layout_ || layout_->pointSize == 0 || dpi == 0) return false;
    // The controls come in the template's order; a control that is not the
    // template's would be placed at another's rectangle.
    std::size_t index = 0;
    for (HWND child = GetWindow(dialog_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (index >= layout_->controls.size() ||
            LOWORD(GetDlgCtrlID(child)) != LOWORD(layout_->controls[index].id)) {
            return false;
        }
        ++index;
    }
    if (index != layout_->controls.size()) return false;

    // The face, weight and character set the dialog manager chose, at the
    // template's point size for the new resolution.
    LOGFONTW face{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog_, WM_GETFONT, 0, 0)), sizeof face, &face);
    face.lfHeight = -MulDiv(layout_->pointSize, static_cast<int>(dpi), 72);
    face.lfWidth = 0;
    const HFONT font = CreateFontIndirectW(&face);
    if (font == nullptr) return false;
    const SIZE base = BaseUnitsOf(font);

    // The font first: a combo box sets its height by it, and takes the
    // height given below as that of its dropped list.
    std::vector<std::pair<HWND, RECT>> places;
    index = 0;
    for (HWND child = GetWindow(dialog_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT& u = layout_->controls[index++].units;
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        places.push_back({child, {MulDiv(u.left, base.cx, 4), MulDiv(u.top, base.cy, 8), MulDiv(u.right, base.cx, 4),
                                  MulDiv(u.bottom, base.cy, 8)}});
    }
    // Every control moves at once and the window is drawn once, afterwards;
    // one by one where the system cannot take them all together.
    constexpr UINT kFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    SendMessageW(dialog_, WM_SETREDRAW, FALSE, 0);
    HDWP moves = BeginDeferWindowPos(static_cast<int>(places.size()));
    for (const auto& [child, r] : places) {
        if (moves != nullptr) moves = DeferWindowPos(moves, child, nullptr, r.left, r.top, r.right, r.bottom, kFlags);
    }
    if (moves == nullptr || EndDeferWindowPos(moves) == FALSE) {
        for (const auto& [child, r] : places) SetWindowPos(child, nullptr, r.left, r.top, r.right, r.bottom, kFlags);
    }
    SendMessageW(dialog_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(dialog_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    if (font_ != nullptr) DeleteObject(font_);
    font_ = font;
    dpi_ = dpi;
    base_ = base;
    return true;
}

}  // namespace mevrolt
