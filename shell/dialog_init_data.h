// The initial list items that a dialog template carries as initialisation
// data (resource type RT_DIALOG_INIT under the template's number).
#pragma once

#include "shell/win32.h"

namespace mevrolt {

// Adds every item of the template's initialisation data to its list, in
// order. A template without such data leaves the dialog as it is.
void ExecuteDialogInit(HWND dialog, HINSTANCE instance, int templateId);

}  // namespace mevrolt
