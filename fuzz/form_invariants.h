// What must hold on the main form after every user action, whatever the
// actions were. Each check aborts (fuzz/require.h) on the first breach.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "form/memory_view.h"

namespace mevrolt::fuzz {

// A figure as the report shows it: grouped digits, a point, two decimals
// ("9,872.58"). The estimate never yields a negative amount or time.
bool IsFigure(std::wstring_view text);

// In each column the ALL-row list and the 16 camera lists hold the same items.
void CheckColumnItems(const InMemoryView& view);

// One disk-size radio is on, and the control it names is the enabled one.
void CheckDiskSizeControls(const InMemoryView& view);

// One channel radio is on, and exactly its rows are shown.
void CheckShownRows(const InMemoryView& view);

// Every result static is empty or a well-formed figure; the disk size is a
// preset item, or the number one of `customTexts` (the field's text at each
// calculation) reads as, in the field's 15-digit form, followed by " GB".
void CheckResultTexts(const InMemoryView& view, const std::set<std::wstring>& customTexts);

// Every message box shown is one the form can show.
void CheckMessages(const InMemoryView& view);

// After a calculation that went through: every figure shown is the estimate's
// value in MB or GB, rendered as "%.2f" and grouped, however the command
// arrived at the text.
void CheckFiguresShowEstimate(const InMemoryView& view, const RecordingEstimate& estimate);

}  // namespace mevrolt::fuzz
