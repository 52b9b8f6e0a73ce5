// The quote as a script sees it. Every figure of a quote must be one
// mevrolt-calc gives for the same choices alone: a recorder's result is its
// --json result, a disk sold as S TB is --json with that custom size. The
// table of cases runs in-process against the very functions mevrolt-calc
// calls; a process test checks that mevrolt-calc writes their text.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "quote/fit_target.h"
#include "quote/quote.h"
#include "quote/quote_document.h"
#include "quote/quote_json.h"
#include "tests/cli/calc_json.h"

namespace {

using Json = nlohmann::json;

// What --quote --format json writes for the document.
std::string QuoteText(const std::string& document) {
    // ParseQuoteDocument feeds ComputeQuote, and AdviseQuote then works on that same quote in
    // place, so it has to run before QuoteJson turns the quote into text. The line feed is part of
    // the result because TheProgramWritesWhatTheFunctionsMake compares this string with the
    // program's whole standard output.
    mevrolt::quote::Quote quote = mevrolt::quote::ComputeQuote(mevrolt::quote::ParseQuoteDocument(document));
    mevrolt::quote::AdviseQuote(quote);
    return mevrolt::quote::QuoteJson(quote, true, 2) + "\n";
}

// Goes through text in both directions, so the tests see the quote as a script would after parsing
// it, and a value that does not survive being written as JSON shows up as a difference.
Json QuoteOf(const Json& document) { return Json::parse(QuoteText(document.dump())); }

// Builds a format 2 document. A target or price list that is not given leaves its key out instead
// of writing null, so the loop over the cases can ask whether the key is there. Targets here have
// to be whole days; Quote1 is the way to a fractional one.
Json QuoteDoc(Json recorders, std::optional<double> target = std::nullopt, Json prices = nullptr) {
    Json q = {{"format", "mevrolt-quote/2"}, {"recorders", std::move(recorders)}};
    if (target) q["targetDays"] = *target;
    if (!prices.is_null()) q["prices"] = std::move(prices);
    return q;
}

// Doubles compared bit for bit: a JSON number read back is the double written.
void ExpectSameNumber(const Json& a, const Json& b, const std::string& what) {
    // Both sides are read as double first, so an integer 24 in one document and 24.0 in the other
    // count as the same number.
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>();
        const double y = b.get<double>();
        // Comparing the bytes lets no rounding difference through, and it also tells 0.0 from
        // -0.0, which == would not.
        EXPECT_TRUE(std::memcmp(&x, &y, sizeof x) == 0) << what << ": " << x << " vs " << y;
    } else if (a == "inf" && b.is_number()) {  // the writer's word for no camera counted
        // JSON has no infinity, so the written side holds a string while the side worked out in
        // the test holds the double itself. This branch is for figures from DaysAt; where both
        // sides come from JSON, "inf" meets "inf" in the branch below.
        EXPECT_EQ(b.get<double>(), INFINITY) << what;
    } else {
        // Takes what is left, such as null against null or the same word on both sides, and fails
        // when a number meets something that is neither a number nor "inf".
        EXPECT_EQ(a, b) << what;
    }
}

// One document for the table test. It carries no expected figures: the loop works them out from
// the document through CalcJson, so a new case needs just a title for the failure trace and the
// input.
struct QuoteCase {
    const char* what;
    Json document;
};

// A capacity of `tb` TB as sold, as --json gives it: the size a user types
// for tb x 10^12 bytes, as the field shows it.
Json SoldAlone(const Json& settings, int tb) {
    // Works on a copy, as the caller goes on to use the same settings for other capacities.
    Json custom = settings;
    // Mode 1 makes the custom size count, whatever preset or custom text the settings held before.
    custom["hddSizeMode"] = 1;
    // The size field counts in units of 1024^3 bytes: 2 TB as sold is 2e12 / 1073741824, about
    // 1862.645. The full double is passed on unrounded, since the results are compared bit for
    // bit.
    custom["customSizeGb"] = tb * 1e12 / (1024.0 * 1024.0 * 1024.0);
    return CalcJson(custom, true);
}

// Eight bits a byte, over 3600 seconds times 10^6 bits: 450,000,000 bytes an hour is 1.0 Mbit/s.
// Callers compare the result bit for bit, so rearranging the arithmetic into an equal formula can
// change the last bit and fail the tests.
double Mbps(double bytesPerHour) { return bytesPerHour * 8.0 / 3.6e9; }

// "129.90" in hundredths.
long long Hundredths(const std::string& price) {
    // Takes an unsigned price with no, one or two decimals. Padding with "00" and cutting to two
    // digits evens them out: "49" gives 4900, "59.9" turns "9" into "900", then "90", and gives
    // 5990, "129.90" gives 12990. Whole hundredths keep the sums and the ranking by price exact.
    const auto point = price.find('.');
    long long units = std::stoll(price.substr(0, point));
    std::string cents = point == std::string::npos ? "00" : price.substr(point + 1) + "00";
    return units * 100 + std::stoll(cents.substr(0, 2));
}

// The reverse of Hundredths for amounts from 0 up, with two decimals whatever the input looked
// like. Adding 100 and dropping the first digit keeps a leading zero: 5 becomes "105", then "05",
// so the result is "0.05"; 5990 gives "59.90".
std::string Decimal(long long hundredths) {
    const std::string cents = std::to_string(100 + hundredths % 100).substr(1);
    return std::to_string(hundredths / 100) + "." + cents;
}

// Format 1 accepts a fractional target, which the cases at the exact edge of a disk's days need;
// format 2 refuses anything but whole days. Format 1 knows no bays, so a recorder passed here has
// to leave that key out.
Json Quote1(Json recorders, double target) {
    return {{"format", "mevrolt-quote/1"}, {"recorders", std::move(recorders)}, {"targetDays", target}};
}

// What the test itself makes of each recorder: the verdict on the chosen
// disk as sold, the recommended disks and the bandwidth, from --json alone.
TEST(MevroltCalcQuote, EveryFigureIsWhatMevroltCalcGivesForTheSameChoices) {
    const Json cif8 = {{"channelMode", 1}};
    // Taken from --json at run time instead of written as a literal, so the target equals the
    // disk's days to the last bit and tests the boundary itself.
    const double cif8On2TB = SoldAlone(cif8, 2)["estimate"]["fullRecordDays"].get<double>();
    const double cif8On3TBAtTwoHours = SoldAlone(cif8, 3)["estimate"]["fullRecordHours"].get<double>() / (4 * 0.5);
    // Prices come in the three spellings a document may use, "49", "59.9" and "75.00". The ranking
    // by price holds only while each size that reaches a target has an entry; without one the loop
    // below expects the least capacity instead.
    const Json everySize = {{"currency", "EUR"},
                            {"perSoldTB", {{"1", "49"}, {"2", "59.9"}, {"3", "75.00"}, {"4", "89.00"}, {"6", "139.00"},
                                           {"8", "179.00"}, {"10", "219.00"}, {"12", "229.00"}, {"14", "289.00"},
                                           {"16", "319.00"}, {"18", "349.00"}, {"20", "399.00"}, {"22", "449.00"},
                                           {"24", "499.00"}}}};
    // Each recorder in the table needs both a name and settings, since the loop reads them with
    // operator[] on a const Json, which must not be asked for a key that is absent. The other keys
    // are optional and fall back to the defaults the loop spells out.
    const std::vector<QuoteCase> cases = {
        {"the defaults against a project target",
         QuoteDoc({{{"name", "Gate"}, {"settings", Json::object()}}}, 30)},
        {"an own target, a schedule, another model",
         QuoteDoc({{{"name", "Warehouse"}, {"settings", {{"model", 1}, {"channelMode", 1}}}, {"targetDays", 14},
                 {"hoursPerDay", 12}}},
               30)},
        {"the preset 2 TB is judged as the 2 TB sold, not the recorder's 2 TiB",
         QuoteDoc({{{"name", "G"}, {"settings", {{"channelMode", 0}, {"hddPreset", 1}}}}}, 33)},
        {"the target exactly what the chosen disk holds, then a hundredth more (format 1 takes any target)",
         Quote1({{{"name", "exact"}, {"settings", {{"channelMode", 1}, {"hddPreset", 1}}}}}, cif8On2TB)},
        {"a hundredth more than the chosen disk holds", Quote1({{{"name", "above"}, {"settings", {{"channelMode", 1}, {"hddPreset", 1}}}}}, cif8On2TB + 0.01)},
        {"a schedule and an event share, the target exactly what 3 TB holds at them",
         Quote1({{{"name", "share"}, {"settings", cif8}, {"hoursPerDay", 4}}}, cif8On3TBAtTwoHours)},
        {"bays and a price for every size: the cheapest disks",
         QuoteDoc({{{"name", "Yard"}, {"settings", {{"model", 3}, {"channelMode", 1}}}, {"bays", 4}, {"hoursPerDay", 12},
                    {"eventPercent", 40}, {"targetDays", 60}},
                   {{"name", "Dock"}, {"settings", {{"model", 1}}}, {"bays", 8}, {"targetDays", 90}},
                   {{"name", "Lobby"}, {"settings", {{"model", 1}}}, {"bays", 8}, {"targetDays", 90}}},
                  30, everySize)},
        {"bays and some sizes priced: the least capacity, the fewest disks",
         QuoteDoc({{{"name", "Hall"}, {"settings", {{"model", 1}}}, {"bays", 3}, {"eventPercent", 50}},
                   {{"name", "Roof"}, {"settings", {{"channelMode", 1}}}, {"bays", 2}, {"targetDays", 200}}},
                  45, {{"currency", "kr"}, {"perSoldTB", {{"8", "1999.95"}, {"24", "4100"}}}})},
        {"the recorder's limit refuses: the quote says so",
         QuoteDoc({{{"name", "Busy"}, {"settings", {{"cameras", {Json::object(), Json::object(), {{"resolution", 1}}}}}}},
                {{"name", "Quiet"}, {"settings", {{"model", 2}, {"channelMode", 0}, {"hddPreset", 2}}}}},
               7)},
        {"no camera records: no disk, neither met nor missed",
         QuoteDoc({{{"name", "Off"}, {"settings", {{"channelMode", 0}, {"cameras", {{{"enabled", 0}}, {{"enabled", 0}},
                                                                                  {{"enabled", 0}}, {{"enabled", 0}}}}}}}},
               30)},
        {"a target no disk as sold reaches, a custom size, the HD model",
         QuoteDoc({{{"name", "Big"}, {"settings", {{"model", 3}, {"allResolution", 1}, {"hddSizeMode", 1},
                                                {"customSizeGb", "1,000"}}}, {"bays", 2}}},
               3650)},
        {"no target; a preset disk beside a custom text that is no number",
         QuoteDoc({{{"name", "Plain"}, {"settings", {{"customSizeGb", "lots"}, {"hddSizeMode", 0}}}, {"hoursPerDay", 1}}})},
    };
    for (const QuoteCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Json quote = QuoteOf(c.document);
        // Has to stop the test on a mismatch, because the loop below indexes both arrays with the
        // same i and a const Json must not be read past its end.
        ASSERT_EQ(quote["recorders"].size(), c.document["recorders"].size());
        // Null when the document gives no prices; the checks below use that to tell "no price
        // list" from "a list without this size".
        const Json prices = c.document.value("prices", Json());
        // Disks recommended over the whole project, size to count. The descending order is part of
        // what is checked: the parts list and its text are expected to name the largest disks
        // first.
        std::map<int, int, std::greater<>> parts;
        // Summed as bytes in recorder order and converted once after the loop. Adding up the
        // converted Mbit/s figures instead could differ in the last bit from the quote's total.
        double bytesPerHour = 0;
        int met = 0;
        int missed = 0;
        for (std::size_t i = 0; i < quote["recorders"].size(); ++i) {
            const Json& given = c.document["recorders"][i];
            const Json& r = quote["recorders"][i];
            SCOPED_TRACE(given.dump());
            EXPECT_EQ(r["name"], given["name"]);
            // The settings go in without any target, as the quote's "result" is compared whole
            // with what --json gives for those settings alone.
            const Json result = CalcJson(given["settings"], true);
            EXPECT_EQ(r["result"], result);

            // A recorder's own target wins over the project's; with neither it stays null, and
            // then no verdict and no recommendation are expected.
            const Json target = given.contains("targetDays") ? given["targetDays"] : c.document.value("targetDays", Json());
            EXPECT_EQ(r["targetDays"], target);
            const int bays = given.value("bays", 1);
            const int percent = given.value("eventPercent", 100);
            // Hours a day that really fill the disk: 12 hours at 40 percent is 12 * 40 / 100 =
            // 4.8. Without either key it is 24, continuous recording.
            const double recordingHours = given.value("hoursPerDay", 24.0) * percent / 100.0;
            EXPECT_EQ(r["bays"], bays);
            EXPECT_EQ(r["eventPercent"], percent);
            // A refused recorder has no figures to judge. Leaving the loop here also keeps it out
            // of the bandwidth sum, the met and missed counts and the parts list, which is what
            // the totals are expected to do.
            if (!r["calculated"].get<bool>()) {
                EXPECT_TRUE(r["disksAsSold"].empty());
                EXPECT_TRUE(r["recommendedSoldTB"].is_null());
                EXPECT_TRUE(r["recommendedDisks"].is_null());
                EXPECT_TRUE(r["targetMet"].is_null());
                continue;
            }
            bytesPerHour += result["estimate"]["totalBytesPerHour"].get<double>();
            ExpectSameNumber(r["megabitsPerSecond"], Mbps(result["estimate"]["totalBytesPerHour"].get<double>()), "Mbit/s");
            for (std::size_t k = 0; k < r["cameras"].size(); ++k) {
                // Camera numbers start at 1 and the estimate's array at 0. Going by the number and
                // not by k keeps the pairing right even if the quote's list were to skip a camera.
                const int camera = r["cameras"][k]["camera"].get<int>();
                ExpectSameNumber(r["cameras"][k]["megabitsPerSecond"],
                                 Mbps(result["estimate"]["bytesPerHour"][camera - 1].get<double>()), "camera Mbit/s");
            }
            if (!target.is_null()) {
                // The form answers the same question through its "days" setting, so the target is
                // put there on a copy and diskForDays is compared with the quote's diskForTarget.
                Json withDays = given["settings"];
                withDays["days"] = target;
                EXPECT_EQ(r["diskForTarget"], CalcJson(withDays, true)["diskForDays"]);
            } else {
                EXPECT_TRUE(r["diskForTarget"].is_null());
            }

            // Every capacity of k disks the bays take, as --json gives it.
            std::map<int, Json> alone;
            // Keeps one --json result per total capacity, so 1 x 8 TB and 2 x 4 TB share the entry
            // for 8. The cache belongs to one recorder because the result depends on its settings.
            // Returning a reference is sound as a std::map does not move its elements when it
            // grows.
            const auto capacity = [&](int tb) -> const Json& {
                if (!alone.contains(tb)) alone[tb] = SoldAlone(given["settings"], tb);
                return alone[tb];
            };
            // The rows must follow kSold in number and in order, since row k is checked against
            // kSold[k]; a different length ends the test before the indexing.
            ASSERT_EQ(r["disksAsSold"].size(), kSold.size());
            for (std::size_t k = 0; k < kSold.size(); ++k) {
                const Json& row = r["disksAsSold"][k];
                const Json& a = capacity(kSold[k]);
                EXPECT_EQ(row["soldTB"], kSold[k]);
                ExpectSameNumber(row["capacityGB"],
                                 a["estimate"]["hddCapacityBytes"].get<double>() / (1024.0 * 1024.0 * 1024.0), "capacityGB");
                ExpectSameNumber(row["fullRecordHours"], a["estimate"]["fullRecordHours"], "fullRecordHours");
                ExpectSameNumber(row["fullRecordDays"], a["estimate"]["fullRecordDays"], "fullRecordDays");
                EXPECT_EQ(row["formFullRecordHoursText"], a["texts"]["fullRecordHoursText"]);
                EXPECT_EQ(row["formFullRecordDaysText"], a["texts"]["fullRecordDaysText"]);
                // The row's customSizeGb is the text a user would type to get this disk in the
                // form, so the form's own size text must be that text followed by the unit.
                EXPECT_EQ(a["texts"]["hddSizeText"], row["customSizeGb"].get<std::string>() + " GB");
                // The figures above are for continuous recording; this one stretches the same
                // capacity over the recorder's schedule and event share.
                ExpectSameNumber(row["days"], DaysAt(a, recordingHours), "days at the recording time");
            }

            // The chosen disk: a preset "N TB" is the disk sold as N TB.
            const std::string size = result["texts"]["hddSizeText"];
            // Decides how the size text may be read. std::stoi takes the leading digits of "2 TB"
            // as 2, but would read a custom "1,000 GB" as 1, so it is reached only for a preset.
            const bool preset = result["settings"]["hddSizeMode"] == 0;
            // A preset is judged by its capacity as sold, 2e12 bytes for 2 TB, and not by the
            // larger 2 x 1024^4 in the recorder's own result. A custom size is taken as the form
            // has it.
            const Json& chosenAlone = preset ? capacity(std::stoi(size)) : result;
            const double chosenDays = DaysAt(chosenAlone, recordingHours);
            const Json& chosen = r["chosenDisk"];
            EXPECT_EQ(chosen.value("soldTB", Json()), preset ? Json(std::stoi(size)) : Json());
            if (!preset) ExpectSameNumber(chosen["customGB"], result["settings"]["customSizeGb"], "customGB");
            ExpectSameNumber(chosen["days"], chosenDays, "days on the chosen disk");

            // With no camera recording a disk never fills, and a plain comparison would call any
            // target met. The verdict and the recommendation therefore stay null, and neither
            // counter moves.
            const bool nothing = r["camerasRecording"] == 0;
            Json verdict;
            Json recommended;
            if (!target.is_null() && !nothing) {
                const double wanted = target.get<double>();
                // Days equal to the target count as met, which is why the case at exactly 2 TB
                // passes and the one a hundredth of a day above it does not.
                verdict = chosenDays >= wanted;
                ++(chosenDays >= wanted ? met : missed);
                // Every k x S that reaches the target; the cheapest where
                // each of their sizes has a price, else the least TB, then
                // the fewest disks.
                struct Pick { int count, tb; std::optional<long long> price; };
                std::vector<Pick> reach;
                // Starts false without a price list and drops to false as soon as one candidate
                // that reaches the target lacks a price. Sizes too small for the target do not
                // matter here, so a partial list can still lead to a choice by price.
                bool everyPriced = !prices.is_null();
                for (int k = 1; k <= bays; ++k) {
                    for (const int tb : kSold) {
                        // Several disks count as one volume of their summed capacity. The negated
                        // >= also passes over a NaN, which a plain < would let in.
                        if (!(DaysAt(capacity(k * tb), recordingHours) >= wanted)) continue;
                        std::optional<long long> price;
                        if (!prices.is_null() && prices["perSoldTB"].contains(std::to_string(tb))) {
                            // The price of the whole set: two disks at "179.00" are 2 * 17900 =
                            // 35800 hundredths.
                            price = k * Hundredths(prices["perSoldTB"][std::to_string(tb)]);
                        }
                        everyPriced = everyPriced && price.has_value();
                        reach.push_back({k, tb, price});
                    }
                }
                // The comparison of prices may dereference them only because everyPriced is
                // settled before the sort begins. At equal price the smaller total goes first,
                // then the fewer disks, so 1 x 8 TB beats 2 x 4 TB. Total and count together fix
                // the disk size, so no two candidates tie and the order does not depend on
                // std::sort being stable.
                std::sort(reach.begin(), reach.end(), [&](const Pick& a, const Pick& b) {
                    if (everyPriced && *a.price != *b.price) return *a.price < *b.price;
                    if (a.count * a.tb != b.count * b.tb) return a.count * a.tb < b.count * b.tb;
                    return a.count < b.count;
                });
                // When no set of disks in the bays reaches the target, the recommendation stays
                // null and nothing is added to the parts.
                if (!reach.empty()) {
                    const Pick& best = reach.front();
                    recommended = {{"count", best.count}, {"soldTB", best.tb}};
                    parts[best.tb] += best.count;
                    // The price is expected whenever the chosen size has one, even if the choice
                    // itself went by capacity because another candidate had none.
                    if (best.price) recommended["price"] = Decimal(*best.price);
                    ExpectSameNumber(r["recommendedDisks"]["days"], DaysAt(capacity(best.count * best.tb), recordingHours),
                                     "days on the recommended disks");
                }
            }
            // Compares null as well as true and false: without a target, or with nothing
            // recording, the quote must give no verdict instead of false.
            EXPECT_EQ(r["targetMet"], verdict);
            EXPECT_EQ(chosen["targetMet"], verdict);
            if (nothing && !target.is_null()) {
                EXPECT_EQ(r["verdictText"], "nothing records");
            }
            // A copy, so that keys can be taken off it while the quote stays whole for the checks
            // that follow.
            Json disks = r["recommendedDisks"];
            if (!disks.is_null()) {
                // One disk size at no RAID level: the usable capacity is every disk's.
                EXPECT_EQ(disks["raid"], "none");
                EXPECT_EQ(disks["hotSpares"], 0);
                EXPECT_EQ(disks["usableTB"], disks["count"].get<int>() * disks["soldTB"].get<int>());
                // What remains is count, soldTB and, where there is one, price, the same keys as
                // in the expected object. RAID, hot spares and usable capacity are checked above,
                // before they go; a further key in the quote would make the comparison below fail.
                for (const char* text : {"text", "days", "daysText", "priceText", "raid", "hotSpares", "usableTB"}) {
                    disks.erase(text);
                }
            }
            EXPECT_EQ(disks, recommended);
            EXPECT_EQ(r["recommendedSoldTB"], recommended.is_null() ? Json() : recommended["soldTB"]);
        }
        const Json& t = quote["totals"];
        ExpectSameNumber(t["megabitsPerSecond"], Mbps(bytesPerHour), "project Mbit/s");
        EXPECT_EQ(t["targetMet"], met);
        EXPECT_EQ(t["targetNotMet"], missed);
        Json partsList = Json::array();
        std::string partsText;
        long long sum = 0;
        int unpriced = 0;
        for (const auto& [tb, count] : parts) {
            partsList.push_back({{"soldTB", tb}, {"count", count}});
            partsText += (partsText.empty() ? "" : ", ") + std::to_string(count) + " \u00d7 " + std::to_string(tb) + " TB";
            if (prices.is_null()) continue;
            if (prices["perSoldTB"].contains(std::to_string(tb))) {
                sum += count * Hundredths(prices["perSoldTB"][std::to_string(tb)]);
            } else {
                // Disks without a price are counted one by one, not by size, so two disks of an
                // unpriced size add 2. They leave the sum alone, and the total is then the price
                // of the others.
                unpriced += count;
            }
        }
        Json listed = Json::array();
        // Reduces the quote's lines to size and count, as they may hold more keys than the two
        // compared here.
        for (const Json& line : t["partsList"]) listed.push_back({{"soldTB", line["soldTB"]}, {"count", line["count"]}});
        EXPECT_EQ(listed, partsList);
        EXPECT_EQ(t["partsListText"], partsText);
        if (prices.is_null()) {
            EXPECT_FALSE(t.contains("price"));
        } else {
            // A price list with nothing to buy still gives a total, "0.00"; it is the absence of a
            // price list that removes the key altogether.
            EXPECT_EQ(t["price"]["total"], Decimal(sum));
            EXPECT_EQ(t["price"]["unpricedDisks"], unpriced);
        }
    }
}

// The command line writes, byte for byte, what the functions the tables
// check make: the quote and a recorder's result, refusals included.
TEST(MevroltCalcQuote, TheProgramWritesWhatTheFunctionsMake) {
    // One recorder with bays and prices, one that the recorder's limit refuses and one with a
    // custom size, so that the byte comparison covers a refusal beside calculated results.
    const Json site = QuoteDoc({{{"name", "Yard"}, {"settings", {{"model", 3}, {"channelMode", 1}}}, {"bays", 4},
                                 {"hoursPerDay", 12}, {"eventPercent", 40}, {"targetDays", 60}},
                                {{"name", "Busy"}, {"settings", {{"cameras", {Json::object(), Json::object(), {{"resolution", 1}}}}}}},
                                {{"name", "Big"}, {"settings", {{"model", 3}, {"hddSizeMode", 1}, {"customSizeGb", "1,000"}}}}},
                               30, {{"currency", "EUR"}, {"perSoldTB", {{"8", "179.00"}, {"24", "499.00"}}}});
    const Outcome quote = RunCalc({"--quote", "-", "--format", "json"}, site.dump());
    EXPECT_EQ(quote.status, 0) << quote.err;
    EXPECT_EQ(quote.out, QuoteText(site.dump()));
    for (const Json& recorder : site["recorders"]) {
        Json settings = recorder["settings"];
        // Added to a copy because --json takes "days" among the settings, while a quote refuses it
        // there and wants targetDays.
        settings["days"] = 30;
        const Outcome alone = RunCalc({"--json"}, settings.dump());
        EXPECT_EQ(alone.out, ResultText(settings.dump(), true) + "\n") << settings.dump();
        // A refusal by the limit still writes its JSON, with a limitResult other than -1, and
        // shows in exit status 3. The quote above exits with 0 although it holds the same refused
        // recorder.
        EXPECT_EQ(alone.status, Json::parse(alone.out)["limitResult"] == -1 ? 0 : 3);
    }
}

// Recorder C is refused, so it counts among the 3 recorders but not among the calculated, the
// cameras or those with a target, although the project target of 5 days would apply to it. A
// inherits that target; B has its own.
TEST(MevroltCalcQuote, TotalsCountTheCalculatedRecorders) {
    const Json quote = QuoteOf(QuoteDoc({{{"name", "A"}, {"settings", Json::object()}},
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
    // The name holds a quote mark and a semicolon that the text heading must show as they are. The
    // second camera name is empty and the fourth is absent; the second is expected to appear as
    // CAM 02.
    const Json document = QuoteDoc({{{"name", "Gate; \"north\""}, {"settings", {{"channelMode", 0}}}, {"hoursPerDay", 12},
                                     {"eventPercent", 50}, {"cameraNames", {"Front door", "", "Caf\u00e9 terrasse"}}}},
                                    30);
    const Outcome quote = RunCalc({"--quote", "-"}, document.dump());
    ASSERT_EQ(quote.status, 0) << quote.err;
    // The report less the form's disk lines: the quote gives a disk's days
    // once, on the disk as sold.
    const Outcome report = RunCalc({"--channels", "4"});
    const std::string diskLines = " HDD Full record time(Hour) : 424.84 Hour\n  HDD Full record time(Day) : 17.70 Day\n";
    const std::string hddSize = "                   HDD Size : 1 TB\n";
    // Has to be an ASSERT: the substr below subtracts these lengths from the report's, which gives
    // the right cut only if the report really ends with these lines.
    ASSERT_TRUE(report.out.ends_with(hddSize + diskLines)) << report.out;
    const std::string withoutDisk = report.out.substr(0, report.out.size() - hddSize.size() - diskLines.size());
    EXPECT_NE(quote.out.find("== Recorder 1 of 1: Gate; \"north\" ==\n" + withoutDisk + "\n"), std::string::npos)
        << quote.out;
    // Stricter than the check above it: no disk line of the form may turn up anywhere in the
    // quote, as it would show a second, larger figure for the same disk.
    EXPECT_EQ(quote.out.find("HDD "), std::string::npos) << quote.out;
    // 1 TB as sold holds about 16.0996 days of continuous recording, shown as 16.09. 12 hours at
    // 50 percent is 6 hours a day, so the disk lasts four times as long, 64.398, shown as 64.39.
    // For 30 days it takes 30 / 16.0996 = 1.863 TB, shown as 1.87. Days are rounded down and
    // capacity up, so neither promises too much.
    for (const char* line : {"CAM 01   Front door       1.44\n", "CAM 02   CAM 02           1.44\n",
                             "CAM 03   Caf\u00e9 terrasse    1.44\n",
                             "Recording time : 12 hours a day, 50% of them recording (events)\n",
                             "Days, continuous : 16.09 Day\n", "Days at the recording time : 64.39 Day\n",
                             "Disk for 30 days : 0.47 TB (continuous: 1.87 TB)\n", "Target on the chosen disk : met\n",
                             "Recommended disk : 1 TB\n"}) {
        EXPECT_NE(quote.out.find(line), std::string::npos) << line << quote.out;
    }

    // A figure of the quote's own never says more than its verdict: 8 CIF
    // cameras fill 2 TB as sold in 16.0997 days (the form would show 16.10),
    // short of 16.1, and 3 TB is recommended; the form's own 2 TB of 1024^4
    // bytes is no second figure beside it. A refused recorder's message is
    // said in English too.
    const Json old = {{"format", "mevrolt-quote/1"}, {"targetDays", 16.1},
                      {"recorders", {{{"name", "x"}, {"settings", {{"channelMode", 1}, {"hddPreset", 1}}}},
                                     {{"name", "y"}, {"settings", {{"hddSizeMode", 1}, {"customSizeGb", "lots"}}}}}}};
    const Outcome tight = RunCalc({"--quote", "-"}, old.dump());
    // Recorder y is refused for its custom size, yet the quote as a whole succeeds; the refusal is
    // reported in the text.
    ASSERT_EQ(tight.status, 0) << tight.err;
    for (const char* line : {"  2 TB      1,862.65        386.39 Hour         16.09 Day\n",
                             "Days, continuous : 16.09 Day\n", "Target on the chosen disk : not met\n",
                             "Recommended disk : 3 TB\n",
                             "Not calculated; the form says: \uc22b\uc790\ub97c \uc785\ub825\ud558\uc2ed\uc2dc\uc624.\n"
                             "In English: Please enter a number: the custom size must be a size in GB greater than 0, "
                             "such as 750.\n"}) {
        EXPECT_NE(tight.out.find(line), std::string::npos) << line << tight.out;
    }
}

TEST(MevroltCalcQuote, CsvCellsThatASpreadsheetWouldRunStayText) {
    // The first four names begin with =, +, - and @, the characters a spreadsheet takes as the
    // start of a formula. The fifth has just a comma and shows that ordinary CSV quoting adds no
    // apostrophe.
    const Json document = QuoteDoc({{{"name", "=HYPERLINK(\"http://x\",\"y\")"}, {"settings", Json::object()}},
                                 {{"name", "+1"}, {"settings", Json::object()}},
                                 {{"name", "-1"}, {"settings", Json::object()}},
                                 {{"name", "@SUM(A1)"}, {"settings", Json::object()}},
                                 {{"name", "Gate, north"}, {"settings", Json::object()}}});
    const Outcome o = RunCalc({"--quote", "-", "--format", "csv"}, document.dump());
    ASSERT_EQ(o.status, 0) << o.err;
    // The leading line break ties each match to the start of a record. In the first one the
    // apostrophe goes inside the quoted cell, before the =, and the quote marks of the name are
    // doubled after it.
    for (const char* record : {"\r\n1,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",", "\r\n2,'+1,", "\r\n3,'-1,",
                               "\r\n4,'@SUM(A1),", "\r\n5,\"Gate, north\",", "\r\ntotal,,,5 of 5,"}) {
        EXPECT_NE(o.out.find(record), std::string::npos) << record << "\n" << o.out;
    }
}

TEST(MevroltCalcQuote, CameraCsvHasARecordPerCameraShownWithTheProjectAndTheName) {
    Json document = QuoteDoc({{{"name", "Gate"}, {"settings", {{"channelMode", 0}, {"cameras", {Json::object(), {{"enabled", 0}}}}}},
                               {"cameraNames", {"=SUM(1)", "Back, left"}}},
                              {{"name", "Busy"}, {"settings", {{"cameras", {Json::object(), Json::object(), {{"resolution", 1}}}}}}}});
    // Set after the document is built, since QuoteDoc has no parameter for it. It checks that the
    // project's own fields get the same apostrophe as the names.
    document["customer"] = "@Harbour";
    const Outcome o = RunCalc({"--quote", "-", "--format", "csv-cameras"}, document.dump());
    ASSERT_EQ(o.status, 0) << o.err;
    // Ends with the line break, so the test pins the complete list of columns and their order; a
    // column added at the end fails it too.
    EXPECT_TRUE(o.out.starts_with("customer,site,prepared_by,date,recorder,recorder_name,model,calculated,camera,"
                                  "camera_text,camera_name,record,resolution,quality,motion,fps,audio,mb_per_hour_text,"
                                  "gb_per_day_text,mb_per_hour,gb_per_day,megabits_per_second,megabits_per_second_text,quote_number,"
                                  "hours_per_day,event_percent,recording_hours_per_day,kind,mbps,vbr_max_mbps,audio_kbps\r\n"))
        << o.out;
    // The header, 4 cameras for Gate and 16 for Busy. Busy lists just three cameras and is
    // refused, and still has a record for each of its 16 channels.
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1 + 4 + 16);
    const Json gate = CalcJson(document["recorders"][0]["settings"], true);
    const double bytes = gate["estimate"]["bytesPerHour"][0].get<double>();
    // A camera switched off keeps its record, and a refused recorder keeps its cameras' settings
    // but leaves the calculated columns empty. The last string runs to the line break and so
    // covers the rest of that record.
    for (const std::string record :
         {"'@Harbour,,,,1,Gate,SD(CIF/480): Corvane,yes,1,CAM 01,'=SUM(1),on,CIF,Highest,High,30,ON,617.04,14.46,",
          "'@Harbour,,,,1,Gate,SD(CIF/480): Corvane,yes,2,CAM 02,\"Back, left\",off,",
          "'@Harbour,,,,1,Gate,SD(CIF/480): Corvane,yes,3,CAM 03,CAM 03,on,",
          "'@Harbour,,,,2,Busy,SD(CIF/480): Corvane,no,16,CAM 16,CAM 16,on,CIF,Highest,High,30,ON,,,,,,,,24,100,24,form,,,\r\n"}) {
        EXPECT_NE(o.out.find("\r\n" + record), std::string::npos) << record << "\n" << o.out;
    }
    // Uses the JSON writer for the digits because the column is expected to hold the full double
    // in that form; std::to_string would cut it to six decimals. The next column is the rounded
    // text: 617.04 x 1024^2 x 8 / 3.6e9 = 1.4378, shown as 1.44.
    const std::string mbps = Json(Mbps(bytes)).dump();
    EXPECT_NE(o.out.find("," + mbps + ",1.44,,24,100,24,form,,,\r\n"), std::string::npos) << mbps << "\n" << o.out;
    // The camera table exists for quotes; asked for without --quote it is refused as bad input.
    EXPECT_EQ(RunCalc({"--format", "csv-cameras"}).status, 2);
}

TEST(MevroltCalcQuote, ADocumentThatCannotBeReadIsOneLineAndExit2) {
    // Lengths in this test are one past the limit, here 200 characters and below it 10000, so that
    // a limit moved by one is noticed.
    const std::string longName(201, 'x');
    const std::string longNotes(10001, 'n');
    Json many = QuoteDoc(Json::array());
    // Each entry is valid without a name, which leaves the number of recorders, 101, as the one
    // thing to refuse.
    for (int i = 0; i < 101; ++i) many["recorders"].push_back({{"settings", Json::object()}});
    // A valid recorder to stand beside the faulty ones, so the index in the message means
    // something: after three of these the fault is at recorders[3]. A lone one is wrapped in
    // Json::array, because braces around a single Json can be taken as a copy of it and not as a
    // list of one.
    const Json fine = {{"settings", Json::object()}};
    // Pairs a document with the start of the expected message. Limits count characters, not bytes:
    // the customer of 200 letters and one two-byte character is 202 bytes long and is reported as
    // 201.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{", "malformed JSON at character 2: Missing a name for object member."},
        {R"({"format": "mevrolt-quote/1", "recorders": [{"settings": {"model": 1, "model": 2}}]})",
         "duplicate key \"model\" in recorders[0].settings"},
        {"[]", "the quote document must be a JSON object"},
        {R"({"recorders": []})", "format: missing"},
        {R"({"format": "mevrolt-quote/4", "recorders": []})", "format: \"mevrolt-quote/4\" comes from a newer Mevrolt"},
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
        {QuoteDoc({{{"settings", Json::object()}, {"targetDays", "30"}}}).dump(),
         "recorders[0].targetDays: must be a whole number of days from 1 to 3650"},
        {QuoteDoc(Json::array({fine}), 30.5).dump(), "targetDays: must be a whole number of days from 1 to 3650"},
        {QuoteDoc(Json::array({fine}), 3651).dump(), "targetDays: must be a whole number of days from 1 to 3650"},
        {R"({"format": "mevrolt-quote/1", "targetDays": -1, "recorders": []})",
         "targetDays: must be a number of days greater than 0 and at most 36500"},
        {R"({"format": "mevrolt-quote/1", "recorders": [{"settings": {}, "bays": 2}]})",
         "recorders[0].bays: unknown key; allowed: name, settings, targetDays, hoursPerDay (in format 1)"},
        {QuoteDoc({{{"settings", Json::object()}, {"eventPercent", 0}}}).dump(),
         "recorders[0].eventPercent: must be a whole percentage of the hours from 1 to 100, not 0"},
        {QuoteDoc({{{"settings", Json::object()}, {"bays", 9}}}).dump(),
         "recorders[0].bays: must be a whole number of disks from 1 to 8, not 9"},
        {QuoteDoc({{{"settings", Json::object()}, {"cameraNames", Json::array({std::string(61, 'n')})}}}).dump(),
         "recorders[0].cameraNames[0]: at most 60 characters, not 61"},
        {QuoteDoc({{{"settings", Json::object()}, {"cameraNames", Json::array({"a	b"})}}}).dump(),
         "recorders[0].cameraNames[0]: one line of text"},
        {QuoteDoc({{{"settings", Json::object()}, {"cameraNames", Json(std::vector<std::string>(17, "c"))}}}).dump(),
         "recorders[0].cameraNames: at most 16 names, not 17"},
        {QuoteDoc(Json::array({fine}), 30, {{"currency", "EUR"}, {"perSoldTB", {{"5", "1.00"}}}}).dump(),
         "prices.perSoldTB.5: no disk is sold as that size"},
        {QuoteDoc(Json::array({fine}), 30, {{"currency", "EUR"}, {"perSoldTB", {{"4", 129.9}}}}).dump(),
         "prices.perSoldTB.4: must be a price as a string with at most two decimals"},
        {QuoteDoc(Json::array({fine}), 30, {{"currency", "EUR"}, {"perSoldTB", {{"4", "1.999"}}}}).dump(),
         "prices.perSoldTB.4: must be a price"},
        {QuoteDoc(Json::array({fine}), 30, {{"currency", "EUR"}, {"perSoldTB", {{"4", "-1"}}}}).dump(),
         "prices.perSoldTB.4: must be a price"},
        {QuoteDoc(Json::array({fine}), 30, {{"perSoldTB", {{"4", "1"}}}}).dump(), "prices.currency: missing"},
        {R"({"format": "mevrolt-quote/1", "recorders": [], "budget": 5})", "budget: unknown key; allowed: format,"},
    };
    for (const auto& [document, line] : cases) {
        const Outcome o = RunCalc({"--quote", "-"}, document);
        EXPECT_EQ(o.status, 2) << line;
        EXPECT_EQ(o.out, "") << line;
        // Matches the beginning alone, as several messages go on to list allowed keys or repeat
        // the value. The count of line feeds below makes sure that this remainder stays on the
        // same line.
        EXPECT_TRUE(o.err.starts_with("mevrolt-calc: " + line)) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
    const Outcome missing = RunCalc({"--quote", "/nonexistent/site.json"});
    EXPECT_EQ(missing.status, 2);
    // Compared in full, unlike the table above, so the quoting of the path and the reason after it
    // are fixed as well.
    EXPECT_EQ(missing.err, "mevrolt-calc: --quote: cannot open \"/nonexistent/site.json\" (no such file)\n");
    EXPECT_EQ(RunCalc({"--quote", "-", "--model", "1"}, "{}").status, 2);
}

}  // namespace

namespace {

// A custom size of sixty-four digits is one the form takes; the quote's own
// rounding of its days must still come to an end, toward the safe side.
TEST(MevroltCalcQuote, TheLargestCustomSizeIsQuotedInFiniteDays) {
    // The settings name no hddSizeMode, and the custom size counts all the same: 10^9 GB x 1024
    // over the default's 9,872.58 MB an hour, over 24, is about 4,321,734 days, in line with the
    // text expected below.
    const Json quote = QuoteOf(QuoteDoc({{{"name", "Vault"}, {"settings", {{"customSizeGb", "1000000000"}}}}}, 30));
    const Json& r = quote["recorders"][0];
    EXPECT_EQ(r["chosenDisk"]["fullRecordDaysText"], "4,321,735.02 Day");
    // An endless time would be written as a word and not as a number, so being a number is what
    // shows that the figure is finite.
    EXPECT_TRUE(r["chosenDisk"]["fullRecordDays"].is_number());
    EXPECT_EQ(r["targetMet"], true);
}

}  // namespace
