// A quote computed again after a change takes the unchanged recorders from
// the previous quote: it must equal the quote computed from nothing.
#include <gtest/gtest.h>

#include "session/quote.h"
#include "session/quote_document.h"

namespace mevrolt::session {
namespace {

TEST(Quote, AQuoteComputedAgainEqualsOneComputedFromNothing) {
    const Quote previous = ComputeQuote(ParseQuoteDocument(
        R"({"format":"mevrolt-quote/1","targetDays":30,"recorders":[
            {"name":"A","settings":{}},
            {"name":"B","settings":{"model":1,"channelMode":1},"targetDays":14,"hoursPerDay":12},
            {"name":"C","settings":{"cameras":[{},{},{"resolution":1}]}}]})"));
    // Reordered, renamed, one target taken from the project instead, one
    // schedule and one project target changed, one recorder new.
    const char* const changes[] = {
        R"({"format":"mevrolt-quote/1","targetDays":30,"recorders":[
            {"name":"C2","settings":{"cameras":[{},{},{"resolution":1}]}},
            {"name":"B","settings":{"model":1,"channelMode":1},"hoursPerDay":12},
            {"name":"A","settings":{}}]})",
        R"({"format":"mevrolt-quote/1","targetDays":7,"recorders":[
            {"name":"A","settings":{}},
            {"name":"B","settings":{"model":1,"channelMode":1},"targetDays":14,"hoursPerDay":6},
            {"name":"D","settings":{"channelMode":0}}]})",
        R"({"format":"mevrolt-quote/1","recorders":[{"name":"A","settings":{}}]})",
    };
    for (const char* change : changes) {
        EXPECT_EQ(QuoteJson(ComputeQuote(ParseQuoteDocument(change), &previous)),
                  QuoteJson(ComputeQuote(ParseQuoteDocument(change))))
            << change;
    }
}

}  // namespace
}  // namespace mevrolt::session
