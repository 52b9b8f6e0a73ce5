// Every numbered control of the main form. The per-camera columns come in
// blocks of 17 (the ALL-row list first, then cameras 1 to 16), so the numbers
// are computed from the scheme rather than listed one by one.
#pragma once

#include <array>

namespace mevrolt::ids {

inline constexpr int kModelList = 1000;
inline constexpr int k4Ch = 1002;
inline constexpr int k8Ch = 1003;
inline constexpr int k16Ch = 1004;
inline constexpr int kNtsc = 1005;
inline constexpr int kPal = 1006;
inline constexpr int kFirstCameraCheck = 1007;  // "CAM 01" .. "CAM 16": 1007 .. 1022
inline constexpr int kPresetList = 1023;
inline constexpr int kPresetRadio = 1024;
inline constexpr int kCustomRadio = 1025;
inline constexpr int kCustomSize = 1026;
inline constexpr int kCalculate = 1112;
inline constexpr int kFirstHourText = 1113;  // 1113 .. 1128
inline constexpr int kFirstDayText = 1129;   // 1129 .. 1144
inline constexpr int kTotalHourText = 1145;
inline constexpr int kTotalDayText = 1146;
inline constexpr int kHddSizeText = 1147;
inline constexpr int kFullRecordHoursText = 1148;
inline constexpr int kFullRecordDaysText = 1149;
inline constexpr int kFirstLegendText = 1150;  // 1150 .. 1154
inline constexpr int kVideoGroup = 1156;
inline constexpr int kFirstControl = 1000;
inline constexpr int kLastControl = 1156;

// The five per-camera columns, in the order of their blocks.
enum Column : int { kResolution = 0, kQuality = 1, kMotion = 2, kFrameRate = 3, kAudio = 4 };
inline constexpr int kColumnCount = 5;
inline constexpr int kColumnBlock = 17;

inline constexpr int AllList(int column) { return 1027 + kColumnBlock * column; }
// camera: 0 for "CAM 01" .. 15 for "CAM 16"
inline constexpr int CameraList(int column, int camera) { return AllList(column) + 1 + camera; }
inline constexpr int CameraCheck(int camera) { return kFirstCameraCheck + camera; }
inline constexpr int HourText(int camera) { return kFirstHourText + camera; }
inline constexpr int DayText(int camera) { return kFirstDayText + camera; }
inline constexpr int LegendText(int row) { return kFirstLegendText + row; }

// Radio groups: a button's position in its group is its order here.
inline constexpr std::array<int, 3> kChannelRadios = {k4Ch, k8Ch, k16Ch};
inline constexpr std::array<int, 2> kStandardRadios = {kNtsc, kPal};
inline constexpr std::array<int, 2> kDiskRadios = {kPresetRadio, kCustomRadio};

static_assert(AllList(kAudio) == 1095 && CameraList(kAudio, 15) == 1111);
static_assert(CameraCheck(15) == 1022 && DayText(15) == 1144 && LegendText(4) == 1154);

}  // namespace mevrolt::ids
