// Work on a whole per-camera column at once: its ALL-row list and the 16
// camera lists, which must always hold the same items so that a position
// names the same item in all of them.
#pragma once

#include "form/control_ids.h"
#include "form/form_items.h"
#include "form/form_view.h"

namespace mevrolt {

// ALL-row list first, then cameras 1 to 16: the order in which the lists are
// refilled and copied.
inline constexpr int kColumnListCount = 1 + kCameraCount;
inline constexpr int ColumnList(int column, int k) { return ids::AllList(column) + k; }

// Replaces the items of all 17 lists; a list is left without a selection
// unless `selection` names one to set in each.
void LoadColumnItems(FormView& view, int column, items::Texts texts, int selection = -1);

// Puts the ALL-row list's selection (none included) into every camera list.
void CopyAllSelection(FormView& view, int column);

}  // namespace mevrolt
