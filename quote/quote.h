// The quote computed: each recorder of a quote document run through its own
// form session, as a user would set the window, and the disks as sold run
// through the same session with the custom size each one holds. Every
// figure and text is one the window shows for those choices; the project
// totals add the recorders' figures up. The writers are quote_text.cpp,
// quote_csv.cpp and quote_json.cpp.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/disk_sizing.h"
#include "quote/quote_document.h"
#include "session/report_rows.h"
#include "session/result_document.h"

namespace mevrolt::session {

// The sizes disks are sold by, in TB of 10^12 bytes.
inline constexpr std::array<int, 14> kSoldSizesTB = {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};

// A disk sold as `soldTB`, as the form reports it for the custom size that
// holds its bytes.
struct SoldDisk {
    int soldTB = 0;
    std::string customSizeText;  // what is typed into the custom size field, "3725.29029846191"
    double capacityGB = 0.0;
    std::string capacityText;  // as a report figure, "3,725.29"
    double fullRecordHours = 0.0;
    double fullRecordDays = 0.0;
    std::string fullRecordHoursText;
    std::string fullRecordDaysText;
};

struct RecorderQuote {
    std::string name;
    CalculationOutcome outcome;
    FormState state;                // the form after CALCULATE for the settings alone
    std::string model;              // the model list's item
    std::vector<CameraRow> cameras;  // the rows the channel count shows
    int camerasRecording = 0;
    std::string reportText;         // the text report, as mevrolt-calc prints it
    const RecordingEstimate& estimate() const { return state.estimate; }
    std::optional<double> targetDays;  // its own, else the project's
    bool ownTarget = false;
    std::optional<DiskNeed> diskForTarget;
    std::optional<bool> meetsTarget;  // on the disk its settings choose
    std::vector<SoldDisk> disksAsSold;
    std::optional<int> recommendedSoldTB;
    double hoursPerDay = kMaxHoursPerDay;
    std::optional<double> daysAtSchedule;  // full-record hours over the hours a day, below 24
    std::string daysAtScheduleText;
    std::string settingsJson;  // what the figures were computed from

    // The form computed figures (a number request for an unused preset size
    // still computes); otherwise `outcome.messages` says why not.
    bool computed() const { return outcome.computed; }
};

struct QuoteTotals {
    int recorders = 0;
    int refused = 0;
    int camerasRecording = 0;
    double megabytesPerHour = 0.0;
    double gigabytesPerDay = 0.0;
    std::string megabytesPerHourText;
    std::string gigabytesPerDayText;
    int withTarget = 0;
    double diskForTargetGB = 0.0;  // over the recorders with a target
    double diskForTargetTB = 0.0;
    std::string diskForTargetGBText;
    std::string diskForTargetTBText;
    int meetTarget = 0;
    int missTarget = 0;
    int withoutRecommendation = 0;  // a target no disk of the table reaches
};

struct Quote {
    QuoteDocument document;
    std::vector<RecorderQuote> recorders;
    QuoteTotals totals;
};

// Throws InputError naming the recorder's key ("recorders[2].settings.model 7:
// ...") where its settings name a choice the form does not offer. A form that
// refuses to calculate (the recorder's limit, the number request) is no
// error: the recorder's quote says so.
//
// With a `previous` quote, a recorder whose settings, target and hours equal
// one of its recorders' takes that recorder's figures (the form gives the
// same figures for the same choices): the page recomputes only what changed.
Quote ComputeQuote(QuoteDocument document, const Quote* previous = nullptr);

// The writers, each a whole quote.
std::string QuoteText(const Quote& quote);
void PrintQuoteCsv(std::ostream& out, const Quote& quote);
// The quote as JSON, compact or indented by `indent` blanks. Each
// recorder's "result" is the very document --json writes, and every figure
// is there as a number beside its text. The page lays out the texts only:
// without `full` a recorder's "result" holds just its "texts" and the
// figures are left out where a text says them, which keeps a large quote
// quick to hand over (a number's shortest digits cost more to find than
// everything else the writer does).
std::string QuoteJson(const Quote& quote, bool full = true, int indent = -1);

// The quote's words for its figures: "30" days (as %.15g), "6,941.66 GB
// (6.78 TB)", "8 TB" or that no disk as sold holds the target.
std::string DaysText(double days);
std::string DiskNeedText(const DiskNeed& need);
std::string RecommendationText(const RecorderQuote& recorder);
// What the figures assume, broken into lines of at most `width` characters
// (0: one line).
std::string AssumptionsText(std::size_t width);

// A message of the form on one line, as mevrolt-calc writes it: its line
// feed and the blank after it become one blank.
std::string OneLine(const std::wstring& message);

}  // namespace mevrolt::session
