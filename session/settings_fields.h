// The settings document's keys and the record members they name, in record
// order: one table that the reader, the compact writer and the result
// document all walk.
#pragma once

#include <array>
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

// The keys of the ALL row and of a camera's lists, in column order.
inline constexpr std::array<const char*, 5> kAllKeys = {"allResolution", "allQuality", "allMotion", "allFrameRate",
                                                        "allAudio"};
inline constexpr std::array<const char*, 5> kCameraColumnKeys = {"resolution", "quality", "motion", "frameRate",
                                                                 "audio"};

}  // namespace mevrolt::session
