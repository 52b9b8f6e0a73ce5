// The engine's three hot operations, on the settings of a fresh form (model
// 0, 16 cameras, all recording): the largest loop the estimate and the
// limit check ever run.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/estimate.h"
#include "engine/format_grouped.h"
#include "engine/limit_check.h"
#include "engine/number_text.h"

namespace mevrolt::bench {
namespace {

void BM_ComputeEstimate(benchmark::State& state) {
    RecordingSettings settings;
    RecordingEstimate estimate;
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings);
        ComputeEstimate(settings, estimate);
        benchmark::DoNotOptimize(estimate);
    }
}
BENCHMARK(BM_ComputeEstimate);

void BM_CheckRecordingLimit(benchmark::State& state) {
    RecordingSettings settings;
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings);
        benchmark::DoNotOptimize(CheckRecordingLimit(settings));
    }
}
BENCHMARK(BM_CheckRecordingLimit);

// The texts the calculate command groups: a camera's hour and day figures, a
// total, and the widest figure of a full report (hours on a 3 TB disk with
// one CIF camera at one frame per second: 7 digits before the point).
const wchar_t* const kFigures[] = {L"617.04", L"14.46", L"9872.58", L"1234567.89"};

// The text is handed over, as the calculate command hands over the text it
// has just made; making that copy is timed too, and BM_CopyText times it
// alone.
void BM_FormatGrouped(benchmark::State& state) {
    const std::wstring figure = kFigures[state.range(0)];
    for (auto _ : state) {
        std::wstring text = figure;
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(FormatGrouped(std::move(text), 2));
    }
    state.SetLabel(std::string(figure.begin(), figure.end()));
}
BENCHMARK(BM_FormatGrouped)->DenseRange(0, 3);

void BM_CopyText(benchmark::State& state) {
    const std::wstring figure = kFigures[state.range(0)];
    for (auto _ : state) {
        std::wstring text = figure;
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_CopyText)->DenseRange(0, 3);

// A whole figure of the report: "%.2lf" then the grouping.
void BM_FormatFigure(benchmark::State& state) {
    const double values[] = {617.04, 14.46, 9872.58, 1234567.89};
    double value = values[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(FormatGrouped(FormatFixed(value, 2), 2));
    }
    const std::wstring figure = kFigures[state.range(0)];
    state.SetLabel(std::string(figure.begin(), figure.end()));
}
BENCHMARK(BM_FormatFigure)->DenseRange(0, 3);

}  // namespace
}  // namespace mevrolt::bench
