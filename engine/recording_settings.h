// The three plain records that hold the whole state of the main form: the
// user's choices, the numbers a calculation produces, and the texts shown.
// Nothing here knows about controls or windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mevrolt {

// Every list or radio choice is its zero-based position; -1 means nothing is
// selected, which only a read from the controls can produce.
using RecorderModel = std::int32_t;
using ChannelMode = std::int32_t;
using VideoStandard = std::int32_t;
using HddSizeMode = std::int32_t;

inline constexpr int kCameraCount = 16;

struct CameraSettings {
    std::int32_t enabled = 1;
    std::int32_t resolution = 0;
    std::int32_t quality = 0;
    std::int32_t motion = 0;
    std::int32_t frameRate = 0;
    std::int32_t audio = 0;

    bool operator==(const CameraSettings&) const = default;
};

struct RecordingSettings {
    RecorderModel model = 0;
    ChannelMode channelMode = 2;
    VideoStandard videoStandard = 0;
    std::int32_t allResolution = 0;
    std::int32_t allQuality = 0;
    std::int32_t allMotion = 0;
    std::int32_t allFrameRate = 0;
    std::int32_t allAudio = 0;
    std::array<CameraSettings, kCameraCount> cameras{};
    HddSizeMode hddSizeMode = 0;
    std::int32_t hddPreset = 0;
    double customSizeGb = 1024.0;

    bool operator==(const RecordingSettings&) const = default;
};

struct RecordingEstimate {
    std::array<double, kCameraCount> bytesPerHour{};
    std::array<double, kCameraCount> bytesPerDay{};
    double hddCapacityBytes = 0.0;
    double totalBytesPerHour = 0.0;
    double totalBytesPerDay = 0.0;
    double fullRecordHours = 0.0;
    double fullRecordDays = 0.0;
};

// Frame sizes shown in the legend; the NTSC set is the default.
inline constexpr std::array<const wchar_t*, 5> kNtscLegend = {
    L"352 x 240", L"704 x 240", L"704 x 480", L"1280 x 720", L"1920 x 1080"};
inline constexpr std::array<const wchar_t*, 5> kPalLegend = {
    L"352 x 288", L"704 x 288", L"704 x 576", L"1280 x 720", L"1920 x 1080"};

struct ReportTexts {
    std::array<std::wstring, kCameraCount> hourTexts{};
    std::array<std::wstring, kCameraCount> dayTexts{};
    std::wstring totalHourText;
    std::wstring totalDayText;
    std::wstring hddSizeText;
    std::wstring fullRecordHoursText;
    std::wstring fullRecordDaysText;
    std::array<std::wstring, 5> legendTexts{
        kNtscLegend[0], kNtscLegend[1], kNtscLegend[2], kNtscLegend[3], kNtscLegend[4]};

    bool operator==(const ReportTexts&) const = default;
};

}  // namespace mevrolt
