// Network recorders beside the form's, as a script sees them in --quote:
// every figure follows from the bitrates the document sets, computed here on
// the test's own (whole bits a second, bytes an hour, the form's 1024-based
// units, the custom size that holds the usable TB as sold), and a project's
// totals are its recorders' summed.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/format_grouped.h"
#include "io/utf8.h"
#include "quote/fit_target.h"
#include "quote/quote.h"
#include "quote/quote_cameras_csv.h"
#include "quote/quote_csv.h"
#include "quote/quote_document.h"
#include "quote/quote_json.h"
#include "tests/cli/calc_json.h"
#include "tests/cli/run_calc.h"

namespace {
// Apart from the other suites' helpers, which a unity build compiles beside these.
namespace network {

// Exact to the last bit, so the expected figures below must be worked out with the same steps in
// the same order as the quote's; an equal formula written another way can differ.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The form's words for a figure, "2,602.39".
std::string FormatFigureText(double value) { return mevrolt::io::ToUtf8(mevrolt::FormatFigure(value)); }

// Goes through the library calls without starting the program, so a figure can be read as the full
// double that SameBits needs.
Json FullQuote(const Json& document) {
    return Json::parse(mevrolt::quote::QuoteJson(
        mevrolt::quote::ComputeQuote(mevrolt::quote::ParseQuoteDocument(document.dump())), true));
}

// Passing std::nullopt leaves the project's target out, so that a recorder's own targetDays is the
// only one in the document.
Json Doc(Json recorders, std::optional<double> target = 30) {
    Json q = {{"format", "mevrolt-quote/3"}, {"recorders", std::move(recorders)}};
    if (target) q["targetDays"] = *target;
    return q;
}

// A camera as the case expects it: its bits a second as worked out by hand
// from the strings of the document (video, or the VBR maximum, plus audio),
// and its own time where it has one.
struct Camera {
    // Whole bits, so that the cameras of a recorder add up without rounding before the first
    // division.
    std::int64_t bitsPerSecond;  // 0 for a camera off
    std::optional<double> hours;
    std::optional<int> percent;
};

// `cameras` must be in the order of the recorder's networkCameras, as the test pairs the two by
// index.
struct Case {
    const char* what;
    Json recorder;
    std::vector<Camera> cameras;
    int usableTB;
    bool met;  // against the project's 30 days: the case's own reckoning, checked below too
};

// The bytes the form counts for a custom size of `tb` TB as sold: its GB in
// fifteen significant digits, as the field shows them, read back.
double CapacityBytes(int tb) {
    // The trip through text is needed: it drops digits past the fifteenth, and a capacity taken
    // straight from tb * 1e12 could differ in its last bits and fail SameBits. 4 TB becomes
    // 3725.29029846191 GB.
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", tb * 1e12 / 1073741824.0);
    return std::strtod(text, nullptr) * 1073741824.0;
}

TEST(NetworkQuote, FiguresFollowFromTheBitratesSet) {
    // A single 4 TB disk with no RAID, so in the cases that share it only the bitrates and times
    // decide the days.
    const Json storage4 = {{"disks", 1}, {"soldTB", 4}};
    // The bits are worked out by hand: 3 Mbit/s with 64.5 kbit/s of audio is 3,000,000 + 64,500 =
    // 3,064,500. A null in a list of camera times, or a list that ends early, leaves that camera
    // on the recorder's time. RAID 6 gives two disks to parity and a spare adds no room, so 6
    // disks of 8 TB hold (6 - 2) * 8 = 32 TB.
    const std::vector<Case> cases = {
        {"CBR",
         {{"name", "cbr"}, {"kind", "network"}, {"storage", storage4},
          {"networkCameras", {{{"name", "Gate"}, {"mbps", "4"}}, {{"name", "Dock"}, {"mbps", "2.5"}}}}},
         {{4000000, {}, {}}, {2500000, {}, {}}}, 4, true},
        {"VBR sized on its maximum",
         {{"name", "vbr"}, {"kind", "network"}, {"storage", storage4},
          {"networkCameras", {{{"mbps", "4"}, {"vbrMaxMbps", "16.125"}}}}},
         {{16125000, {}, {}}}, 4, false},
        {"audio in thousandths of kbit/s",
         {{"name", "audio"}, {"kind", "network"}, {"storage", storage4},
          {"networkCameras", {{{"mbps", "3"}, {"audioKbps", "64.5"}}, {{"mbps", "0.001"}, {"audioKbps", "1"}}}}},
         {{3064500, {}, {}}, {2000, {}, {}}}, 4, true},
        {"cameras off record nothing",
         {{"name", "off"}, {"kind", "network"}, {"storage", storage4}, {"hoursPerDay", 12},
          {"networkCameras", {{{"mbps", "8"}, {"record", false}}, {{"mbps", "9.999"}}}}},
         {{0, {}, {}}, {9999000, {}, {}}}, 4, true},
        {"each camera's own time",
         {{"name", "times"}, {"kind", "network"}, {"storage", storage4}, {"eventPercent", 50},
          {"cameraHoursPerDay", {12, nullptr}}, {"cameraEventPercent", {nullptr, nullptr, 25}},
          {"networkCameras", {{{"mbps", "6"}}, {{"mbps", "6"}}, {{"mbps", "6"}, {"audioKbps", "128"}}}}},
         {{6000000, 12.0, {}}, {6000000, {}, {}}, {6128000, {}, 25}}, 4, true},
        {"RAID 6 with a spare",
         {{"name", "raid"}, {"kind", "network"}, {"bays", 8}, {"hoursPerDay", 16},
          {"storage", {{"disks", 6}, {"soldTB", 8}, {"raid", "6"}, {"hotSpares", 1}}},
          {"networkCameras", Json(std::vector<Json>(64, {{"mbps", "100"}, {"audioKbps", "512"}}))}},
         std::vector<Camera>(64, {100512000, {}, {}}), 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Json q = FullQuote(Doc(Json::array({c.recorder})));
        const Json& r = q["recorders"][0];
        // A network recorder has no model and no form result, so a reader of the JSON must take
        // its figures from the recorder itself.
        EXPECT_TRUE(r["model"].is_null());
        EXPECT_TRUE(r["result"].is_null());
        EXPECT_EQ(r["kind"], "network");

        const double recorderHours = c.recorder.value("hoursPerDay", 24.0);
        const int recorderPercent = c.recorder.value("eventPercent", 100);
        std::int64_t bytesPerHour = 0;
        bool ownTimes = false;
        double bytesADay = 0.0;
        int recording = 0;
        for (std::size_t i = 0; i < c.cameras.size(); ++i) {
            const Camera& camera = c.cameras[i];
            // One bit a second is 450 bytes an hour, so 4,000,000 bits a second make 1,800,000,000
            // bytes.
            const std::int64_t bytes = camera.bitsPerSecond * 3600 / 8;
            ASSERT_EQ(bytes * 8, camera.bitsPerSecond * 3600);  // whole bytes: nothing rounded away
            bytesPerHour += bytes;
            recording += camera.bitsPerSecond > 0;
            const double hours = camera.hours.value_or(recorderHours) * camera.percent.value_or(recorderPercent) / 100.0;
            // A camera counts as having its own time only if it records and its hours really
            // differ from the recorder's. In the case of own times the recorder records 24 * 50 /
            // 100 = 12 hours, the first camera 12 * 50 / 100 = 6, the second 12 and the third 24 *
            // 25 / 100 = 6.
            ownTimes = ownTimes || (bytes > 0 && hours != recorderHours * recorderPercent / 100.0);
            bytesADay += static_cast<double>(bytes) * hours;
            const Json& row = r["cameras"][i];
            // The bitrate comes back as the string that was typed, not as a number formatted
            // again.
            EXPECT_EQ(row["mbps"], c.recorder["networkCameras"][i]["mbps"]);
            EXPECT_EQ(row["record"], camera.bitsPerSecond > 0 ? "on" : "off");
            EXPECT_FALSE(row.contains("columns"));
            EXPECT_EQ(row["hourText"], FormatFigureText(static_cast<double>(bytes) / 1048576.0));
        }
        EXPECT_EQ(r["camerasRecording"], recording);
        const double megabytes = static_cast<double>(bytesPerHour) / 1048576.0;
        // GB a day is for a full 24 hours even when the recorder records fewer; only the days kept
        // take the schedule into account.
        const double gigabytes = static_cast<double>(bytesPerHour * 24) / 1073741824.0;
        EXPECT_TRUE(SameBits(r["megabytesPerHour"], megabytes)) << r["megabytesPerHour"] << " " << megabytes;
        EXPECT_TRUE(SameBits(r["gigabytesPerDay"], gigabytes));
        EXPECT_EQ(r["megabytesPerHourText"], FormatFigureText(megabytes));
        EXPECT_EQ(r["gigabytesPerDayText"], FormatFigureText(gigabytes));

        const double capacity = CapacityBytes(c.usableTB);
        const double recorderRecords = recorderHours * recorderPercent / 100.0;
        double days = 0.0;
        // The three ways agree on paper but can round differently, so each kind of schedule needs
        // its own. Own times divide by the summed bytes of a day, since no single number of hours
        // fits all the cameras.
        if (ownTimes) {
            days = capacity / bytesADay;
        } else if (recorderRecords == 24) {
            // Round the clock, the bytes of a day are a whole number, so there is one division and
            // one rounding.
            days = capacity / static_cast<double>(bytesPerHour * 24);
        } else {
            // Two divisions, in this order. With cameras off, 9,999,000 bits a second are
            // 4,499,550,000 bytes an hour, and 4 TB over that and over 12 hours is about 74 days.
            days = capacity / static_cast<double>(bytesPerHour) / recorderRecords;
        }
        EXPECT_EQ(r["storage"]["usableTB"], c.usableTB);
        EXPECT_TRUE(SameBits(r["storage"]["days"], days)) << r["storage"]["days"] << " " << days;
        EXPECT_TRUE(SameBits(r["chosenDisk"]["days"], days));
        // Holds the case's own answer against the days computed here before the quote is asked.
        // The VBR camera keeps about 23 days on its maximum of 16.125 Mbit/s; sized on its 4
        // Mbit/s it would keep about 92 and wrongly count as met.
        EXPECT_EQ(days >= 30, c.met);
        EXPECT_EQ(r["targetMet"], c.met);
        EXPECT_EQ(r["verdictText"], c.met ? "met" : "not met");
        // The recommendation holds the target at the recorder's level and spares.
        if (!r["recommendedDisks"].is_null()) {
            EXPECT_GE(r["recommendedDisks"]["days"].get<double>(), 30.0);
            EXPECT_EQ(r["recommendedDisks"]["raid"], r["storage"]["raid"]);
            EXPECT_EQ(r["recommendedDisks"]["hotSpares"], r["storage"]["hotSpares"]);
        } else {
            // When no set of disks is recommended, the recorder must carry this key instead, so
            // the reader is still told something about its disks.
            EXPECT_TRUE(r.contains("mostThatFits"));
        }
    }
}

TEST(NetworkQuote, AVbrCameraSaysItIsSizedOnItsMaximum) {
    const Json q = {{"format", "mevrolt-quote/3"},
                    {"recorders", {{{"name", "v"}, {"kind", "network"}, {"storage", {{"disks", 1}, {"soldTB", 2}}},
                                    {"networkCameras", {{{"name", "Gate"}, {"mbps", "4"}, {"vbrMaxMbps", "6"}}}}}}}};
    const Outcome o = RunCalc({"--quote", "-"}, q.dump());
    ASSERT_EQ(o.status, 0) << o.err;
    // The maximum of 6 must be named, not the 4 of `mbps`, so that a reader can tell why the disks
    // are larger than the usual bitrate asks for.
    EXPECT_NE(o.out.find("VBR ones sized on their maximum"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("VBR, sized on 6"), std::string::npos) << o.out;

    // The printout's camera table: the bitrates as typed, the figures from them.
    const Json print = Json::parse(mevrolt::quote::QuotePrintJson(
        mevrolt::quote::ComputeQuote(mevrolt::quote::ParseQuoteDocument(q.dump())), "2026-12-18"));
    // Looks through the parts of each section for the role "cameras" and not at a fixed place, so
    // other parts may come or go. A part without a role reads as "" and is passed over.
    std::optional<Json> table;
    for (const Json& section : print["sections"]) {
        for (const Json& part : section["parts"]) {
            if (part.value("role", "") == "cameras") table = part;
        }
    }
    // Stops the test when no table was found, since `*table` below may not be read then.
    ASSERT_TRUE(table.has_value()) << print;
    EXPECT_EQ((*table)["headings"],
              Json({"Camera", "Name", "Record", "Mbit/s", "VBR", "Audio kbit/s", "MB/hour", "GB/day"}));
    // 6 Mbit/s: 2,700,000,000 bytes an hour.
    EXPECT_EQ((*table)["rows"][0], Json({"CAM 01", "Gate", "on", "4", "VBR, sized on 6", "",
                                         FormatFigureText(2700000000.0 / 1048576.0),
                                         FormatFigureText(2700000000.0 * 24 / 1073741824.0)}));
}

// A site of both kinds: the project's figures are its recorders' summed, and
// the command line writes the very CSVs the quote computes.
TEST(NetworkQuote, AMixedProjectAddsItsRecordersUp) {
    // Shop takes its cameras from the form's settings, while Yard and Depot set bitrates. Between
    // them the two network recorders have a camera with audio, a plain one and a VBR one.
    const Json document = Doc(Json::array({
        {{"name", "Shop"}, {"settings", {{"model", 1}, {"channelMode", 1}}}, {"bays", 2}},
        {{"name", "Yard"}, {"kind", "network"}, {"bays", 4}, {"storage", {{"disks", 3}, {"soldTB", 4}, {"raid", "5"}}},
         {"networkCameras", {{{"name", "Gate"}, {"mbps", "4"}, {"audioKbps", "64"}}, {{"mbps", "12"}}}}},
        {{"name", "Depot"}, {"kind", "network"}, {"bays", 2}, {"storage", {{"disks", 1}, {"soldTB", 1}}},
         {"networkCameras", {{{"mbps", "2"}, {"vbrMaxMbps", "3.5"}}}}},
    }));
    const Json q = FullQuote(document);
    double megabytes = 0.0;
    double gigabytes = 0.0;
    int recording = 0;
    int disks = 0;
    for (const Json& r : q["recorders"]) {
        megabytes += r["megabytesPerHour"].get<double>();
        gigabytes += r["gigabytesPerDay"].get<double>();
        recording += r["camerasRecording"].get<int>();
        // A recorder with no recommendation adds no disks. Spares are bought too, so they count
        // beside the disks of the set.
        if (!r["recommendedDisks"].is_null()) {
            disks += r["recommendedDisks"]["count"].get<int>() + r["recommendedDisks"]["hotSpares"].get<int>();
        }
    }
    EXPECT_EQ(q["recorders"][0]["kind"], "form");
    EXPECT_TRUE(q["recorders"][0]["model"].is_string());
    // Scaling by a power of two rounds nothing: the sum of the recorders'
    // figures is the figure of their bytes summed.
    EXPECT_TRUE(SameBits(q["totals"]["megabytesPerHour"], megabytes));
    EXPECT_TRUE(SameBits(q["totals"]["gigabytesPerDay"], gigabytes));
    EXPECT_EQ(q["totals"]["camerasRecording"], recording);
    int parts = 0;
    for (const Json& line : q["totals"]["partsList"]) parts += line["count"].get<int>();
    // Only the sum over the lines is compared, so the list may put equal disks of several
    // recorders on one line.
    EXPECT_EQ(parts, disks);

    // The same document is computed here and by the program, and the two CSVs must agree byte for
    // byte, line ends included.
    const mevrolt::quote::Quote quote = mevrolt::quote::ComputeQuote(mevrolt::quote::ParseQuoteDocument(document.dump()));
    const Outcome csv = RunCalc({"--quote", "-", "--format", "csv"}, document.dump());
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, mevrolt::quote::QuoteCsv(quote));
    const Outcome cameras = RunCalc({"--quote", "-", "--format", "csv-cameras"}, document.dump());
    ASSERT_EQ(cameras.status, 0) << cameras.err;
    EXPECT_EQ(cameras.out, mevrolt::quote::QuoteCamerasCsv(quote));
    // A network camera: the form's choices empty, its bitrates after the columns before.
    EXPECT_NE(cameras.out.find(",2,Yard,,yes,1,CAM 01,Gate,on,,,,,,"), std::string::npos) << cameras.out;
    // The line break ties the match to the end of a row. The last three columns are bitrate, VBR
    // maximum and audio, and one not set stays empty but keeps its comma: "4,,64" has no maximum
    // and "2,3.5," no audio.
    EXPECT_NE(cameras.out.find(",network,4,,64\r\n"), std::string::npos) << cameras.out;
    EXPECT_NE(cameras.out.find(",network,2,3.5,\r\n"), std::string::npos) << cameras.out;
}

// The advice on a network recorder: its disks and its time, never a picture
// option, each meeting the target with the very days its recorder gets once
// the option is applied.
TEST(NetworkQuote, TheAdviceChangesOnlyTheDisksAndTheTime) {
    // Three cameras of 8 Mbit/s write 10,800,000,000 bytes an hour, so the single 1 TB disk keeps
    // about 3.9 days and misses both targets below.
    const auto recorder = [](int bays, double target) {
        return Json{{"name", "Yard"}, {"kind", "network"}, {"bays", bays}, {"targetDays", target},
                    {"storage", {{"disks", 1}, {"soldTB", 1}}},
                    {"networkCameras", Json(std::vector<Json>(3, {{"mbps", "8"}}))}};
    };
    struct Want {
        int bays;
        double target;
        std::vector<std::string> kinds;
    };
    // With 4 bays, more disks or less time is each enough for 30 days. With one bay, 400 days
    // would take about 103.7 TB round the clock, and one hour a day on 1 TB gives only about 92.6
    // days, so just the two together are offered.
    for (const Want& want : std::vector<Want>{{4, 30, {"disk", "time"}}, {1, 400, {"pair"}}}) {
        SCOPED_TRACE(want.target);
        const Json document = Doc(Json::array({recorder(want.bays, want.target)}), std::nullopt);
        mevrolt::quote::Quote quote = mevrolt::quote::ComputeQuote(mevrolt::quote::ParseQuoteDocument(document.dump()));
        // Advice is a step of its own after ComputeQuote. It must run before the JSON is written
        // and before `fit` is dereferenced in the loop.
        mevrolt::quote::AdviseQuote(quote);
        const Json fit = Json::parse(mevrolt::quote::QuoteJson(quote, true))["recorders"][0]["fit"];
        EXPECT_EQ(fit["met"], false);
        // Stops the test on a wrong count, because the loop reads the options by index.
        ASSERT_EQ(fit["options"].size(), want.kinds.size()) << fit;
        for (std::size_t k = 0; k < want.kinds.size(); ++k) {
            const Json& option = fit["options"][k];
            EXPECT_EQ(option["kind"], want.kinds[k]);
            // There are no form settings to hand back for a network recorder, so both fields are
            // null instead of holding settings that don't apply.
            EXPECT_TRUE(option["settings"].is_null());
            EXPECT_TRUE(option["recorderSettings"].is_null());
            const mevrolt::quote::FitOption& o = quote.recorders[0].fit->options[k];
            // Works on a copy, so each option starts from the recorder as it was and not from the
            // option before it. The whole quote is then computed again to get the days.
            mevrolt::quote::QuoteDocument applied = quote.document;
            applied.recorders[0] = mevrolt::quote::AppliedOption(quote.document.recorders[0], o);
            // The cameras must come through untouched: a lower bitrate would also gain days, but
            // this advice may not touch the picture.
            EXPECT_EQ(applied.recorders[0].networkCameras, quote.document.recorders[0].networkCameras);
            const mevrolt::quote::Quote after = mevrolt::quote::ComputeQuote(applied);
            EXPECT_TRUE(SameBits(after.recorders[0].chosen.days, o.days)) << o.change;
            EXPECT_GE(o.days, want.target) << o.change;
            EXPECT_EQ(after.recorders[0].meetsTarget, true) << o.change;
        }
    }
}

TEST(NetworkQuote, ADocumentReadsBackAsWritten) {
    const Json document = Doc(Json::array({
        {{"name", "Yard"}, {"kind", "network"}, {"bays", 4}, {"storage", {{"disks", 2}, {"soldTB", 4}}},
         {"cameraHoursPerDay", {nullptr, 8}},
         {"networkCameras", {{{"name", "Gate"}, {"record", false}, {"mbps", "4.125"}, {"vbrMaxMbps", "6"}, {"audioKbps", "64"}},
                             {{"name", ""}, {"record", true}, {"mbps", "12"}}}}},
        {{"name", "Shop"}, {"settings", Json::object()}},
    }));
    const std::string written = mevrolt::quote::WriteQuoteDocument(mevrolt::quote::ParseQuoteDocument(document.dump()));
    // Compared as parsed JSON, so spacing and the order of keys don't matter, but a key added or
    // dropped does. The second camera has no vbrMaxMbps and no audioKbps, and the writer must not
    // make them up.
    EXPECT_EQ(Json::parse(written), document);
}

TEST(NetworkQuote, BadInputIsRefusedInOneLineNamingTheField) {
    const auto recorder = [](Json cameras) {
        return Json{{"name", "n"}, {"kind", "network"}, {"storage", {{"disks", 1}, {"soldTB", 4}}},
                    {"networkCameras", std::move(cameras)}};
    };
    // Wraps one camera in an otherwise valid document, so the field under test is the only thing
    // that can be refused.
    const auto withCamera = [&](Json camera) { return Doc(Json::array({recorder(Json::array({std::move(camera)}))})); };
    const std::string mbps = "recorders[0].networkCameras[0].mbps: must be a bitrate in Mbit/s as a string";
    Json manyRecorders = Json::array();
    for (int i = 0; i < 31; ++i) manyRecorders.push_back(recorder(Json(std::vector<Json>(64, {{"mbps", "1"}}))));
    manyRecorders.push_back(recorder(Json(std::vector<Json>(17, {{"mbps", "1"}}))));  // 31 x 64 + 17 = 2001
    // One camera fewer, 31 x 64 + 16 = 2,000, must be accepted. Without this the refusal of 2,001
    // would not show where the limit lies. It is a copy, so `manyRecorders` keeps its 2,001 for
    // the table below.
    Json atTheLimit = manyRecorders;
    atTheLimit.back()["networkCameras"].erase(0);
    ASSERT_EQ(RunCalc({"--quote", "-", "--format", "csv"}, Doc(atTheLimit).dump()).status, 0);

    // Each line is the start of the message after the program's name, and it begins with the path
    // of the field. Several values sit just past an edge: 100.001 over the most, 4.0001 with a
    // fourth decimal, a maximum of 3.999 under an mbps of 4, and 65 cameras where 64 are allowed.
    const std::vector<std::pair<Json, std::string>> cases = {
        {withCamera({{"mbps", "0"}}), mbps},
        {withCamera({{"mbps", "1e9"}}), mbps},
        {withCamera({{"mbps", "8 Mbps"}}), mbps},
        {withCamera({{"mbps", 8}}), mbps + ", more than 0 and at most 100 with up to 3 decimals, such as \"4\" or \"2.5\", not 8"},
        {withCamera({{"mbps", "100.001"}}), mbps},
        {withCamera({{"mbps", "4.0001"}}), mbps},
        {withCamera({{"mbps", "-4"}}), mbps},
        {withCamera({{"record", true}}), "recorders[0].networkCameras[0].mbps: missing"},
        {withCamera({{"mbps", "4"}, {"vbrMaxMbps", "3.999"}}),
         "recorders[0].networkCameras[0].vbrMaxMbps: must be at least the camera's mbps (\"4\"), not \"3.999\""},
        {withCamera({{"mbps", "4"}, {"audioKbps", "0.999"}}),
         "recorders[0].networkCameras[0].audioKbps: must be a bitrate in kbit/s as a string from 1 to 512"},
        {withCamera({{"mbps", "4"}, {"audioKbps", "512.001"}}), "recorders[0].networkCameras[0].audioKbps: must be"},
        {withCamera({{"mbps", "4"}, {"record", "yes"}}), "recorders[0].networkCameras[0].record: must be true or false"},
        {withCamera({{"mbps", "4"}, {"resolution", 1}}), "recorders[0].networkCameras[0].resolution: unknown key"},
        {Doc(Json::array({recorder(Json(std::vector<Json>(65, {{"mbps", "1"}})))})),
         "recorders[0].networkCameras: must hold 1 to 64 cameras, not 65"},
        {Doc(manyRecorders), "recorders: at most 2,000 cameras in all, not 2,001"},
        {Doc(Json::array({{{"name", "n"}, {"kind", "network"}, {"networkCameras", {{{"mbps", "1"}}}}}})),
         "recorders[0].storage: missing; a network recorder names its disks"},
        {Doc(Json::array({{{"name", "n"}, {"kind", "network"}, {"storage", {{"disks", 1}, {"soldTB", 4}}}}})),
         "recorders[0].networkCameras: missing"},
        {Doc(Json::array({{{"kind", "network"}, {"settings", Json::object()}, {"networkCameras", {{{"mbps", "1"}}}},
                           {"storage", {{"disks", 1}, {"soldTB", 4}}}}})),
         "recorders[0].settings: unknown key; allowed on a network recorder"},
        {Doc(Json::array({{{"kind", "analog"}, {"settings", Json::object()}}})),
         "recorders[0].kind: must be \"form\" or \"network\", not \"analog\""},
        {Json{{"format", "mevrolt-quote/2"}, {"recorders", {{{"kind", "form"}, {"settings", Json::object()}}}}},
         "recorders[0].kind: unknown key"},
    };
    // These go through the program and not the library, because the exit status, the empty output
    // and the single line are what a script relies on.
    for (const auto& [document, line] : cases) {
        const Outcome o = RunCalc({"--quote", "-"}, document.dump());
        EXPECT_EQ(o.status, 2) << line;
        EXPECT_EQ(o.out, "") << line;
        EXPECT_TRUE(o.err.starts_with("mevrolt-calc: " + line)) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}

}  // namespace network
}  // namespace
