// CALCULATE: the one place where the estimate engine meets the form. It
// refuses a request the model cannot record, or a custom disk that holds
// nothing, before anything is computed or shown.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/bit_cast.h"
#include "engine/estimate.h"
#include "engine/format_grouped.h"
#include "engine/limit_check.h"
#include "engine/number_text.h"
#include "engine/rate_tables.h"
#include "form/recorder.h"

namespace mevrolt {
namespace {

constexpr HddSizeMode kPresetMode = 0;
constexpr HddSizeMode kCustomMode = 1;

// A figure whose value is the one its text was made from keeps that text:
// cameras set alike have equal figures, and a calculation after a change of
// disk alone has every camera's figures of the last one.
class FigureColumn {
public:
    // `text` holds, unless it is empty, the text made from `madeFrom` at the
    // last calculation.
    void Show(std::wstring& text, double value, double madeFrom) {
        const std::uint64_t bits = BitCast<std::uint64_t>(value);
        if (!text.empty() && BitCast<std::uint64_t>(madeFrom) == bits) {
            // already the text of this very value
        } else if (last_ != nullptr && bits == lastValue_) {
            text = *last_;
        } else {
            AssignFigure(text, value);
        }
        last_ = &text;
        lastValue_ = bits;
    }

private:
    const std::wstring* last_ = nullptr;
    std::uint64_t lastValue_ = 0;
};

bool HoldsSomething(double customSizeGb) {
    const double capacity = CustomCapacityBytes(customSizeGb);
    return std::isfinite(capacity) && capacity > 0.0;
}

}  // namespace

// With no camera counted the division has no meaningful answer (infinity,
// or NaN for an empty disk too); a dash says so without a platform's spelling.
void ShowRecordTime(std::wstring& text, double value, std::wstring_view unit) {
    if (!std::isfinite(value)) {
        text = L"-";
        return;
    }
    AssignFigure(text, value);
    text += L' ';
    text += unit;
}

CalculateResult Recorder::OnCalculate() {
    CalculateResult result;
    RecordingSettings& settings = state_.settings;
    // In custom mode a size that is no number must not lead to results for
    // the last valid size shown under the text just typed; the request for a
    // number is the whole answer. Preset mode does not use the size, and
    // asks for the number once more at the second pull below.
    if (!Pull() && settings.hddSizeMode == kCustomMode) {
        result.kind = CalculateKind::NotANumber;
        result.notices = TakeNotices();
        return result;
    }

    const std::int32_t limit = CheckRecordingLimit(settings);
    if (limit != -1) {
        notices_.push_back({LimitMessages[static_cast<std::size_t>(limit)], MessageIcon::None, false});
        result.kind = CalculateKind::LimitRefused;
        result.limit = limit;
        result.notices = TakeNotices();
        return result;
    }
    if (settings.hddSizeMode == kCustomMode && !HoldsSomething(settings.customSizeGb)) {
        notices_.push_back({kCustomSizeRefused, MessageIcon::None, false});
        result.kind = CalculateKind::SizeHoldsNothing;
        result.notices = TakeNotices();
        return result;
    }
    Pull();

    // A camera's texts, where not emptied since, were made from the last
    // calculation's figures: the record and the controls only ever hold the
    // texts of the last calculation, or none.
    const RecordingEstimate last = state_.estimate;

    RecordingEstimate& estimate = state_.estimate;
    ReportTexts& texts = state_.texts;
    ComputeEstimate(settings, estimate);
    FigureColumn hours;
    FigureColumn days;
    for (std::size_t i = 0; i < kCameraCount; ++i) {
        hours.Show(texts.hourTexts[i], InMegabytes(estimate.bytesPerHour[i]), InMegabytes(last.bytesPerHour[i]));
        days.Show(texts.dayTexts[i], InGigabytes(estimate.bytesPerDay[i]), InGigabytes(last.bytesPerDay[i]));
    }
    AssignFigure(texts.totalHourText, InMegabytes(estimate.totalBytesPerHour));
    AssignFigure(texts.totalDayText, InGigabytes(estimate.totalBytesPerDay));

    if (settings.hddSizeMode == kPresetMode) {
        // The lists offer no way to clear the choice, but a view may still
        // report none; then there is no item to name.
        const int preset = shown_.preset.selection;
        texts.hddSizeText =
            preset < 0 ? std::wstring() : std::wstring(items::TextsOf(shown_.preset.items)[static_cast<std::size_t>(preset)]);
    } else if (settings.hddSizeMode == kCustomMode) {
        // The size used, as the field shows it once the push below has
        // rewritten it: "1,000" reads as 1 and is shown as "1 GB".
        texts.hddSizeText = FormatGeneral(settings.customSizeGb, kFieldPrecision);
        texts.hddSizeText += L" GB";
    }
    ShowRecordTime(texts.fullRecordHoursText, estimate.fullRecordHours, L"Hour");
    ShowRecordTime(texts.fullRecordDaysText, estimate.fullRecordDays, L"Day");

    Push();
    result.notices = TakeNotices();
    return result;
}

}  // namespace mevrolt
