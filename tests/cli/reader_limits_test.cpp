// mevrolt-calc's readers hold their limits while they read: a document is
// read up to the most a document holds and one byte more, a source that is
// no file says what it is, no figure a flag or a document asks for becomes
// infinite, and a C1 control in a document never reaches the output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/text_rule.h"
#include "tests/cli/run_calc.h"

namespace {

using mevrolt::io::kMaxDocumentBytes;

const std::string kLimitWords = "holds more than " + std::to_string(kMaxDocumentBytes) + " bytes (1 MiB)";

// `command` run by the shell with mevrolt-calc as $0... its outputs kept.
Outcome RunShell(const std::string& command) {
    const auto dir = std::filesystem::temp_directory_path() / ("mevrolt-readers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string full = command + " >" + Quote(dir / "out") + " 2>" + Quote(dir / "err");
    const int raw = std::system(full.c_str());
    Outcome o{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir / "out"), Slurp(dir / "err")};
    std::filesystem::remove_all(dir);
    return o;
}

void ExpectOneLineRefusal(const Outcome& o, const std::string& says, const std::string& what) {
    EXPECT_EQ(o.status, 2) << what << ": " << o.err;
    EXPECT_EQ(o.out, "") << what;
    EXPECT_NE(o.err.find(says), std::string::npos) << what << ": " << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << what << ": " << o.err;
}

#if defined(__SANITIZE_ADDRESS__)
#define MEVROLT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MEVROLT_ADDRESS_SANITIZER 1
#endif
#endif

// The address space a run may take. The address sanitizer reserves
// terabytes of it for its shadow memory before the program starts, so its
// build checks the refusals alone; the optimised build checks the bound.
#ifdef MEVROLT_ADDRESS_SANITIZER
const std::string kBounded;
#else
const std::string kBounded = "ulimit -v 262144; ";
#endif

// An endless source is refused at the limit, in memory far below what it
// would take to read it: under 256 MB of address space, where reading to
// the end ended in std::bad_alloc.
TEST(MevroltCalcReading, EndlessAndHugeInputStopsAtTheLimit) {
    for (const char* option : {"--quote", "--json"}) {
        const Outcome o = RunShell(kBounded + Quote(MEVROLT_CALC) + " " + option + " - </dev/zero");
        ExpectOneLineRefusal(o, std::string(option) + ": standard input " + kLimitWords, option);
    }
    // A file of 300 MB (sparse: its size is all that matters).
    const auto dir = std::filesystem::temp_directory_path() / ("mevrolt-huge-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto huge = dir / "site.json";
    std::ofstream(huge) << "{";
    std::filesystem::resize_file(huge, 300u << 20);
    const Outcome o = RunShell(kBounded + Quote(MEVROLT_CALC) + " --quote " + Quote(huge));
    ExpectOneLineRefusal(o, "--quote: \"" + huge.string() + "\" " + kLimitWords, "300 MB");
    std::filesystem::remove_all(dir);
}

// A document of exactly the limit is read; one byte more is not, from a
// file or standard input, for a quote or settings alike.
TEST(MevroltCalcReading, TheLimitIsTheLastByteRead) {
    const std::string quote = R"({"format": "mevrolt-quote/2", "recorders": []})";
    const std::string settings = R"({"model": 1})";
    for (const std::string& document : {quote, settings}) {
        const char* option = document == quote ? "--quote" : "--json";
        const std::string padded = document + std::string(kMaxDocumentBytes - document.size(), ' ');
        EXPECT_EQ(RunCalc({option, "-"}, padded).status, 0) << option;
        ExpectOneLineRefusal(RunCalc({option, "-"}, padded + " "), "standard input " + kLimitWords, option);
    }
}

// A source that cannot be read says why, rather than calling it empty.
TEST(MevroltCalcReading, AReadErrorSaysWhatItIs) {
    const auto dir = std::filesystem::temp_directory_path() / ("mevrolt-unreadable-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const char* option : {"--quote", "--json"}) {
        ExpectOneLineRefusal(RunCalc({option, dir.string()}), std::string(option) + ": \"" + dir.string() +
                             "\" is a folder, not a file", "a folder");
    }
    const auto locked = dir / "locked.json";
    std::ofstream(locked) << "{}";
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    std::filesystem::permissions(dir, std::filesystem::perms::all);
    // Root reads any file: the program runs as nobody for this case.
    const std::string as = ::geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
    const Outcome o = RunShell(as + Quote(MEVROLT_CALC) + " --json " + Quote(locked));
    ExpectOneLineRefusal(o, "--json: cannot open \"" + locked.string() + "\" (no permission to read it)", "locked");
    std::filesystem::remove_all(dir);
}

// Days and custom sizes beyond what any disk needs are refused with what
// they take; at the limits every figure stays a finite number.
TEST(MevroltCalcLimits, HugeDaysAndSizesAreRefusedAndNoFigureIsInfinite) {
    const std::string days = "a number of days greater than 0 and at most 36500, such as 30";
    const std::string size = "a custom size is at most 1000000000 GB, such as 750";
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string says;
    } refused[] = {
        {{"--days", "1e308"}, "", "mevrolt-calc: --days must be " + days},
        {{"--days", "36500.5"}, "", "--days must be " + days},
        {{"--json"}, R"({"days": 1e308})", "mevrolt-calc: days must be " + days + ", not 1e+308"},
        {{"--custom-gb", "1e308"}, "", "mevrolt-calc: --custom-gb \"1e308\": " + size},
        {{"--custom-gb", "1000000001 GB", "--format", "json"}, "", "--custom-gb \"1000000001 GB\": " + size},
        {{"--json"}, R"({"hddSizeMode": 1, "customSizeGb": 1e308})", "mevrolt-calc: customSizeGb 1e+308: " + size},
        {{"--json"}, R"({"customSizeGb": "1e308"})", "mevrolt-calc: customSizeGb \"1e308\": " + size},
        {{"--quote", "-"},
         R"({"format": "mevrolt-quote/2", "recorders": [{"settings": {"hddSizeMode": 1, "customSizeGb": 1e308}}]})",
         "mevrolt-calc: recorders[0].settings: customSizeGb 1e+308: " + size},
        {{"--quote", "-"}, R"({"format": "mevrolt-quote/1", "targetDays": 1e308, "recorders": []})",
         "mevrolt-calc: targetDays: must be " + days},
    };
    for (const auto& c : refused) ExpectOneLineRefusal(RunCalc(c.args, c.input), c.says, c.says);

    for (const char* format : {"text", "csv", "json"}) {
        const Outcome o = RunCalc({"--custom-gb", "1000000000", "--days", "36500", "--format", format});
        EXPECT_EQ(o.status, 0) << format << ": " << o.err;
        EXPECT_EQ(o.out.find("inf"), std::string::npos) << o.out;
        EXPECT_EQ(o.out.find("nan"), std::string::npos) << o.out;
    }
    const Outcome json = RunCalc({"--json"}, R"({"hddSizeMode": 1, "customSizeGb": 1e9, "days": 36500})");
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find(R"("gigabytes": 8445682.067871094)"), std::string::npos) << json.out;
}

// A C1 control in a document written before they were refused opens as
// U+FFFD, one line on standard error says so, and none reaches the output.
TEST(MevroltCalcText, AC1ControlInADocumentBecomesAReplacementCharacter) {
    const std::string document = R"({"format": "mevrolt-quote/2", "customer": "A\u009b2J", "recorders": [)"
                                 R"({"name": "Gate)" "\xC2\x9D" R"(", "settings": {}, "cameraNames": ["x\u0085y"]}]})";
    for (const char* format : {"text", "csv", "csv-cameras", "json"}) {
        const Outcome o = RunCalc({"--quote", "-", "--format", format}, document);
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.err, "mevrolt-calc: 3 control characters (U+0080 to U+009F) replaced by U+FFFD in customer, "
                         "recorders[0].name, recorders[0].cameraNames[0]\n");
        for (char second = '\x80'; second <= '\x9F'; ++second) {
            EXPECT_EQ(o.out.find(std::string("\xC2") + second), std::string::npos) << format;
        }
        EXPECT_NE(o.out.find("Gate\xEF\xBF\xBD"), std::string::npos) << format << o.out;
        if (std::string_view(format) != "csv") {
            EXPECT_NE(o.out.find("x\xEF\xBF\xBDy"), std::string::npos) << format << o.out;
        }
    }
}

}  // namespace
