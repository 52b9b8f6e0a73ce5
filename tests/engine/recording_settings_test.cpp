/*
 * Fixes the starting values of the settings, the estimate and the report texts. Other tests rely
 * on them: the limit check expects sixteen enabled cameras at the first list positions, and an
 * estimate that was not computed is recognised by its zeros.
 */
#include <gtest/gtest.h>

#include "engine/recording_settings.h"

namespace mevrolt {
namespace {

TEST(RecordingSettings, DefaultsAreAFreshForm) {
    const RecordingSettings s;
    EXPECT_EQ(s.model, 0);
    EXPECT_EQ(s.channelMode, 2);
    EXPECT_EQ(s.videoStandard, 0);
    EXPECT_EQ(s.allResolution, 0);
    EXPECT_EQ(s.allQuality, 0);
    EXPECT_EQ(s.allMotion, 0);
    EXPECT_EQ(s.allFrameRate, 0);
    EXPECT_EQ(s.allAudio, 0);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The 1 is the enabled flag, and the zeros are first list positions.
    for (const CameraSettings& cam : s.cameras) EXPECT_EQ(cam, (CameraSettings{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.hddSizeMode, 0);
    EXPECT_EQ(s.hddPreset, 0);
    // The same capacity as the first preset, 1 TB, so switching the size mode on a fresh form does
    // not change the record time.
    EXPECT_EQ(s.customSizeGb, 1024.0);
}

TEST(RecordingEstimate, DefaultsAreAllZero) {
    const RecordingEstimate e;
    for (int i = 0; i < kCameraCount; ++i) {
        EXPECT_EQ(e.bytesPerHour[i], 0.0);
        EXPECT_EQ(e.bytesPerDay[i], 0.0);
    }
    EXPECT_EQ(e.hddCapacityBytes, 0.0);
    EXPECT_EQ(e.totalBytesPerHour, 0.0);
    EXPECT_EQ(e.totalBytesPerDay, 0.0);
    EXPECT_EQ(e.fullRecordHours, 0.0);
    EXPECT_EQ(e.fullRecordDays, 0.0);
}

TEST(ReportTexts, DefaultsAreEmptyResultsAndTheNtscLegend) {
    const ReportTexts t;
    for (int i = 0; i < kCameraCount; ++i) {
        EXPECT_TRUE(t.hourTexts[i].empty());
        EXPECT_TRUE(t.dayTexts[i].empty());
    }
    EXPECT_TRUE(t.totalHourText.empty());
    EXPECT_TRUE(t.totalDayText.empty());
    EXPECT_TRUE(t.hddSizeText.empty());
    EXPECT_TRUE(t.fullRecordHoursText.empty());
    EXPECT_TRUE(t.fullRecordDaysText.empty());
    const std::array<std::wstring, 5> legend = {L"352 x 240", L"704 x 240", L"704 x 480",
                                                L"1280 x 720", L"1920 x 1080"};
    EXPECT_EQ(t.legendTexts, legend);
}

}  // namespace
}  // namespace mevrolt
