// The quote as CSV (RFC 4180, UTF-8, CRLF): one header row, one record per
// recorder, then one record of the project's totals ("recorder" = "total").
// As in the report's CSV, a figure has a "..._text" column as the quote shows
// it and a plain column with the number in the fewest digits that give back
// the same double. Names come from people: a cell that a spreadsheet would
// run as a formula gets a leading apostrophe, which the spreadsheet shows as
// text and does not print.
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/number_text.h"
#include "engine/rate_tables.h"
#include "io/csv_record.h"
#include "io/utf8.h"
#include "quote/quote.h"

namespace mevrolt::session {
namespace {

std::string Plain(double value) { return std::isfinite(value) ? ToUtf8(FormatShortest(value)) : std::string(); }
std::string Plain(const std::optional<double>& value) { return value ? Plain(*value) : std::string(); }

struct Column {
    const char* header;
    std::string (*recorder)(const RecorderQuote&);
    std::string (*total)(const QuoteTotals&);
};

std::string None(const QuoteTotals&) { return {}; }
std::string Shown(const RecorderQuote& r, const std::wstring ReportTexts::*text) {
    return r.computed() ? ToUtf8(r.state.texts.*text) : std::string();
}

const std::array<Column, 22> kColumns = {{
    {"name", [](const RecorderQuote& r) { return r.name; }, None},
    {"model", [](const RecorderQuote& r) { return r.model; }, None},
    {"calculated", [](const RecorderQuote& r) { return std::string(r.computed() ? "yes" : "no"); },
     [](const QuoteTotals& t) { return std::to_string(t.recorders - t.refused) + " of " + std::to_string(t.recorders); }},
    {"message", [](const RecorderQuote& r) { return r.outcome.messages.empty() ? std::string() : OneLine(r.outcome.messages.back()); }, None},
    {"cameras_recording", [](const RecorderQuote& r) { return r.computed() ? std::to_string(r.camerasRecording) : std::string(); },
     [](const QuoteTotals& t) { return std::to_string(t.camerasRecording); }},
    {"total_mb_per_hour_text", [](const RecorderQuote& r) { return Shown(r, &ReportTexts::totalHourText); },
     [](const QuoteTotals& t) { return t.megabytesPerHourText; }},
    {"total_gb_per_day_text", [](const RecorderQuote& r) { return Shown(r, &ReportTexts::totalDayText); },
     [](const QuoteTotals& t) { return t.gigabytesPerDayText; }},
    {"total_mb_per_hour", [](const RecorderQuote& r) { return r.computed() ? Plain(InMegabytes(r.estimate().totalBytesPerHour)) : std::string(); },
     [](const QuoteTotals& t) { return Plain(t.megabytesPerHour); }},
    {"total_gb_per_day", [](const RecorderQuote& r) { return r.computed() ? Plain(InGigabytes(r.estimate().totalBytesPerDay)) : std::string(); },
     [](const QuoteTotals& t) { return Plain(t.gigabytesPerDay); }},
    {"hdd_size_text", [](const RecorderQuote& r) { return Shown(r, &ReportTexts::hddSizeText); }, None},
    {"full_record_hours_text", [](const RecorderQuote& r) { return Shown(r, &ReportTexts::fullRecordHoursText); }, None},
    {"full_record_days_text", [](const RecorderQuote& r) { return Shown(r, &ReportTexts::fullRecordDaysText); }, None},
    {"full_record_days", [](const RecorderQuote& r) { return r.computed() ? Plain(r.estimate().fullRecordDays) : std::string(); }, None},
    {"hours_per_day", [](const RecorderQuote& r) { return Plain(r.hoursPerDay); }, None},
    {"days_at_schedule_text", [](const RecorderQuote& r) { return r.daysAtScheduleText; }, None},
    {"days_at_schedule", [](const RecorderQuote& r) { return Plain(r.daysAtSchedule); }, None},
    {"target_days", [](const RecorderQuote& r) { return Plain(r.targetDays); }, None},
    {"disk_for_target_gb", [](const RecorderQuote& r) { return r.diskForTarget ? Plain(r.diskForTarget->gigabytes) : std::string(); },
     [](const QuoteTotals& t) { return t.withTarget > 0 ? Plain(t.diskForTargetGB) : std::string(); }},
    {"disk_for_target_tb", [](const RecorderQuote& r) { return r.diskForTarget ? Plain(r.diskForTarget->terabytes) : std::string(); },
     [](const QuoteTotals& t) { return t.withTarget > 0 ? Plain(t.diskForTargetTB) : std::string(); }},
    {"target_met", [](const RecorderQuote& r) { return r.meetsTarget ? std::string(*r.meetsTarget ? "yes" : "no") : std::string(); },
     [](const QuoteTotals& t) { return t.withTarget > 0 ? std::to_string(t.meetTarget) + " of " + std::to_string(t.withTarget) : std::string(); }},
    {"recommended_sold_tb", [](const RecorderQuote& r) { return r.recommendedSoldTB ? std::to_string(*r.recommendedSoldTB) : std::string(); }, None},
    {"recommended_disk", [](const RecorderQuote& r) {
         if (!r.diskForTarget) return std::string();
         return r.recommendedSoldTB ? std::to_string(*r.recommendedSoldTB) + " TB" : std::string("none of the disks as sold");
     }, None},
}};

// A cell that begins as a formula would (=, +, -, @, or a tab or carriage
// return before one) is made text for a spreadsheet.
std::string Neutral(std::string text) {
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
        text.insert(0, 1, '\'');
    }
    return text;
}

// The record with every cell made safe for a spreadsheet.
void PrintRecord(std::ostream& out, std::vector<std::string> fields) {
    for (std::string& field : fields) field = Neutral(std::move(field));
    PrintCsvRecord(out, fields);
}

}  // namespace

void PrintQuoteCsv(std::ostream& out, const Quote& quote) {
    std::vector<std::string> fields{"recorder"};
    for (const Column& c : kColumns) fields.emplace_back(c.header);
    PrintRecord(out, fields);
    for (std::size_t i = 0; i < quote.recorders.size(); ++i) {
        fields = {std::to_string(i + 1)};
        for (const Column& c : kColumns) fields.push_back(c.recorder(quote.recorders[i]));
        PrintRecord(out, fields);
    }
    fields = {"total"};
    for (const Column& c : kColumns) fields.push_back(c.total(quote.totals));
    PrintRecord(out, fields);
}

}  // namespace mevrolt::session
