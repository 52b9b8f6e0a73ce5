// The recording-performance check: the load that the counted cameras put on
// the chosen model against what that model can record.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/recording_settings.h"

namespace mevrolt {

// -1 when the request is within the model's recording performance, else the
// index of the message in LimitMessages (0, 1, 3 or 5).
std::int32_t CheckRecordingLimit(const RecordingSettings& settings);

// Indexed by the result of CheckRecordingLimit. Rows 2 and 4 belong to models
// the form does not offer and are never selected.
extern const std::array<std::wstring_view, 6> LimitMessages;

}  // namespace mevrolt
