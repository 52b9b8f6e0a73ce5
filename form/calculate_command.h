// What CALCULATE shows for settings the form has accepted when another custom
// size is typed into the field. A table of disk sizes asks this a dozen times
// for one set of cameras; pulling and pushing the whole form for each size
// would cost some thirty times the arithmetic. OnCalculate makes its own
// figures with these very functions, so the two cannot drift apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/recording_settings.h"
#include "form/recorder.h"

namespace mevrolt {

struct CustomSizeFigures {
    double sizeGb = 0.0;  // the field's reading of the text
    RecordingEstimate estimate;
    std::wstring fullRecordHoursText;
    std::wstring fullRecordDaysText;
};

// `settings` as the form holds them after a CALCULATE, with the custom size
// `sizeText` typed and custom mode chosen. Empty where CALCULATE would answer
// with a message instead: a text that is no number, a size that holds
// nothing, cameras beyond the model's recording performance.
std::optional<CustomSizeFigures> FiguresForCustomSize(RecordingSettings settings, std::wstring_view sizeText);


}  // namespace mevrolt
