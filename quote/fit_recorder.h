// Fit the target for one recorder alone, as mevrolt-calc --fit-days asks:
// the settings a form holds, taken through a quote of their own with the
// days to keep as its target, and the quote's advice for them. Reading the
// flags, the form's refusals and the printing stay with the caller.
#pragma once

#include <optional>
#include <string>

#include "engine/recording_settings.h"
#include "quote/fit_target.h"
#include "quote/quote.h"
#include "quote/quote_document.h"

namespace mevrolt::quote {

// How the recorder records besides its settings, and the days it must keep
// (each within the quote document's limits).
struct FitRequest {
    double targetDays = 0.0;
    double hoursPerDay = kMaxHoursPerDay;
    int eventPercent = 100;
    int bays = 1;
    std::optional<Storage> storage;  // the disks fitted; none: the form's disk as the quote judges it
};

// The recorder's quote with its advice in `fit`, for `settings` as a form
// shows them after a CALCULATE that computed figures, and the custom size
// as it was typed (compact settings keep its text). Throws as ComputeQuote
// does.
RecorderQuote FitRecorder(const RecordingSettings& settings, const std::optional<std::wstring>& customText,
                          const FitRequest& request);

}  // namespace mevrolt::quote
