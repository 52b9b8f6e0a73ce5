/*
 * Measures a dialog's children, works out an outer window size and scroll flags from that, and
 * positions windows within a monitor's work area. The measured extent goes into the fitting step
 * together with the frame, least size, work area and bar sizes; that step is plain arithmetic and
 * touches no window. Nothing is kept between calls, so measure again once children have moved.
 */
#include "shell/fit_to_controls.h"

#include <algorithm>

namespace mevrolt {
namespace {

// `least` where `needed` fits in it, else the need with the margin beyond
// it; within what is available either way.
LONG Fitted(LONG least, LONG needed, LONG margin, LONG available) {
    if (needed <= least) return std::min(least, available);
    return std::min(std::max(least, needed + margin), available);
}

LONG Width(const RECT& r) { return r.right - r.left; }
LONG Height(const RECT& r) { return r.bottom - r.top; }

}  // namespace

ControlsExtent MeasureControls(HWND dialog) {
    RECT client{};
    GetClientRect(dialog, &client);
    // Starts inside out so that children can only widen it; with no children the extent is 0 and
    // the margin is the whole client size.
    RECT bounds{client.right, client.bottom, 0, 0};
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                  std::max(bounds.bottom, r.bottom)};
    }
    return {{bounds.right, bounds.bottom}, {std::max(bounds.left, LONG{0}), std::max(bounds.top, LONG{0})}};
}

WindowFit FitToWorkArea(const ControlsExtent& controls, SIZE frame, SIZE least, SIZE work, SIZE bars) {
    const LONG needX = controls.extent.cx + frame.cx;
    const LONG needY = controls.extent.cy + frame.cy;
    bool scrollsX = needX > work.cx;
    bool scrollsY = needY > work.cy;
    // Each bar can make the other direction too narrow; twice settles it.
    for (int pass = 0; pass < 2; ++pass) {
        // With a work area of 1000 x 700, 17-pixel bars and a need of 990 x 720, the height
        // scrolls, its bar raises the width to 1007, and the width scrolls too.
        scrollsY = needY + (scrollsX ? bars.cy : 0) > work.cy;
        scrollsX = needX + (scrollsY ? bars.cx : 0) > work.cx;
    }
    return {{Fitted(least.cx, needX + (scrollsY ? bars.cx : 0), controls.margin.cx, work.cx),
             Fitted(least.cy, needY + (scrollsX ? bars.cy : 0), controls.margin.cy, work.cy)},
            scrollsX,
            scrollsY};
}

RECT WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    // GetMonitorInfoW requires the size beforehand; if the call fails, the zeroed structure gives
    // an empty rectangle.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

RECT WorkAreaOf(const RECT& rect) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

void CenterOver(HWND window, HWND over) {
    const bool onOwner = over != nullptr && IsWindowVisible(over) && !IsIconic(over);
    const RECT work = WorkAreaOf(onOwner || over != nullptr ? over : window);
    RECT area = work;
    if (onOwner) GetWindowRect(over, &area);
    RECT r{};
    GetWindowRect(window, &r);
    // Over an owner near the edge of the screen, or larger than it, stay on
    // the screen.
    const LONG left = std::clamp(area.left + (Width(area) - Width(r)) / 2, work.left,
                                 std::max(work.left, work.right - Width(r)));
    // The inner max keeps clamp's bounds in order: with a work area from 0 to 1040 and a height of
    // 1100, -60 becomes 0.
    const LONG top = std::clamp(area.top + (Height(area) - Height(r)) / 2, work.top,
                                std::max(work.top, work.bottom - Height(r)));
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace mevrolt
