// The report as the window shows it, taken from the recorder's form as
// shown: the rows and lines every output format prints.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "form/recorder.h"

namespace mevrolt::session {

// One camera row of the window that the channel count shows.
struct CameraRow {
    int camera = 0;    // 1 .. 16
    std::string name;  // the check box's text, "CAM 01"
    std::string record;  // "on" or "off"
    std::array<std::string, kColumns> columns;  // the selected items, "-" for none
    std::string hourText;
    std::string dayText;
};

std::vector<CameraRow> ShownCameraRows(const Recorder& form);

// The selected item of a list, "-" when none is selected.
std::string Selected(const Recorder& form, ListRef list);
// A result text as the form shows it.
std::string Shown(const Recorder& form, std::wstring ReportTexts::*text);

// The lines of the Total Report, with the window's labels.
struct SummaryLine {
    const char* label;
    std::wstring ReportTexts::*text;
};
inline constexpr std::array<SummaryLine, 5> kSummaryLines = {{
    {"Total Data/Hour(MB) :", &ReportTexts::totalHourText},
    {"Total Data/Day(GB) :", &ReportTexts::totalDayText},
    {"HDD Size :", &ReportTexts::hddSizeText},
    {"HDD Full record time(Hour) :", &ReportTexts::fullRecordHoursText},
    {"HDD Full record time(Day) :", &ReportTexts::fullRecordDaysText},
}};

}  // namespace mevrolt::session
