/*
 * Turns the form into plain text: the model's line, the camera table and the summary lines.
 * ReportText builds it all in one string, which PrintReport only streams. PrintDiskNeed stands
 * apart: it takes its figures from an estimate instead of the form and writes straight to the
 * stream, right-aligned to the same 29 columns as the summary labels, so that its line can follow
 * the report.
 */
#include "session/text_report.h"

#include <array>
#include <iomanip>
#include <string>

#include "session/report_rows.h"
#include "io/utf8.h"
#include "engine/disk_sizing.h"
#include "engine/format_grouped.h"
#include "engine/number_text.h"

namespace mevrolt::session {

using io::ToUtf8;

namespace {

std::string Grouped(double value) { return ToUtf8(FormatFigure(value)); }

// A column of the camera table: its heading and the width it is padded to.
struct CameraTableColumn {
    const char* heading;
    int width;
};
constexpr std::array<CameraTableColumn, 9> kColumns = {{{"Camera", 8}, {"Record", 7}, {"Resolution", 11},
                                                        {"Quality", 8}, {"Motion", 7}, {"FPS", 5}, {"Audio", 6},
                                                        {"Data/Hour(MB)", 14}, {"Data/Day(GB)", 13}}};

// Pads as std::setw does (a longer text stays whole), without a stream: the
// page builds this report too, and streams would triple its download.
void Pad(std::string& out, const std::string& text, std::size_t width, bool right) {
    // The sizes are compared before subtracting because they are unsigned: a text longer than the
    // width would wrap round to an enormous fill.
    const std::string fill(text.size() < width ? width - text.size() : 0, ' ');
    out += right ? fill + text : text + fill;
}

void AppendRow(std::string& out, const std::array<std::string, 9>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The last two columns hold the data figures and are set flush right; their headings pass
        // through here too and line up with them.
        const bool figure = i >= 7;
        Pad(out, cells[i], static_cast<std::size_t>(kColumns[i].width), figure);
        out += i + 1 < cells.size() ? " " : "\n";
    }
}

}  // namespace

std::vector<std::string> CameraTableHeadings() {
    std::vector<std::string> headings;
    for (const CameraTableColumn& column : kColumns) headings.emplace_back(column.heading);
    return headings;
}

std::string ReportText(const Recorder& form) {
    std::string out = "Model: " + Selected(form, ListRef::ModelList()) + "\n\n";

    std::array<std::string, 9> headings;
    for (std::size_t i = 0; i < kColumns.size(); ++i) headings[i] = kColumns[i].heading;
    AppendRow(out, headings);
    for (const CameraRow& row : ShownCameraRows(form)) {
        // Cells meet their headings by position alone, so this order must stay that of kColumns.
        const auto& c = row.columns;
        AppendRow(out, {row.name, row.record, c[0], c[1], c[2], c[3], c[4], row.hourText, row.dayText});
    }

    out += '\n';
    for (const SummaryLine& line : kSummaryLines) {
        Pad(out, line.label, 29, true);
        out += ' ' + Shown(form, line.text) + '\n';
    }
    return out;
}

void PrintReport(std::ostream& out, const Recorder& form) { out << ReportText(form); }

void PrintDiskNeed(std::ostream& out, const RecordingEstimate& estimate, double days) {
    const DiskNeed need = DiskNeededForDays(estimate, days);
    out << std::right << std::setw(29) << ("Disk for " + ToUtf8(FormatGeneral(days, 15)) + " days :") << ' '
        << Grouped(need.gigabytes) << " GB (" << Grouped(need.terabytes) << " TB)\n";
}

}  // namespace mevrolt::session
