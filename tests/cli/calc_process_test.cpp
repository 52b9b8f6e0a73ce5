// End-to-end runs of the mevrolt-calc executable: what a script sees.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mevrolt_version.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Outcome RunCalc(const std::vector<std::string>& args, const std::string& input = "") {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("mevrolt-calc-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in") << input;
    std::string command = Quote(MEVROLT_CALC);
    for (const std::string& a : args) {
        command += ' ';
        command += Quote(a);
    }
    for (const auto& [redirect, file] : {std::pair{" <", "in"}, {" >", "out"}, {" 2>", "err"}}) {
        command += redirect;
        command += Quote(dir / file);
    }
    const int raw = std::system(command.c_str());
    Outcome o{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir / "out"), Slurp(dir / "err")};
    std::filesystem::remove_all(dir);
    return o;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(MevroltCalc, DefaultReportShowsTheWindowsFigures) {
    const Outcome o = RunCalc({});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(o.err.empty());
    for (const char* part : {"SD(CIF/480): Corvane", "CAM 16", "617.04", "14.46", "Total Data/Hour(MB) : 9,872.58",
                             "Total Data/Day(GB) : 231.39", "HDD Size : 1 TB",
                             "HDD Full record time(Hour) : 106.21 Hour", "HDD Full record time(Day) : 4.43 Day"}) {
        EXPECT_TRUE(Contains(o.out, part)) << part << "\n" << o.out;
    }
}

TEST(MevroltCalc, VersionIsTheProjectVersion) {
    const Outcome o = RunCalc({"--version"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "mevrolt-calc " MEVROLT_VERSION "\n");
    EXPECT_TRUE(o.err.empty());
}

TEST(MevroltCalc, ChoicesAndReverseSizing) {
    const Outcome o = RunCalc({"--model", "Travik4", "--camera", "2:off", "--quality", "low", "--disk", "2 TB",
                           "--days", "7"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(Contains(o.out, "HD(1080/60): Travik4")) << o.out;
    EXPECT_FALSE(Contains(o.out, "CAM 05")) << "rows beyond 4 channels are hidden\n" << o.out;
    EXPECT_TRUE(Contains(o.out, "CAM 02   off")) << o.out;
    EXPECT_TRUE(Contains(o.out, "HDD Size : 2 TB")) << o.out;
    EXPECT_TRUE(Contains(o.out, "HDD Full record time(Hour) : 1,225.05 Hour")) << o.out;
    // 3 cameras x (10547.2 x 15 + 8000) bytes/s x 86400 s x 7 days = 301567795200 bytes
    EXPECT_TRUE(Contains(o.out, "Disk for 7 days : 280.86 GB (0.27 TB)")) << o.out;
}

TEST(MevroltCalc, RefusedRequestPrintsTheMessageAndExitsThree) {
    const Outcome o = RunCalc({"--camera", "3:resolution=Half D1"});
    EXPECT_EQ(o.status, 3);
    EXPECT_TRUE(o.out.empty());
    EXPECT_TRUE(Contains(o.err, "It exceeded the maximum recording performance - [CIF 480FPS]")) << o.err;
}

TEST(MevroltCalc, JsonRoundTrip) {
    const std::string input = R"({"model": 2, "channelMode": 0,
        "cameras": [{"resolution": 1, "frameRate": 1}, {"resolution": 1, "frameRate": 1},
                    {"resolution": 1, "frameRate": 1}, {"resolution": 1, "frameRate": 1}],
        "hddSizeMode": 1, "customSizeGb": "1024.0"})";
    const Outcome o = RunCalc({"--json"}, input);
    ASSERT_EQ(o.status, 0) << o.err;
    const auto result = nlohmann::json::parse(o.out);
    EXPECT_EQ(result["limitResult"], -1);
    EXPECT_TRUE(result["message"].is_null());
    EXPECT_EQ(result["estimate"]["totalBytesPerHour"].get<double>(), 25175347200.0);
    EXPECT_EQ(result["texts"]["hddSizeText"], "1024.0 GB");
    EXPECT_EQ(result["texts"]["fullRecordHoursText"], "43.67 Hour");
    EXPECT_EQ(result["settings"]["customSizeGb"].get<double>(), 1024.0);
    EXPECT_EQ(result["settings"]["cameras"].size(), 16u);
    EXPECT_EQ(result["settings"]["cameras"][3]["resolution"], 1);

    // What one run writes out as settings, another reads back to the same result.
    const Outcome again = RunCalc({"--json"}, result["settings"].dump());
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(nlohmann::json::parse(again.out)["estimate"], result["estimate"]);
}

TEST(MevroltCalc, JsonReportsARefusalAndNonFiniteTimes) {
    Outcome o = RunCalc({"--json"}, R"({"cameras": [{"resolution": 1}]})");
    EXPECT_EQ(o.status, 3);
    auto result = nlohmann::json::parse(o.out);
    EXPECT_EQ(result["limitResult"], 0);
    EXPECT_EQ(result["message"],
              "It exceeded the maximum recording performance - [CIF 480FPS]\n Please input again.");

    o = RunCalc({"--json"}, R"({"channelMode": 7})");
    ASSERT_EQ(o.status, 0) << o.err;
    result = nlohmann::json::parse(o.out);
    EXPECT_EQ(result["estimate"]["fullRecordHours"], "inf");
    EXPECT_EQ(result["texts"]["fullRecordDaysText"], "-");
}

TEST(MevroltCalc, BadInputGetsOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string names;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "", "--frobnicate"},
        {{"--resolution", "4K"}, "", "\"CIF\", \"Half D1\", \"D1\""},
        {{"--model", "Travik"}, "", "unknown model"},
        {{"--camera", "17:off"}, "", "1 to 16"},
        {{"--camera", "0:off"}, "", "1 to 16"},
        {{"--camera", "3:color=red"}, "", "resolution, quality, motion, fps, audio"},
        {{"--channels", "8", "--camera", "9:off"}, "", "cameras 1 to 8"},
        {{"--model", "Travik4", "--channels", "16"}, "", "allowed: 4"},
        {{"--custom-gb", "lots"}, "", "such as 750"},
        {{"--custom-gb", "-5"}, "", "greater than 0"},
        {{"--days", "0"}, "", "greater than 0"},
        {{"--json"}, "{\"model\": ", "malformed JSON"},
        {{"--json"}, "{\"modle\": 1}", "unknown key modle"},
        {{"--json"}, "{\"model\": \"one\"}", "model must be a whole number"},
        {{"--json", "--model", "1"}, "{}", "--model"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunCalc(c.args, c.input);
        EXPECT_EQ(o.status, 2) << c.names;
        EXPECT_TRUE(o.out.empty()) << c.names << ": " << o.out;
        EXPECT_TRUE(Contains(o.err, c.names)) << c.names << ": " << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}

TEST(MevroltCalc, HelpListsEveryOptionWithAnExample) {
    const Outcome o = RunCalc({"--help"});
    EXPECT_EQ(o.status, 0);
    for (const char* part : {"--model", "--channels", "--resolution", "--quality", "--motion", "--fps", "--audio",
                             "--camera", "--disk", "--custom-gb", "--days", "--json", "Examples:"}) {
        EXPECT_TRUE(Contains(o.out, part)) << part;
    }
}

}  // namespace
