/*
 * Adds up resolution weight times frame rate over the enabled cameras that the channel mode
 * covers, then compares the sum with the chosen model's row, whose result picks the message.
 */
#include "engine/limit_check.h"

#include "engine/rate_tables.h"

namespace mevrolt {
namespace {

struct ModelLimit {
    std::int32_t limit;
    std::int32_t result;
};
// Frames per second at the model's resolution times that resolution's weight.
constexpr std::array<ModelLimit, 4> kModelLimits = {{{480, 0}, {1920, 1}, {120, 3}, {480, 5}}};

}  // namespace

const std::array<std::wstring_view, 6> LimitMessages = {
    L"It exceeded the maximum recording performance - [CIF 480FPS]\n Please input again.",
    L"It exceeded the maximum recording performance - [D1 480FPS]\n Please input again.",
    L"It exceeded the maximum recording performance - [1080P 30FPS]\n Please input again.",
    L"It exceeded the maximum recording performance - [1080P 60FPS]\n Please input again.",
    L"It exceeded the maximum recording performance - [1080P 120FPS]\n Please input again.",
    L"It exceeded the maximum recording performance - [1080P 240FPS]\n Please input again.",
};

std::int32_t CheckRecordingLimit(const RecordingSettings& s) {
    std::int32_t load = 0;
    const int count = CameraCountForChannelMode(s.channelMode);
    for (int i = 0; i < count; ++i) {
        const CameraSettings& cam = s.cameras[i];
        if (cam.enabled != 1) continue;
        load += ResolutionWeight(s.model, cam.resolution) * FrameRateForIndex(s.videoStandard, cam.frameRate);
    }
    // A model outside the table counts as within limits, and this test has to come before the
    // index below.
    if (s.model < 0 || s.model >= static_cast<std::int32_t>(kModelLimits.size())) return -1;
    const ModelLimit& m = kModelLimits[s.model];
    // Reaching the limit still passes: on model 0, four D1 cameras at 30 frames make 4 * 4 * 30 =
    // 480 and give -1, while a fifth makes 600 and gives 0.
    return load > m.limit ? m.result : -1;
}

}  // namespace mevrolt
