// The built-in rate tables behind every estimate, as pure lookups of list
// positions. Every lookup is total: a position outside its list yields a
// neutral value (0, 0.0, or weight 1 for an unknown resolution), never an error.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace mevrolt {

inline constexpr double AudioBytesPerSecond = 8000.0;

inline constexpr double kSecondsPerHour = 3600.0;
inline constexpr double kHoursPerDay = 24.0;
// Bytes become MB with two multiplications by 1/1024 and GB with three; each is exact.
inline constexpr double kPerKibi = 0.0009765625;
inline constexpr double InMegabytes(double bytes) { return bytes * kPerKibi * kPerKibi; }
inline constexpr double InGigabytes(double bytes) { return bytes * kPerKibi * kPerKibi * kPerKibi; }

// The tables themselves, in rate_tables.cpp. The lookups below are inline:
// the estimate and the limit check call them for every camera, and a call
// into another file costs more than the lookup.
namespace rate_data {
using QualityRow = std::array<double, 4>;           // Highest, High, Normal, Low
using ResolutionTable = std::array<QualityRow, 3>;  // by resolution position
extern const ResolutionTable kSdNtsc;
extern const ResolutionTable kSdPal;
extern const ResolutionTable kHd;  // the HD class does not depend on the video standard
extern const std::array<std::int32_t, 10> kNtscRates;
extern const std::array<std::int32_t, 9> kPalRates;
extern const std::array<std::int32_t, 3> kSdWeights;
extern const std::array<std::int32_t, 3> kHdWeights;
extern const std::array<double, 3> kMotionFactors;
extern const std::array<double, 3> kPresetCapacities;

template <typename Array>
constexpr bool InRange(const Array& a, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size();
}
constexpr bool IsSdModel(std::int32_t model) { return model == 0 || model == 1; }
constexpr bool IsHdModel(std::int32_t model) { return model == 2 || model == 3; }
}  // namespace rate_data

inline double FrameSizeBytes(std::int32_t model, std::int32_t videoStandard, std::int32_t resolution,
                             std::int32_t quality) {
    using namespace rate_data;
    const ResolutionTable* table = nullptr;
    if (IsHdModel(model)) {
        table = &kHd;
    } else if (IsSdModel(model)) {
        if (videoStandard == 0) table = &kSdNtsc;
        if (videoStandard == 1) table = &kSdPal;
    }
    if (table == nullptr || !InRange(*table, resolution) || !InRange((*table)[0], quality)) return 0.0;
    return (*table)[resolution][quality];
}

inline std::int32_t FrameRateForIndex(std::int32_t videoStandard, std::int32_t position) {
    using namespace rate_data;
    if (videoStandard == 0) return InRange(kNtscRates, position) ? kNtscRates[position] : 0;
    if (videoStandard == 1) return InRange(kPalRates, position) ? kPalRates[position] : 0;
    return 0;
}

inline std::int32_t ResolutionWeight(std::int32_t model, std::int32_t resolution) {
    using namespace rate_data;
    if (!IsSdModel(model) && !IsHdModel(model)) return 0;
    const auto& weights = IsSdModel(model) ? kSdWeights : kHdWeights;
    return InRange(weights, resolution) ? weights[resolution] : 1;
}

inline double MotionFactor(std::int32_t motion) {
    using namespace rate_data;
    return InRange(kMotionFactors, motion) ? kMotionFactors[motion] : 0.0;
}

inline double PresetCapacityBytes(std::int32_t preset) {
    using namespace rate_data;
    return InRange(kPresetCapacities, preset) ? kPresetCapacities[preset] : 0.0;
}

inline double CustomCapacityBytes(double sizeGb) { return sizeGb * 1024.0 * 1024.0 * 1024.0; }

// Cameras covered by a channel mode (4, 8 or 16); 0 for a mode outside the list.
inline int CameraCountForChannelMode(std::int32_t channelMode) {
    switch (channelMode) {
        case 0: return 4;
        case 1: return 8;
        case 2: return 16;
        default: return 0;
    }
}

}  // namespace mevrolt
