/*
 * Tests the load that recording settings put on a model, and the message table for refusals. The
 * load is the sum, over the counted and enabled cameras, of resolution weight times whole frames
 * per second. A load equal to the limit passes with -1; a larger one gives an index into
 * LimitMessages. Cases start from the default settings or from Uniform and then move few cameras,
 * so that a load can sit exactly at a limit or one step beyond it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/limit_check.h"

namespace mevrolt {
namespace {

// Every camera at one resolution and frame-rate position.
RecordingSettings Uniform(int model, int channelMode, int resolution, int frameRate, int standard = 0) {
    // The enabled flags keep their default of 1, so channelMode alone decides how many cameras
    // count.
    RecordingSettings s;
    s.model = model;
    s.channelMode = channelMode;
    s.videoStandard = standard;
    for (CameraSettings& cam : s.cameras) {
        cam.resolution = resolution;
        cam.frameRate = frameRate;
    }
    return s;
}

TEST(CheckRecordingLimit, LoadAgainstEachModelsLimit) {
    struct Case {
        const char* name;
        RecordingSettings settings;
        int result;
    };
    // Takes the settings by value and returns the changed copy. From the fresh form's 16 x 1 x 30
    // = 480, moving camera 0 to weight 2 gives 15 x 30 + 2 x 30 = 510.
    auto withCamera0 = [](RecordingSettings s, int resolution, int frameRate) {
        s.cameras[0].resolution = resolution;
        s.cameras[0].frameRate = frameRate;
        return s;
    };
    const Case cases[] = {
        {"fresh form, load 480", RecordingSettings{}, -1},
        {"one Half D1 on model 0, load 510", withCamera0(RecordingSettings{}, 1, 0), 0},
        {"model 1, 16 x D1 x 30, load 1920", Uniform(1, 2, 2, 0), -1},
        {"model 2, 4 x 1080P x 15, load 120", Uniform(2, 0, 1, 1), -1},
        {"model 2, one at 30, load 150", withCamera0(Uniform(2, 0, 1, 1), 1, 0), 3},
        {"model 3, 16 x 1080P x 15, load 480", Uniform(3, 2, 1, 1), -1},
        {"model 3, one at 30, load 510", withCamera0(Uniform(3, 2, 1, 1), 1, 0), 5},
        {"model 3, 720P x 30, load 480", Uniform(3, 2, 0, 0), -1},
        {"model 3, 1080I x 30, load 960", Uniform(3, 2, 2, 0), 5},
        {"PAL model 0, CIF x 25, load 400", Uniform(0, 2, 0, 0, 1), -1},
        {"PAL model 0, Half D1 x 25, load 800", Uniform(0, 2, 1, 0, 1), 0},
        {"no model selected", Uniform(-1, 2, 2, 0), -1},
        {"channel mode outside the list counts nothing", Uniform(0, 5, 2, 0), -1},
        {"4CH ignores cameras 5 to 16", Uniform(0, 0, 2, 0), -1},
        {"8CH counts eight", Uniform(0, 1, 2, 0), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckRecordingLimit(c.settings), c.result) << c.name;
}

TEST(CheckRecordingLimit, DisabledCamerasAddNothing) {
    RecordingSettings s = Uniform(0, 2, 2, 0);  // load 1920 on a 480 model
    for (int i = 0; i < kCameraCount; ++i) s.cameras[i].enabled = i < 4 ? 1 : 0;
    EXPECT_EQ(CheckRecordingLimit(s), -1);  // 4 x 4 x 30 = 480
    // A fifth D1 camera adds 4 x 30 and takes the load to 600.
    s.cameras[4].enabled = 1;
    EXPECT_EQ(CheckRecordingLimit(s), 0);
}

TEST(CheckRecordingLimit, TwelveAndAHalfCountsTwelve) {
    // PAL, eight D1 and eight CIF cameras at "12.5": 40 x 12 = 480 passes;
    // counting 12.5 would give 500 and refuse it.
    RecordingSettings s = Uniform(0, 2, 0, 1, 1);
    for (int i = 0; i < 8; ++i) s.cameras[i].resolution = 2;
    EXPECT_EQ(CheckRecordingLimit(s), -1);
    s.cameras[8].resolution = 1;  // one more unit of weight: 492
    EXPECT_EQ(CheckRecordingLimit(s), 0);
}

TEST(LimitMessages, ExactTexts) {
    // The order matters, because CheckRecordingLimit returns positions in this table: in the cases
    // above, 0 for model 0, 3 for model 2 and 5 for model 3.
    const wchar_t* tags[] = {L"CIF 480FPS", L"D1 480FPS", L"1080P 30FPS",
                             L"1080P 60FPS", L"1080P 120FPS", L"1080P 240FPS"};
    for (int i = 0; i < 6; ++i) {
        const std::wstring expected = std::wstring(L"It exceeded the maximum recording performance - [") +
                                      tags[i] + L"]\n Please input again.";
        EXPECT_EQ(LimitMessages[i], expected) << i;
    }
}

}  // namespace
}  // namespace mevrolt
