// End-to-end runs of the mevrolt-calc executable: what a script sees.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "form/control_ids.h"
#include "form/main_form.h"
#include "form/memory_view.h"
#include "io/utf8.h"
#include "mevrolt_version.h"
#include "session/form_session.h"
#include "tests/cli/run_calc.h"

namespace {

namespace ids = mevrolt::ids;

// An empty `part` is found in any text, so a check through this helper says something only when
// the expected words are not empty.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// `args` is taken by value, so the caller's list stays as it was and a case can run once with its
// own arguments and once with `more` after them.
std::vector<std::string> Plus(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The CRLF-ended lines of a CSV text; a text left after the last CRLF is a line too.
std::vector<std::string> CsvLines(const std::string& text) {
    // The split looks at CRLF alone and knows nothing of CSV quotes, so a quoted field with a CRLF
    // inside would be cut in two. A lone CR or LF stays part of its line.
    std::vector<std::string> lines;
    std::size_t start = 0;
    // `end` is set in the condition and used by the step, which skips both characters of the CRLF.
    // "a\r\nb" gives "a" here, then the search from 3 finds nothing and the loop ends.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // When the text ends in CRLF, `start` equals its size and no empty line is added, so the count
    // of lines is the header plus the records. An empty text gives no lines.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The first twelve columns are about one camera; from `model` on they are about the whole recorder
// and stand the same in each row. With sixteen equal cameras, mb_per_hour 617.0361328125 goes with
// total_mb_per_hour 9872.578125. Figures come twice, rounded as text and unrounded as numbers. A
// run with days adds five more columns after these.
constexpr const char* kCsvHeader =
    "camera,camera_text,record,resolution,quality,motion,fps,audio,mb_per_hour_text,gb_per_day_text,mb_per_hour,"
    "gb_per_day,model,total_mb_per_hour_text,total_gb_per_day_text,total_mb_per_hour,total_gb_per_day,"
    "hdd_size_text,hdd_size_gb,full_record_hours_text,full_record_days_text,full_record_hours,full_record_days";

// With no arguments the report covers the form's starting choices, so a changed default shows up
// here first.
TEST(MevroltCalc, DefaultReportShowsTheWindowsFigures) {
    const Outcome o = RunCalc({});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(o.err.empty());
    // The figures hang together: 617.036 MB an hour x 24 / 1024 is 14.46 GB a day, sixteen cameras
    // make 9,872.58 MB an hour, and 1 TB, 1048576 MB, divided by that lasts 106.21 hours or 4.43
    // days.
    for (const char* part : {"SD(CIF/480): Corvane", "CAM 16", "617.04", "14.46", "Total Data/Hour(MB) : 9,872.58",
                             "Total Data/Day(GB) : 231.39", "HDD Size : 1 TB",
                             "HDD Full record time(Hour) : 106.21 Hour", "HDD Full record time(Day) : 4.43 Day"}) {
        EXPECT_TRUE(Contains(o.out, part)) << part << "\n" << o.out;
    }
}

// The expected text takes MEVROLT_VERSION from the same header the shell uses, so a new version
// number needs no change here.
TEST(MevroltCalc, VersionIsTheProjectVersion) {
    const Outcome o = RunCalc({"--version"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "mevrolt-calc " MEVROLT_VERSION "\n");
    EXPECT_TRUE(o.err.empty());
}

TEST(MevroltCalc, ChoicesAndReverseSizing) {
    const Outcome o = RunCalc({"--model", "Travik4", "--camera", "2:off", "--quality", "low", "--disk", "2 TB",
                           "--days", "7"});
    // ASSERT rather than EXPECT: after a failed run the report checks below would add nothing but
    // noise.
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(Contains(o.out, "HD(1080/60): Travik4")) << o.out;
    EXPECT_FALSE(Contains(o.out, "CAM 05")) << "rows beyond 4 channels are hidden\n" << o.out;
    // A camera switched off keeps its row and is marked off, unlike the rows past the channel
    // count, which are gone altogether.
    EXPECT_TRUE(Contains(o.out, "CAM 02   off")) << o.out;
    EXPECT_TRUE(Contains(o.out, "HDD Size : 2 TB")) << o.out;
    // 2 TB is 2 x 1024^4 = 2199023255552 bytes; the three cameras left write 1795046400 bytes an
    // hour, which gives 1,225.05 hours.
    EXPECT_TRUE(Contains(o.out, "HDD Full record time(Hour) : 1,225.05 Hour")) << o.out;
    // 3 cameras x (10547.2 x 15 + 8000) bytes/s x 86400 s x 7 days = 301567795200 bytes
    EXPECT_TRUE(Contains(o.out, "Disk for 7 days : 280.86 GB (0.27 TB)")) << o.out;
}

// The default sixteen cameras at CIF and 30 fps already make 16 x 30 = 480 frames a second, the
// figure in the message, so raising one camera to Half D1 is enough for a refusal. Status 3 sets
// it apart from bad input, which ends with 2.
TEST(MevroltCalc, RefusedRequestPrintsTheMessageAndExitsThree) {
    const Outcome o = RunCalc({"--camera", "3:resolution=Half D1"});
    EXPECT_EQ(o.status, 3);
    EXPECT_TRUE(o.out.empty());
    EXPECT_TRUE(Contains(o.err, "It exceeded the maximum recording performance - [CIF 480FPS]")) << o.err;
}

TEST(MevroltCalc, JsonRoundTrip) {
    // The choices are list positions: model 2 is Travik4, channelMode 0 is 4CH, resolution 1 is
    // 1080P and frameRate 1 is 15 fps. The custom size is given as text here, as a user would type
    // it.
    const std::string input = R"({"model": 2, "channelMode": 0,
        "cameras": [{"resolution": 1, "frameRate": 1}, {"resolution": 1, "frameRate": 1},
                    {"resolution": 1, "frameRate": 1}, {"resolution": 1, "frameRate": 1}],
        "hddSizeMode": 1, "customSizeGb": "1024.0"})";
    const Outcome o = RunCalc({"--json"}, input);
    ASSERT_EQ(o.status, 0) << o.err;
    const auto result = nlohmann::json::parse(o.out);
    EXPECT_EQ(result["limitResult"], -1);
    EXPECT_TRUE(result["message"].is_null());
    // Comparing doubles for equality is sound here: the total is a whole number far below 2^53, so
    // it is held exactly.
    EXPECT_EQ(result["estimate"]["totalBytesPerHour"].get<double>(), 25175347200.0);
    EXPECT_EQ(result["texts"]["hddSizeText"], "1024 GB");  // the size used, as the field then shows it
    // 1024 GB is 1099511627776 bytes; divided by 25175347200 bytes an hour that is 43.67 hours.
    EXPECT_EQ(result["texts"]["fullRecordHoursText"], "43.67 Hour");
    EXPECT_EQ(result["settings"]["customSizeGb"].get<double>(), 1024.0);
    // The document named four cameras, yet the settings come back with all sixteen, so what is
    // written out no longer leans on defaults for the others.
    EXPECT_EQ(result["settings"]["cameras"].size(), 16u);
    EXPECT_EQ(result["settings"]["cameras"][3]["resolution"], 1);

    // What one run writes out as settings, another reads back to the same result.
    const Outcome again = RunCalc({"--json"}, result["settings"].dump());
    // The size goes back in as a JSON number where the first document had it as text, so this run
    // also shows that both forms are accepted.
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(nlohmann::json::parse(again.out)["estimate"], result["estimate"]);
}

// Unlike the text and CSV formats, JSON still writes its document on standard output when the
// limits refuse the request; a script has to look at the status or at `limitResult`, not at
// whether there is output.
TEST(MevroltCalc, JsonReportsARefusalAndNonFiniteTimes) {
    Outcome o = RunCalc({"--json"}, R"({"cameras": [{"resolution": 1}]})");
    EXPECT_EQ(o.status, 3);
    auto result = nlohmann::json::parse(o.out);
    EXPECT_EQ(result["limitResult"], 0);
    // The message keeps its line break in JSON, where it is escaped; the CSV run prints the same
    // message on one line.
    EXPECT_EQ(result["message"],
              "It exceeded the maximum recording performance - [CIF 480FPS]\n Please input again.");

    // With all four cameras of the 4CH mode off nothing is recorded, so the disk never fills. JSON
    // has no number for infinity: the estimate holds the string "inf" and the text field a hyphen.
    o = RunCalc({"--json"}, R"({"channelMode": 0, "cameras": [{"enabled": 0}, {"enabled": 0}, {"enabled": 0},
                                                             {"enabled": 0}]})");
    ASSERT_EQ(o.status, 0) << o.err;
    result = nlohmann::json::parse(o.out);
    EXPECT_EQ(result["estimate"]["fullRecordHours"], "inf");
    EXPECT_EQ(result["texts"]["fullRecordDaysText"], "-");
}

TEST(MevroltCalc, BadInputGetsOneLineAndStatusTwo) {
    // `names` is a part of the error line that must appear, and also labels the case when a check
    // fails.
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string names;
    };
    // Each case fails for one reason. Camera 17 is outside the fixed range 1 to 16, while camera 9
    // is refused because of the 8 channels chosen beside it. The character in the malformed JSON
    // message counts from 1: in {"days": 1e400} nine characters stand before the number, so it is
    // character 10.
    const Case cases[] = {
        {{"--frobnicate"}, "", "--frobnicate"},
        {{"--resolution", "4K"}, "", "\"CIF\", \"Half D1\", \"D1\""},
        {{"--model", "Travik"}, "", "unknown model"},
        {{"--camera", "17:off"}, "", "1 to 16"},
        {{"--camera", "0:off"}, "", "1 to 16"},
        {{"--camera", "3:color=red"}, "", "resolution, quality, motion, fps, audio"},
        {{"--channels", "8", "--camera", "9:off"}, "", "cameras 1 to 8"},
        {{"--model", "Travik4", "--channels", "16"}, "", "--channels 16: Travik4 offers 4CH"},
        {{"--custom-gb", "lots"}, "", "such as 750"},
        {{"--custom-gb", "-5"}, "", "greater than 0"},
        {{"--days", "0"}, "", "greater than 0"},
        {{"--days", "inf"}, "", "--days must be a number of days greater than 0 and at most 36500, such as 30"},
        {{"--format", "xml"}, "", "allowed: text, csv, json"},
        {{"--format", "CSV"}, "", "allowed: text, csv, json"},
        {{"--json", "--format", "csv"}, "{}", "--format"},
        {{"--json"}, "{\"days\": 0}", "days must be a number of days greater than 0 and at most 36500"},
        {{"--json"}, "{\"days\": -2.5}", "days must be a number of days greater than 0 and at most 36500"},
        {{"--json"}, "{\"days\": \"30\"}", "days must be a number of days greater than 0 and at most 36500"},
        {{"--json"}, "{\"days\": 1e400}", "malformed JSON at character 10: Number too big to be stored in double."},
        {{"--json"}, "{\"days\": 7, \"days\": 1}", "duplicate key \"days\" in the settings document"},
        {{"--format", "json", "--custom-gb", "lots"}, "", "such as 750"},
        {{"--json"}, "{\"model\": ", "malformed JSON"},
        {{"--json"}, "{\"modle\": 1}", "unknown key modle"},
        {{"--json"}, "{\"mod\\nle\": 1}", "unknown key \"mod\\nle\""},  // still one line
        {{"--json"}, "{\"model\": \"one\"}", "model must be a whole number"},
        {{"--json", "--model", "1"}, "{}", "--model"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunCalc(c.args, c.input);
        EXPECT_EQ(o.status, 2) << c.names;
        EXPECT_TRUE(o.out.empty()) << c.names << ": " << o.out;
        EXPECT_TRUE(Contains(o.err, c.names)) << c.names << ": " << o.err;
        // Exactly one line end, so a script can read the error as a single line even when the
        // input itself holds an escaped line break.
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}

// --format text is the report that runs without --format.
TEST(MevroltCalc, TextFormatIsTheDefaultReport) {
    // The first element is spelled with its type because the element type of the braced list is
    // deduced from it; the bare braces after it could not supply one.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--model", "Travik4", "--camera", "2:off", "--days", "7"}}) {
        const Outcome plain = RunCalc(args);
        const Outcome text = RunCalc(Plus(args, {"--format", "text"}));
        EXPECT_EQ(text.status, 0) << text.err;
        // Two failed runs would have equal, empty outputs, so this shows that there is a report
        // before the two are compared.
        EXPECT_TRUE(Contains(text.out, "Total Data/Hour(MB) :")) << text.out;
        EXPECT_EQ(text.out, plain.out);
    }
}

TEST(MevroltCalc, CsvFormat) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::size_t records;
        std::size_t line;  // a line to compare, 0 for the header
        std::string text;
    };
    // Texts with a thousands separator are quoted, as in "9,872.58", since the comma would
    // otherwise split the field. With no camera counted, the recording times are hyphens in the
    // text columns and empty in the number columns. For the typed size, 750 x 1024 MB divided by
    // 2468.14453125 MB an hour is 311.16 hours.
    const Case cases[] = {
        {"defaults", {}, 0, 16, 1,
         "1,CAM 01,on,CIF,Highest,High,30,ON,617.04,14.46,617.0361328125,14.461784362792969,"
         "SD(CIF/480): Corvane,\"9,872.58\",231.39,9872.578125,231.3885498046875,1 TB,1024,"
         "106.21 Hour,4.43 Day,106.21095996644746,4.425456665268644"},
        {"header", {}, 0, 16, 0, kCsvHeader},
        // 3 cameras x (10547.2 x 15 + 8000) bytes/s, 1795046400 bytes an hour: 1 TB lasts
        // 612.53 hours; 7 days take 301567795200 bytes, as in the text report.
        {"days add the disk columns", {"--model", "Travik4", "--camera", "2:off", "--quality", "low", "--days", "7"},
         0, 4, 0,
         std::string(kCsvHeader) + ",days,disk_for_days_gb_text,disk_for_days_tb_text,disk_for_days_gb,"
                                   "disk_for_days_tb"},
        {"a camera left out", {"--model", "Travik4", "--camera", "2:off", "--quality", "low", "--days", "7"}, 0, 4, 2,
         "2,CAM 02,off,1080P,Low,High,15,ON,0.00,0.00,0,0,HD(1080/60): Travik4,\"1,711.89\",40.12,1711.8896484375,"
         "40.122413635253906,1 TB,1024,612.53 Hour,25.52 Day,612.5254632838461,25.521894303493585,7,280.86,0.27,"
         "280.85689544677734,0.2742743119597435"},
        {"no camera counted", {"--channels", "4", "--camera", "1:off", "--camera", "2:off", "--camera", "3:off",
                               "--camera", "4:off"}, 0, 4, 4,
         "4,CAM 04,off,CIF,Highest,High,30,ON,0.00,0.00,0,0,SD(CIF/480): Corvane,0.00,0.00,0,0,1 TB,1024,-,-,,"},
        {"a typed size with quotes and commas: the size used", {"--custom-gb", "750 \"big\", GB", "--channels", "4"}, 0, 4, 4,
         "4,CAM 04,on,CIF,Highest,High,30,ON,617.04,14.46,617.0361328125,14.461784362792969,"
         "SD(CIF/480): Corvane,\"2,468.14\",57.85,2468.14453125,57.847137451171875,750 GB,750,"
         "311.16 Hour,12.97 Day,311.1649217767016,12.965205074029232"},
        {"refused", {"--camera", "3:resolution=Half D1"}, 3, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = RunCalc(Plus(c.args, {"--format", "csv"}));
        ASSERT_EQ(o.status, c.status) << o.err;
        // A refusal writes no CSV at all, not even the header, and its message comes on one line.
        // There is nothing to split, so the case ends here.
        if (c.status != 0) {
            EXPECT_EQ(o.out, "");
            EXPECT_EQ(o.err, "It exceeded the maximum recording performance - [CIF 480FPS] Please input again.\n");
            continue;
        }
        EXPECT_EQ(o.err, "");
        // Checked before the split, because CsvLines would also accept a last line without its
        // CRLF and hide the difference.
        ASSERT_TRUE(o.out.ends_with("\r\n"));
        const std::vector<std::string> lines = CsvLines(o.out);
        // This has to stop the case on a mismatch: `lines[c.line]` below would read past the end
        // if rows were missing.
        ASSERT_EQ(lines.size(), 1 + c.records);
        EXPECT_EQ(lines[c.line], c.text);
    }
}

// --format json writes what --json writes for the same settings, refusals
// included; a number of days adds the disk they fill, in either way in.
TEST(MevroltCalc, JsonFormat) {
    // `days` is empty when the case asks for none; it decides both whether `diskForDays` must be
    // in the result and what the second run is given.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::optional<double> days;
        int status;
    };
    const Case cases[] = {
        {"defaults", {}, std::nullopt, 0},
        {"choices and days", {"--model", "Travik4", "--camera", "2:off", "--quality", "low", "--days", "7"}, 7.0, 0},
        {"refused", {"--camera", "3:resolution=Half D1", "--days", "2"}, 2.0, 3},
    };
    // Each case goes round twice: the flags give a result, the settings in that result become a
    // document, and the document must give the whole result again with the same status.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome flags = RunCalc(Plus(c.args, {"--format", "json"}));
        ASSERT_EQ(flags.status, c.status) << flags.err;
        EXPECT_EQ(flags.err, "");
        const auto result = nlohmann::json::parse(flags.out);
        EXPECT_EQ(result.contains("diskForDays"), c.days.has_value());
        // The refused case also arrives as a full document, with status 3 and nothing on standard
        // error, and its `diskForDays` is there as well.
        EXPECT_EQ(result["limitResult"] == -1, c.status == 0);

        auto settings = result["settings"];
        // The second run has to ask for the same days as the flags did, because the comparison
        // below covers `diskForDays` too.
        if (c.days) settings["days"] = *c.days;
        const Outcome document = RunCalc({"--json"}, settings.dump());
        EXPECT_EQ(document.status, c.status);
        EXPECT_EQ(nlohmann::json::parse(document.out), result);
    }

    const auto result = nlohmann::json::parse(
        RunCalc({"--model", "Travik4", "--camera", "2:off", "--quality", "low", "--days", "7", "--format", "json"}).out);
    // 301567795200 bytes in 7 days, in units of 1024^3 and 1024^4 bytes.
    EXPECT_EQ(result["diskForDays"]["days"].get<double>(), 7.0);
    // Equality without a tolerance works because dividing by a power of two changes only the
    // exponent of the double, so no rounding comes in.
    EXPECT_EQ(result["diskForDays"]["gigabytes"].get<double>(), 301567795200.0 / 1073741824.0);
    EXPECT_EQ(result["diskForDays"]["terabytes"].get<double>(), 301567795200.0 / 1099511627776.0);
}

TEST(MevroltCalc, HelpListsEveryOptionWithAnExample) {
    const Outcome o = RunCalc({"--help"});
    EXPECT_EQ(o.status, 0);
    for (const char* part : {"--model", "--channels", "--resolution", "--quality", "--motion", "--fps", "--audio",
                             "--camera", "--disk", "--custom-gb", "--days", "--json", "--format", "--list", "csv", "Examples:"}) {
        EXPECT_TRUE(Contains(o.out, part)) << part;
    }
    // Plain columns within 80: the option and its value, then its words,
    // wrapped; which options go together is said once, in the notes.
    EXPECT_FALSE(Contains(o.out, "Excludes")) << o.out;
    EXPECT_TRUE(Contains(o.out, "\n  --list NAME           Print the items a list offers, one a line with its\n"
                                "                        position: models, channels,"))
        << o.out;
    // The line break in front finds the heading at the start of a line rather than the word inside
    // a description. The text after it is left out of the width check, so example commands may be
    // longer than 80 characters.
    const std::size_t examples = o.out.find("\nExamples:");
    // Without the heading `examples` would be npos and the width check would run over the whole
    // help text.
    ASSERT_NE(examples, std::string::npos);
    std::istringstream before(o.out.substr(0, examples));
    for (std::string line; std::getline(before, line);) EXPECT_LE(line.size(), 80u) << line;
}


// A document names only what the form offers at that point; the rest is
// refused with one line naming the key, exit 2, nothing on standard output.
TEST(MevroltCalc, DocumentsTheFormDoesNotOfferAreRefused) {
    // Each pair is a document and the whole line expected for it. What is allowed depends on the
    // choices before it: model 3 is Travik16, which has no 4CH and so no channelMode 0, and model
    // 2 is Travik4, whose resolutions end at position 2.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"model": 3, "channelMode": 0})", "mevrolt-calc: channelMode 0: Travik16 offers 8CH or 16CH\n"},
        {R"({"videoStandard": 1})", "mevrolt-calc: videoStandard 1: the form offers nothing; it records NTSC (0)\n"},
        {R"({"allAudio": -1})", "mevrolt-calc: allAudio -1: allowed: 0 to 1 (\"ON\", \"OFF\")\n"},
        {R"({"cameras": [{"enabled": 3}]})", "mevrolt-calc: cameras[0].enabled 3: allowed: 0 (off) or 1 (on)\n"},
        {R"({"model": 2, "channelMode": 0, "cameras": [{"resolution": 3}]})",
         "mevrolt-calc: cameras[0].resolution 3: allowed: 0 to 2 (\"720P\", \"1080P\", \"1080I\")\n"},
    };
    for (const auto& [json, line] : cases) {
        const Outcome o = RunCalc({"--json"}, json);
        EXPECT_EQ(o.status, 2) << json;
        EXPECT_EQ(o.out, "") << json;
        EXPECT_EQ(o.err, line) << json;
    }
}

// The same request gets the same status through flags and through a
// document: the custom-mode number request is bad input whatever else is
// asked, the preset-mode one still computes, as the window does.
TEST(MevroltCalc, NumberRequestStatusesAgreeAcrossFlagsAndDocuments) {
    // `flags` and `json` ask for the same thing in two ways, and `status` is what that request
    // must end with.
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        const char* json;
        int status;
    };
    // The second case breaks two rules at once: over the limit alone would be 3, but the size that
    // is no number is found bad first and the answer is 2.
    const Case cases[] = {
        {"custom size no number", {"--custom-gb", "lots"}, R"({"hddSizeMode": 1, "customSizeGb": "lots"})", 2},
        {"and over the limit", {"--camera", "3:resolution=Half D1", "--custom-gb", "lots"},
         R"({"cameras": [{}, {}, {"resolution": 1}], "hddSizeMode": 1, "customSizeGb": "lots"})", 2},
        {"a size that holds nothing", {"--custom-gb", "0"}, R"({"hddSizeMode": 1, "customSizeGb": "0"})", 2},
        {"preset mode with no number typed", {"--custom-gb", "lots", "--disk", "2 TB"},
         R"({"hddPreset": 1, "customSizeGb": "lots", "hddSizeMode": 0})", 0},
        {"over the limit", {"--camera", "3:resolution=Half D1"}, R"({"cameras": [{}, {}, {"resolution": 1}]})", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> flags = c.flags;
        // --disk and --custom-gb exclude each other on the command line; the
        // preset case types the size through the document only.
        if (c.status == 0) flags = {"--disk", "2 TB"};
        const Outcome byFlags = RunCalc(flags);
        const Outcome byJson = RunCalc({"--json"}, c.json);
        EXPECT_EQ(byJson.status, c.status) << byJson.err;
        if (c.status != 0) {
            EXPECT_EQ(byFlags.status, c.status) << byFlags.err;
        }
        // The check goes by each run's own status, so both ways in are held to one error line and
        // an empty standard output whenever they report bad input.
        for (const Outcome* o : {&byFlags, &byJson}) {
            if (o->status == 2) {
                EXPECT_EQ(o->out, "");
                EXPECT_EQ(std::count(o->err.begin(), o->err.end(), '\n'), 1) << o->err;
            }
        }
        // The unreadable custom size is left aside in preset mode: hddPreset 1 gives 2 TB, and the
        // hourly total is the default one, as the disk size has no part in it.
        if (c.status == 0) {
            const auto result = nlohmann::json::parse(byJson.out);
            EXPECT_EQ(result["limitResult"], -1);
            EXPECT_EQ(result["texts"]["hddSizeText"], "2 TB");
            EXPECT_EQ(result["texts"]["totalHourText"], "9,872.58");
        }
        if (c.status == 3) {
            EXPECT_EQ(nlohmann::json::parse(byJson.out)["limitResult"], 0);
        }
    }
}

}  // namespace

// `utf8` as UTF-16 with its byte order mark first, as Notepad's "Unicode"
// (little-endian) and other editors (big-endian) save it.
std::string Utf16(const std::string& utf8, bool bigEndian) {
    // The mark goes in as an ordinary first unit, so the byte split below gives it the right order
    // by itself: FF FE for little-endian, FE FF for big-endian.
    std::u16string units = u"\uFEFF";
    for (const wchar_t c : mevrolt::io::FromUtf8(utf8)) {
        const auto code = static_cast<char32_t>(c);
        // Characters below 0x10000 are one unit as they stand. Where wchar_t has 32 bits, as on
        // Linux, a character beyond that arrives as one value and must be split into a surrogate
        // pair.
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            // The offset above 0x10000 has 20 bits: the upper ten go into the first unit, the
            // lower ten into the second. For U+1F4F9 the offset is 0xF4F9, which gives 0xD83D and
            // 0xDCF9.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    std::string bytes;
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        // The order of the two appends is the byte order: "{" is 7B 00 in little-endian and 00 7B
        // in big-endian.
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// A document saved as UTF-16 (Notepad's "Unicode", PowerShell 5's >) reads
// as the same document in UTF-8, from standard input and from a file, for
// --json and --quote alike; text with zero bytes and no mark is refused
// with what to do.
TEST(MevroltCalc, DocumentsInUtf16WithTheirMarkReadAsInUtf8) {
    const std::string settings = R"({"model": 1, "channelMode": 0, "customSizeGb": "750", "hddSizeMode": 1})";
    const std::string quote = R"({"format": "mevrolt-quote/2", "customer": "Caf\u00e9 \u2603",
        "recorders": [{"name": "T\u00fcr \ud83d\udcf9", "settings": {"channelMode": 0}}]})";
    // The process id in the name keeps test processes that run at the same time from writing over
    // each other's file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("mevrolt-utf16-" + std::to_string(::getpid()) + ".json");
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const Outcome utf8 = RunCalc({"--json"}, settings);
        ASSERT_EQ(utf8.status, 0) << utf8.err;
        // The "-" names standard input outright; the UTF-8 run above reaches it by leaving the
        // name out.
        const Outcome utf16 = RunCalc({"--json", "-"}, Utf16(settings, bigEndian));
        EXPECT_EQ(utf16.status, 0) << utf16.err;
        EXPECT_EQ(utf16.out, utf8.out);

        // The names hold characters beyond ASCII and beyond the first 65536.
        const std::string asUtf8 = R"({"format": "mevrolt-quote/2", "customer": "Café ☃",
        "recorders": [{"name": "Tür 📹", "settings": {"channelMode": 0}}]})";
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete before the next run reads it. Binary mode keeps the bytes as they are, and the
        // second round replaces the first one's content.
        std::ofstream(file, std::ios::binary) << Utf16(asUtf8, bigEndian);
        const Outcome quoted = RunCalc({"--quote", file.string()});
        EXPECT_EQ(quoted.status, 0) << quoted.err;
        EXPECT_EQ(quoted.out, RunCalc({"--quote", "-"}, quote).out);
        EXPECT_TRUE(Contains(quoted.out, "Café ☃")) << quoted.out;
    }
    std::filesystem::remove(file);

    // Cutting two bytes takes off the mark. The text then starts with 7B 00, so the zero is at
    // byte 2, counted from 1 as in the message.
    const Outcome refused = RunCalc({"--json"}, Utf16(settings, false).substr(2));
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "mevrolt-calc: the settings document is not UTF-8 text (byte 2 is zero, as in UTF-16 "
                           "without a byte order mark): save the file as UTF-8\n");
}

// --list prints what the form's lists hold: the whole output for a few
// lists, then every list for every model against the form itself.
TEST(MevroltCalc, ListPrintsTheItemsTheFormOffers) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // Lists that depend on the model are grouped under model names with indented items when no
    // `--model` is given, and plain when it is. The channel positions of Travik16 start at 1,
    // since 4CH keeps position 0 though this model does not offer it.
    const Case cases[] = {
        {{"--list", "models"},
         "0  SD(CIF/480): Corvane\n1  SD(D1/480): Ilsen\n2  HD(1080/60): Travik4\n3  HD(1080/240): Travik16\n"},
        {{"--list", "resolutions", "--model", "Travik4"}, "0  720P\n1  1080P\n2  1080I\n"},
        {{"--list", "resolutions", "--model", "0"}, "0  CIF\n1  Half D1\n2  D1\n"},
        {{"--list", "resolutions"},
         "SD(CIF/480): Corvane\n  0  CIF\n  1  Half D1\n  2  D1\n"
         "SD(D1/480): Ilsen\n  0  CIF\n  1  Half D1\n  2  D1\n"
         "HD(1080/60): Travik4\n  0  720P\n  1  1080P\n  2  1080I\n"
         "HD(1080/240): Travik16\n  0  720P\n  1  1080P\n  2  1080I\n"},
        {{"--list", "qualities"}, "0  Highest\n1  High\n2  Normal\n3  Low\n"},
        {{"--list", "motions"}, "0  High\n1  Normal\n2  Low\n"},
        {{"--list", "fps"}, "0  30\n1  15\n2  10\n3  7.5\n4  6\n5  5\n6  4\n7  3\n8  2\n9  1\n"},
        {{"--list", "audio"}, "0  ON\n1  OFF\n"},
        {{"--list", "disks"}, "0  1 TB\n1  2 TB\n2  3 TB\n"},
        // The channel counts at their channelMode positions.
        {{"--list", "channels"},
         "SD(CIF/480): Corvane\n  0  4CH\n  1  8CH\n  2  16CH\n"
         "SD(D1/480): Ilsen\n  0  4CH\n  1  8CH\n  2  16CH\n"
         "HD(1080/60): Travik4\n  0  4CH\n"
         "HD(1080/240): Travik16\n  1  8CH\n  2  16CH\n"},
        {{"--list", "channels", "--model", "Travik16"}, "1  8CH\n2  16CH\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunCalc(c.args);
        EXPECT_EQ(o.status, 0) << c.args[1];
        EXPECT_EQ(o.out, c.out) << c.args[1];
        EXPECT_EQ(o.err, "") << c.args[1];
    }

    // Each name that `--list` takes is paired with the control that holds the same items. The
    // channels are missing here because they are radio buttons, not a list, and are compared
    // separately below.
    const std::pair<const char*, int> lists[] = {
        {"models", ids::kModelList}, {"resolutions", ids::AllList(ids::kResolution)},
        {"qualities", ids::AllList(ids::kQuality)}, {"motions", ids::AllList(ids::kMotion)},
        {"fps", ids::AllList(ids::kFrameRate)}, {"audio", ids::AllList(ids::kAudio)},
        {"disks", ids::kPresetList}};
    for (int model = 0; model < 4; ++model) {
        // The window's own form, the model chosen as a user chooses it.
        mevrolt::InMemoryView view;
        // The form takes the view when it is built, so the view must exist first; it is connected
        // to the form and the form started before an item is chosen.
        mevrolt::MainForm form{view};
        view.Connect(form);
        form.Start();
        // If the choice did not take, the form would still show another model's items and the
        // comparisons below would be against the wrong lists.
        ASSERT_TRUE(view.ChooseItem(ids::kModelList, model));
        for (const auto& [name, list] : lists) {
            std::string expected;
            const auto& items = view.Control(list).items;
            for (std::size_t i = 0; i < items.size(); ++i) {
                expected += std::to_string(i) + "  " + mevrolt::io::ToUtf8(items[i]) + "\n";
            }
            EXPECT_EQ(RunCalc({"--list", name, "--model", std::to_string(model)}).out, expected) << name << model;
        }
        std::string channels;
        // Hidden or disabled buttons are skipped but still counted by `k`, so the number printed
        // stays the channelMode position rather than a running number.
        for (std::size_t k = 0; k < ids::kChannelRadios.size(); ++k) {
            const auto& radio = view.Control(ids::kChannelRadios[k]);
            if (radio.visible && radio.enabled) {
                channels += std::to_string(k) + "  " + mevrolt::io::ToUtf8(radio.text) + "\n";
            }
        }
        EXPECT_EQ(RunCalc({"--list", "channels", "--model", std::to_string(model)}).out, channels) << model;
    }
}

TEST(MevroltCalc, ListRefusesUnknownNamesAndOtherChoices) {
    // The refusals are an unknown list, a missing name, options that do not go with `--list`, and
    // a model name that matches none. `args.back()` below relies on each case having at least one
    // argument.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--list", "sizes"}, {"--list"}, {"--list", "fps", "--channels", "8"}, {"--list", "fps", "--json"},
             {"--list", "disks", "--format", "csv"}, {"--list", "resolutions", "--model", "Travik"}}) {
        const Outcome o = RunCalc(args);
        EXPECT_EQ(o.status, 2) << args.back();
        EXPECT_EQ(o.out, "") << args.back();
        // The messages differ from case to case, so just the program's prefix is checked.
        EXPECT_TRUE(Contains(o.err, "mevrolt-calc: ")) << args.back();
    }
}
