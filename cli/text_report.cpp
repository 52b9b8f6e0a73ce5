/*
 * Turns the form's current state into a fixed-width text report by reading the texts, selections
 * and check marks held in an in-memory view, so it repeats what the form shows and calculates
 * nothing itself. The figures must therefore be in the view before ReportText builds the string or
 * PrintReport streams it. PrintDiskNeed works from a RecordingEstimate instead, and lines its row
 * up with the totals.
 */
#include "cli/text_report.h"

#include <array>
#include <iomanip>
#include <string>

#include "cli/utf8.h"
#include "engine/disk_sizing.h"
#include "engine/format_grouped.h"
#include "engine/number_text.h"
#include "form/control_ids.h"

namespace mevrolt::cli {
namespace {

std::string Shown(const InMemoryView& view, int control) { return ToUtf8(view.GetWindowText(control)); }

// With nothing selected the cell becomes "-", which also keeps a negative position away from
// GetLBText.
std::string Selected(const InMemoryView& view, int list) {
    const int position = view.GetCurSel(list);
    return position < 0 ? "-" : ToUtf8(view.GetLBText(list, position));
}

std::string Grouped(double value) { return ToUtf8(FormatFigure(value)); }

struct ColumnSpec {
    const char* heading;
    int width;
};
// The order must match the cell indexes ReportText fills: 0 camera, 1 record, 2 to 6 the lists, 7
// and 8 the figures.
constexpr std::array<ColumnSpec, 9> kColumns = {{{"Camera", 8}, {"Record", 7}, {"Resolution", 11}, {"Quality", 8},
                                                 {"Motion", 7}, {"FPS", 5}, {"Audio", 6},
                                                 {"Data/Hour(MB)", 14}, {"Data/Day(GB)", 13}}};

// Pads as std::setw does (a longer text stays whole), without a stream: the
// page builds this report too, and streams would triple its download.
void Pad(std::string& out, const std::string& text, std::size_t width, bool right) {
    // Sizes are unsigned, so the comparison comes first: 30 characters in a width of 29 would
    // otherwise wrap to a huge count.
    const std::string fill(text.size() < width ? width - text.size() : 0, ' ');
    out += right ? fill + text : text + fill;
}

void AppendRow(std::string& out, const std::array<std::string, 9>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool figure = i >= 7;
        Pad(out, cells[i], static_cast<std::size_t>(kColumns[i].width), figure);
        out += i + 1 < cells.size() ? " " : "\n";
    }
}

}  // namespace

std::string ReportText(const InMemoryView& view) {
    std::string out = "Model: " + Selected(view, ids::kModelList) + "\n\n";

    std::array<std::string, 9> headings;
    for (std::size_t i = 0; i < kColumns.size(); ++i) headings[i] = kColumns[i].heading;
    AppendRow(out, headings);
    for (int camera = 0; camera < 16; ++camera) {
        if (!view.Control(ids::CameraCheck(camera)).visible) continue;  // rows beyond the channel count
        std::array<std::string, 9> cells;
        cells[0] = Shown(view, ids::CameraCheck(camera));
        cells[1] = view.GetCheck(ids::CameraCheck(camera)) == 1 ? "on" : "off";
        for (int c = 0; c < ids::kColumnCount; ++c) {
            // The list columns follow the two fixed cells, so column 4 (audio) lands in cell 6,
            // just before the hourly figure.
            cells[static_cast<std::size_t>(2 + c)] = Selected(view, ids::CameraList(c, camera));
        }
        cells[7] = Shown(view, ids::HourText(camera));
        cells[8] = Shown(view, ids::DayText(camera));
        AppendRow(out, cells);
    }

    const std::array<std::pair<const char*, int>, 5> totals = {{
        {"Total Data/Hour(MB) :", ids::kTotalHourText},
        {"Total Data/Day(GB) :", ids::kTotalDayText},
        {"HDD Size :", ids::kHddSizeText},
        {"HDD Full record time(Hour) :", ids::kFullRecordHoursText},
        {"HDD Full record time(Day) :", ids::kFullRecordDaysText},
    }};
    out += '\n';
    for (const auto& [label, control] : totals) {
        // "HDD Size :" has 10 characters and gets 19 spaces in front, so the colons align.
        Pad(out, label, 29, true);
        out += ' ' + Shown(view, control) + '\n';
    }
    return out;
}

void PrintReport(std::ostream& out, const InMemoryView& view) { out << ReportText(view); }

void PrintDiskNeed(std::ostream& out, const RecordingEstimate& estimate, double days) {
    const DiskNeed need = DiskNeededForDays(estimate, days);
    // setw applies only to the next insertion, so the label is joined into one string first.
    out << std::right << std::setw(29) << ("Disk for " + ToUtf8(FormatGeneral(days, 15)) + " days :") << ' '
        << Grouped(need.gigabytes) << " GB (" << Grouped(need.terabytes) << " TB)\n";
}

}  // namespace mevrolt::cli
