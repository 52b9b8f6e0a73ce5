// What a dialog template says about the layout: the dialog font's point size
// and every control's rectangle in dialog units, in the template's order.
// The dialog manager turns these into pixels once, for the resolution the
// window is created at; a window that moves to a monitor of another
// resolution lays them out again from the same numbers, so that going there
// and back puts every control exactly where it was.
#pragma once

#include <optional>
#include <vector>

#include "shell/win32.h"

namespace mevrolt {

struct TemplateControl {
    int id;
    RECT units;  // left, top, width, height in dialog units
};

struct DialogLayout {
    int pointSize = 0;  // 0: the template names no font
    std::vector<TemplateControl> controls;
};

// Reads an extended dialog template (DIALOGEX) from the module's resources.
// Nothing when the template is missing, of the older kind or cut short.
std::optional<DialogLayout> LoadDialogLayout(HINSTANCE instance, int templateId);

}  // namespace mevrolt
