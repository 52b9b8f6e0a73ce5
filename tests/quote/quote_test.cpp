// A quote takes a recorder computed before from the very same choices, from
// the previous quote or from an alike recorder of its own: its figures, and
// the advice on its target, must be those the recorder gets computed alone.
#include <gtest/gtest.h>

#include <string>

#include "io/json_reader.h"
#include "quote/fit_target.h"
#include "quote/quote.h"
#include "quote/quote_document.h"
#include "quote/quote_json.h"
#include "quote/quote_text.h"

namespace mevrolt::quote {

using io::JsonDocument;
using io::JsonDump;
using io::ParseJsonObject;

namespace {

// The quote with the advice for every target.
Quote Advised(Quote quote) {
    AdviseQuote(quote);
    return quote;
}

TEST(Quote, AQuoteComputedAgainEqualsOneComputedFromNothing) {
    const Quote previous = Advised(ComputeQuote(ParseQuoteDocument(
        R"({"format":"mevrolt-quote/2","targetDays":30,"recorders":[
            {"name":"A","settings":{}},
            {"name":"B","settings":{"model":1,"channelMode":1},"targetDays":14,"hoursPerDay":12},
            {"name":"C","settings":{"cameras":[{},{},{"resolution":1}]}},
            {"name":"E","settings":{"model":1},"bays":4,"eventPercent":50,"cameraNames":["door"]}]})")));
    // Reordered, renamed, one target taken from the project instead, one
    // schedule and one project target changed, one recorder new.
    const char* const changes[] = {
        R"({"format":"mevrolt-quote/2","targetDays":30,"recorders":[
            {"name":"C2","settings":{"cameras":[{},{},{"resolution":1}]}},
            {"name":"B","settings":{"model":1,"channelMode":1},"hoursPerDay":12},
            {"name":"A","settings":{}}]})",
        R"({"format":"mevrolt-quote/2","targetDays":7,"recorders":[
            {"name":"A","settings":{}},
            {"name":"B","settings":{"model":1,"channelMode":1},"targetDays":14,"hoursPerDay":6},
            {"name":"D","settings":{"channelMode":0}}]})",
        R"({"format":"mevrolt-quote/2","recorders":[{"name":"A","settings":{}}]})",
        // The event share, the bays, the names and the prices each change the answer.
        R"({"format":"mevrolt-quote/2","targetDays":30,"recorders":[
            {"name":"E","settings":{"model":1},"bays":4,"eventPercent":40,"cameraNames":["door"]},
            {"name":"E","settings":{"model":1},"bays":3,"eventPercent":50,"cameraNames":["gate"]}]})",
        R"({"format":"mevrolt-quote/2","targetDays":30,"prices":{"currency":"EUR","perSoldTB":{
            "1":"900","2":"900","3":"900","4":"900","6":"900","8":"900","10":"900","12":"900","14":"900","16":"900",
            "18":"900","20":"900","22":"900","24":"1"}},"recorders":[
            {"name":"E","settings":{"model":1},"bays":4,"eventPercent":50,"cameraNames":["door"]}]})",
    };
    for (const char* change : changes) {
        EXPECT_EQ(QuoteJson(Advised(ComputeQuote(ParseQuoteDocument(change), &previous))),
                  QuoteJson(Advised(ComputeQuote(ParseQuoteDocument(change)))))
            << change;
    }
}

TEST(Quote, AlikeRecordersHaveTheFiguresEachGetsAlone) {
    // Alike settings under other names, schedules, targets and disks.
    const char* const recorders[] = {
        R"({"name":"A","settings":{"model":1,"channelMode":1}})",
        R"({"name":"B","settings":{"model":1,"channelMode":1}})",
        R"({"name":"C","settings":{"model":1,"channelMode":1},"hoursPerDay":8})",
        R"({"name":"D","settings":{"model":1,"channelMode":1},"targetDays":90})",
        R"({"name":"E","settings":{"model":1,"channelMode":1},"targetDays":30})",
        R"({"name":"F","settings":{"model":1,"channelMode":1}})",
        // Alike cameras on other disks, at the same and at other recording times.
        R"({"name":"G","settings":{"model":1,"channelMode":1,"hddSizeMode":1,"customSizeGb":3000}})",
        R"({"name":"H","settings":{"model":1,"channelMode":1,"hddPreset":2},"eventPercent":50})",
        R"({"name":"I","settings":{"model":1,"channelMode":1,"hddSizeMode":1,"customSizeGb":500},"hoursPerDay":8})",
        R"({"name":"J","settings":{"model":1,"channelMode":1,"allFrameRate":1,"hddPreset":2}})",
    };
    const auto document = [](const std::string& list) {
        return R"({"format":"mevrolt-quote/2","targetDays":30,"recorders":[)" + list + "]}";
    };
    std::string all;
    for (const char* r : recorders) {
        if (!all.empty()) all += ',';
        all += r;
    }
    const JsonDocument together =
        ParseJsonObject(QuoteJson(Advised(ComputeQuote(ParseQuoteDocument(document(all))))), "quote");
    for (std::size_t i = 0; i < std::size(recorders); ++i) {
        const JsonDocument alone =
            ParseJsonObject(QuoteJson(Advised(ComputeQuote(ParseQuoteDocument(document(recorders[i]))))), "quote");
        EXPECT_EQ(JsonDump(together.Find("recorders").value()[i]), JsonDump(alone.Find("recorders").value()[0]))
            << recorders[i];
    }
}

}  // namespace
}  // namespace mevrolt::quote
