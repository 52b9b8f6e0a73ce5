/*
 * Turns argv into a Request with CLI11, or prints the help or version and returns nothing. Options
 * are first bound to local variables together with the rules on which may be combined; one parse
 * then fills them, and the checks after it convert and refuse what the parser cannot judge. List
 * items such as a resolution pass through as text, since they can only be matched once the form
 * exists. Bad input leaves as an InputError, with the parser's own errors converted to it.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <memory>
#include <string_view>

#include "cli/list_choices.h"
#include "cli/request.h"
#include "io/input_error.h"
#include "io/json_text.h"
#include "io/utf8.h"
#include "quote/quote_document.h"
#include "quote/storage.h"
#include "quote/typed_numbers.h"
#include "session/settings_document.h"
#include "command_line_options.h"  // generated from docs/command-line.md
#include "mevrolt_version.h"

namespace mevrolt::cli {
namespace {

using io::InputError;
using io::MessageString;

// The examples in the syntax of the shell they are typed into: cmd.exe (and
// PowerShell where it differs) on Windows, a POSIX shell elsewhere.
#ifdef _WIN32
constexpr const char* kExamples = R"text(
Examples (Command Prompt):
  mevrolt-calc
  mevrolt-calc --model "SD(D1/480)" --channels 8 --resolution "Half D1" --fps 7.5 --audio OFF
  mevrolt-calc --model Travik16 --camera "3:resolution=720P,fps=30" --camera 5:off --disk "2 TB"
  mevrolt-calc --custom-gb 750 --days 30
  mevrolt-calc --list resolutions
  mevrolt-calc --channels 8 --fps 15 --format csv > cameras.csv
  echo {"model": 1, "cameras": [{"resolution": 2}], "customSizeGb": "500", "hddSizeMode": 1} | mevrolt-calc --json
  mevrolt-calc --json settings.json
  mevrolt-calc --quote site.json --format csv > quote.csv
  mevrolt-calc --quote site.json --format csv-cameras > quote-cameras.csv
  mevrolt-calc --fit-days 30
  mevrolt-calc --model Travik16 --fit-days 14 --hours-per-day 12 --bays 2 --format json
  mevrolt-calc --model Travik16 --fit-days 60 --raid 5 --disk-count 4 --sold-tb 4 --bays 8

PowerShell (.\mevrolt-calc in the program's folder) takes the same, except
these (its > would write the CSV in UTF-16; braces need quotes there):
  cmd /c "mevrolt-calc --channels 8 --fps 15 --format csv > cameras.csv"
  '{"model": 2, "channelMode": 0, "days": 30}' | mevrolt-calc --json
)text";
#else
constexpr const char* kExamples = R"text(
Examples:
  mevrolt-calc
  mevrolt-calc --model "SD(D1/480)" --channels 8 --resolution "Half D1" --fps 7.5 --audio OFF
  mevrolt-calc --model Travik16 --camera 3:resolution=720P,fps=30 --camera 5:off --disk "2 TB"
  mevrolt-calc --custom-gb 750 --days 30
  mevrolt-calc --list resolutions
  mevrolt-calc --channels 8 --fps 15 --format csv > cameras.csv
  echo '{"model": 1, "cameras": [{"resolution": 2}], "customSizeGb": "500", "hddSizeMode": 1}' | mevrolt-calc --json
  echo '{"model": 2, "channelMode": 0, "days": 30}' | mevrolt-calc --json
  mevrolt-calc --quote site.json --format csv > quote.csv
  mevrolt-calc --quote site.json --format csv-cameras > quote-cameras.csv
  mevrolt-calc --fit-days 30
  mevrolt-calc --model Travik16 --fit-days 14 --hours-per-day 12 --bays 2 --format json
  mevrolt-calc --model Travik16 --fit-days 60 --raid 5 --disk-count 4 --sold-tb 4 --bays 8
  echo '{"model": 1, "channelMode": 1}' | mevrolt-calc --json --fit-days 60 --event-percent 40 --format csv
)text";
#endif

// Follows kExamples directly in the footer, so the newline that opens it makes the blank line
// between the two. The limits in it, such as 1 to 3650 days, are plain text that no constant
// feeds: a changed limit has to be changed here as well.
constexpr const char* kNotes = R"text(
Lists: the values --resolution, --quality, --motion, --fps, --audio, --disk
and --model take are the items --list prints (case does not matter).
--list channels prints the channel counts each model offers, at the
positions a settings document's channelMode gives; --channels takes 4, 8 or
16.

Together: --json, --quote and --list take none of the options that set the
form (--model to --custom-gb) nor --days, except --model with --list; --quote
takes --format, --json only with --fit-days (alone it writes JSON).
--hours-per-day, --event-percent, --bays, --raid, --hot-spares, --disk-count
and --sold-tb go with --fit-days. --disk and
--custom-gb exclude each other.

CSV (RFC 4180, UTF-8): one header row, then one record per camera shown. After
the camera's own fields every record repeats the model, the totals, the HDD
size and the full-record times (and with --days the disk for those days), so
each record stands alone in a spreadsheet. A figure has two columns: NAME_text
as the window shows it, and NAME as the plain number (empty where the text is
"-").

A settings document (--json) is the user's steps in the window's order (model,
channel count, ALL row, each camera, disk): a key left out keeps what the steps
before it left, as the options do.

A quote (--quote) reads a quote document: {"format": "mevrolt-quote/3",
"targetDays": 30, "prices": {"currency": "EUR", "perSoldTB": {"4": "129.90"},
"vatPercent": "20", "lines": [{"description": "Cabling", "quantity": 2,
"unitPrice": "35.00"}]}, "recorders": [{"name": "Gate", "settings": {...},
"hoursPerDay": 12, "eventPercent": 25, "bays": 8, "storage": {"disks": 4,
"soldTB": 4, "raid": "5", "hotSpares": 1}, "cameraNames": ["Door"],
"cameraHoursPerDay": [24, null]}]} with each recorder's settings as --json
reads them (targets are whole days, 1 to 3650; eventPercent is the share of
the hours that records; bays the disks it takes; storage the disks fitted,
else one disk, the form's; a camera's own hours or share in place of its
recorder's; mevrolt-quote/1 and /2 are read as they were). It writes every recorder's figures, its chosen disk judged as sold at its
recording time, the disks as sold (1 TB = 10^12 bytes), the disks recommended
for its bays, the bandwidth in Mbit/s and the totals with the parts list (and
its price: net, VAT and gross). --format csv-cameras writes one record per camera. It exits 0
once the quote is made, also where the form refuses a recorder (the quote
says so).

Fit the target (--fit-days N): what to change so that the recorder set by
the options or by --json keeps N days on its disk as sold (a preset as the
disk sold at that size), at --hours-per-day and --event-percent, within
--bays disks: the disk, the recording time, then each setting people lower
(resolution, quality, FPS, audio) on every camera or only the costliest, by
the MB/hour it saves; two changes together only where no one change does.
Each option is the settings document (JSON) that --json reads to its days.

Exit status: 0 done, 1 internal error (one line on standard error), 2 bad
input (one line on standard error; values from the input quoted as JSON
strings), 3 the request exceeds the model's recording performance (its
message on standard error).
)text";

// The help in plain columns: each option with the value it takes, and its
// description wrapped beside it within 80 columns. Which options go together
// is said once, in the notes, rather than after every option.
class PlainHelp : public CLI::Formatter {
public:
    PlainHelp() { column_width(kColumn); }

    std::string make_description(const CLI::App* app) const override {
        return Wrapped(app->get_description(), 0, kWidth) + "\n";
    }
    // The option text stands in for the type and the excludes and needs remarks CLI11 would print
    // by default. An option without one, such as a plain flag, shows its name only.
    std::string make_option_opts(const CLI::Option* option) const override {
        return option->get_option_text().empty() ? "" : " " + option->get_option_text();
    }
    std::string make_option(const CLI::Option* option, bool positional) const override {
        std::string name = "  " + make_option_name(option, positional) + make_option_opts(option);
        const std::string description = Wrapped(make_option_desc(option), kColumn, kWidth - kColumn);
        // At least one space must part the name from its description. A name of 23 characters
        // still fits in the column of 24; one of 24 goes on a line of its own, with the
        // description indented below it.
        if (name.size() + 1 > kColumn) return name + "\n" + std::string(kColumn, ' ') + description + "\n";
        name.resize(kColumn, ' ');
        return name + description + "\n";
    }

private:
    static constexpr std::size_t kColumn = 24;
    static constexpr std::size_t kWidth = 80;

    // Words in lines of at most `width` characters (a longer word on a line
    // of its own), each line after the first indented by `indent`.
    static std::string Wrapped(const std::string& text, std::size_t indent, std::size_t width) {
        std::string out;
        std::size_t line = 0;
        std::size_t start = 0;
        while (start < text.size()) {
            // After the last word find gives npos, which is cut back to the text's length; start
            // then steps past the end and the loop stops.
            const std::size_t end = std::min(text.find(' ', start), text.size());
            const std::size_t word = end - start;
            // Two spaces in a row give an empty word, which is skipped, so runs of spaces shrink
            // to one.
            if (word > 0) {
                // The 1 is the space before the word. With a width of 56 and 50 characters on the
                // line, a word of 5 fits exactly and a word of 6 starts a new line. The indent is
                // not counted, because the caller has already taken it off the width.
                if (line > 0 && line + 1 + word > width) {
                    out += "\n" + std::string(indent, ' ');
                    line = 0;
                } else if (line > 0) {
                    out += ' ';
                    ++line;
                }
                out.append(text, start, word);
                line += word;
            }
            start = end + 1;
        }
        return out;
    }
};

// An option's description as docs/command-line.md gives it. An option the
// reference does not describe stops the build here.
consteval DocumentedOption Documented(std::string_view name) {
    for (const DocumentedOption& option : kDocumentedOptions) {
        if (option.name == name) return option;
    }
    // A throw cannot be part of a constant evaluation, so reaching it makes the call itself a
    // compile error.
    throw "docs/command-line.md describes no such option";
}

// Adds a documented option with its help line and value text.
template <typename T>
CLI::Option* AddOption(CLI::App& app, const DocumentedOption& doc, T& target) {
    // CLI11 keeps a reference to the target and writes to it during parse, so the target must
    // outlive that call. An optional target stays empty when its flag is absent, which is how the
    // Request tells "not given" from a value.
    return app.add_option(std::string(doc.flags), target, std::string(doc.help))
        ->option_text(std::string(doc.value));
}

// The ALL row's options, one for each of kColumnNames, in its order.
constexpr std::array<DocumentedOption, kColumnNames.size()> kAllRow = {
    Documented("--resolution"), Documented("--quality"), Documented("--motion"), Documented("--fps"),
    Documented("--audio")};
// ParseCommandLine binds kAllRow[c] to r.all[c], so a different order would file one column's text
// under another. The first two characters are the dashes: "--fps" is compared as "fps".
static_assert(
    [] {
        for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
            if (kAllRow[c].name.substr(2) != std::string_view(kColumnNames[c])) return false;
        }
        return true;
    }(),
    "the ALL row's options follow kColumnNames");

// Splits one camera argument: "3:resolution=720P,fps=30" gives camera 3 with "720P" in column 0
// and "30" in column 3. Values are not checked here, nor whether the camera is shown, as both
// depend on the form.
CameraRequest ParseCamera(const std::string& argument) {
    const auto colon = argument.find(':');
    // Without a colon this takes the whole argument, so "5" passes the number check and is then
    // refused for lacking settings.
    const std::string number = argument.substr(0, colon);
    int camera = 0;
    try {
        std::size_t used = 0;
        camera = std::stoi(number, &used);
        // stoi stops at the first character that is no digit, so "3x" would pass as 3 without this
        // test. Failures of every kind become 0, which the range check below refuses with one
        // message.
        if (used != number.size()) camera = 0;
    } catch (const std::exception&) {
        camera = 0;
    }
    if (camera < 1 || camera > 16) {
        throw InputError("--camera " + MessageString(argument) + ": the camera number must be 1 to 16");
    }
    // "5:" is refused here too, so the loop below starts with some text to read.
    if (colon == std::string::npos || colon + 1 == argument.size()) {
        throw InputError("--camera " + MessageString(argument) + ": expected N:off, N:on or N:key=value[,key=value...]");
    }
    CameraRequest request;
    request.camera = camera;
    std::string rest = argument.substr(colon + 1);
    std::size_t start = 0;
    // With <= a trailing comma still yields one last, empty part: "8:off," is refused instead of
    // the comma being ignored. Without such a comma start ends one past the length and the loop
    // stops.
    while (start <= rest.size()) {
        const std::size_t end = std::min(rest.find(',', start), rest.size());
        const std::string part = rest.substr(start, end - start);
        const auto eq = part.find('=');
        if (part == "on" || part == "off") {
            // A later part overrides an earlier one, so "on,off" leaves the camera off; a repeated
            // key works the same way.
            request.records = part == "on";
        } else if (eq != std::string::npos) {
            const std::string key = part.substr(0, eq);
            bool known = false;
            for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
                if (key == kColumnNames[c]) {
                    // Only the first equals sign splits, so a value may contain another, but never
                    // a comma. An empty value, as in "fps=", still counts as given and is looked
                    // up as an empty item text.
                    request.columns[c] = part.substr(eq + 1);
                    known = true;
                }
            }
            if (!known) {
                throw InputError("--camera " + MessageString(argument) + ": unknown key " + MessageString(key) +
                                 "; allowed: resolution, quality, motion, fps, audio, on, off");
            }
        } else {
            throw InputError("--camera " + MessageString(argument) + ": " + MessageString(part) + " is not on, off or key=value");
        }
        start = end + 1;
    }
    return request;
}

std::string SoldSizes() {
    std::string sizes;
    for (const int size : quote::kSoldSizesTB) sizes += (sizes.empty() ? "" : ", ") + std::to_string(size);
    return sizes;
}

// A whole number from `low` to `high` given to `flag`, refused as the other
// flags' numbers are.
int WholeFlag(std::string_view flag, const std::string& given, int low, int high, const char* what) {
    int value = 0;
    const char* end = given.data() + given.size();
    // from_chars takes no leading spaces and no plus sign. Text left over ("4.5"), an empty text
    // and a number too large for int all get the first message; "-1" is read and then fails the
    // range.
    const auto [at, error] = std::from_chars(given.data(), end, value);
    const std::string allowed = std::string("; allowed: a whole number of ") + what + " from " + std::to_string(low) +
                                " to " + std::to_string(high);
    if (error != std::errc{} || at != end) {
        throw InputError(std::string(flag) + " " + MessageString(given) + " is not a whole number" + allowed);
    }
    if (value < low || value > high) throw InputError(std::string(flag) + " " + MessageString(given) + " is out of range" + allowed);
    return value;
}

OutputFormat ParseFormat(const std::string& name) {
    std::string allowed;
    // Names match exactly, case included. The allowed list grows along the way and is complete
    // only when nothing matched, which is the one case that uses it.
    for (const auto& [known, format] : kFormatNames) {
        if (name == known) return format;
        allowed += (allowed.empty() ? "" : ", ") + std::string(known);
    }
    throw InputError("--format " + MessageString(name) + ": allowed: " + allowed);
}

}  // namespace

// An empty result means the help or version has been printed and nothing is left to compute. When
// several things are wrong, the first check to fail decides the message.
std::optional<Request> ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Mevrolt: DVR recording storage calculator. Prints the same figures and texts as the "
                 "window, for the given recorder model, cameras and disk.",
                 "mevrolt-calc"};
    app.formatter(std::make_shared<PlainHelp>());
    app.footer(std::string(kExamples) + kNotes);
    app.allow_extras(false);
    constexpr DocumentedOption kHelp = Documented("--help");
    constexpr DocumentedOption kVersion = Documented("--version");
    app.set_help_flag(std::string(kHelp.flags), std::string(kHelp.help));
    app.set_version_flag(std::string(kVersion.flags), "mevrolt-calc " MEVROLT_VERSION, std::string(kVersion.help));

    Request r;
    // Repeated --camera flags collect here in the order given and are split only after the parse,
    // once CLI11 has accepted the line as a whole.
    std::vector<std::string> cameraArguments;
    std::string jsonSource;
    std::vector<CLI::Option*> formOptions;  // the window's choices; --json replaces them all
    formOptions.push_back(AddOption(app, Documented("--model"), r.model));
    // This admits the three counts in general; whether the chosen model offers one is settled when
    // the request is applied.
    formOptions.push_back(AddOption(app, Documented("--channels"), r.channels)->check(CLI::IsMember({4, 8, 16})));
    for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
        formOptions.push_back(AddOption(app, kAllRow[c], r.all[c]));
    }
    formOptions.push_back(AddOption(app, Documented("--camera"), cameraArguments));
    auto* disk = AddOption(app, Documented("--disk"), r.disk);
    auto* custom = AddOption(app, Documented("--custom-gb"), r.customGb);
    // CLI11 records an exclusion on both options, so declaring it from one side is enough, here
    // and below.
    disk->excludes(custom);
    formOptions.push_back(disk);
    formOptions.push_back(custom);
    auto* days = AddOption(app, Documented("--days"), r.days);
    // The value may be left out: a bare --json is valid and leaves jsonSource empty.
    auto* json = AddOption(app, Documented("--json"), jsonSource)->expected(0, 1);
    for (CLI::Option* option : formOptions) json->excludes(option);
    json->excludes(days);
    std::string quoteSource;
    auto* quote = AddOption(app, Documented("--quote"), quoteSource)->expected(1);
    for (CLI::Option* option : formOptions) quote->excludes(option);
    quote->excludes(days);
    quote->excludes(json);
    // The fit numbers are bound as text, so that they are read after the parse by ReadFlagNumber
    // or WholeFlag with their own limits and messages, not by CLI11's conversion.
    std::string fitDays;
    auto* fit = AddOption(app, Documented("--fit-days"), fitDays);
    fit->excludes(quote)->excludes(days);
    std::string hoursPerDay;
    std::string eventPercent;
    std::string bays;
    auto* hours = AddOption(app, Documented("--hours-per-day"), hoursPerDay);
    auto* percent = AddOption(app, Documented("--event-percent"), eventPercent);
    auto* bayOption = AddOption(app, Documented("--bays"), bays);
    std::string raid;
    std::string hotSpares;
    std::string diskCount;
    std::string soldTB;
    auto* raidOption = AddOption(app, Documented("--raid"), raid);
    auto* sparesOption = AddOption(app, Documented("--hot-spares"), hotSpares);
    auto* countOption = AddOption(app, Documented("--disk-count"), diskCount);
    auto* soldOption = AddOption(app, Documented("--sold-tb"), soldTB);
    // Given without --fit-days, each of these is a parse error, so skipping the fit block below
    // cannot silently drop one.
    for (CLI::Option* option : {hours, percent, bayOption, raidOption, sparesOption, countOption, soldOption}) {
        option->needs(fit);
    }
    // The default goes through ParseFormat like a typed name, so kFormatNames has to keep "text".
    // Whether the flag was typed is told by its count, not by this value.
    std::string format = "text";
    auto* formatOption = AddOption(app, Documented("--format"), format);
    std::vector<std::string> listNames(kListNames.begin(), kListNames.end());
    auto* list = AddOption(app, Documented("--list"), r.list)->check(CLI::IsMember(listNames));
    // --model stays allowed beside --list, because the channel counts listed belong to a model.
    for (CLI::Option* option : formOptions) {
        if (option->get_name() != "--model") list->excludes(option);
    }
    for (CLI::Option* option : {json, days, formatOption, fit}) list->excludes(option);

    try {
        // Help and version requests arrive as exceptions derived from ParseError, so their
        // handlers must come before the general one, or asking for help would be reported as bad
        // input.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << '\n';
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        // The parser's words hold the arguments as given.
        throw InputError(io::EscapeControls(e.what()) + " (see --help)");
    }

    // --json writes its own result document; with --fit-days it is only the recorder's settings.
    if (json->count() > 0 && formatOption->count() > 0 && fit->count() == 0) {
        // An excludes() rule holds unconditionally, while this one depends on --fit-days, so it is
        // tested by hand after the parse.
        throw InputError("--json excludes --format (see --help)");
    }
    // A bare --json is stored as "-", which keeps it apart from a request without --json, where
    // the field is left unset.
    if (json->count() > 0) r.jsonSource = jsonSource.empty() ? "-" : jsonSource;
    if (fit->count() > 0) {
        using quote::ReadFlagNumber;
        using quote::TypedField;
        r.fitDays = ReadFlagNumber(TypedField::RecorderTarget, "--fit-days", fitDays);
        // Options that were not typed are left alone here, so the Request keeps its own defaults
        // for them.
        if (hours->count() > 0) r.hoursPerDay = ReadFlagNumber(TypedField::HoursPerDay, "--hours-per-day", hoursPerDay);
        if (percent->count() > 0) {
            r.eventPercent =
                static_cast<int>(ReadFlagNumber(TypedField::EventPercent, "--event-percent", eventPercent));
        }
        if (bayOption->count() > 0) r.bays = static_cast<int>(ReadFlagNumber(TypedField::Bays, "--bays", bays));
        // Kept beside the number, so that a typed value can be told from a default that happens to
        // be equal.
        r.baysGiven = bayOption->count() > 0;
        if (raidOption->count() > 0) {
            // The lookup only validates; the Request keeps the key as text.
            if (!quote::RaidOfKey(raid)) {
                throw InputError("--raid " + MessageString(raid) + ": allowed: " + quote::RaidKeys());
            }
            r.raid = raid;
        }
        // The upper limit is one less than the most bays, which leaves room for at least one disk
        // that is not a spare. Spares and disks are each checked alone; their sum is not compared
        // with the bays here.
        if (sparesOption->count() > 0) r.hotSpares = WholeFlag("--hot-spares", hotSpares, 0, quote::kMaxBays - 1, "spares");
        if (countOption->count() > 0) r.diskCount = WholeFlag("--disk-count", diskCount, 1, quote::kMaxBays, "disks");
        if (soldOption->count() > 0) {
            // Taking the last size as the upper limit relies on kSoldSizesTB being in ascending
            // order. A number between two sizes passes this range and is caught by the search that
            // follows.
            r.soldTB = WholeFlag("--sold-tb", soldTB, 1, quote::kSoldSizesTB.back(), "TB");
            if (std::find(quote::kSoldSizesTB.begin(), quote::kSoldSizesTB.end(), *r.soldTB) == quote::kSoldSizesTB.end()) {
                throw InputError("--sold-tb " + MessageString(soldTB) + ": no disk is sold as that size; allowed: " +
                                 SoldSizes());
            }
        }
    }
    if (quote->count() > 0) r.quoteSource = quoteSource;
    if (r.days && !session::IsDayCount(*r.days)) throw InputError(std::string("--days must be ") + session::kDayCountAllowed);
    // The wide copy serves this check only; the Request keeps the size as typed, and the form
    // receives that text later.
    if (r.customGb) session::RefuseHugeCustomSize(io::FromUtf8(*r.customGb), "--custom-gb " + MessageString(*r.customGb));
    r.format = ParseFormat(format);
    // The order is kept and a camera may appear twice: "3:fps=30" followed by "3:off" gives two
    // entries, applied one after the other.
    for (const std::string& argument : cameraArguments) r.cameras.push_back(ParseCamera(argument));
    return r;
}

}  // namespace mevrolt::cli
