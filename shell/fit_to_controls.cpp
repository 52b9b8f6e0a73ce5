#include "shell/fit_to_controls.h"

#include <algorithm>

namespace mevrolt {
namespace {

// `least` where `extent` fits in it; otherwise the extent with the template's
// own margin beyond it, so that a grown window does not end flush with its
// last control, within what is available.
LONG Fitted(LONG least, LONG extent, LONG margin, LONG available) {
    if (extent <= least) return least;
    return std::max(least, std::min(extent + margin, available));
}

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
    LONG left = client.right;
    LONG top = client.bottom;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        right = std::max(right, r.right);
        bottom = std::max(bottom, r.bottom);
        left = std::min(left, r.left);
        top = std::min(top, r.top);
    }
    return {Fitted(least.cx, right + frameWidth, std::max(left, LONG{0}), work.right - work.left),
            Fitted(least.cy, bottom + frameHeight, std::max(top, LONG{0}), work.bottom - work.top)};
}

RECT WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

}  // namespace mevrolt
