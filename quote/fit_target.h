// Fit the target: what to change so that a recorder keeps its target days,
// each option a settings document run through the form as a user would set
// it, with the form's own figures at the recorder's recording time. The
// search only proposes; every option offered is one the form took and whose
// days it computed. The writers are fit_writers.cpp.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/recording_settings.h"
#include "io/json_fwd.h"
#include "quote/quote.h"
#include "quote/quote_lines.h"

namespace mevrolt::quote {

struct FitOption {
    // "pair": two changes together, offered only where no single one meets
    // the target.
    enum class Kind { Disk, Time, Picture, Pair };
    Kind kind = Kind::Picture;
    std::string change;  // "FPS at most 15 on every camera"
    RecordingSettings settings;  // as the form holds them after the change
    std::string settingsJson;    // the compact document that leads a form there
    double hoursPerDay = kMaxHoursPerDay;
    int eventPercent = 100;
    // The disks as sold that hold the custom size of the settings, where
    // the option changes the disk.
    std::optional<int> diskCount;
    std::optional<int> diskSoldTB;
    std::optional<Storage> storage;  // the same disks with the recorder's level and spares
    // The recorder's settings with the option's change and its own disk keys:
    // what the project's document takes when the option is applied (the
    // storage and the time beside it), the form's HDD Size left as it was.
    std::string recorderSettingsJson;
    bool changesSettings = false;  // the picture: a disk or a time alone leaves the settings as they are
    double days = 0.0;  // full-record hours over the recording hours, as the quote counts
    std::string daysText;  // rounded down, "31.02 Day"
    double megabytesPerHourSaved = 0.0;
    std::string megabytesPerHourSavedText;  // rounded down, "4,936.29"
};

struct FitAdvice {
    double targetDays = 0.0;
    // On the chosen disk as sold, at the recording time; none where nothing
    // records (no disk fills, so the target is neither met nor missed).
    std::optional<bool> met;
    // The disk option first, then the recording time, then the picture's by
    // the MB/hour they save, fewest first; or the one pair.
    std::vector<FitOption> options;
    std::string summary;  // the answer in words, as the text and the page put it first
};

// The advice for a recorder computed with a target, from the document's
// recorder it was computed from. Throws std::logic_error where the form's
// figures for an option differ from those the search found, which would
// mean that the form has changed beyond what the search assumes.
FitAdvice FitTarget(const RecorderQuote& recorder, const QuoteRecorder& asked);

// Gives every recorder computed with a target its advice (FitTarget), where
// it has none yet; alike recorders share one. The writers write the advice
// a quote holds: --quote asks for it, the page only where it shows it.
void AdviseQuote(Quote& quote);

// The document's recorder with an option applied: exactly what the option
// names (the settings' change, the time, the storage), nothing else.
QuoteRecorder AppliedOption(const QuoteRecorder& asked, const FitOption& option);

// "json" kind names: "disk", "time", "picture", "pair".
const char* KindName(FitOption::Kind kind);

// The options as a table for the text: headings, then one line each; at
// most `count` of them.
std::vector<std::string> FitTableLines(const FitAdvice& advice, std::size_t count);
// The table's headings: the days, the MB/hour saved, the change.
std::vector<std::string> FitTableHeadings();
// What an option gives, in one line: "37.19 Day, saves 8,804.25 MB/hour"
// ("32.19 Day" where it saves nothing).
std::string FitFiguresText(const FitOption& option);
// "... and 4 more" after the first `shown` options; empty where that is all.
std::string FitMoreText(const FitAdvice& advice, std::size_t shown);
// A recorder's advice as --fit-days prints it: the recorder's lines, the
// answer and every option.
std::string FitText(const RecorderQuote& recorder, const FitAdvice& advice);
// The first options of a recorder that misses its target, as the quote's
// text prints them after its recommendation; empty for any other recorder.
std::string QuoteFitText(const RecorderQuote& recorder);
// RFC 4180: one record per option (one with the verdict alone where there is
// none), each with the target and the verdict.
void PrintFitCsv(std::ostream& out, const FitAdvice& advice);
// {"targetDays", "met", "options": [...]}, each option with its settings
// document. Without `full` (the page) the numbers a text says are left out
// and the summary, the table's headings, the text of the MB/hour saved and
// FitFiguresText are added. `more` writes keys of the caller's own into each option.
void WriteFitJson(io::JsonWriter& out, const FitAdvice& advice, bool full,
                  const std::function<void(io::JsonWriter&, const FitOption&)>& more = {});

// How many options the quote's text and its printout show of a recorder that
// misses its target.
inline constexpr std::size_t kQuoteFitOptions = 3;

}  // namespace mevrolt::quote
