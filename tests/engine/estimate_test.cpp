/*
 * Pins the figures ComputeEstimate derives from recording settings: bytes per hour and day for
 * each camera, their totals, the disk capacity, and how long that disk lasts. Tests start from
 * default settings, change a few fields and compare the result. Nearly all comparisons are exact,
 * so even reordering the floating-point arithmetic may fail them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/estimate.h"

namespace mevrolt {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Starts from a new estimate on each call, so leftovers can't show here; EveryCallStartsFromZero
// calls ComputeEstimate directly to reuse one.
RecordingEstimate Estimate(const RecordingSettings& s) {
    RecordingEstimate e;
    ComputeEstimate(s, e);
    return e;
}

TEST(ComputeEstimate, FreshFormGivesTheWorkedExampleToTheBit) {
    const RecordingEstimate e = Estimate(RecordingSettings{});
    for (int i = 0; i < kCameraCount; ++i) {
        EXPECT_EQ(e.bytesPerHour[i], 647009280.0) << i;
        EXPECT_EQ(e.bytesPerDay[i], 15528222720.0) << i;
    }
    // Sixteen equal cameras: 16 x 647009280. The 2^40-byte disk divided by this total gives the
    // 106.21 hours below, and those hours over 24 give the days.
    EXPECT_EQ(e.totalBytesPerHour, 10352148480.0);
    EXPECT_EQ(e.totalBytesPerDay, 248451563520.0);
    EXPECT_EQ(e.hddCapacityBytes, 1099511627776.0);
    EXPECT_EQ(e.fullRecordHours, 106.21095996644746);
    EXPECT_EQ(e.fullRecordDays, 4.425456665268644);
}

TEST(ComputeEstimate, OnlyCamerasWithinTheChannelCountAndEnabledAreCounted) {
    RecordingSettings s;
    s.channelMode = 0;
    s.cameras[2].enabled = 0;
    const RecordingEstimate e = Estimate(s);
    for (int i = 0; i < kCameraCount; ++i) {
        const bool counted = i < 4 && i != 2;
        EXPECT_EQ(e.bytesPerHour[i], counted ? 647009280.0 : 0.0) << i;
        EXPECT_EQ(e.bytesPerDay[i], counted ? 15528222720.0 : 0.0) << i;
    }
    EXPECT_EQ(e.totalBytesPerHour, 3 * 647009280.0);
    EXPECT_EQ(e.totalBytesPerDay, 3 * 15528222720.0);

    // Camera 2 is still disabled, so eight channels leave seven counted cameras.
    s.channelMode = 1;
    EXPECT_EQ(Estimate(s).totalBytesPerHour, 7 * 647009280.0);
}

// The first run fills all sixteen cameras and the second counts four. Without a reset, camera 15
// would keep its old figure and the total would come to twenty cameras.
TEST(ComputeEstimate, EveryCallStartsFromZero) {
    RecordingEstimate e = Estimate(RecordingSettings{});
    RecordingSettings s;
    s.channelMode = 0;
    ComputeEstimate(s, e);
    EXPECT_EQ(e.bytesPerHour[15], 0.0);
    EXPECT_EQ(e.totalBytesPerHour, 4 * 647009280.0);
}

TEST(ComputeEstimate, PerCameraFigures) {
    // An audio value of 0 adds 8000 bytes per second and 1 adds nothing, which is why an unknown
    // frame rate or motion still leaves 8000 x 3600.
    struct Case {
        const char* name;
        int model, standard, resolution, quality, motion, frameRate, audio;
        double bytesPerHour;
    };
    const Case cases[] = {
        {"audio off", 0, 0, 0, 0, 0, 0, 1, 618209280.0},
        // 4751.36 x 0.4 x 12 ("12.5" counts 12) = 22806.528 bytes per second
        {"PAL CIF normal low 12.5", 1, 1, 0, 2, 2, 1, 1, 82103500.8},
        // 116019.2 x 1.0 x 15 + 8000 = 1748288 bytes per second
        {"HD 1080P 15", 2, 0, 1, 0, 0, 1, 0, 1748288.0 * 3600.0},
        {"frame rate outside the list keeps audio", 0, 0, 0, 0, 0, 12, 0, 8000.0 * 3600.0},
        {"unknown motion keeps audio", 0, 0, 0, 0, 5, 0, 0, 8000.0 * 3600.0},
    };
    for (const Case& c : cases) {
        RecordingSettings s;
        s.model = c.model;
        s.videoStandard = c.standard;
        // The leading 1 enables the camera. The other cameras keep their defaults, so only entry 0
        // is checked, not the totals.
        s.cameras[0] = {1, c.resolution, c.quality, c.motion, c.frameRate, c.audio};
        const RecordingEstimate e = Estimate(s);
        EXPECT_EQ(e.bytesPerHour[0], c.bytesPerHour) << c.name;
        EXPECT_EQ(e.bytesPerDay[0], c.bytesPerHour * 24.0) << c.name;
    }
}

TEST(ComputeEstimate, HdModelTwoDefaults) {
    RecordingSettings s;
    s.model = 2;
    s.channelMode = 0;
    for (CameraSettings& cam : s.cameras) cam = {1, 1, 0, 0, 1, 0};
    const RecordingEstimate e = Estimate(s);
    EXPECT_EQ(e.totalBytesPerHour, 25175347200.0);
    // 2^40 / 25175347200 is about 43.674 hours, compared here at two decimals as 43.67.
    EXPECT_EQ(std::round(e.fullRecordHours * 100.0), 4367.0);
}

TEST(ComputeEstimate, DiskCapacityByMode) {
    RecordingSettings s;
    s.hddSizeMode = 1;
    s.customSizeGb = 500.0;
    EXPECT_EQ(Estimate(s).hddCapacityBytes, 536870912000.0);

    s.customSizeGb = 1024.0;
    const RecordingEstimate custom = Estimate(s);
    const RecordingEstimate preset = Estimate(RecordingSettings{});
    EXPECT_EQ(custom.fullRecordHours, preset.fullRecordHours);
    EXPECT_EQ(custom.fullRecordDays, preset.fullRecordDays);

    // The custom size is still 1024, so getting 3 x 2^40 shows that mode 0 reads only the preset.
    s.hddPreset = 2;
    s.hddSizeMode = 0;
    EXPECT_EQ(Estimate(s).hddCapacityBytes, 3298534883328.0);

    // Neither preset nor custom: capacity and durations are zero, while the daily total doesn't
    // depend on the disk.
    s.hddSizeMode = 2;
    const RecordingEstimate none = Estimate(s);
    EXPECT_EQ(none.hddCapacityBytes, 0.0);
    EXPECT_EQ(none.fullRecordHours, 0.0);
    EXPECT_EQ(none.fullRecordDays, 0.0);
    EXPECT_EQ(none.totalBytesPerDay, 248451563520.0);

    // A negative size is not clamped; its sign carries through to the hours.
    s.hddSizeMode = 1;
    s.customSizeGb = -1024.0;
    EXPECT_EQ(Estimate(s).fullRecordHours, -106.21095996644746);
}

TEST(ComputeEstimate, NoCountedCameraGivesInfinityOrNaN) {
    RecordingSettings s;
    for (CameraSettings& cam : s.cameras) cam.enabled = 0;
    RecordingEstimate e = Estimate(s);
    EXPECT_EQ(e.totalBytesPerHour, 0.0);
    EXPECT_EQ(e.totalBytesPerDay, 0.0);
    EXPECT_EQ(e.fullRecordHours, kInf);
    EXPECT_EQ(e.fullRecordDays, kInf);

    // Unknown channel mode and preset leave both total and capacity at zero, and 0 / 0 is NaN,
    // whereas a real capacity over zero gave infinity above. NaN never equals itself, hence isnan.
    RecordingSettings noMode;
    noMode.channelMode = 7;
    noMode.hddPreset = 9;
    e = Estimate(noMode);
    EXPECT_EQ(e.totalBytesPerHour, 0.0);
    EXPECT_TRUE(std::isnan(e.fullRecordHours));
    EXPECT_TRUE(std::isnan(e.fullRecordDays));
}

}  // namespace
}  // namespace mevrolt
