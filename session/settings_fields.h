// The settings document's keys and the record members they name, in record
// order: one table that the reader, the compact writer and the result
// document all walk.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/recording_settings.h"

namespace mevrolt::session {

// Field tables: the document's keys and the members they set, in record order.
template <typename Record>
struct PositionField {
    const char* key;
    std::int32_t Record::*member;
};
using SettingsField = PositionField<RecordingSettings>;
inline constexpr std::array<SettingsField, 8> kHeadFields = {{
    {"model", &RecordingSettings::model},
    {"channelMode", &RecordingSettings::channelMode},
    {"videoStandard", &RecordingSettings::videoStandard},
    {"allResolution", &RecordingSettings::allResolution},
    {"allQuality", &RecordingSettings::allQuality},
    {"allMotion", &RecordingSettings::allMotion},
    {"allFrameRate", &RecordingSettings::allFrameRate},
    {"allAudio", &RecordingSettings::allAudio},
}};
inline constexpr std::array<SettingsField, 2> kTailFields = {{
    {"hddSizeMode", &RecordingSettings::hddSizeMode},
    {"hddPreset", &RecordingSettings::hddPreset},
}};

inline constexpr std::array<PositionField<CameraSettings>, 6> kCameraFields = {{
    {"enabled", &CameraSettings::enabled},
    {"resolution", &CameraSettings::resolution},
    {"quality", &CameraSettings::quality},
    {"motion", &CameraSettings::motion},
    {"frameRate", &CameraSettings::frameRate},
    {"audio", &CameraSettings::audio},
}};

// Places in the tables above of the keys the form's steps treat apart.
inline constexpr std::size_t kModelKey = 0;
inline constexpr std::size_t kChannelModeKey = 1;
inline constexpr std::size_t kVideoStandardKey = 2;
inline constexpr std::size_t kFirstAllKey = 3;  // then one a column, in column order
inline constexpr std::size_t kHddSizeModeKey = 0;
inline constexpr std::size_t kHddPresetKey = 1;
inline constexpr std::size_t kCameraEnabledKey = 0;
inline constexpr std::size_t kFirstCameraColumnKey = 1;  // then one a column, in column order

// The keys of the ALL row and of a camera's lists, in column order.
inline constexpr std::array<const char*, 5> kAllKeys = {"allResolution", "allQuality", "allMotion", "allFrameRate",
                                                        "allAudio"};
inline constexpr std::array<const char*, 5> kCameraColumnKeys = {"resolution", "quality", "motion", "frameRate",
                                                                 "audio"};

}  // namespace mevrolt::session
