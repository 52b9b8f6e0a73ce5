// The built-in rate tables behind every estimate, as pure lookups of list
// positions. Every lookup is total: a position outside its list yields a
// neutral value (0, 0.0, or weight 1 for an unknown resolution), never an error.
#pragma once

#include <cstdint>

namespace mevrolt {

inline constexpr double AudioBytesPerSecond = 8000.0;

inline constexpr double kSecondsPerHour = 3600.0;
inline constexpr double kHoursPerDay = 24.0;
// Bytes become MB with two multiplications by 1/1024 and GB with three; each is exact.
inline constexpr double kPerKibi = 0.0009765625;

double FrameSizeBytes(std::int32_t model, std::int32_t videoStandard, std::int32_t resolution,
                      std::int32_t quality);
std::int32_t FrameRateForIndex(std::int32_t videoStandard, std::int32_t position);
std::int32_t ResolutionWeight(std::int32_t model, std::int32_t resolution);
double MotionFactor(std::int32_t motion);
double PresetCapacityBytes(std::int32_t preset);
double CustomCapacityBytes(double sizeGb);

}  // namespace mevrolt

namespace mevrolt {
// Cameras covered by a channel mode (4, 8 or 16); 0 for a mode outside the list.
int CameraCountForChannelMode(std::int32_t channelMode);
}  // namespace mevrolt
