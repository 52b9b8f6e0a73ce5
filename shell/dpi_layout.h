// A dialog laid out for the resolution of the monitor it is on. The dialog
// manager lays the template out once, with the dialog font at the
// resolution the window is made at; when the window moves to a monitor of
// another resolution, the font is made again at that one and every control
// placed again from the template's dialog units, as the dialog manager
// would have placed it there.
#pragma once

#include <optional>

#include "shell/dialog_template.h"
#include "shell/win32.h"

namespace mevrolt {

// The resolution a window is drawn at: its monitor's where the system has
// per-monitor resolutions, otherwise the system's.
UINT DpiOf(HWND window);

// The width of a vertical and the height of a horizontal scroll bar at a
// resolution.
SIZE ScrollBarSizes(UINT dpi);

// What the frame and caption of `window`, as its style makes them, add to
// its client area at a resolution: as a fresh window there has them. Where
// the system cannot say so for another resolution, the frame `window` has
// now (its scroll bars hidden).
SIZE FrameSizes(HWND window, UINT dpi);

class DpiLayout {
public:
    DpiLayout() = default;
    ~DpiLayout();
    DpiLayout(const DpiLayout&) = delete;
    DpiLayout& operator=(const DpiLayout&) = delete;

    // Once the dialog manager has made the controls: the template they came
    // from and the resolution and font they were laid out with.
    void Attach(HWND dialog, HINSTANCE instance, int templateId);

    UINT Dpi() const { return dpi_; }
    // Pixels to 4 dialog units across and to 8 down.
    SIZE BaseUnits() const { return base_; }

    // The dialog font at `dpi` for every control, and every control placed
    // and sized from the template at that font's dialog units. The window
    // must be scrolled to its origin. False, with nothing changed, where the
    // template could not be read or does not match the controls.
    bool Apply(UINT dpi);

private:
    HWND dialog_ = nullptr;
    std::optional<DialogLayout> layout_;
    UINT dpi_ = 96;
    SIZE base_{};
    // The font made for a resolution other than the creation's; the dialog
    // manager owns the first one.
    HFONT font_ = nullptr;
};

}  // namespace mevrolt
