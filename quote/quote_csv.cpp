// The quote as CSV (RFC 4180, UTF-8, CRLF): one header row, one record per
// recorder, then one record of the project's totals ("recorder" = "total").
// As in the report's CSV, a figure has a "..._text" column as the quote shows
// it and a plain column with the number in the fewest digits that give back
// the same double (quote/csv_cells.h).
#include "quote/quote_csv.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/rate_tables.h"
#include "io/utf8.h"
#include "quote/csv_cells.h"
#include "quote/quote_words.h"

namespace mevrolt::quote {

using io::ToUtf8;

namespace {

// Turns a computed quote into one CSV table from a single list of columns, where an entry ties a
// header to a function for a recorder's cell and another for the totals' cell. QuoteCsv walks that
// list for the header row, for each recorder and for the totals, so the rows share one order and
// one width. The cell functions read figures that ComputeQuote has already worked out and mostly
// just format them. Where a figure does not exist the cell is an empty string, which keeps it
// apart from a real zero, and the small helpers make that choice for the common cases.
struct Column {
    // The name a reader finds the column by, so changing it breaks scripts that look it up. It has
    // to outlive the table, which the string literals used here do.
    const char* header;
    // Called for refused recorders and network recorders as well, so a function that reads an
    // optional or a computed figure has to test for it first. The lambdas in the table convert to
    // this plain pointer only because they capture nothing.
    std::string (*recorder)(const RecorderQuote&);
    // Both pointers are called without a null check, so a column with nothing to total names None
    // here. The size given to kColumns must equal its number of entries for the same reason: a
    // size too large would leave null pointers at the end.
    std::string (*total)(const QuoteTotals&);
};

// Keeps the total record as wide as the others: the cell is still written, only empty. Leaving it
// out would shift every later total under the wrong header.
std::string None(const QuoteTotals&) { return {}; }
// The form's own texts: none on a network recorder.
std::string Shown(const RecorderQuote& r, const std::wstring ReportTexts::*text) {
    // The member pointer lets one helper serve several of the form's texts. A refused recorder
    // gives an empty cell, whatever its form still holds. A network recorder passes the test,
    // since it is always computed, and gets its empty cell from the form state that was never
    // filled.
    return r.computed() ? ToUtf8(r.state.texts.*text) : std::string();
}
// The data an hour and a day: the form's texts, or the same words for a network recorder.
std::string TotalText(const RecorderQuote& r, const std::wstring ReportTexts::*text, double (*figure)(const RecorderQuote&)) {
    // The kind is tested first because a network recorder has no form text to show, so its text is
    // made from the number instead. For a form recorder the figure function is not called at all:
    // the cell is the window's own text, and is empty if the form refused.
    return r.isNetwork() ? FigureText(figure(r)) : Shown(r, text);
}

// Money in the plain form a spreadsheet reads: "2023.00".
std::string Amount(std::int64_t hundredths) { return AmountText(hundredths); }
// No price gives an empty cell, while a price of 0 is still written as an amount. The inner call
// passes a plain integer and so picks the overload above, not this one again.
std::string Amount(const std::optional<std::int64_t>& hundredths) {
    return hundredths ? Amount(*hundredths) : std::string();
}
// Without the test a refused recorder would show the 0 its figures start from as if it were a
// result. The value is read before the test is made, so callers may pass only figures that can be
// read on any recorder, not the content of an empty optional.
std::string Computed(const RecorderQuote& r, double value) { return r.computed() ? CsvNumber(value) : std::string(); }

// Today's columns first, then those added since: a reader by column name or
// by position keeps working.
const std::array<Column, 58> kColumns = {{
    {"name", [](const RecorderQuote& r) { return r.name; }, None},
    {"model", [](const RecorderQuote& r) { return r.model; }, None},
    {"calculated", [](const RecorderQuote& r) { return std::string(r.computed() ? "yes" : "no"); },
     [](const QuoteTotals& t) { return std::to_string(t.recorders - t.refused) + " of " + std::to_string(t.recorders); }},
    {"message", [](const RecorderQuote& r) { return r.outcome.messages.empty() ? std::string() : OneLine(r.outcome.messages.back()); }, None},
    {"cameras_recording", [](const RecorderQuote& r) { return r.computed() ? std::to_string(r.camerasRecording) : std::string(); },
     [](const QuoteTotals& t) { return std::to_string(t.camerasRecording); }},
    {"total_mb_per_hour_text", [](const RecorderQuote& r) { return TotalText(r, &ReportTexts::totalHourText, MegabytesPerHour); },
     [](const QuoteTotals& t) { return t.megabytesPerHourText; }},
    {"total_gb_per_day_text", [](const RecorderQuote& r) { return TotalText(r, &ReportTexts::totalDayText, GigabytesPerDay); },
     [](const QuoteTotals& t) { return t.gigabytesPerDayText; }},
    {"total_mb_per_hour", [](const RecorderQuote& r) { return r.computed() ? CsvNumber(MegabytesPerHour(r)) : std::string(); },
     [](const QuoteTotals& t) { return CsvNumber(t.megabytesPerHour); }},
    {"total_gb_per_day", [](const RecorderQuote& r) { return r.computed() ? CsvNumber(GigabytesPerDay(r)) : std::string(); },
     [](const QuoteTotals& t) { return CsvNumber(t.gigabytesPerDay); }},
    {"hdd_size_text", [](const RecorderQuote& r) { return Shown(r, &ReportTexts::hddSizeText); }, None},
    {"full_record_hours_text", [](const RecorderQuote& r) { return Shown(r, &ReportTexts::fullRecordHoursText); }, None},
    {"full_record_days_text", [](const RecorderQuote& r) { return Shown(r, &ReportTexts::fullRecordDaysText); }, None},
    {"full_record_days", [](const RecorderQuote& r) { return r.computed() && !r.isNetwork() ? CsvNumber(r.estimate().fullRecordDays) : std::string(); }, None},
    {"hours_per_day", [](const RecorderQuote& r) { return CsvNumber(r.hoursPerDay); }, None},
    {"days_at_schedule_text", [](const RecorderQuote& r) { return r.daysAtScheduleText; }, None},
    {"days_at_schedule", [](const RecorderQuote& r) { return CsvNumber(r.daysAtSchedule); }, None},
    {"target_days", [](const RecorderQuote& r) { return CsvNumber(r.targetDays); }, None},
    {"disk_for_target_gb", [](const RecorderQuote& r) { return r.diskForTarget ? CsvNumber(r.diskForTarget->gigabytes) : std::string(); },
     [](const QuoteTotals& t) { return t.withTarget > 0 ? CsvNumber(t.diskForTargetGB) : std::string(); }},
    {"disk_for_target_tb", [](const RecorderQuote& r) { return r.diskForTarget ? CsvNumber(r.diskForTarget->terabytes) : std::string(); },
     [](const QuoteTotals& t) { return t.withTarget > 0 ? CsvNumber(t.diskForTargetTB) : std::string(); }},
    {"target_met", [](const RecorderQuote& r) { return r.meetsTarget ? std::string(*r.meetsTarget ? "yes" : "no") : std::string(); },
     [](const QuoteTotals& t) { return t.withTarget > 0 ? std::to_string(t.meetTarget) + " of " + std::to_string(t.withTarget) : std::string(); }},
    {"recommended_sold_tb", [](const RecorderQuote& r) { return r.recommended ? std::to_string(r.recommended->soldTB) : std::string(); }, None},
    {"recommended_disk", [](const RecorderQuote& r) { return RecommendationText(r); },
     [](const QuoteTotals& t) { return t.partsListText; }},
    {"event_percent", [](const RecorderQuote& r) { return std::to_string(r.eventPercent); }, None},
    {"bays", [](const RecorderQuote& r) { return std::to_string(r.bays); }, None},
    {"recording_hours_per_day", [](const RecorderQuote& r) { return CsvNumber(r.recordingHours); }, None},
    {"chosen_disk", [](const RecorderQuote& r) { return r.computed() ? r.chosen.text : std::string(); }, None},
    {"chosen_disk_full_record_days_text", [](const RecorderQuote& r) { return r.computed() ? r.chosen.fullRecordDaysText : std::string(); }, None},
    {"chosen_disk_full_record_days", [](const RecorderQuote& r) { return Computed(r, r.chosen.fullRecordDays); }, None},
    {"chosen_disk_days_text", [](const RecorderQuote& r) { return r.computed() ? r.chosen.daysText : std::string(); }, None},
    {"chosen_disk_days", [](const RecorderQuote& r) { return Computed(r, r.chosen.days); }, None},
    {"verdict", [](const RecorderQuote& r) { return VerdictText(r); },
     [](const QuoteTotals& t) { return t.nothingRecords > 0 ? "nothing records: " + std::to_string(t.nothingRecords) : std::string(); }},
    {"disk_for_target_text", [](const RecorderQuote& r) { return r.nothingRecords() ? std::string() : DiskNeedText(r); },
     [](const QuoteTotals& t) { return t.withTarget > 0 ? t.diskForTargetText : std::string(); }},
    {"disk_for_target_sold_tb", [](const RecorderQuote& r) { return CsvNumber(r.diskForTargetSoldTB); },
     [](const QuoteTotals& t) { return t.withTarget > 0 ? CsvNumber(t.diskForTargetSoldTB) : std::string(); }},
    {"recommended_count", [](const RecorderQuote& r) { return r.recommended ? std::to_string(r.recommended->count) : std::string(); },
     [](const QuoteTotals& t) {
         // The parts hold one line per disk size, so the number of disks is the sum of their
         // counts: 7 of 12 TB and 5 of 4 TB give 12.
         int count = 0;
         for (const PartsLine& p : t.parts) count += p.count;
         // With no recommended disks in the project the cell is empty, not "0", as it is for a
         // recorder without a recommendation.
         return t.parts.empty() ? std::string() : std::to_string(count);
     }},
    {"recommended_days_text", [](const RecorderQuote& r) { return r.recommended ? r.recommended->together.daysText : std::string(); }, None},
    {"recommended_days", [](const RecorderQuote& r) { return r.recommended ? CsvNumber(r.recommended->together.days) : std::string(); }, None},
    {"megabits_per_second_text", [](const RecorderQuote& r) { return r.computed() ? RoundedUpText(r.megabitsPerSecond) : std::string(); },
     [](const QuoteTotals& t) { return t.megabitsPerSecondText; }},
    {"megabits_per_second", [](const RecorderQuote& r) { return Computed(r, r.megabitsPerSecond); },
     [](const QuoteTotals& t) { return CsvNumber(t.megabitsPerSecond); }},
    {"price", [](const RecorderQuote& r) { return r.recommended ? Amount(r.recommended->price) : std::string(); },
     [](const QuoteTotals& t) { return Amount(t.price); }},
    {"unpriced_disks", [](const RecorderQuote&) { return std::string(); },
     [](const QuoteTotals& t) { return t.price ? std::to_string(t.unpricedDisks) : std::string(); }},
    // The storage as fitted, where the document gives it.
    {"raid", [](const RecorderQuote& r) { return r.storage ? std::string(LevelOf(r.storage->raid).key) : std::string(); }, None},
    {"disk_count", [](const RecorderQuote& r) { return r.storage ? std::to_string(r.storage->disks) : std::string(); }, None},
    {"sold_tb", [](const RecorderQuote& r) { return r.storage ? std::to_string(r.storage->soldTB) : std::string(); }, None},
    {"hot_spares", [](const RecorderQuote& r) { return r.storage ? std::to_string(r.storage->hotSpares) : std::string(); }, None},
    {"usable_tb", [](const RecorderQuote& r) { return r.storage ? std::to_string(r.storage->usableTB()) : std::string(); }, None},
    {"survives_failures", [](const RecorderQuote& r) { return r.storage ? std::to_string(r.storage->survives()) : std::string(); }, None},
    {"storage_days_text", [](const RecorderQuote& r) { return r.fitted ? r.fitted->daysText : std::string(); }, None},
    {"storage_days", [](const RecorderQuote& r) { return r.fitted ? CsvNumber(r.fitted->days) : std::string(); }, None},
    {"recommended_raid", [](const RecorderQuote& r) { return r.recommended ? std::string(LevelOf(r.recommended->raid).key) : std::string(); }, None},
    {"recommended_hot_spares", [](const RecorderQuote& r) { return r.recommended ? std::to_string(r.recommended->hotSpares) : std::string(); }, None},
    {"recommended_usable_tb", [](const RecorderQuote& r) { return r.recommended ? std::to_string(r.recommended->storage().usableTB()) : std::string(); }, None},
    {"most_that_fits", [](const RecorderQuote& r) { return MostThatFitsText(r); }, None},
    {"most_that_fits_days", [](const RecorderQuote& r) { return r.mostThatFits ? CsvNumber(r.mostThatFits->together.days) : std::string(); }, None},
    // The money beyond the disks: the other lines, and net, VAT and gross
    // where every disk has a price.
    {"lines_price", [](const RecorderQuote&) { return std::string(); },
     [](const QuoteTotals& t) { return t.price ? Amount(t.linesPrice) : std::string(); }},
    {"net", [](const RecorderQuote&) { return std::string(); }, [](const QuoteTotals& t) { return Amount(t.net); }},
    {"vat", [](const RecorderQuote&) { return std::string(); }, [](const QuoteTotals& t) { return Amount(t.vat); }},
    {"gross", [](const RecorderQuote&) { return std::string(); }, [](const QuoteTotals& t) { return Amount(t.gross); }},
    // Recorders of network cameras beside the form's.
    {"kind", [](const RecorderQuote& r) { return std::string(r.isNetwork() ? "network" : "form"); }, None},
}};

}  // namespace

// The quote must come from ComputeQuote, since nothing is computed or checked again here. A quote
// without recorders still gives two records, the header and the totals.
std::string QuoteCsv(const Quote& quote) {
    std::string out;
    // The first column stands outside kColumns because its value is the recorder's position, which
    // a cell function cannot see from the recorder alone. A record therefore has 59 fields: this
    // one and the 58 of the table.
    std::vector<std::string> fields{"recorder"};
    for (const Column& c : kColumns) fields.emplace_back(c.header);
    AppendSpreadsheetRecord(out, fields);
    for (std::size_t i = 0; i < quote.recorders.size(); ++i) {
        // Assigning drops the previous record's cells, so the fields do not pile up from row to
        // row. Numbers start at 1, as in the cameras' CSV, so the two tables can be matched on
        // this column: the recorder at index 0 is "1" in both.
        fields = {std::to_string(i + 1)};
        // A refused recorder keeps its row, with "no" under "calculated" and its last message
        // beside it, so the numbering has no gaps.
        for (const Column& c : kColumns) fields.push_back(c.recorder(quote.recorders[i]));
        AppendSpreadsheetRecord(out, fields);
    }
    // The word takes the place of the recorder's number, and a reader adding up a column has to
    // skip this record or count the figures twice.
    fields = {"total"};
    for (const Column& c : kColumns) fields.push_back(c.total(quote.totals));
    AppendSpreadsheetRecord(out, fields);
    return out;
}

// The whole text is built before the stream is touched, so an exception while formatting leaves no
// partial table behind.
void PrintQuoteCsv(std::ostream& out, const Quote& quote) { out << QuoteCsv(quote); }

}  // namespace mevrolt::quote
