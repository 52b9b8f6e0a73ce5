// Fit the target in words: the table mevrolt-calc --fit-days prints and the
// quote's text takes its first rows from, its CSV and its JSON. The page lays
// out the same cells and words.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "io/csv_record.h"
#include "io/json_reader.h"
#include "io/json_writer.h"
#include "io/utf8.h"
#include "quote/fit_target.h"
#include "quote/quote_words.h"

namespace mevrolt::quote {

using io::JsonWriter;
using io::ParseJsonObject;
using io::PrintCsvRecord;
using io::ToUtf8;
using io::WriteJson;

namespace {

// Infinity and NaN become an empty cell, so the CSV's number columns hold either a finite number
// or nothing.
std::string Plain(double value) { return std::isfinite(value) ? ToUtf8(FormatShortest(value)) : std::string(); }

// Pads on the left so that figures line up at their right edge: a text of 4 bytes in a width of 13
// gets 9 blanks before it. Longer text is kept whole. The size test must precede the subtraction,
// which is unsigned and would wrap to a huge count.
std::string Right(const std::string& text, std::size_t width) {
    return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}

std::string Left(const std::string& text, std::size_t width) {
    return text + std::string(text.size() < width ? width - text.size() : 0, ' ');
}

}  // namespace

// FitTableLines reads these by position, 0 to 2, and WriteFitJson writes them in this order, so a
// change of order or number must be made there too.
std::vector<std::string> FitTableHeadings() { return {"Days", "Saves(MB/hour)", "Change"}; }

// Gives the heading and at most `count` rows. Without options there is no heading either, so
// callers can append the result unconditionally.
std::vector<std::string> FitTableLines(const FitAdvice& advice, std::size_t count) {
    std::vector<std::string> lines;
    if (advice.options.empty()) return lines;
    const std::vector<std::string> headings = FitTableHeadings();
    // The widths 3, 13 and 16 must match those of the rows below. The change comes last and
    // unpadded because its length varies.
    lines.push_back("  " + Left("#", 3) + Right(headings[0], 13) + Right(headings[1], 16) + "  " + headings[2]);
    for (std::size_t i = 0; i < advice.options.size() && i < count; ++i) {
        const FitOption& o = advice.options[i];
        lines.push_back("  " + Left(std::to_string(i + 1), 3) + Right(o.daysText, 13) +
                        Right(o.megabytesPerHourSavedText, 16) + "  " + o.change);
    }
    return lines;
}

std::string FitFiguresText(const FitOption& o) {
    if (o.megabytesPerHourSaved == 0) return o.daysText;
    return o.daysText + ", saves " + o.megabytesPerHourSavedText + " MB/hour";
}

// Empty once everything is shown, which also keeps the unsigned subtraction from wrapping. With 8
// options and 5 shown it says "... and 3 more".
std::string FitMoreText(const FitAdvice& advice, std::size_t shown) {
    if (advice.options.size() <= shown) return "";
    return "... and " + std::to_string(advice.options.size() - shown) + " more";
}

std::string FitText(const RecorderQuote& r, const FitAdvice& advice) {
    std::string out = "Model: " + r.model + "\n";
    for (const LabelledLine& line : RecorderLines(r)) out += LineText(line);
    out += '\n' + WrappedText(advice.summary, 72) + '\n';
    for (const std::string& line : FitTableLines(advice, advice.options.size())) out += line + '\n';
    return out;
}

std::string QuoteFitText(const RecorderQuote& r) {
    // meetsTarget is optional, and an empty one also differs from false. Only a target plainly
    // missed gets past this line, neither one met nor one without a verdict.
    if (!r.fit || r.meetsTarget != false) return "";
    const FitAdvice& advice = *r.fit;
    std::string out = '\n' + WrappedText(advice.summary, 72) + '\n';
    for (const std::string& line : FitTableLines(advice, kQuoteFitOptions)) out += line + '\n';
    if (advice.options.size() > kQuoteFitOptions) {
        out += "  " + FitMoreText(advice, kQuoteFitOptions) + " (mevrolt-calc --quote --format json lists them all)\n";
    }
    return out;
}

// Each record has the same 14 fields in the order of the heading, so a new column needs a place in
// the heading, the row without options and the option row.
void PrintFitCsv(std::ostream& out, const FitAdvice& advice) {
    PrintCsvRecord(out, {"target_days", "verdict", "option", "kind", "change", "hours_per_day", "event_percent",
                         "disk_count", "disk_sold_tb", "days_text", "days", "megabytes_per_hour_saved_text",
                         "megabytes_per_hour_saved", "settings"});
    // met has three states; the empty one is tested first, since it must not be dereferenced.
    const std::string verdict = !advice.met ? "nothing records" : *advice.met ? "met" : "not met";
    const std::string target = Plain(advice.targetDays);
    // Without options one row still carries the target and the verdict, its other 12 cells empty.
    if (advice.options.empty()) PrintCsvRecord(out, {target, verdict, "", "", "", "", "", "", "", "", "", "", "", ""});
    for (std::size_t i = 0; i < advice.options.size(); ++i) {
        const FitOption& o = advice.options[i];
        PrintCsvRecord(out, {target, verdict, std::to_string(i + 1), KindName(o.kind), o.change, Plain(o.hoursPerDay),
                             std::to_string(o.eventPercent), o.diskCount ? std::to_string(*o.diskCount) : "",
                             o.diskSoldTB ? std::to_string(*o.diskSoldTB) : "", o.daysText, Plain(o.days),
                             o.megabytesPerHourSavedText, Plain(o.megabytesPerHourSaved), o.settingsJson});
    }
}

// With `full` the figures are written as numbers beside daysText; without it come the summary, the
// headings and ready-made texts instead.
void WriteFitJson(JsonWriter& out, const FitAdvice& advice, bool full,
                  const std::function<void(JsonWriter&, const FitOption&)>& more) {
    out.StartObject();
    out.Key("targetDays").Number(advice.targetDays);
    out.Key("met").Optional(advice.met);
    if (!full) {
        out.Key("summary").String(advice.summary);
        out.Key("headings").StartArray();
        for (const std::string& heading : FitTableHeadings()) out.String(heading);
        out.EndArray();
    }
    out.Key("options").StartArray();
    for (const FitOption& o : advice.options) {
        out.StartObject();
        out.Key("kind").String(KindName(o.kind));
        out.Key("change").String(o.change);
        // A network recorder's option has no form's settings to lead to.
        const auto settings = [&](const std::string& json) {
            if (json.empty()) {
                out.Null();
            } else {
                // The option holds its settings as JSON text. Parsing and writing it again nests
                // it as an object rather than as a quoted string.
                WriteJson(out, ParseJsonObject(json, "settings document"));
            }
        };
        out.Key("settings");
        settings(o.settingsJson);
        out.Key("hoursPerDay").Number(o.hoursPerDay);
        out.Key("eventPercent").Int(o.eventPercent);
        out.Key("disks");
        if (o.diskCount) {
            // diskSoldTB is read on the strength of diskCount alone, so whoever fills an option
            // must set both together.
            out.StartObject().Key("count").Int(*o.diskCount).Key("soldTB").Int(*o.diskSoldTB);
            // The keys raid, hotSpares and usableTB exist only for an option with storage; readers
            // must allow for their absence.
            if (o.storage) {
                out.Key("raid").String(LevelOf(o.storage->raid).key);
                out.Key("hotSpares").Int(o.storage->hotSpares);
                out.Key("usableTB").Int(o.storage->usableTB());
            }
            out.EndObject();
        } else {
            out.Null();
        }
        out.Key("recorderSettings");
        settings(o.recorderSettingsJson);
        if (full) out.Key("days").Number(o.days);
        out.Key("daysText").String(o.daysText);
        if (full) {
            out.Key("megabytesPerHourSaved").Number(o.megabytesPerHourSaved);
        } else {
            out.Key("megabytesPerHourSavedText").String(o.megabytesPerHourSavedText);
            out.Key("figuresText").String(FitFiguresText(o));
        }
        // The caller's own keys go into the option's object while it is still open, so `more` must
        // write whole key and value pairs and close whatever it opens. An empty function adds
        // nothing.
        if (more) more(out, o);
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}

}  // namespace mevrolt::quote
