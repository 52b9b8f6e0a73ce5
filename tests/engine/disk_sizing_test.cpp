#include <gtest/gtest.h>

#include "engine/disk_sizing.h"
#include "engine/estimate.h"

namespace mevrolt {
namespace {

TEST(DiskNeededForDays, ScalesTheDailyTotal) {
    RecordingEstimate e;
    ComputeEstimate(RecordingSettings{}, e);  // 248451563520 bytes a day
    const DiskNeed week = DiskNeededForDays(e, 7.0);
    EXPECT_EQ(week.bytes, 1739160944640.0);
    EXPECT_EQ(week.gigabytes, 1739160944640.0 / 1073741824.0);
    EXPECT_EQ(week.terabytes, 1739160944640.0 / 1099511627776.0);

    // A fraction of a day counts as such.
    EXPECT_EQ(DiskNeededForDays(e, 0.5).bytes, 124225781760.0);
    EXPECT_EQ(DiskNeededForDays(e, 0.0).bytes, 0.0);
}

}  // namespace
}  // namespace mevrolt
