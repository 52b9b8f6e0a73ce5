// The storage as fitted, each camera's own recording time and the prices'
// VAT and lines, as a script sees them in --quote --format json. Every day
// figure must be the form's for the usable capacity typed as a custom size
// (mevrolt-calc --json alone); the levels' usable capacities, the counts
// they take and the search for the recommended disks are the test's own.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "io/input_error.h"
#include "quote/fit_target.h"
#include "quote/quote.h"
#include "quote/quote_csv.h"
#include "quote/quote_document.h"
#include "quote/quote_json.h"
#include "tests/cli/calc_json.h"

namespace {
// Apart from the other suites' helpers, which a unity build compiles beside these.
namespace storage {

Json QuoteOf(const Json& document) {
    mevrolt::quote::Quote quote = mevrolt::quote::ComputeQuote(mevrolt::quote::ParseQuoteDocument(document.dump()));
    mevrolt::quote::AdviseQuote(quote);
    return Json::parse(mevrolt::quote::QuoteJson(quote, true));
}

Json Doc3(Json recorders, std::optional<double> target, Json prices = nullptr) {
    Json q = {{"format", "mevrolt-quote/3"}, {"recorders", std::move(recorders)}};
    if (target) q["targetDays"] = *target;
    if (!prices.is_null()) q["prices"] = std::move(prices);
    return q;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The levels as the installer's table gives them: the counts each takes,
// the disks' worth of capacity that holds data, the failures it survives.
struct Level {
    std::function<bool(int)> takes;
    std::function<int(int)> dataDisks;
    int survives;
};
const std::map<std::string, Level> kLevels = {
    {"none", {[](int k) { return k >= 1; }, [](int k) { return k; }, 0}},
    {"1", {[](int k) { return k == 2; }, [](int) { return 1; }, 1}},
    {"5", {[](int k) { return k >= 3; }, [](int k) { return k - 1; }, 1}},
    {"6", {[](int k) { return k >= 4; }, [](int k) { return k - 2; }, 2}},
    {"10", {[](int k) { return k >= 4 && k % 2 == 0; }, [](int k) { return k / 2; }, 1}},
};

// The form's figures for a usable capacity of `tb` TB as sold, at the
// recorder's time (the same hours for every camera).
class Capacities {
public:
    Capacities(Json settings, double recordingHours) : settings_(std::move(settings)), hours_(recordingHours) {}
    double Days(int tb) {
        auto found = days_.find(tb);
        if (found != days_.end()) return found->second;
        Json custom = settings_;
        custom["hddSizeMode"] = 1;
        custom["customSizeGb"] = tb * 1e12 / (1024.0 * 1024.0 * 1024.0);
        return days_[tb] = DaysAt(CalcJson(custom), hours_);
    }

private:
    Json settings_;
    double hours_;
    std::map<int, double> days_;
};

long long Hundredths(const std::string& price) {
    const auto point = price.find('.');
    const std::string cents = point == std::string::npos ? "00" : price.substr(point + 1) + "00";
    return std::stoll(price.substr(0, point)) * 100 + std::stoll(cents.substr(0, 2));
}

std::string Decimal(long long hundredths) {
    return std::to_string(hundredths / 100) + "." + std::to_string(100 + hundredths % 100).substr(1);
}

struct StorageCase {
    const char* what;
    Json recorder;  // with settings, bays, storage and its recording time
    double target;
    Json prices = nullptr;
};

TEST(StorageQuote, UsableCapacityDaysVerdictRecommendationAndPartsAreTheFormsOwn) {
    const Json everySize = {{"currency", "EUR"},
                            {"perSoldTB", {{"1", "49"}, {"2", "59.9"}, {"3", "75.00"}, {"4", "89.00"}, {"6", "139.00"},
                                           {"8", "179.00"}, {"10", "219.00"}, {"12", "229.00"}, {"14", "289.00"},
                                           {"16", "319.00"}, {"18", "349.00"}, {"20", "399.00"}, {"22", "449.00"},
                                           {"24", "499.00"}}},
                            {"vatPercent", "7.5"},
                            {"lines", {{{"description", "Labour"}, {"quantity", 3}, {"unitPrice", "45.5"}}}}};
    const Json someSizes = {{"currency", "EUR"}, {"perSoldTB", {{"4", "89.00"}}}, {"vatPercent", "20"}};
    const Json d1 = {{"model", 1}, {"channelMode", 1}};
    const std::vector<StorageCase> cases = {
        {"disks that add up", {{"settings", d1}, {"bays", 4}, {"storage", {{"disks", 3}, {"soldTB", 4}}}}, 60},
        {"a mirrored pair", {{"settings", d1}, {"bays", 2}, {"storage", {{"disks", 2}, {"soldTB", 8}, {"raid", "1"}}}}, 30},
        {"RAID 5 with a spare, every size priced: the cheapest, spares paid for",
         {{"settings", d1}, {"bays", 8}, {"storage", {{"disks", 4}, {"soldTB", 4}, {"raid", "5"}, {"hotSpares", 1}}}},
         90, everySize},
        {"RAID 6, 6 x 8 TB + 1 spare at a schedule, one size priced",
         {{"settings", {{"model", 3}, {"channelMode", 1}}}, {"bays", 8}, {"hoursPerDay", 12}, {"eventPercent", 40},
          {"storage", {{"disks", 6}, {"soldTB", 8}, {"raid", "6"}, {"hotSpares", 1}}}},
         120, someSizes},
        {"RAID 10 in 16 bays with two spares",
         {{"settings", d1}, {"bays", 16}, {"storage", {{"disks", 4}, {"soldTB", 6}, {"raid", "10"}, {"hotSpares", 2}}}},
         200},
        {"a bay limit nothing fits: the most that fits instead",
         {{"settings", {{"model", 3}}}, {"bays", 3}, {"storage", {{"disks", 2}, {"soldTB", 1}, {"raid", "1"}, {"hotSpares", 1}}}},
         3000},
    };
    for (const StorageCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Json document = Doc3(Json::array({c.recorder}), c.target, c.prices);
        const Json quote = QuoteOf(document);
        const Json& r = quote["recorders"][0];
        const Json& given = c.recorder["storage"];
        const std::string raid = given.value("raid", "none");
        const int k = given["disks"];
        const int tb = given["soldTB"];
        const int spares = given.value("hotSpares", 0);
        const Level& level = kLevels.at(raid);
        const int bays = c.recorder["bays"];
        const double hours = c.recorder.value("hoursPerDay", 24.0) * c.recorder.value("eventPercent", 100) / 100.0;
        Capacities form(c.recorder["settings"], hours);

        const int usable = level.dataDisks(k) * tb;
        EXPECT_EQ(r["storage"]["usableTB"], usable);
        EXPECT_EQ(r["storage"]["survivesFailures"], level.survives);
        const double days = form.Days(usable);
        EXPECT_TRUE(SameBits(r["storage"]["days"].get<double>(), days)) << r["storage"].dump();
        EXPECT_TRUE(SameBits(r["chosenDisk"]["days"].get<double>(), days));
        EXPECT_EQ(r["targetMet"], days >= c.target);
        EXPECT_EQ(r["storage"]["targetMet"], days >= c.target);
        EXPECT_EQ(r["verdictText"], days >= c.target ? "met" : "not met");

        // The test's own search: every count the level takes beside the
        // spares within the bays, every size sold.
        struct Choice {
            int count, soldTB, usable;
            std::optional<long long> price;
        };
        std::vector<Choice> fits;
        bool everyPriced = !c.prices.is_null();
        for (int count = 1; count + spares <= bays; ++count) {
            if (!level.takes(count)) continue;
            for (const int size : kSold) {
                Choice choice{count, size, level.dataDisks(count) * size, std::nullopt};
                if (!c.prices.is_null() && c.prices["perSoldTB"].contains(std::to_string(size))) {
                    choice.price = (count + spares) * Hundredths(c.prices["perSoldTB"][std::to_string(size)]);
                }
                fits.push_back(choice);
            }
        }
        std::vector<Choice> meeting;
        for (const Choice& choice : fits) {
            if (form.Days(choice.usable) >= c.target) meeting.push_back(choice);
        }
        for (const Choice& choice : meeting) everyPriced = everyPriced && choice.price.has_value();
        const auto raw = [&](const Choice& a) { return (a.count + spares) * a.soldTB; };
        const auto fewer = [&](const Choice& a, const Choice& b) {
            return raw(a) != raw(b) ? raw(a) < raw(b) : a.count < b.count;
        };
        std::optional<Choice> best;
        for (const Choice& choice : meeting) {
            const bool better = !best || (everyPriced && *choice.price != *best->price ? *choice.price < *best->price
                                                                                       : fewer(choice, *best));
            if (better) best = choice;
        }
        const auto expectDisks = [&](const Json& disks, const Choice& choice) {
            EXPECT_EQ(disks["count"], choice.count);
            EXPECT_EQ(disks["soldTB"], choice.soldTB);
            EXPECT_EQ(disks["raid"], raid);
            EXPECT_EQ(disks["hotSpares"], spares);
            EXPECT_EQ(disks["usableTB"], choice.usable);
            EXPECT_TRUE(SameBits(disks["days"].get<double>(), form.Days(choice.usable)));
        };
        if (best) {
            expectDisks(r["recommendedDisks"], *best);
            EXPECT_FALSE(r.contains("mostThatFits"));
            const Json& parts = quote["totals"]["partsList"];
            ASSERT_EQ(parts.size(), 1u);
            EXPECT_EQ(parts[0]["count"], best->count + spares);  // parity and spares are disks too
            EXPECT_EQ(parts[0]["soldTB"], best->soldTB);
        } else {
            EXPECT_TRUE(r["recommendedDisks"].is_null());
            Choice most = fits.front();
            for (const Choice& choice : fits) {
                if (choice.usable > most.usable || (choice.usable == most.usable && fewer(choice, most))) most = choice;
            }
            expectDisks(r["mostThatFits"], most);
            EXPECT_TRUE(quote["totals"]["partsList"].empty());
        }

        // Net is the disks and the lines, VAT on it half up, gross their sum;
        // none of them where a disk has no price.
        const Json& t = quote["totals"];
        if (c.prices.is_null()) {
            EXPECT_FALSE(t.contains("net"));
            continue;
        }
        if (!best || !best->price) {
            EXPECT_TRUE(t["net"].is_null() && t["vat"].is_null() && t["gross"].is_null()) << t.dump();
            if (best) {
                EXPECT_EQ(t["netText"], "not given: " + std::to_string(best->count + spares) + " disks have no price");
            }
            continue;
        }
        long long net = *best->price;
        for (const Json& line : c.prices.value("lines", Json::array())) {
            net += line["quantity"].get<long long>() * Hundredths(line["unitPrice"]);
        }
        const long long rate = Hundredths(c.prices["vatPercent"]);
        const long long vat = (net * rate + 5000) / 10000;
        EXPECT_EQ(t["net"], Decimal(net));
        EXPECT_EQ(t["vat"], Decimal(vat));
        EXPECT_EQ(t["gross"], Decimal(net + vat));
    }
}

// One disk at no RAID level is the disk sold at that size: a format-2
// document's preset and the same disk as storage give the same figures,
// and the format-2 document reads as it always did.
TEST(StorageQuote, OneDiskAtNoLevelIsTodaysPresetAndAFormatTwoDocumentKeepsItsFigures) {
    const Json settings = {{"channelMode", 1}, {"hddPreset", 2}};
    const Json two = {{"format", "mevrolt-quote/2"}, {"targetDays", 30},
                      {"recorders", {{{"name", "A"}, {"settings", settings}, {"bays", 2}, {"hoursPerDay", 12}}}}};
    Json three = two;
    three["format"] = "mevrolt-quote/3";
    three["recorders"][0]["storage"] = {{"disks", 1}, {"soldTB", 3}};
    const Json a = QuoteOf(two)["recorders"][0];
    const Json b = QuoteOf(three)["recorders"][0];
    for (const char* key : {"days", "fullRecordDays", "daysText", "fullRecordDaysText", "targetMet"}) {
        EXPECT_EQ(a["chosenDisk"][key], b["chosenDisk"][key]) << key;
    }
    EXPECT_EQ(a["chosenDisk"]["text"], "3 TB");
    EXPECT_EQ(b["chosenDisk"]["text"], "3 TB: 3 TB usable, no disk may fail");
    EXPECT_EQ(a["recommendedDisks"], b["recommendedDisks"]);
    EXPECT_EQ(a["fit"], b["fit"]);
    // The preset 3 TB judged as sold, from the form alone: today's figure.
    EXPECT_TRUE(SameBits(a["chosenDisk"]["days"].get<double>(), Capacities(settings, 12).Days(3)));

    // Figures the reference shows for its example of format 2.
    const Json site = {
        {"format", "mevrolt-quote/2"}, {"targetDays", 30},
        {"prices", {{"currency", "EUR"}, {"perSoldTB", {{"2", "64.90"}, {"16", "289.00"}}}}},
        {"recorders",
         {{{"name", "Gate house"}, {"settings", {{"channelMode", 0}}}},
          {{"name", "Warehouse"}, {"settings", {{"model", 1}, {"channelMode", 1}}}, {"targetDays", 300},
           {"hoursPerDay", 12}, {"eventPercent", 50}, {"bays", 2}}}}};
    const Json quote = QuoteOf(site);
    EXPECT_EQ(quote["recorders"][0]["chosenDisk"]["fullRecordDaysText"], "16.09 Day");
    EXPECT_EQ(quote["recorders"][1]["chosenDisk"]["daysText"], "10.12 Day");
    EXPECT_EQ(quote["recorders"][1]["recommendedDisks"]["text"], "2 \u00d7 16 TB");
    EXPECT_EQ(quote["recorders"][1]["recommendedDisks"]["daysText"], "323.91 Day");
    EXPECT_EQ(quote["totals"]["price"]["totalText"], "EUR 642.90");
    EXPECT_EQ(quote["totals"]["gross"], "642.90");
    EXPECT_EQ(quote["totals"]["diskForTargetText"], "31.51 TB (continuous: 120.42 TB)");
    EXPECT_FALSE(quote["recorders"][0].contains("storage"));
}

// Days = usable bytes over the sum of each camera's bytes an hour times its
// own hours a day and share; the cameras' figures are --json's.
TEST(StorageQuote, EachCamerasOwnTimeCountsInTheSumOfTheCamerasFigures) {
    const Json recorder = {{"name", "Site"}, {"settings", {{"model", 1}, {"channelMode", 1}}}, {"hoursPerDay", 20},
                           {"eventPercent", 50}, {"storage", {{"disks", 3}, {"soldTB", 4}, {"raid", "5"}}}, {"bays", 4},
                           {"cameraHoursPerDay", {24, nullptr, 6}}, {"cameraEventPercent", {nullptr, 100, nullptr, 25}}};
    const Json quote = QuoteOf(Doc3(Json::array({recorder}), 100));
    const Json& r = quote["recorders"][0];
    Json custom = recorder["settings"];
    custom["hddSizeMode"] = 1;
    custom["customSizeGb"] = 8 * 1e12 / (1024.0 * 1024.0 * 1024.0);
    const Json alone = CalcJson(custom);
    const std::vector<double> hours = {24 * 50 / 100.0, 20 * 100 / 100.0, 6 * 50 / 100.0, 20 * 25 / 100.0};
    double bytes = 0;
    for (std::size_t c = 0; c < 16; ++c) {
        bytes += alone["estimate"]["bytesPerHour"][c].get<double>() * (c < hours.size() ? hours[c] : 10.0);
    }
    const double days = alone["estimate"]["hddCapacityBytes"].get<double>() / bytes;
    EXPECT_TRUE(SameBits(r["storage"]["days"].get<double>(), days)) << r["storage"]["days"] << " vs " << days;
    EXPECT_TRUE(SameBits(r["diskForTargetSoldTB"].get<double>(), bytes * 100 / 1e12));
    for (std::size_t c = 0; c < hours.size(); ++c) {
        EXPECT_TRUE(SameBits(r["cameras"][c]["recordingHoursPerDay"].get<double>(), hours[c])) << c;
    }
    EXPECT_EQ(r["cameras"][0]["recordingTimeText"], "24 hours a day, 50% of them recording (events)");
    EXPECT_EQ(r["recordingHoursPerDay"], 10.0);  // the recorder's own

    // A time option changes the recorder's time; the cameras with their own keep it.
    const Json& options = r["fit"]["options"];
    const auto time = std::find_if(options.begin(), options.end(), [](const Json& o) { return o["kind"] == "time"; });
    ASSERT_NE(time, options.end()) << options.dump();
    const int percent = (*time)["eventPercent"];
    const std::vector<double> after = {24 * percent / 100.0, 20 * 100 / 100.0, 6 * percent / 100.0, 20 * 25 / 100.0};
    double optionBytes = 0;
    for (std::size_t c = 0; c < 16; ++c) {
        optionBytes += alone["estimate"]["bytesPerHour"][c].get<double>() * (c < after.size() ? after[c] : 20 * percent / 100.0);
    }
    EXPECT_TRUE(SameBits((*time)["days"].get<double>(), alone["estimate"]["hddCapacityBytes"].get<double>() / optionBytes));

    // Times equal to the recorder's are no times of their own: today's figure, bit for bit.
    Json same = recorder;
    same["cameraHoursPerDay"] = {20, 20};
    same["cameraEventPercent"] = {50};
    Json none = recorder;
    none.erase("cameraHoursPerDay");
    none.erase("cameraEventPercent");
    EXPECT_EQ(QuoteOf(Doc3(Json::array({same}), 100))["recorders"][0]["storage"],
              QuoteOf(Doc3(Json::array({none}), 100))["recorders"][0]["storage"]);
    EXPECT_TRUE(SameBits(QuoteOf(Doc3(Json::array({none}), 100))["recorders"][0]["storage"]["days"].get<double>(),
                         DaysAt(alone, 10)));
}

// An option applied to the document changes what it names and nothing else:
// a disk option the storage (level and spares kept), a time option the
// time; the form's own disk stays in the settings.
TEST(StorageQuote, AnAppliedOptionChangesOnlyWhatItNames) {
    using namespace mevrolt::quote;
    const Json document = Doc3({{{"name", "Yard"}, {"settings", {{"model", 1}, {"channelMode", 1}, {"hddPreset", 1}}},
                                 {"bays", 8}, {"hoursPerDay", 16},
                                 {"storage", {{"disks", 4}, {"soldTB", 2}, {"raid", "6"}, {"hotSpares", 1}}}}},
                               45);
    mevrolt::quote::Quote quote = ComputeQuote(ParseQuoteDocument(document.dump()));
    AdviseQuote(quote);
    const RecorderQuote& r = quote.recorders[0];
    ASSERT_TRUE(r.fit && !r.fit->options.empty());
    const QuoteRecorder& asked = quote.document.recorders[0];
    for (const FitOption& o : r.fit->options) {
        SCOPED_TRACE(o.change);
        QuoteDocument applied = quote.document;
        applied.recorders[0] = AppliedOption(asked, o);
        const QuoteRecorder& a = applied.recorders[0];
        EXPECT_EQ(a.settings.settings.hddSizeMode, 0);
        EXPECT_EQ(a.settings.settings.hddPreset, 1);
        if (o.kind == FitOption::Kind::Disk) {
            ASSERT_TRUE(a.storage);
            EXPECT_EQ(a.storage->raid, Raid::Six);
            EXPECT_EQ(a.storage->hotSpares, 1);
            EXPECT_EQ(a.settingsJson, asked.settingsJson);
            EXPECT_EQ(a.hoursPerDay, asked.hoursPerDay);
        } else {
            EXPECT_EQ(a.storage, asked.storage);
        }
        if (o.kind == FitOption::Kind::Time) {
            EXPECT_EQ(a.settingsJson, asked.settingsJson);
        }
        // The project with the option applied has the option's days on its storage.
        const mevrolt::quote::Quote after = ComputeQuote(applied);
        EXPECT_TRUE(SameBits(after.recorders[0].chosen.days, o.days)) << after.recorders[0].chosen.days << " vs " << o.days;
    }
}

TEST(StorageQuote, TheDocumentIsWrittenBackAsItWasRead) {
    using namespace mevrolt::quote;
    const Json document = Doc3({{{"name", "Gate"}, {"settings", Json::object()}, {"bays", 24},
                                 {"storage", {{"disks", 20}, {"soldTB", 24}, {"raid", "10"}, {"hotSpares", 2}}},
                                 {"cameraHoursPerDay", {nullptr, 7.5}}, {"cameraEventPercent", {30}}}},
                               30,
                               {{"currency", "EUR"}, {"perSoldTB", {{"4", "1.5"}}}, {"vatPercent", "7.25"},
                                {"lines", {{{"description", "Cabling"}, {"quantity", 9999}, {"unitPrice", "999999999.99"}}}}});
    const std::string written = WriteQuoteDocument(ParseQuoteDocument(document.dump()));
    EXPECT_EQ(Json::parse(written)["recorders"][0]["storage"], document["recorders"][0]["storage"]);
    EXPECT_EQ(Json::parse(written)["prices"]["vatPercent"], "7.25");
    EXPECT_EQ(Json::parse(written)["prices"]["perSoldTB"]["4"], "1.50");
    EXPECT_EQ(WriteQuoteDocument(ParseQuoteDocument(written)), written);
    // The largest line holds exactly: 9999 x 999,999,999.99 and its VAT.
    EXPECT_EQ(QuoteOf(document)["totals"]["price"]["linesTotal"], "9998999999900.01");
}

TEST(StorageQuote, ADocumentOfStorageOrPricesThatCannotBeIsRefusedWithOneLine) {
    const Json fine = {{"settings", Json::object()}};
    const auto with = [&](Json storage, int bays = 8) {
        return Doc3({{{"settings", Json::object()}, {"bays", bays}, {"storage", std::move(storage)}}}, 30).dump();
    };
    const auto priced = [&](Json more) {
        Json prices = {{"currency", "EUR"}, {"perSoldTB", {{"4", "1"}}}};
        prices.update(more);
        return Doc3(Json::array({fine}), 30, prices).dump();
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {with({{"disks", 3}, {"soldTB", 4}, {"raid", "4"}}), "recorders[0].storage.raid: must be one of none, 1, 5, 6, 10"},
        {with({{"disks", 3}, {"soldTB", 4}, {"raid", 5}}), "recorders[0].storage.raid: must be one of"},
        {with({{"disks", 6}, {"soldTB", 8}, {"raid", "6"}, {"hotSpares", 3}}),
         "recorders[0].storage: 6 disks and 3 hot spares take 9 bays; the recorder has 8"},
        {with({{"disks", 2}, {"soldTB", 4}}, 1), "recorders[0].storage: 2 disks and 0 hot spares take 2 bays; the recorder has 1"},
        {with({{"disks", 3}, {"soldTB", 4}, {"raid", "1"}}), "recorders[0].storage: must be exactly 2 disks for RAID 1, not 3"},
        {with({{"disks", 2}, {"soldTB", 4}, {"raid", "5"}}), "recorders[0].storage: must be 3 disks or more for RAID 5, not 2"},
        {with({{"disks", 3}, {"soldTB", 4}, {"raid", "6"}}), "recorders[0].storage: must be 4 disks or more for RAID 6, not 3"},
        {with({{"disks", 6}, {"soldTB", 4}, {"raid", "10"}}, 5), "recorders[0].storage: 6 disks and 0 hot spares take 6 bays"},
        {with({{"disks", 5}, {"soldTB", 4}, {"raid", "10"}}),
         "recorders[0].storage: must be an even number of disks, 4 or more for RAID 10, not 5"},
        {with({{"disks", 2}, {"soldTB", 5}}), "recorders[0].storage.soldTB: no disk is sold as 5 TB"},
        {with({{"soldTB", 4}}), "recorders[0].storage.disks: missing"},
        {with({{"disks", 2}, {"size", 4}}), "recorders[0].storage.size: unknown key; allowed: disks, soldTB, raid, hotSpares"},
        {Doc3({{{"settings", Json::object()}, {"bays", 25}}}, 30).dump(), "recorders[0].bays: must be a whole number of disks from 1 to 24"},
        {Doc3({{{"settings", Json::object()}, {"cameraHoursPerDay", {0}}}}, 30).dump(),
         "recorders[0].cameraHoursPerDay[0]: must be a number of hours from 1 to 24, not 0"},
        {Doc3({{{"settings", Json::object()}, {"cameraEventPercent", {nullptr, 50.5}}}}, 30).dump(),
         "recorders[0].cameraEventPercent[1]: must be a whole percentage of the hours from 1 to 100"},
        {priced({{"vatPercent", "100.01"}}), "prices.vatPercent: must be a percentage from 0 to 100"},
        {priced({{"vatPercent", 20}}), "prices.vatPercent: must be a percentage from 0 to 100"},
        {priced({{"vatPercent", "7.255"}}), "prices.vatPercent: must be a percentage from 0 to 100"},
        {priced({{"lines", {{{"description", "Cabling"}, {"quantity", 10000}, {"unitPrice", "1"}}}}}),
         "prices.lines[0].quantity: must be a whole quantity from 1 to 9999, not 10000"},
        {priced({{"lines", {{{"description", "Two\nlines"}, {"quantity", 1}, {"unitPrice", "1"}}}}}),
         "prices.lines[0].description: one line of text"},
        {priced({{"lines", {{{"description", "Cabling"}, {"quantity", 1}}}}}), "prices.lines[0].unitPrice: missing"},
        // Format 2 reads as it always did: none of the new keys.
        {R"({"format": "mevrolt-quote/2", "recorders": [{"settings": {}, "storage": {"disks": 1, "soldTB": 4}}]})",
         "recorders[0].storage: unknown key; allowed: name, settings, targetDays, hoursPerDay, eventPercent, bays, "
         "cameraNames (in format 2)"},
        {R"({"format": "mevrolt-quote/2", "prices": {"currency": "EUR", "perSoldTB": {}, "vatPercent": "20"}, "recorders": []})",
         "prices.vatPercent: unknown key; allowed: currency, perSoldTB (in format 2)"},
        {R"({"format": "mevrolt-quote/2", "recorders": [{"settings": {}, "bays": 9}]})",
         "recorders[0].bays: must be a whole number of disks from 1 to 8, not 9"},
    };
    for (const auto& [document, line] : cases) {
        std::string refusal;
        try {
            mevrolt::quote::ParseQuoteDocument(document);
        } catch (const mevrolt::io::InputError& e) {
            refusal = e.what();
        }
        EXPECT_TRUE(refusal.starts_with(line)) << document << "\n  " << refusal;
        EXPECT_EQ(refusal.find('\n'), std::string::npos) << refusal;
    }
}

// The CSV keeps today's columns where they were; the storage's follow them.
TEST(StorageQuote, TheCsvAddsItsColumnsAfterTodays) {
    const Json document = Doc3({{{"name", "Hall"}, {"settings", {{"model", 1}}}, {"bays", 8},
                                 {"storage", {{"disks", 6}, {"soldTB", 8}, {"raid", "6"}, {"hotSpares", 1}}}}},
                               30);
    const std::string csv =
        mevrolt::quote::QuoteCsv(mevrolt::quote::ComputeQuote(mevrolt::quote::ParseQuoteDocument(document.dump())));
    const std::string header = csv.substr(0, csv.find("\r\n"));
    EXPECT_TRUE(header.ends_with(
        ",megabits_per_second_text,megabits_per_second,price,unpriced_disks,raid,disk_count,sold_tb,hot_spares,"
        "usable_tb,survives_failures,storage_days_text,storage_days,recommended_raid,recommended_hot_spares,"
        "recommended_usable_tb,most_that_fits,most_that_fits_days,lines_price,net,vat,gross,kind"))
        << header;
    const Json quote = QuoteOf(document);
    const std::string record = csv.substr(header.size() + 2, csv.find("\r\n", header.size() + 2) - header.size() - 2);
    EXPECT_NE(record.find(",6,6,8,1,32,2," + quote["recorders"][0]["storage"]["daysText"].get<std::string>() + ","),
              std::string::npos)
        << record;
    EXPECT_NE(record.find(",\"RAID 6, 6 \u00d7 8 TB + 1 spare: 32 TB usable, 2 disks may fail\","), std::string::npos)
        << record;
}

// mevrolt-calc --fit-days on a storage as fitted: the flags give the same
// storage a quote document gives, and the disk option keeps its level.
TEST(StorageQuote, FitDaysTakesTheStorageTheQuoteTakes) {
    const Outcome fit = RunCalc({"--model", "Travik16", "--fit-days", "60", "--raid", "5", "--disk-count", "4",
                                 "--sold-tb", "4", "--bays", "8", "--format", "json"});
    ASSERT_EQ(fit.status, 0) << fit.err;
    const Json advice = Json::parse(fit.out);
    const Json document = Doc3({{{"name", "x"}, {"settings", {{"model", 3}}}, {"bays", 8},
                                 {"storage", {{"disks", 4}, {"soldTB", 4}, {"raid", "5"}}}}},
                               60);
    EXPECT_EQ(advice, QuoteOf(document)["recorders"][0]["fit"]);
    ASSERT_FALSE(advice["options"].empty());
    const Json& disk = advice["options"][0];
    ASSERT_EQ(disk["kind"], "disk");
    EXPECT_EQ(disk["disks"]["raid"], "5");
    EXPECT_EQ(disk["disks"]["hotSpares"], 0);
    EXPECT_FALSE(disk["recorderSettings"].contains("customSizeGb")) << disk.dump();
    // The option's storage put into the document holds the option's days.
    Json applied = document;
    applied["recorders"][0]["storage"] = {{"disks", disk["disks"]["count"]}, {"soldTB", disk["disks"]["soldTB"]}, {"raid", "5"}};
    EXPECT_TRUE(SameBits(QuoteOf(applied)["recorders"][0]["storage"]["days"].get<double>(), disk["days"].get<double>()));

    const Outcome text = RunCalc({"--model", "Travik16", "--fit-days", "60", "--raid", "6", "--hot-spares", "1"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Chosen disk : RAID 6, 4 \u00d7 1 TB + 1 spare: 2 TB usable, 2 disks may fail\n"),
              std::string::npos)
        << text.out;
}

}  // namespace storage
}  // namespace
