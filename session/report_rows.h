// The report as the window shows it, read back from the form's controls as
// a user reads the window: the rows and lines every output format prints.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "form/control_ids.h"
#include "form/memory_view.h"

namespace mevrolt::session {

// One camera row of the window that the channel count shows.
struct CameraRow {
    int camera = 0;    // 1 .. 16
    std::string name;  // the check box's text, "CAM 01"
    std::string record;  // "on" or "off"
    std::array<std::string, ids::kColumnCount> columns;  // the selected items, "-" for none
    std::string hourText;
    std::string dayText;
};

std::vector<CameraRow> ShownCameraRows(const InMemoryView& view);

// The selected item of a list, "-" when none is selected.
std::string Selected(const InMemoryView& view, int list);
// The text a control shows.
std::string Shown(const InMemoryView& view, int control);

// The lines of the Total Report, with the window's labels.
struct SummaryLine {
    const char* label;
    int control;
};
inline constexpr std::array<SummaryLine, 5> kSummaryLines = {{
    {"Total Data/Hour(MB) :", ids::kTotalHourText},
    {"Total Data/Day(GB) :", ids::kTotalDayText},
    {"HDD Size :", ids::kHddSizeText},
    {"HDD Full record time(Hour) :", ids::kFullRecordHoursText},
    {"HDD Full record time(Day) :", ids::kFullRecordDaysText},
}};

}  // namespace mevrolt::session
