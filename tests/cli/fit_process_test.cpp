// mevrolt-calc --fit-days as a script sees it. Each option is checked with
// mevrolt-calc --json alone: its settings document gives the days it states
// at its recording time, meets the target within the recorder's limit, and
// one step less of each thing it changes (a smaller disk, one more hour or
// per cent, the cap one choice costlier, one camera fewer) does not.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/cli/calc_json.h"

namespace {

using Json = nlohmann::json;

// The camera columns an option may lower, by their keys.
const std::vector<std::string> kLowered = {"resolution", "quality", "frameRate", "audio"};

// Compares the bytes of the two doubles, with no tolerance: 0.0 and -0.0 differ, and one last bit
// lost to another order of operations fails. The arithmetic in CheckOption must keep its order for
// that reason.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whether choice `a` of a column costs more than `b`: resolutions cost more
// further down their list (1080I most of the HD ones), qualities, frame
// rates and audio ON further up.
bool Costlier(const std::string& column, int a, int b) { return column == "resolution" ? a > b : a < b; }

// With a document, `args` holds only the fitting flags and the recorder is the input of the run.
// `answer` decides what the test expects of `met` and `options`.
struct FitCase {
    const char* what;
    std::vector<std::string> args;  // the recorder and the target, as flags
    std::optional<Json> document;   // the recorder as --json reads it instead of flags
    const char* answer;             // "options", "pair", "met", "nothing records" or "nothing meets"
};

// The recorder before any change, against which CheckOption measures each option. The defaults are
// the same as those the test reads for a flag that a case leaves out.
struct Recorder {
    Json result;  // --json's for the recorder alone
    double hoursPerDay = 24;
    int eventPercent = 100;
    int bays = 1;
    double target = 0;
};

// Gives the word after the first `name`. The name must have a value after it: as the last word it
// would make `at + 1` the end of the list, which can't be read.
std::string Flag(const std::vector<std::string>& args, const std::string& name, const std::string& absent) {
    const auto at = std::find(args.begin(), args.end(), name);
    return at == args.end() ? absent : *(at + 1);
}

// The recording cameras of a settings document's result, by index.
std::vector<int> Recording(const Json& result) {
    // channelMode is an index, so mode 1 shows 8 cameras. It must be 0, 1 or 2, as `[]` checks
    // nothing. Cameras past the shown count stay out even when they are enabled.
    const int shown = std::vector<int>{4, 8, 16}[result["settings"]["channelMode"].get<std::size_t>()];
    std::vector<int> cameras;
    for (int i = 0; i < shown; ++i) {
        if (result["settings"]["cameras"][i]["enabled"] == 1) cameras.push_back(i);
    }
    return cameras;
}

// The option's settings with one of its changes taken one step back; the
// option meets the target and this must not.
void ExpectStepBackMisses(const Recorder& r, const Json& settings, double recordingHours, const std::string& step) {
    // Only the settings go back a step; the recording time stays the option's. The test is strict:
    // if the weaker settings gave exactly the target, the option would have changed more than it
    // needs.
    SCOPED_TRACE(step);
    const Json result = CalcJson(settings);
    EXPECT_LT(DaysAt(result, recordingHours), r.target) << settings.dump();
}

void CheckOption(const Recorder& r, const Json& option) {
    SCOPED_TRACE(option.dump());
    // The settings are calculated afresh without the fitting flags, so the days come from the
    // plain calculation and not from what the advice says of itself.
    const Json result = CalcJson(option["settings"]);
    EXPECT_EQ(result["limitResult"], -1);
    const double hours = option["hoursPerDay"].get<double>();
    const int percent = option["eventPercent"].get<int>();
    // The hours really recorded in a day: 12 hours at 50 per cent give 6.
    const double recordingHours = hours * percent / 100.0;
    const double days = DaysAt(result, recordingHours);
    EXPECT_TRUE(SameBits(days, option["days"].get<double>())) << days;
    EXPECT_GE(days, r.target);
    // Its text rounded down to the hundredth.
    std::string text = option["daysText"];
    ASSERT_TRUE(text.ends_with(" Day"));
    // std::stod stops at a comma, so "1,234.56 Day" would read as 1. With the commas out it reads
    // 1234.56 and stops at the space.
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    const double shown = std::stod(text);
    // 30.129 days must show as 30.12: 30.13 would promise more than there is, and 30.11 is more
    // than a hundredth short.
    EXPECT_TRUE(shown <= days && days - shown < 0.01) << option["daysText"];
    const double bytesBefore = r.result["estimate"]["totalBytesPerHour"];
    const double bytesAfter = result["estimate"]["totalBytesPerHour"];
    EXPECT_TRUE(SameBits(option["megabytesPerHourSaved"].get<double>(), (bytesBefore - bytesAfter) / (1024.0 * 1024.0)));

    const Json& full = result["settings"];
    // The disk: the next smaller capacity the bays take.
    if (!option["disks"].is_null()) {
        // Capacity is what is compared, not the number of disks: 2 disks of 4 TB and 1 of 8 TB are
        // the same 8 TB.
        const int capacity = option["disks"]["count"].get<int>() * option["disks"]["soldTB"].get<int>();
        EXPECT_LE(option["disks"]["count"].get<int>(), r.bays);
        EXPECT_EQ(full["hddSizeMode"], 1);
        int smaller = 0;
        // Tries one disk up to a full set of bays in each sold size and keeps the largest total
        // below the option's. `smaller` stays 0 when the option already has the least capacity
        // there is, and then there is no step back to check.
        for (int k = 1; k <= r.bays; ++k) {
            for (const int tb : kSold) {
                if (k * tb < capacity) smaller = std::max(smaller, k * tb);
            }
        }
        if (smaller > 0) {
            Json less = full;
            // A sold TB is 10^12 bytes while this field counts GB of 1024^3 bytes, so 3 TB goes in
            // as about 2793.97.
            less["customSizeGb"] = smaller * 1e12 / (1024.0 * 1024.0 * 1024.0);
            ExpectStepBackMisses(r, less, recordingHours, "a smaller disk");
        }
    }
    // The recording time: one more per cent, or one more hour.
    if (percent < r.eventPercent) {
        // An option cuts the percentage or the hours, not both, so here the hours must still be
        // the recorder's own. One step back from 12 hours at 40 per cent is 12 * 41 / 100 = 4.92
        // hours.
        EXPECT_EQ(hours, r.hoursPerDay);
        EXPECT_LT(DaysAt(result, hours * (percent + 1) / 100.0), r.target) << "one more per cent";
    } else if (hours < r.hoursPerDay) {
        EXPECT_EQ(percent, r.eventPercent);
        EXPECT_EQ(hours, std::floor(hours));
        // The minimum matters when the recorder's hours are not whole: with 12.5 hours before and
        // 12 now, the step back is 12.5, since 13 would be more than the recorder had.
        EXPECT_LT(DaysAt(result, std::min(hours + 1, r.hoursPerDay) * percent / 100.0), r.target) << "one more hour";
    }
    // The picture, column by column: every recording camera changed to one
    // choice, cheaper than it had.
    const Json& was = r.result["settings"]["cameras"];
    const std::vector<int> recording = Recording(r.result);
    // A saving must not come from a camera switched off. The loops below also use this one index
    // list for the settings before and after.
    EXPECT_EQ(Recording(result), recording);
    const std::string change = option["change"];
    for (const std::string& column : kLowered) {
        std::vector<int> changed;
        std::set<int> to;
        for (const int i : recording) {
            const int before = was[i][column].get<int>();
            const int after = full["cameras"][i][column].get<int>();
            if (before == after) continue;
            EXPECT_TRUE(Costlier(column, before, after)) << column << " of camera " << i + 1;
            changed.push_back(i);
            to.insert(after);
        }
        // Must come before `*to.begin()`, which needs a changed camera. Where an option changes
        // two columns, each is judged by itself with the other left as the option has it.
        if (changed.empty()) continue;
        SCOPED_TRACE(column);
        ASSERT_EQ(to.size(), 1u);
        const int choice = *to.begin();
        // The cameras that cost more than the choice, costliest first.
        std::vector<int> above;
        // Cameras get in by what they had, changed or not, so the size of `above` against that of
        // `changed` tells whether the option reached all of them.
        for (const int i : recording) {
            if (Costlier(column, was[i][column].get<int>(), choice)) above.push_back(i);
        }
        // The order goes by bytes an hour before the change. Equal cameras keep their index order:
        // with 0, 1 and 2 alike and two changed, those two must be 0 and 1.
        std::stable_sort(above.begin(), above.end(), [&](int a, int b) {
            return r.result["estimate"]["bytesPerHour"][a].get<double>() > r.result["estimate"]["bytesPerHour"][b].get<double>();
        });
        Json less = full;
        if (change.find(" on every camera") != std::string::npos) {
            // A cap: all of them; one step back is the next costlier choice as the cap.
            EXPECT_EQ(changed.size(), above.size());
            int next = -1;
            // Finds the cheapest choice that still costs more than the cap. For a quality capped
            // at 2, 0 is taken first, then 1 replaces it as the cheaper of the two, and from 2 on
            // nothing is costlier, so `next` is 1.
            for (int v = 0; v < 10; ++v) {
                if (Costlier(column, v, choice) && (next < 0 || Costlier(column, next, v))) next = v;
            }
            // Each camera is set from what it had before, not from the option. Resolutions 0, 1
            // and 3 capped at 0 have 1 as the next choice, and the step back gives 0, 1 and 1.
            for (const int i : recording) {
                const int old = was[i][column].get<int>();
                less["cameras"][i][column] = Costlier(column, old, next) ? next : old;
            }
            ExpectStepBackMisses(r, less, recordingHours, "the cap one choice costlier");
        } else {
            // The first k of them; one step back is one camera fewer.
            ASSERT_LT(changed.size(), above.size());
            // `above` runs by cost and `changed` by index, so the first k are put in index order
            // before the two are compared.
            std::vector<int> first(above.begin(), above.begin() + static_cast<std::ptrdiff_t>(changed.size()));
            std::sort(first.begin(), first.end());
            EXPECT_EQ(changed, first);
            // The cheapest of the changed cameras is the one the option should need last, so it
            // alone gets its old choice back. `changed` is not empty here, which keeps the index
            // valid.
            const int last = above[changed.size() - 1];
            less["cameras"][last][column] = was[last][column];
            ExpectStepBackMisses(r, less, recordingHours, "one camera fewer");
        }
    }
}

TEST(MevroltCalcFit, EveryOptionMeetsTheTargetAndOneStepLessDoesNot) {
    const Json d1 = {{"model", 1}, {"allResolution", 2}};
    // Each `args` is made of flag and value pairs only, since the loop below steps through it two
    // words at a time. A flag without a value, such as --json, would shift the pairs and is added
    // apart.
    const std::vector<FitCase> cases = {
        {"the fresh form", {"--fit-days", "30"}, std::nullopt, "options"},
        {"HD, 16 cameras on the preset 3 TB (judged as the 3 TB sold)",
         {"--model", "Travik16", "--disk", "3 TB", "--fit-days", "20"}, std::nullopt, "options"},
        {"HD, 4CH, a custom size", {"--model", "Travik4", "--custom-gb", "500", "--fit-days", "10"}, std::nullopt,
         "options"},
        {"cameras set apart: the costliest are changed first",
         {"--channels", "8", "--camera", "1:resolution=D1", "--camera", "3:resolution=Half D1,quality=Low",
          "--camera", "5:off", "--camera", "6:fps=7.5", "--disk", "2 TB", "--fit-days", "21"},
         std::nullopt, "options"},
        {"a schedule with events and two bays",
         {"--fit-days", "60", "--hours-per-day", "12", "--event-percent", "50", "--bays", "2"},
         Json{{"model", 1}, {"channelMode", 1}}, "options"},
        {"a schedule of hours", {"--channels", "8", "--quality", "Normal", "--fit-days", "40", "--hours-per-day", "18"},
         std::nullopt, "options"},
        {"every camera off",
         {"--channels", "4", "--camera", "1:off", "--camera", "2:off", "--camera", "3:off", "--camera", "4:off",
          "--fit-days", "30"},
         std::nullopt, "nothing records"},
        {"a target met already", {"--channels", "4", "--fit-days", "5"}, std::nullopt, "met"},
        {"only two changes together meet it", {"--fit-days", "400"}, d1, "pair"},
        {"two picture changes together: no time to take, a disk beyond those sold",
         {"--model", "Travik16", "--resolution", "1080I", "--custom-gb", "22400", "--hours-per-day", "1",
          "--fit-days", "3650"},
         std::nullopt, "pair"},
        {"nothing meets it", {"--fit-days", "3650"}, d1, "nothing meets"},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--format", "json"});
        // --json goes together with --format here only because --fit-days is given too;
        // BadValuesAreRefusedWithOneLine expects the two to be refused without it.
        if (c.document) args.push_back("--json");
        const Outcome o = RunCalc(args, c.document ? c.document->dump() : "");
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.err, "");
        const Json fit = Json::parse(o.out);

        // The recorder alone, as the report's JSON gives it.
        std::vector<std::string> alone;
        // These flags are dropped for the plain report: --bays, for one, is refused when
        // --fit-days is not there.
        const std::set<std::string> fitFlags = {"--fit-days", "--hours-per-day", "--event-percent", "--bays"};
        for (std::size_t k = 0; k + 1 < c.args.size(); k += 2) {
            if (!fitFlags.contains(c.args[k])) alone.insert(alone.end(), {c.args[k], c.args[k + 1]});
        }
        Recorder r;
        if (c.document) {
            r.result = CalcJson(*c.document);
        } else {
            alone.insert(alone.end(), {"--format", "json"});
            const Outcome report = RunCalc(alone);
            ASSERT_EQ(report.status, 0) << report.err;
            r.result = Json::parse(report.out);
        }
        // Every case must name --fit-days, because std::stod throws on the empty string that
        // stands for a missing one.
        r.target = std::stod(Flag(c.args, "--fit-days", ""));
        r.hoursPerDay = std::stod(Flag(c.args, "--hours-per-day", "24"));
        r.eventPercent = std::stoi(Flag(c.args, "--event-percent", "100"));
        r.bays = std::stoi(Flag(c.args, "--bays", "1"));
        EXPECT_EQ(fit["targetDays"], r.target);

        const std::string answer = c.answer;
        const Json& options = fit["options"];
        // `met` has three values: null when no camera records, true when the target is already
        // kept, and false in the other cases, with or without options to offer.
        EXPECT_EQ(fit["met"], answer == "nothing records" ? Json() : Json(answer == "met"));
        EXPECT_EQ(options.empty(), answer != "options" && answer != "pair");
        if (answer == "pair") {
            ASSERT_EQ(options.size(), 1u);
            EXPECT_EQ(options[0]["kind"], "pair");
        }
        // The disk, the time, then the picture by the MB/hour saved.
        std::vector<std::string> kinds;
        // Only picture options move this mark, so the disk and time options before them don't
        // disturb the order. Equal savings may follow each other.
        double saved = 0;
        for (const Json& option : options) {
            kinds.push_back(option["kind"]);
            if (option["kind"] == "picture") {
                EXPECT_GE(option["megabytesPerHourSaved"].get<double>(), saved);
                saved = option["megabytesPerHourSaved"].get<double>();
            }
            CheckOption(r, option);
        }
        // Ranks a kind by its place in `order`. A kind not listed there ranks after "pair", so it
        // passes only at the end.
        EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end(), [](const std::string& a, const std::string& b) {
            const std::vector<std::string> order = {"disk", "time", "picture", "pair"};
            return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
        }));
    }
}

TEST(MevroltCalcFit, TheSameAnswerInTextCsvAndTheQuote) {
    const Json settings = {{"channelMode", 1},
                           {"cameras", {{{"resolution", 2}}, Json::object(), {{"resolution", 1}, {"quality", 3}},
                                        Json::object(), {{"enabled", 0}}, {{"frameRate", 3}}}},
                           {"hddPreset", 1}};
    // One recorder and one set of flags for the three formats, so that a difference can come only
    // from the format.
    const auto run = [&](const std::string& format) {
        const Outcome o = RunCalc({"--json", "--fit-days", "21", "--hours-per-day", "20", "--bays", "2", "--format",
                                   format},
                                  settings.dump());
        EXPECT_EQ(o.status, 0) << o.err;
        return o.out;
    };
    const Json fit = Json::parse(run("json"));
    // Four options are needed to see the quote's text stop after three. This also keeps the
    // unsigned `size() - 3` at the end from wrapping round.
    ASSERT_GE(fit["options"].size(), 4u);
    const std::string text = run("text");
    const std::string csv = run("csv");
    for (std::size_t i = 0; i < fit["options"].size(); ++i) {
        const Json& option = fit["options"][i];
        EXPECT_NE(text.find(option["change"].get<std::string>()), std::string::npos) << option["change"];
        // The line break in front ties the match to the start of a row, and options are numbered
        // from 1: a first option of kind disk gives "21,not met,1,disk,".
        EXPECT_NE(csv.find("\r\n21,not met," + std::to_string(i + 1) + "," + option["kind"].get<std::string>() + ","),
                  std::string::npos);
    }
    // The quote of the same recorder holds the same advice, and its text the first three options.
    const Json document = {{"format", "mevrolt-quote/2"},
                           {"targetDays", 21},
                           {"recorders", {{{"name", "Yard"}, {"settings", settings}, {"hoursPerDay", 20}, {"bays", 2}}}}};
    const Outcome quote = RunCalc({"--quote", "-", "--format", "json"}, document.dump());
    ASSERT_EQ(quote.status, 0) << quote.err;
    EXPECT_EQ(Json::parse(quote.out)["recorders"][0]["fit"], fit);
    const Outcome quoteText = RunCalc({"--quote", "-"}, document.dump());
    for (std::size_t i = 0; i < fit["options"].size(); ++i) {
        const bool shown = quoteText.out.find(fit["options"][i]["change"].get<std::string>()) != std::string::npos;
        // Checked both ways: the first three changes must be in the text and the later ones must
        // not. With five options the line after them says "... and 2 more".
        EXPECT_EQ(shown, i < 3) << fit["options"][i]["change"];
    }
    EXPECT_NE(quoteText.out.find("... and " + std::to_string(fit["options"].size() - 3) + " more"), std::string::npos);
}

TEST(MevroltCalcFit, BadValuesAreRefusedWithOneLine) {
    // `err` is the start of the message. An entry that ends in a line break fixes the whole
    // message, as the loop below allows exactly one line break.
    const struct {
        std::vector<std::string> args;
        // Status 2 is for options and values that are refused; the last case, whose values are
        // well formed but exceed the recording performance, ends with 3.
        int status;
        const char* err;
        const char* input = "";
    } cases[] = {
        {{"--fit-days", "0"}, 2,
         "mevrolt-calc: --fit-days \"0\" is out of range; allowed: a whole number of days from 1 to 3650, such as 30\n"},
        {{"--fit-days", "30.5"}, 2, "mevrolt-calc: --fit-days \"30.5\" is not a whole number; allowed: a whole number"},
        {{"--fit-days", "thirty"}, 2, "mevrolt-calc: --fit-days \"thirty\" is not a number; allowed:"},
        {{"--fit-days", ""}, 2, "mevrolt-calc: --fit-days \"\" is not a number;"},
        {{"--fit-days", "30", "--hours-per-day", "25"}, 2,
         "mevrolt-calc: --hours-per-day \"25\" is out of range; allowed: a number of hours from 1 to 24\n"},
        {{"--fit-days", "30", "--event-percent", "0"}, 2,
         "mevrolt-calc: --event-percent \"0\" is out of range; allowed: a whole percentage from 1 to 100\n"},
        {{"--fit-days", "30", "--event-percent", "33.3"}, 2,
         "mevrolt-calc: --event-percent \"33.3\" is not a whole number; allowed: a whole percentage from 1 to 100\n"},
        {{"--fit-days", "30", "--bays", "25"}, 2,
         "mevrolt-calc: --bays \"25\" is out of range; allowed: a whole number of disks from 1 to 24\n"},
        {{"--fit-days", "30", "--raid", "4"}, 2, "mevrolt-calc: --raid \"4\": allowed: none, 1, 5, 6, 10\n"},
        {{"--fit-days", "30", "--raid", "5", "--disk-count", "2"}, 2,
         "mevrolt-calc: --disk-count 2: must be 3 disks or more for RAID 5, not 2\n"},
        {{"--fit-days", "30", "--raid", "10", "--disk-count", "5", "--bays", "8"}, 2,
         "mevrolt-calc: --disk-count 5: must be an even number of disks, 4 or more for RAID 10, not 5\n"},
        {{"--fit-days", "30", "--raid", "6", "--disk-count", "4", "--hot-spares", "1", "--bays", "4"}, 2,
         "mevrolt-calc: --disk-count 4: 4 disks and 1 hot spare take 5 bays; the recorder has 4\n"},
        {{"--fit-days", "30", "--sold-tb", "5"}, 2, "mevrolt-calc: --sold-tb \"5\": no disk is sold as that size"},
        {{"--fit-days", "30", "--hot-spares", "-1"}, 2, "mevrolt-calc: --hot-spares \"-1\" is out of range"},
        {{"--fit-days", "30", "--custom-gb", "750", "--raid", "1"}, 2, "mevrolt-calc: --sold-tb: missing"},
        {{"--raid", "5"}, 2, "mevrolt-calc: --raid requires --fit-days (see --help)\n"},
        {{"--bays", "2"}, 2, "mevrolt-calc: --bays requires --fit-days (see --help)\n"},
        {{"--fit-days", "30", "--days", "30"}, 2, "mevrolt-calc: --days excludes --fit-days (see --help)\n"},
        {{"--fit-days", "30", "--json"}, 2, "mevrolt-calc: days: --fit-days gives the days to keep\n", R"({"days": 30})"},
        {{"--json", "--format", "csv"}, 2, "mevrolt-calc: --json excludes --format (see --help)\n", "{}"},
        {{"--fit-days", "30", "--custom-gb", "lots"}, 2, "mevrolt-calc: --custom-gb \"lots\": "},
        {{"--fit-days", "30", "--format", "csv-cameras"}, 2, "mevrolt-calc: --format csv-cameras: a quote's cameras"},
        {{"--fit-days", "30", "--camera", "3:resolution=D1"}, 3,
         "It exceeded the maximum recording performance - [CIF 480FPS] Please input again.\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = RunCalc(c.args, c.input);
        SCOPED_TRACE(o.err);
        EXPECT_EQ(o.status, c.status);
        // A refused run leaves standard output empty, so a script can't take half an answer for a
        // result.
        EXPECT_EQ(o.out, "");
        EXPECT_TRUE(o.err.starts_with(c.err));
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1);
    }
}

}  // namespace
