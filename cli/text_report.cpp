#include "cli/text_report.h"

#include <array>
#include <iomanip>
#include <string>

#include "cli/report_rows.h"
#include "cli/utf8.h"
#include "engine/disk_sizing.h"
#include "engine/format_grouped.h"
#include "engine/number_text.h"

namespace mevrolt::cli {
namespace {

std::string Grouped(double value) { return ToUtf8(FormatFigure(value)); }

struct ColumnSpec {
    const char* heading;
    int width;
};
constexpr std::array<ColumnSpec, 9> kColumns = {{{"Camera", 8}, {"Record", 7}, {"Resolution", 11}, {"Quality", 8},
                                                 {"Motion", 7}, {"FPS", 5}, {"Audio", 6},
                                                 {"Data/Hour(MB)", 14}, {"Data/Day(GB)", 13}}};

void PrintRow(std::ostream& out, const std::array<std::string, 9>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool figure = i >= 7;
        out << (figure ? std::right : std::left) << std::setw(kColumns[i].width) << cells[i];
        out << (i + 1 < cells.size() ? " " : "\n");
    }
}

}  // namespace

void PrintReport(std::ostream& out, const InMemoryView& view) {
    out << "Model: " << Selected(view, ids::kModelList) << "\n\n";

    std::array<std::string, 9> headings;
    for (std::size_t i = 0; i < kColumns.size(); ++i) headings[i] = kColumns[i].heading;
    PrintRow(out, headings);
    for (const CameraRow& row : ShownCameraRows(view)) {
        const auto& c = row.columns;
        PrintRow(out, {row.name, row.record, c[0], c[1], c[2], c[3], c[4], row.hourText, row.dayText});
    }

    out << '\n';
    for (const SummaryLine& line : kSummaryLines) {
        out << std::right << std::setw(29) << line.label << ' ' << Shown(view, line.control) << '\n';
    }
}

void PrintDiskNeed(std::ostream& out, const RecordingEstimate& estimate, double days) {
    const DiskNeed need = DiskNeededForDays(estimate, days);
    out << std::right << std::setw(29) << ("Disk for " + ToUtf8(FormatGeneral(days, 15)) + " days :") << ' '
        << Grouped(need.gigabytes) << " GB (" << Grouped(need.terabytes) << " TB)\n";
}

}  // namespace mevrolt::cli
