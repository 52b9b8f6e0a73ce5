/*
 * Multiplies an estimate's daily total by the days, then derives both larger units from that one
 * byte count.
 */
#include "engine/disk_sizing.h"

#include "engine/rate_tables.h"

namespace mevrolt {

DiskNeed DiskNeededForDays(const RecordingEstimate& estimate, double days) {
    DiskNeed need;
    need.bytes = estimate.totalBytesPerDay * days;
    need.gigabytes = InGigabytes(need.bytes);
    need.terabytes = need.gigabytes * kPerKibi;
    return need;
}

}  // namespace mevrolt
