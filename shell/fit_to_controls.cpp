#include "shell/fit_to_controls.h"

#include <algorithm>

namespace mevrolt {
namespace {

LONG Fitted(LONG least, LONG needed, LONG available) { return std::max(least, std::min(needed, available)); }

}  // namespace

SIZE OuterSizeShowingAllControls(HWND dialog, SIZE least, const RECT& work) {
    // The frame (border, caption) is whatever the outer size has beyond the
    // client area; it does not change when the window is resized.
    RECT outer{};
    RECT client{};
    GetWindowRect(dialog, &outer);
    GetClientRect(dialog, &client);
    const LONG frameWidth = (outer.right - outer.left) - client.right;
    const LONG frameHeight = (outer.bottom - outer.top) - client.bottom;

    LONG right = 0;
    LONG bottom = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        right = std::max(right, r.right);
        bottom = std::max(bottom, r.bottom);
    }
    return {Fitted(least.cx, right + frameWidth, work.right - work.left),
            Fitted(least.cy, bottom + frameHeight, work.bottom - work.top)};
}

RECT WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

}  // namespace mevrolt
