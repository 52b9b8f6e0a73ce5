// The calculate command: the one place where the estimate engine meets the
// form. It refuses a request the model cannot record, or a custom disk that
// holds nothing, before anything is computed or shown.
#include "form/calculate_command.h"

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
#include "form/control_ids.h"
#include "form/exchange.h"
#include "form/main_form.h"

namespace mevrolt {
namespace {


constexpr HddSizeMode kPresetMode = 0;
constexpr HddSizeMode kCustomMode = 1;

// Cameras set alike, and all those left out, have equal figures: a text
// already made from the very same value is copied instead of made again.
class FigureColumn {
public:
    void Show(std::wstring& text, double value) {
        if (last_ != nullptr && BitCast<std::uint64_t>(value) == lastValue_) {
            text = *last_;
        } else {
            AssignFigure(text, value);
        }
        last_ = &text;
        lastValue_ = BitCast<std::uint64_t>(value);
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

std::optional<CustomSizeFigures> FiguresForCustomSize(RecordingSettings settings, std::wstring_view sizeText) {
    // The checks of OnCalculate in its order: the field's number, the
    // model's limit, a size that holds something.
    const std::optional<double> size = ParseLeadingDecimal(sizeText);
    if (!size) return std::nullopt;
    settings.hddSizeMode = kCustomMode;
    settings.customSizeGb = *size;
    if (CheckRecordingLimit(settings) != -1 || !HoldsSomething(settings.customSizeGb)) return std::nullopt;
    CustomSizeFigures figures;
    figures.sizeGb = *size;
    ComputeEstimate(settings, figures.estimate);
    ShowRecordTime(figures.fullRecordHoursText, figures.estimate.fullRecordHours, L"Hour");
    ShowRecordTime(figures.fullRecordDaysText, figures.estimate.fullRecordDays, L"Day");
    return figures;
}

void MainForm::OnCalculate() {
    RecordingSettings& settings = state_.settings;
    // In custom mode a size that is no number must not lead to results for
    // the last valid size shown under the text just typed; the request for a
    // number is the whole answer. Preset mode does not use the size.
    if (!view_.UpdateData(true) && settings.hddSizeMode == kCustomMode) return;

    const std::int32_t limit = CheckRecordingLimit(settings);
    if (limit != -1) {
        view_.MessageBox(LimitMessages[static_cast<std::size_t>(limit)], MessageIcon::None);
        return;
    }
    if (settings.hddSizeMode == kCustomMode && !HoldsSomething(settings.customSizeGb)) {
        view_.MessageBox(kCustomSizeRefused, MessageIcon::None);
        return;
    }
    view_.UpdateData(true);

    RecordingEstimate& estimate = state_.estimate;
    ReportTexts& texts = state_.texts;
    ComputeEstimate(settings, estimate);
    FigureColumn hours;
    FigureColumn days;
    for (int i = 0; i < kCameraCount; ++i) {
        hours.Show(texts.hourTexts[i], InMegabytes(estimate.bytesPerHour[i]));
        days.Show(texts.dayTexts[i], InGigabytes(estimate.bytesPerDay[i]));
    }
    AssignFigure(texts.totalHourText, InMegabytes(estimate.totalBytesPerHour));
    AssignFigure(texts.totalDayText, InGigabytes(estimate.totalBytesPerDay));

    if (settings.hddSizeMode == kPresetMode) {
        // The lists offer no way to clear the choice, but a view may still
        // report none; then there is no item to name.
        const int preset = view_.GetCurSel(ids::kPresetList);
        texts.hddSizeText = preset < 0 ? std::wstring() : view_.GetLBText(ids::kPresetList, preset);
    } else if (settings.hddSizeMode == kCustomMode) {
        // The size used, as the field shows it once the push below has
        // rewritten it: "1,000" reads as 1 and is shown as "1 GB".
        texts.hddSizeText = FormatGeneral(settings.customSizeGb, kFieldPrecision);
        texts.hddSizeText += L" GB";
    }
    ShowRecordTime(texts.fullRecordHoursText, estimate.fullRecordHours, L"Hour");
    ShowRecordTime(texts.fullRecordDaysText, estimate.fullRecordDays, L"Day");

    view_.UpdateData(false);
}

}  // namespace mevrolt
