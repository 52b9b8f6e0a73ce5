// Reverse sizing: the disk that continuous recording of the counted cameras
// fills in a given number of days. The window has no such figure; scripts
// and quotes use it.
#pragma once

#include "engine/recording_settings.h"

namespace mevrolt {

struct DiskNeed {
    double bytes = 0.0;
    double gigabytes = 0.0;  // 1 GB = 1024^3 bytes, as everywhere in the program
    double terabytes = 0.0;  // 1 TB = 1024^4 bytes
};

// bytes = the estimate's total bytes per day times the days.
DiskNeed DiskNeededForDays(const RecordingEstimate& estimate, double days);

}  // namespace mevrolt
