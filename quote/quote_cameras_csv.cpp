// The quote's cameras as CSV (RFC 4180, UTF-8, CRLF): one header row, then
// one record per camera shown, each with the project's fields and its
// recorder's, then the camera's choices and figures; a figure with its
// "..._text" column as the window shows it beside the plain number
// (quote/csv_cells.h).
#include "quote/quote_cameras_csv.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/rate_tables.h"
#include "quote/csv_cells.h"
#include "quote/quote_words.h"

namespace mevrolt::quote {

using session::CameraRow;

namespace {

// The columns of a camera's record after the project's and its recorder's:
// the camera's own choices and figures, by the name the quote gives it.
constexpr std::array<const char*, 10> kCameraColumns = {
    "resolution", "quality", "motion", "fps", "audio", "mb_per_hour_text", "gb_per_day_text", "mb_per_hour",
    "gb_per_day", "megabits_per_second"};

}  // namespace

std::string QuoteCamerasCsv(const Quote& quote) {
    std::string out;
    const QuoteDocument& d = quote.document;
    std::vector<std::string> fields{"customer", "site", "prepared_by", "date", "recorder", "recorder_name", "model",
                                    "calculated", "camera", "camera_text", "camera_name", "record"};
    const std::size_t head = fields.size();
    for (const char* c : kCameraColumns) fields.emplace_back(c);
    fields.emplace_back("megabits_per_second_text");
    // Added after the columns scripts already read.
    for (const char* c : {"quote_number", "hours_per_day", "event_percent", "recording_hours_per_day", "kind", "mbps",
                          "vbr_max_mbps", "audio_kbps"}) {
        fields.emplace_back(c);
    }
    AppendSpreadsheetRecord(out, fields);
    for (std::size_t i = 0; i < quote.recorders.size(); ++i) {
        const RecorderQuote& r = quote.recorders[i];
        for (std::size_t c = 0; c < r.cameras.size(); ++c) {
            const CameraRow& row = r.cameras[c];
            fields = {d.customer, d.site, d.preparedBy, d.date, std::to_string(i + 1), r.name, r.model,
                      r.computed() ? "yes" : "no", std::to_string(row.camera), row.name, r.cameraNames[c], row.record};
            // A network camera has none of the form's choices: its columns stay empty.
            for (const std::string& column : row.columns) fields.push_back(column);
            if (r.computed()) {
                fields.push_back(row.hourText);
                fields.push_back(row.dayText);
                fields.push_back(CsvNumber(InMegabytes(r.cameraBytesPerHour(c))));
                fields.push_back(CsvNumber(InGigabytes(r.cameraBytesPerHour(c) * kHoursPerDay)));
                fields.push_back(CsvNumber(r.cameraMegabitsPerSecond[c]));
                fields.push_back(RoundedUpText(r.cameraMegabitsPerSecond[c]));
            }
            fields.resize(head + kCameraColumns.size() + 1);
            const auto at = static_cast<std::size_t>(row.camera - 1);
            fields.push_back(d.quoteNumber);
            fields.push_back(CsvNumber(r.time.HoursOf(at)));
            fields.push_back(std::to_string(r.time.PercentOf(at)));
            fields.push_back(CsvNumber(r.time.CameraHours(at)));
            fields.emplace_back(r.isNetwork() ? "network" : "form");
            if (r.isNetwork()) {
                const NetworkCamera& n = r.networkCameras[c];
                fields.insert(fields.end(), {n.mbps, n.vbrMaxMbps.value_or(""), n.audioKbps.value_or("")});
            } else {
                fields.resize(fields.size() + 3);
            }
            AppendSpreadsheetRecord(out, fields);
        }
    }
    return out;
}

void PrintQuoteCamerasCsv(std::ostream& out, const Quote& quote) { out << QuoteCamerasCsv(quote); }

}  // namespace mevrolt::quote
