// The outer size a dialog needs for all of its controls to lie inside its
// client area. Templates are laid out in dialog units, which grow with the
// dialog font's pixel size, so a size fixed in pixels that fits at one
// screen resolution cuts the window off at a higher one.
#pragma once

#include "shell/win32.h"

namespace mevrolt {

// `least` where every control fits in it; otherwise, in each direction that
// does not fit, large enough for the controls and the template's own margin
// (the space left of and above the first controls) beyond them, but never
// larger than `work` (the work area of the window's monitor) and never
// smaller than `least`. Hidden
// controls count too: they are shown later without the window being resized.
SIZE OuterSizeShowingAllControls(HWND dialog, SIZE least, const RECT& work);

// The work area of the monitor the window is on.
RECT WorkAreaOf(HWND window);

}  // namespace mevrolt
