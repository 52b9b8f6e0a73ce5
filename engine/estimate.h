// The numeric estimate: bytes per hour and per day of each camera, the
// totals, the disk capacity and the full-record times. Reads only the
// settings; touches no control and no text.
#pragma once

#include "engine/recording_settings.h"

namespace mevrolt {

// Fills every field of the estimate. The two record-time divisions are left
// unguarded on purpose: no counted camera gives IEEE infinity (or NaN when
// the capacity is 0 too), and the caller decides how to show that.
void ComputeEstimate(const RecordingSettings& settings, RecordingEstimate& estimate);

}  // namespace mevrolt
