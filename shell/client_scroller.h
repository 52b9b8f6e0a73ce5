// A window's client area as a view onto a larger one, for a dialog whose
// controls need more than the screen's work area: scroll bars in the
// directions where the client area is smaller, the wheel, and moves that
// bring a rectangle into view. The controls move with the view; nothing of
// theirs is drawn over the scroll bars, which lie outside the client area.
#pragma once

#include "shell/win32.h"

namespace mevrolt {

class ClientScroller {
public:
    void Attach(HWND window) { window_ = window; }

    // Back to the origin, without scroll bars.
    void Reset();
    // The size of what is viewed, 0 in a direction that does not scroll;
    // `line` is the step of a line, on the bars' arrows and on the wheel.
    // The bars follow: shown where the content is larger than the client
    // area, hidden elsewhere.
    void SetContent(SIZE content, SIZE line);

    POINT Position() const { return position_; }
    bool Scrolls(int bar) const;

    // Clamped to the range.
    void ScrollTo(POINT position);
    // The least move that brings `rect` (client coordinates) wholly into
    // view with `margin` around it; its top left wins where it is larger
    // than the client area.
    void ScrollIntoView(RECT rect, SIZE margin);

    // A WM_HSCROLL (SB_HORZ) or WM_VSCROLL (SB_VERT) request.
    void OnScroll(int bar, int request);
    // A turn of the wheel: `delta` in the system's units, positive away from
    // the user (up, or left when turned sideways with Shift) or a tilt to
    // the right for `tilt`.
    void OnWheel(int bar, int delta, bool tilt);

private:
    SIZE Client() const;
    POINT Limit() const;
    void UpdateBars();

    HWND window_ = nullptr;
    SIZE content_{};
    SIZE line_{1, 1};
    POINT position_{};
    // The wheel's turns that have not yet made a whole step, per bar.
    int wheelRest_[2]{};
};

}  // namespace mevrolt
