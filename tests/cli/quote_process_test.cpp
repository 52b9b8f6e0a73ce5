// mevrolt-calc --quote as a script sees it. Every figure of a quote must be
// one mevrolt-calc gives for the same choices alone: a recorder's result is
// its --json result, a disk sold as S TB is --json with that custom size.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tests/cli/run_calc.h"

namespace {

using Json = nlohmann::json;

Json CalcJson(const Json& settings) {
    const Outcome o = RunCalc({"--json"}, settings.dump());
    EXPECT_TRUE(o.status == 0 || o.status == 3) << settings.dump() << ": " << o.err;
    return Json::parse(o.out);
}

Json QuoteJson(const Json& document) {
    const Outcome o = RunCalc({"--quote", "-", "--format", "json"}, document.dump());
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    return Json::parse(o.out);
}

Json QuoteDoc(Json recorders, std::optional<double> target = std::nullopt) {
    Json q = {{"format", "mevrolt-quote/2"}, {"recorders", std::move(recorders)}};
    if (target) q["targetDays"] = *target;
    return q;
}

// Doubles compared bit for bit: a JSON number read back is the double written.
void ExpectSameNumber(const Json& a, const Json& b, const std::string& what) {
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>();
        const double y = b.get<double>();
        EXPECT_TRUE(std::memcmp(&x, &y, sizeof x) == 0) << what << ": " << x << " vs " << y;
    } else {
        EXPECT_EQ(a, b) << what;
    }
}

struct QuoteCase {
    const char* what;
    Json document;
};

TEST(MevroltCalcQuote, EveryFigureIsWhatMevroltCalcGivesForTheSameChoices) {
    const std::vector<QuoteCase> cases = {
        {"the defaults against a project target",
         QuoteDoc({{{"name", "Gate"}, {"settings", Json::object()}}}, 30)},
        {"an own target, a schedule, another model",
         QuoteDoc({{{"name", "Warehouse"}, {"settings", {{"model", 1}, {"channelMode", 1}}}, {"targetDays", 14},
                 {"hoursPerDay", 12}}},
               30)},
        {"the recorder's limit refuses: the quote says so",
         QuoteDoc({{{"name", "Busy"}, {"settings", {{"cameras", {Json::object(), Json::object(), {{"resolution", 1}}}}}}},
                {{"name", "Quiet"}, {"settings", {{"model", 2}, {"channelMode", 0}, {"hddPreset", 2}}}}},
               7)},
        {"no camera records: every disk holds the target",
         QuoteDoc({{{"name", "Off"}, {"settings", {{"channelMode", 0}, {"cameras", {{{"enabled", 0}}, {{"enabled", 0}},
                                                                                  {{"enabled", 0}}, {{"enabled", 0}}}}}}}},
               30)},
        {"a target no disk as sold reaches, a custom size, the HD model",
         QuoteDoc({{{"name", "Big"}, {"settings", {{"model", 3}, {"allResolution", 1}, {"hddSizeMode", 1},
                                                {"customSizeGb", "1,000"}}}}},
               100000)},
        {"no target; a preset disk beside a custom text that is no number",
         QuoteDoc({{{"name", "Plain"}, {"settings", {{"customSizeGb", "lots"}, {"hddSizeMode", 0}}}, {"hoursPerDay", 1}}})},
    };
    for (const QuoteCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Json quote = QuoteJson(c.document);
        ASSERT_EQ(quote["recorders"].size(), c.document["recorders"].size());
        for (std::size_t i = 0; i < quote["recorders"].size(); ++i) {
            const Json& given = c.document["recorders"][i];
            const Json& r = quote["recorders"][i];
            SCOPED_TRACE(given.dump());
            EXPECT_EQ(r["name"], given["name"]);
            EXPECT_EQ(r["result"], CalcJson(given["settings"]));

            const Json target = given.contains("targetDays") ? given["targetDays"] : c.document.value("targetDays", Json());
            EXPECT_EQ(r["targetDays"], target);
            if (!r["calculated"].get<bool>()) {
                EXPECT_TRUE(r["disksAsSold"].empty());
                EXPECT_TRUE(r["recommendedSoldTB"].is_null());
                continue;
            }
            if (!target.is_null()) {
                Json withDays = given["settings"];
                withDays["days"] = target;
                EXPECT_EQ(r["diskForTarget"], CalcJson(withDays)["diskForDays"]);
            } else {
                EXPECT_TRUE(r["diskForTarget"].is_null());
            }

            const std::vector<int> sold = {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
            ASSERT_EQ(r["disksAsSold"].size(), sold.size());
            Json recommended = nullptr;
            for (std::size_t k = 0; k < sold.size(); ++k) {
                const Json& row = r["disksAsSold"][k];
                EXPECT_EQ(row["soldTB"], sold[k]);
                // The size a user types for S x 10^12 bytes, as the field shows it.
                Json custom = given["settings"];
                custom["hddSizeMode"] = 1;
                custom["customSizeGb"] = sold[k] * 1e12 / (1024.0 * 1024.0 * 1024.0);
                const Json alone = CalcJson(custom);
                ExpectSameNumber(row["capacityGB"],
                                 alone["estimate"]["hddCapacityBytes"].get<double>() / (1024.0 * 1024.0 * 1024.0),
                                 "capacityGB");
                ExpectSameNumber(row["fullRecordHours"], alone["estimate"]["fullRecordHours"], "fullRecordHours");
                ExpectSameNumber(row["fullRecordDays"], alone["estimate"]["fullRecordDays"], "fullRecordDays");
                EXPECT_EQ(row["fullRecordHoursText"], alone["texts"]["fullRecordHoursText"]);
                EXPECT_EQ(row["fullRecordDaysText"], alone["texts"]["fullRecordDaysText"]);
                EXPECT_EQ(alone["texts"]["hddSizeText"], row["customSizeGb"].get<std::string>() + " GB");
                const Json& days = alone["estimate"]["fullRecordDays"];
                const double reached = days.is_number() ? days.get<double>() : INFINITY;  // "inf": no camera
                if (!target.is_null() && recommended.is_null() && reached >= target.get<double>()) {
                    recommended = sold[k];
                }
            }
            EXPECT_EQ(r["recommendedSoldTB"], recommended);

            const double hours = given.value("hoursPerDay", 24.0);
            EXPECT_EQ(r["hoursPerDay"].get<double>(), hours);
            if (hours < 24) {
                ExpectSameNumber(r["daysAtSchedule"],
                                 r["result"]["estimate"]["fullRecordHours"].get<double>() / hours, "daysAtSchedule");
            } else {
                EXPECT_FALSE(r.contains("daysAtSchedule"));
            }
        }
    }
}

TEST(MevroltCalcQuote, TotalsCountTheCalculatedRecorders) {
    const Json quote = QuoteJson(QuoteDoc({{{"name", "A"}, {"settings", Json::object()}},
                                        {{"name", "B"}, {"settings", {{"model", 1}, {"channelMode", 1}}}, {"targetDays", 2}},
                                        {{"name", "C"}, {"settings", {{"cameras", {{{"resolution", 2}}}}}}}},
                                       5));
    const Json& t = quote["totals"];
    EXPECT_EQ(t["recorders"], 3);
    EXPECT_EQ(t["calculated"], 2);
    EXPECT_EQ(t["camerasRecording"], 16 + 8);
    EXPECT_EQ(t["megabytesPerHourText"], "25,575.12");  // 9,872.58 + 15,702.54 as one sum of bytes
    EXPECT_EQ(t["withTarget"], 2);
    EXPECT_EQ(t["targetMet"], 1);  // B's 2.78 days reach its own 2, A's 4.43 miss 5
    EXPECT_EQ(t["targetNotMet"], 1);
}

TEST(MevroltCalcQuote, TextHoldsEachRecordersReportAsMevroltCalcPrintsIt) {
    const Json document = QuoteDoc({{{"name", "Gate; \"north\""}, {"settings", Json::object()}, {"hoursPerDay", 12}}}, 30);
    const Outcome quote = RunCalc({"--quote", "-"}, document.dump());
    ASSERT_EQ(quote.status, 0) << quote.err;
    const Outcome report = RunCalc({});
    EXPECT_NE(quote.out.find("== Recorder 1 of 1: Gate; \"north\" ==\n" + report.out), std::string::npos) << quote.out;
    EXPECT_NE(quote.out.find("Days at 12 hours a day : 8.85 Day\n"), std::string::npos) << quote.out;
    EXPECT_NE(quote.out.find("Recommended disk : 8 TB\n"), std::string::npos) << quote.out;
}

TEST(MevroltCalcQuote, CsvCellsThatASpreadsheetWouldRunStayText) {
    const Json document = QuoteDoc({{{"name", "=HYPERLINK(\"http://x\",\"y\")"}, {"settings", Json::object()}},
                                 {{"name", "+1"}, {"settings", Json::object()}},
                                 {{"name", "-1"}, {"settings", Json::object()}},
                                 {{"name", "@SUM(A1)"}, {"settings", Json::object()}},
                                 {{"name", "Gate, north"}, {"settings", Json::object()}}});
    const Outcome o = RunCalc({"--quote", "-", "--format", "csv"}, document.dump());
    ASSERT_EQ(o.status, 0) << o.err;
    for (const char* record : {"\r\n1,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",", "\r\n2,'+1,", "\r\n3,'-1,",
                               "\r\n4,'@SUM(A1),", "\r\n5,\"Gate, north\",", "\r\ntotal,,,5 of 5,"}) {
        EXPECT_NE(o.out.find(record), std::string::npos) << record << "\n" << o.out;
    }
}

TEST(MevroltCalcQuote, ADocumentThatCannotBeReadIsOneLineAndExit2) {
    const std::string longName(201, 'x');
    const std::string longNotes(10001, 'n');
    Json many = QuoteDoc(Json::array());
    for (int i = 0; i < 101; ++i) many["recorders"].push_back({{"settings", Json::object()}});
    const Json fine = {{"settings", Json::object()}};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{", "malformed JSON at character 2: Missing a name for object member."},
        {R"({"format": "mevrolt-quote/1", "recorders": [{"settings": {"model": 1, "model": 2}}]})",
         "duplicate key \"model\" in recorders[0].settings"},
        {"[]", "the quote document must be a JSON object"},
        {R"({"recorders": []})", "format: missing"},
        {R"({"format": "mevrolt-quote/3", "recorders": []})", "format: \"mevrolt-quote/3\" comes from a newer Mevrolt"},
        {many.dump(), "recorders: at most 100 recorders, not 101"},
        {QuoteDoc({{{"name", longName}, {"settings", Json::object()}}}).dump(),
         "recorders[0].name: at most 200 characters, not 201"},
        {QuoteDoc({{{"name", "two\nlines"}, {"settings", Json::object()}}}).dump(),
         "recorders[0].name: one line of text"},
        {[&] { Json q = QuoteDoc(Json::array({fine})); q["notes"] = longNotes; return q.dump(); }(),
         "notes: at most 10000 characters, not 10001"},
        {[&] { Json q = QuoteDoc(Json::array({fine})); q["customer"] = std::string(200, 'c') + "\xc3\xa9"; return q.dump(); }(),
         "customer: at most 200 characters, not 201"},
        {QuoteDoc({fine, fine, fine, {{"settings", {{"model", 7}}}}}).dump(),
         "recorders[3].settings.model 7: allowed: 0 to 3"},
        {QuoteDoc({fine, {{"settings", {{"model", 3}, {"channelMode", 0}}}}}).dump(),
         "recorders[1].settings.channelMode 0: Travik16 offers 8CH or 16CH"},
        {QuoteDoc({{{"settings", {{"colour", 1}}}}}).dump(), "recorders[0].settings: unknown key colour"},
        {QuoteDoc({{{"settings", {{"days", 30}}}}}).dump(), "recorders[0].settings.days: a quote gives the days as targetDays"},
        {QuoteDoc({{{"name", "x"}}}).dump(), "recorders[0].settings: missing"},
        {QuoteDoc({{{"settings", Json::object()}, {"hoursPerDay", 0}}}).dump(), "recorders[0].hoursPerDay: must be a number of hours from 1 to 24"},
        {QuoteDoc({{{"settings", Json::object()}, {"hoursPerDay", 25}}}).dump(), "recorders[0].hoursPerDay: must be"},
        {QuoteDoc({{{"settings", Json::object()}, {"targetDays", "30"}}}).dump(), "recorders[0].targetDays: must be a finite"},
        {QuoteDoc(Json::array({fine}), -1).dump(), "targetDays: must be a finite number of days greater than 0"},
        {R"({"format": "mevrolt-quote/1", "recorders": [], "budget": 5})", "budget: unknown key; allowed: format,"},
    };
    for (const auto& [document, line] : cases) {
        const Outcome o = RunCalc({"--quote", "-"}, document);
        EXPECT_EQ(o.status, 2) << line;
        EXPECT_EQ(o.out, "") << line;
        EXPECT_TRUE(o.err.starts_with("mevrolt-calc: " + line)) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
    const Outcome missing = RunCalc({"--quote", "/nonexistent/site.json"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "mevrolt-calc: --quote: cannot open \"/nonexistent/site.json\"\n");
    EXPECT_EQ(RunCalc({"--quote", "-", "--model", "1"}, "{}").status, 2);
}

}  // namespace
