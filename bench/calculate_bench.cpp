// One click on CALCULATE, whole: the recorder's form (two reads of what is
// shown, the limit check, the estimate, 36 figures, the disk size text, what
// is shown written back) and the presenter writing what changed to the
// in-memory view. The form alone is timed too, to tell the view from the rest.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "bench/allocation_count.h"
#include "form/control_ids.h"
#include "form/main_form.h"
#include "form/memory_view.h"
#include "form/recorder.h"

namespace mevrolt::bench {
namespace {

// The result texts a calculation writes: 16 hour and 16 day figures, two
// totals, the disk size and the two record times.
constexpr double kTextsWritten = 37;

struct StartedForm {
    InMemoryView view;
    MainForm form{view};

    // 0: a fresh form (preset "1 TB"); 1: the custom size 750 typed in.
    explicit StartedForm(std::int64_t disk) {
        view.Connect(form);
        form.Start();
        if (disk == 1) {
            view.Click(ids::kCustomRadio);
            view.Type(ids::kCustomSize, L"750");
        }
    }
};

void BM_OnCalculate(benchmark::State& state) {
    // The first calculation of a form: its texts are made from nothing.
    std::size_t first = 0;
    {
        StartedForm cold(state.range(0));
        const std::size_t before = AllocationCount();
        cold.form.Calculate();
        first = AllocationCount() - before;
    }

    StartedForm f(state.range(0));
    f.form.Calculate();
    const std::size_t before = AllocationCount();
    for (auto _ : state) f.form.Calculate();
    const double perCalculation =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());

    const std::wstring total = f.view.Text(ids::kTotalHourText);
    if (total != L"9,872.58" || !f.view.Messages().empty()) state.SkipWithError("the calculation did not complete");
    state.counters["allocs"] = perCalculation;
    state.counters["allocs_per_text"] = perCalculation / kTextsWritten;
    state.counters["first_allocs"] = static_cast<double>(first);
    state.counters["first_allocs_per_text"] = static_cast<double>(first) / kTextsWritten;
    state.SetLabel(state.range(0) == 0 ? "preset 1 TB" : "custom 750");
}
BENCHMARK(BM_OnCalculate)->Arg(0)->Arg(1);

void BM_RecorderCalculate(benchmark::State& state) {
    Recorder form;
    if (state.range(0) == 1) {
        form.Click(Radio::CustomSize);
        form.TypeCustomSize(L"750");
    }
    form.Calculate();
    const std::size_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(form.Calculate());
    state.counters["allocs"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    if (form.shown().texts.totalHourText != L"9,872.58") state.SkipWithError("the calculation did not complete");
    state.SetLabel(state.range(0) == 0 ? "preset 1 TB" : "custom 750");
}
BENCHMARK(BM_RecorderCalculate)->Arg(0)->Arg(1);

}  // namespace
}  // namespace mevrolt::bench
