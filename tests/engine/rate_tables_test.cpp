/*
 * Checks the constant tables for frame sizes, frame rates, resolution weights, motion factors, the
 * audio rate, disk capacities and camera counts. Their inputs are mainly list positions, and a
 * position outside a table gives a neutral value, usually 0, instead of an error. Results are
 * compared exactly, because a tolerance would hide a difference in the last bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/bit_cast.h"
#include "engine/rate_tables.h"

namespace mevrolt {
namespace {

// The double that the shortest decimal names, computed at run time so the
// comparison does not share the table's own literals.
double Parse(const char* decimal) { return std::strtod(decimal, nullptr); }

struct FrameCase {
    int model, standard, resolution, quality;
    const char* bytes;
};

TEST(FrameSizeBytes, EveryEntryIsTheStoredDouble) {
    // Rows are resolutions and columns are qualities. Models 0 and 1 share the two SD tables, and
    // the video standard picks between them.
    const char* sdNtsc[3][4] = {{"5724.16", "4843.52", "3962.88", "3317.76"},
                                {"9400.32", "8151.04", "6758.4", "5765.12"},
                                {"18790.4", "17326.08", "13527.04", "11530.24"}};
    const char* sdPal[3][4] = {{"6860.8", "5806.08", "4751.36", "3973.12"},
                               {"11274.24", "9779.2", "8110.08", "6912"},
                               {"22548.48", "20787.2", "16230.4", "13834.24"}};
    const char* hd[3][4] = {{"51507.2", "40038.4", "16281.6", "4915.2"},
                            {"116019.2", "90009.6", "36761.6", "10547.2"},
                            {"127621.12000000001", "99010.56000000001", "40437.76", "11601.920000000002"}};
    for (int r = 0; r < 3; ++r) {
        for (int q = 0; q < 4; ++q) {
            for (int model : {0, 1}) {
                EXPECT_EQ(FrameSizeBytes(model, 0, r, q), Parse(sdNtsc[r][q])) << model << r << q;
                EXPECT_EQ(FrameSizeBytes(model, 1, r, q), Parse(sdPal[r][q])) << model << r << q;
            }
            for (int model : {2, 3}) {
                // Models 2 and 3 ignore the video standard, so even 7 and -1 find the HD entry.
                // With models 0 and 1 such a standard gives 0.
                for (int standard : {0, 1, 7, -1}) {
                    EXPECT_EQ(FrameSizeBytes(model, standard, r, q), Parse(hd[r][q])) << model << r << q;
                }
            }
        }
    }
}

TEST(FrameSizeBytes, TheThree1080IEntriesLieOneUnitAboveTheNearestDouble) {
    const struct {
        int quality;
        const char* shortDecimal;
    } cases[] = {{0, "127621.12"}, {1, "99010.56"}, {3, "11601.92"}};
    for (const auto& c : cases) {
        const double nearest = Parse(c.shortDecimal);
        const double stored = FrameSizeBytes(2, 0, 2, c.quality);
        // For a positive finite double, adding 1 to the bit pattern gives the next larger double.
        // EXPECT_DOUBLE_EQ could not tell the two apart, as it accepts a distance of up to four
        // units.
        EXPECT_EQ(BitCast<std::uint64_t>(stored), BitCast<std::uint64_t>(nearest) + 1)
            << c.shortDecimal;
    }
    // Quality 2 is the one entry of this row that equals the nearest double of its short decimal.
    EXPECT_EQ(FrameSizeBytes(3, 1, 2, 2), Parse("40437.76"));
}

TEST(FrameSizeBytes, OutsideTheTableIsZero) {
    // Each case puts exactly one index out of range and keeps the other three valid, so every
    // bound is tested alone.
    const FrameCase outside[] = {
        {0, 0, 0, 4, ""}, {0, 0, 3, 0, ""}, {-1, 0, 0, 0, ""}, {4, 0, 0, 0, ""},
        {0, 2, 0, 0, ""}, {1, -1, 0, 0, ""}, {2, 0, -1, 0, ""}, {3, 0, 0, -1, ""},
    };
    for (const FrameCase& c : outside) {
        EXPECT_EQ(FrameSizeBytes(c.model, c.standard, c.resolution, c.quality), 0.0)
            << c.model << ' ' << c.standard << ' ' << c.resolution << ' ' << c.quality;
    }
}

TEST(FrameRateForIndex, WholeFramesPerSecond) {
    const int ntsc[] = {30, 15, 10, 7, 6, 5, 4, 3, 2, 1};
    // Rates are whole numbers: PAL position 1 counts as 12 although the form shows 12.5. PAL
    // position 9 is a valid position that gives 0, the same value as a position outside the list.
    const int pal[] = {25, 12, 7, 6, 5, 4, 3, 2, 1, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(FrameRateForIndex(0, i), ntsc[i]) << i;
        EXPECT_EQ(FrameRateForIndex(1, i), pal[i]) << i;
        EXPECT_EQ(FrameRateForIndex(2, i), 0) << i;
        EXPECT_EQ(FrameRateForIndex(-1, i), 0) << i;
    }
    for (int standard : {0, 1}) {
        EXPECT_EQ(FrameRateForIndex(standard, -1), 0);
        EXPECT_EQ(FrameRateForIndex(standard, 10), 0);
    }
}

TEST(ResolutionWeight, ByClassWithNeutralValues) {
    // The third resolution weighs 4 on models 0 and 1 but 2 on models 2 and 3. An unknown
    // resolution on a known model weighs 1, whereas an unknown model gives 0 whatever the
    // resolution.
    const struct {
        int model, resolution, weight;
    } cases[] = {
        {0, 0, 1}, {0, 1, 2}, {0, 2, 4}, {1, 2, 4}, {2, 0, 1}, {2, 1, 2}, {3, 2, 2},
        {0, 5, 1}, {3, -1, 1}, {-1, 0, 0}, {4, 2, 0}, {-1, 7, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolutionWeight(c.model, c.resolution), c.weight) << c.model << c.resolution;
}

TEST(MotionAudioAndCapacity, Values) {
    EXPECT_EQ(MotionFactor(0), 1.0);
    EXPECT_EQ(MotionFactor(1), 0.6);
    EXPECT_EQ(MotionFactor(2), 0.4);
    EXPECT_EQ(MotionFactor(3), 0.0);
    EXPECT_EQ(MotionFactor(-1), 0.0);
    EXPECT_EQ(AudioBytesPerSecond, 8000.0);

    // The presets count 1024 to the fourth power bytes per TB and the custom size 1024 to the
    // third power per GB, so 1024 GB equals the first preset.
    EXPECT_EQ(PresetCapacityBytes(0), 1099511627776.0);
    EXPECT_EQ(PresetCapacityBytes(1), 2199023255552.0);
    EXPECT_EQ(PresetCapacityBytes(2), 3298534883328.0);
    EXPECT_EQ(PresetCapacityBytes(3), 0.0);
    EXPECT_EQ(PresetCapacityBytes(-1), 0.0);
    EXPECT_EQ(CustomCapacityBytes(1024.0), PresetCapacityBytes(0));
    EXPECT_EQ(CustomCapacityBytes(500.0), 536870912000.0);
    // The sign is kept and nothing is refused here. The calculate command is what turns a negative
    // custom size away.
    EXPECT_EQ(CustomCapacityBytes(-3.0), -3221225472.0);
}

TEST(CameraCountForChannelMode, FourEightSixteenOrNone) {
    EXPECT_EQ(CameraCountForChannelMode(0), 4);
    EXPECT_EQ(CameraCountForChannelMode(1), 8);
    EXPECT_EQ(CameraCountForChannelMode(2), 16);
    // With no cameras the load is 0, which is why CheckRecordingLimit passes an unknown channel
    // mode.
    EXPECT_EQ(CameraCountForChannelMode(3), 0);
    EXPECT_EQ(CameraCountForChannelMode(-1), 0);
}

}  // namespace
}  // namespace mevrolt
