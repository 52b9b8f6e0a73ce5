// The one form state that the main form owns for its whole life.
#pragma once

#include "engine/recording_settings.h"

namespace mevrolt {

struct FormState {
    RecordingSettings settings;
    RecordingEstimate estimate;
    ReportTexts texts;
};

}  // namespace mevrolt
