// A site's quote of 100 recorders, whole: reading the document, one form
// session per recorder with its CALCULATE, then the 14 disks as sold through
// the same session, and the totals. The page runs the same code on every
// change to its project (web/bench.mjs times it there). And what to change
// to meet one recorder's target (Fit the target), which the page computes
// for the recorder being edited.
#include <benchmark/benchmark.h>

#include <string>

#include "quote/fit_target.h"
#include "quote/quote.h"
#include "quote/quote_document.h"
#include "quote/quote_json.h"
#include "session/form_session.h"

namespace mevrolt::bench {
namespace {

// Four kinds of recorder in turn, as a site mixes them. A quote computes
// alike recorders once; `distinct` gives each its own custom disk size, so
// that all 100 are computed, as for a site where no two recorders are alike.
std::string HundredRecorders(bool distinct = true) {
    const char* settings[] = {R"({)", R"({"model":1,"channelMode":1)", R"({"model":2,"channelMode":0)",
                              R"({"channelMode":1,"cameras":[{"resolution":1},{"enabled":0}])"};
    std::string doc = R"({"format":"mevrolt-quote/2","targetDays":30,"recorders":[)";
    for (int i = 0; i < 100; ++i) {
        std::string own = settings[i % 4];
        if (distinct) own += (i % 4 ? "," : "") + std::string(R"("hddSizeMode":1,"customSizeGb":)") + std::to_string(1000 + i);
        doc += (i ? "," : "") + std::string(R"({"name":"Recorder )") + std::to_string(i + 1) + R"(","settings":)" +
               own + "}}";
    }
    return doc + "]}";
}

void BM_ComputeQuote100(benchmark::State& state) {
    const std::string document = HundredRecorders();
    for (auto _ : state) {
        quote::Quote quote = quote::ComputeQuote(quote::ParseQuoteDocument(document));
        benchmark::DoNotOptimize(quote);
    }
}
BENCHMARK(BM_ComputeQuote100)->Unit(benchmark::kMillisecond);

// The same site with four kinds of recorder, 25 alike of each.
void BM_ComputeQuote100FourKinds(benchmark::State& state) {
    const std::string document = HundredRecorders(false);
    for (auto _ : state) {
        quote::Quote quote = quote::ComputeQuote(quote::ParseQuoteDocument(document));
        benchmark::DoNotOptimize(quote);
    }
}
BENCHMARK(BM_ComputeQuote100FourKinds)->Unit(benchmark::kMillisecond);

// One recorder's share besides its calculations: a form session started (every
// list filled) and a document applied along the user's steps.
void BM_StartSessionAndApply(benchmark::State& state) {
    const session::SettingsDocument document = session::ParseSettingsDocument(R"({"model":1,"channelMode":1})");
    for (auto _ : state) {
        session::FormSession s;
        s.Apply(document);
        benchmark::DoNotOptimize(s.state());
    }
}
BENCHMARK(BM_StartSessionAndApply)->Unit(benchmark::kMicrosecond);

// The page's case after a change of one recorder: the other 99 are taken
// from the previous quote.
void BM_RecomputeQuote100OneChanged(benchmark::State& state) {
    const std::string document = HundredRecorders();
    const quote::Quote previous = quote::ComputeQuote(quote::ParseQuoteDocument(document));
    quote::QuoteDocument changed = quote::ParseQuoteDocument(document);
    changed.recorders[50].settingsJson = R"({"channelMode":0})";
    changed.recorders[50].settings = session::ParseSettingsDocument(changed.recorders[50].settingsJson);
    for (auto _ : state) benchmark::DoNotOptimize(quote::ComputeQuote(changed, &previous));
}
BENCHMARK(BM_RecomputeQuote100OneChanged)->Unit(benchmark::kMillisecond);

// What the page's module hands over: the texts of each result only.
void BM_QuoteJson100(benchmark::State& state) {
    const quote::Quote quote = quote::ComputeQuote(quote::ParseQuoteDocument(HundredRecorders()));
    for (auto _ : state) benchmark::DoNotOptimize(quote::QuoteJson(quote, false));
}
BENCHMARK(BM_QuoteJson100)->Unit(benchmark::kMillisecond);

// Fit the target for one recorder of 16 cameras, its quote computed: the
// search, and each option's document applied to a form and calculated.
// /0: the fresh form at 30 days (a disk, the time and a cap); /1 cameras set
// apart at 21 days (six options, caps and the costliest cameras); /2 the
// same at 400 days, where only two changes together meet the target (every
// pair is tried); /3 at 3650 days, where nothing meets it (the same search,
// nothing to apply).
void BM_FitTarget16(benchmark::State& state) {
    const char* const recorders[] = {
        R"({"name":"A","settings":{},"targetDays":30})",
        R"({"name":"B","settings":{"allFrameRate":1,"cameras":[{"resolution":2,"frameRate":0},{"frameRate":0},)"
        R"({"resolution":1,"quality":3},{},{"enabled":0},{"frameRate":3}],"hddPreset":1},)"
        R"("targetDays":21,"hoursPerDay":20,"bays":2})",
        R"({"name":"C","settings":{"model":1,"allResolution":2},"targetDays":400})",
        R"({"name":"D","settings":{"model":1,"allResolution":2},"targetDays":3650})",
    };
    const std::string document =
        std::string(R"({"format":"mevrolt-quote/2","recorders":[)") + recorders[state.range(0)] + "]}";
    const quote::Quote quote = quote::ComputeQuote(quote::ParseQuoteDocument(document));
    std::size_t options = 0;
    for (auto _ : state) {
        const quote::FitAdvice advice = quote::FitTarget(quote.recorders[0], quote.document.recorders[0]);
        options = advice.options.size();
        benchmark::DoNotOptimize(advice);
    }
    state.SetLabel(std::to_string(options) + " options");
}
BENCHMARK(BM_FitTarget16)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mevrolt::bench
