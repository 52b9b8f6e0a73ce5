// The size of a dialog against what its controls need and what the screen
// has. Templates are laid out in dialog units, which grow with the dialog
// font's pixel size, so a size fixed in pixels that fits at one screen
// resolution cuts the window off at a higher one; and a screen's work area
// can be smaller than the controls need, so the window then scrolls.
#pragma once

#include "shell/win32.h"

namespace mevrolt {

// What the controls need of the client area, measured with the window
// scrolled to its origin: the right and bottom edges of the farthest
// controls, and the template's own margin (the space left of and above the
// first ones), which a grown window keeps beyond them. Hidden controls count
// too: they are shown later without the window being resized.
struct ControlsExtent {
    SIZE extent;
    SIZE margin;
};
ControlsExtent MeasureControls(HWND dialog);

struct WindowFit {
    SIZE outer;
    // Directions in which the client area is smaller than the controls need.
    bool scrollsX;
    bool scrollsY;
};

// In each direction: `least` where every control fits in it; otherwise
// large enough for the controls and the margin beyond them; never larger
// than `work`, the work area of the window's monitor. Where the controls do
// not fit in the work area, the window takes the work area and scrolls that
// way; a scroll bar takes room from the other direction, which may then
// scroll too. `frame` is the outer size less the client area without scroll
// bars, `bars` the width of a vertical and the height of a horizontal bar.
WindowFit FitToWorkArea(const ControlsExtent& controls, SIZE frame, SIZE least, SIZE work, SIZE bars);

// The work area of the monitor a window is on, or a rectangle is mostly on.
RECT WorkAreaOf(HWND window);
RECT WorkAreaOf(const RECT& rect);

// Centres `window` on `over`, or on the work area where `over` is missing,
// hidden or minimised, and keeps it wholly inside the work area of `over`'s
// monitor where it is not larger than that.
void CenterOver(HWND window, HWND over);

}  // namespace mevrolt
