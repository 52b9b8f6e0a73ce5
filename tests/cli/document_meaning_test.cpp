// A document means what its user chose: each key a step in the window's
// order, a key left out the form's own answer to the steps before it. So a
// document gives the figures of the flags that make the same choices, alone
// and inside a quote; and what older versions wrote keeps its figures.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/cli/run_calc.h"

namespace {

using Json = nlohmann::json;

Json Result(const Outcome& o) {
    EXPECT_EQ(o.status, 0) << o.err;
    return o.status == 0 ? Json::parse(o.out) : Json();
}

struct SameChoices {
    const char* json;
    std::vector<std::string> flags;
};

// The cases a person writes by hand, each beside the flags that say the same.
const SameChoices kSameChoices[] = {
    {R"({"allQuality": 2})", {"--quality", "Normal"}},
    {R"({"model": 1, "channelMode": 1})", {"--model", "1", "--channels", "8"}},
    {R"({"model": 3, "channelMode": 2, "allFrameRate": 3})", {"--model", "3", "--channels", "16", "--fps", "7.5"}},
    {R"({"model": 2, "channelMode": 0, "allAudio": 1, "allMotion": 2})",
     {"--model", "2", "--channels", "4", "--audio", "OFF", "--motion", "Low"}},
    {R"({"model": 2})", {"--model", "Travik4"}},
    {R"({"model": 1, "cameras": [{"resolution": 0}], "hddPreset": 1})",
     {"--model", "1", "--camera", "1:resolution=CIF", "--disk", "2 TB"}},
    // A camera key after the ALL row: the row first, the camera over it.
    {R"({"model": 3, "allResolution": 0, "cameras": [{}, {"resolution": 2, "frameRate": 0}]})",
     {"--model", "3", "--resolution", "720P", "--camera", "2:resolution=1080I,fps=30"}},
    // Hidden rows: the ALL row sets them too, and the model's own change
    // leaves them as they were (the results compare all sixteen).
    {R"({"model": 1, "channelMode": 1, "allResolution": 1})", {"--model", "1", "--channels", "8", "--resolution", "Half D1"}},
    {R"({"model": 2, "allFrameRate": 4})", {"--model", "2", "--fps", "6"}},
    // Keys written before the model still come after it: the window's order
    // holds, not the document's, so the model's change never undoes them.
    {R"({"cameras": [{"quality": 3}], "allMotion": 1, "model": 1})",
     {"--camera", "1:quality=Low", "--motion", "Normal", "--model", "1"}},
    {R"({"channelMode": 0, "customSizeGb": 750})", {"--channels", "4", "--custom-gb", "750"}},
};

TEST(DocumentMeaning, ADocumentGivesTheFiguresOfTheFlagsThatMakeTheSameChoices) {
    for (const SameChoices& c : kSameChoices) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> flags = c.flags;
        flags.insert(flags.end(), {"--format", "json"});
        const Json byFlags = Result(RunCalc(flags));
        const Json byDocument = Result(RunCalc({"--json"}, c.json));
        EXPECT_EQ(byDocument, byFlags);
        // Inside a quote, a recorder's result is the very same document.
        const Json quote = {{"format", "mevrolt-quote/2"},
                            {"recorders", {{{"name", "R"}, {"settings", Json::parse(c.json)}}}}};
        const Json quoted = Result(RunCalc({"--quote", "-", "--format", "json"}, quote.dump()));
        if (!quoted.is_null()) {
            EXPECT_EQ(quoted["recorders"][0]["result"], byFlags);
        }
    }
}

// The totals that the hand-written documents of the table above gave before
// a key left out kept the form's choices: a quote file of format 1 still
// gives them, and so does the same document with every key written out.
TEST(DocumentMeaning, AQuoteFileOfFormatOneKeepsItsFigures) {
    const struct {
        Json settings;
        const char* totalHourText;
    } recorders[] = {
        {{{"allQuality", 2}}, "9,872.58"},
        {{{"model", 1}, {"channelMode", 1}}, "4,936.29"},
        {{{"model", 3}, {"channelMode", 2}, {"allFrameRate", 3}}, "85,320.70"},
        {{{"model", 2}, {"channelMode", 0}, {"allAudio", 1}, {"allMotion", 2}}, "21,330.18"},
    };
    Json old = {{"format", "mevrolt-quote/1"}, {"targetDays", 30}, {"recorders", Json::array()}};
    for (const auto& r : recorders) old["recorders"].push_back({{"name", "R"}, {"settings", r.settings}});
    const Json quote = Result(RunCalc({"--quote", "-", "--format", "json"}, old.dump()));
    ASSERT_EQ(quote["recorders"].size(), std::size(recorders));
    for (std::size_t i = 0; i < std::size(recorders); ++i) {
        SCOPED_TRACE(recorders[i].settings.dump());
        const Json& result = quote["recorders"][i]["result"];
        EXPECT_EQ(result["texts"]["totalHourText"], recorders[i].totalHourText);
        // Every key written out means the same in either reading.
        EXPECT_EQ(Result(RunCalc({"--json"}, result["settings"].dump())), result);
    }
    EXPECT_EQ(quote["format"], "mevrolt-quote/3");
}

}  // namespace
