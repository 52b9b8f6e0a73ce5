/*
 * Builds the CSV text from constant tables that pair each header with a small function reading one
 * cell out of a Record. PrintCsv settles the list of columns once, prints the headers from it and
 * then runs the same list over every shown camera row, so a header and its cells cannot drift
 * apart. Nothing is kept from one call to the next.
 */
#include "session/csv_report.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/disk_sizing.h"
#include "engine/format_grouped.h"
#include "engine/number_text.h"
#include "engine/rate_tables.h"
#include "io/csv_record.h"
#include "io/utf8.h"
#include "session/report_rows.h"

namespace mevrolt::session {

using io::PrintCsvRecord;
using io::ToUtf8;

namespace {

// What a record is made from: one camera row and the whole report.
struct Record {
    // The three references borrow from PrintCsv's loop and its arguments, so a Record must not
    // outlive the pass that made it.
    const CameraRow& row;
    const Recorder& form;
    const RecordingEstimate& estimate;
    // 0.0 when no number of days was asked for; the columns that read it and `need` are then not
    // in the list.
    double days;
    DiskNeed need;
};

// A plain function pointer, so that lambdas without captures fit in a constexpr table; a cell can
// therefore use only what Record carries.
struct Column {
    const char* header;
    std::string (*cell)(const Record&);
};

// Infinity and NaN become an empty field, which keeps the column purely numeric.
std::string Plain(double value) { return std::isfinite(value) ? ToUtf8(FormatShortest(value)) : std::string(); }
std::string Figure(double value) { return ToUtf8(FormatFigure(value)); }
// Rows count cameras from 1 and the estimate's arrays from 0: camera 1 reads bytesPerHour[0].
std::size_t Camera(const Record& r) { return static_cast<std::size_t>(r.row.camera - 1); }

// The order here is the order of the fields. The size is written out and must match the entries: a
// size too large would compile and leave null cell pointers for PrintCsv to call.
constexpr std::array<Column, 23> kReportColumns = {{
    {"camera", [](const Record& r) { return std::to_string(r.row.camera); }},
    {"camera_text", [](const Record& r) { return r.row.name; }},
    {"record", [](const Record& r) { return r.row.record; }},
    {"resolution", [](const Record& r) { return r.row.columns[0]; }},
    {"quality", [](const Record& r) { return r.row.columns[1]; }},
    {"motion", [](const Record& r) { return r.row.columns[2]; }},
    {"fps", [](const Record& r) { return r.row.columns[3]; }},
    {"audio", [](const Record& r) { return r.row.columns[4]; }},
    {"mb_per_hour_text", [](const Record& r) { return r.row.hourText; }},
    {"gb_per_day_text", [](const Record& r) { return r.row.dayText; }},
    {"mb_per_hour", [](const Record& r) { return Plain(InMegabytes(r.estimate.bytesPerHour[Camera(r)])); }},
    {"gb_per_day", [](const Record& r) { return Plain(InGigabytes(r.estimate.bytesPerDay[Camera(r)])); }},
    {"model", [](const Record& r) { return Selected(r.form, ListRef::ModelList()); }},
    {"total_mb_per_hour_text", [](const Record& r) { return Shown(r.form, &ReportTexts::totalHourText); }},
    {"total_gb_per_day_text", [](const Record& r) { return Shown(r.form, &ReportTexts::totalDayText); }},
    {"total_mb_per_hour", [](const Record& r) { return Plain(InMegabytes(r.estimate.totalBytesPerHour)); }},
    {"total_gb_per_day", [](const Record& r) { return Plain(InGigabytes(r.estimate.totalBytesPerDay)); }},
    {"hdd_size_text", [](const Record& r) { return Shown(r.form, &ReportTexts::hddSizeText); }},
    {"hdd_size_gb", [](const Record& r) { return Plain(InGigabytes(r.estimate.hddCapacityBytes)); }},
    {"full_record_hours_text", [](const Record& r) { return Shown(r.form, &ReportTexts::fullRecordHoursText); }},
    {"full_record_days_text", [](const Record& r) { return Shown(r.form, &ReportTexts::fullRecordDaysText); }},
    {"full_record_hours", [](const Record& r) { return Plain(r.estimate.fullRecordHours); }},
    {"full_record_days", [](const Record& r) { return Plain(r.estimate.fullRecordDays); }},
}};

// Only when a number of days is asked for.
constexpr std::array<Column, 5> kDiskNeedColumns = {{
    {"days", [](const Record& r) { return Plain(r.days); }},
    {"disk_for_days_gb_text", [](const Record& r) { return Figure(r.need.gigabytes); }},
    {"disk_for_days_tb_text", [](const Record& r) { return Figure(r.need.terabytes); }},
    {"disk_for_days_gb", [](const Record& r) { return Plain(r.need.gigabytes); }},
    {"disk_for_days_tb", [](const Record& r) { return Plain(r.need.terabytes); }},
}};

}  // namespace

void PrintCsv(std::ostream& out, const Recorder& form, const RecordingEstimate& estimate,
              std::optional<double> days) {
    std::vector<Column> columns(kReportColumns.begin(), kReportColumns.end());
    // Appended at the end, so the first 23 columns keep their places with or without days.
    if (days) columns.insert(columns.end(), kDiskNeedColumns.begin(), kDiskNeedColumns.end());

    std::vector<std::string> fields;
    for (const Column& column : columns) fields.emplace_back(column.header);
    PrintCsvRecord(out, fields);

    // Worked out once before the loop, because it depends on no camera.
    const DiskNeed need = days ? DiskNeededForDays(estimate, *days) : DiskNeed{};
    for (const CameraRow& row : ShownCameraRows(form)) {
        const Record record{row, form, estimate, days.value_or(0.0), need};
        fields.clear();
        for (const Column& column : columns) fields.push_back(column.cell(record));
        PrintCsvRecord(out, fields);
    }
}

}  // namespace mevrolt::session
