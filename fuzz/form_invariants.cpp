/*
 * Compares the controls of an in-memory view with each other, with texts the caller collected, or
 * with an estimate, and stops through FUZZ_REQUIRE at the first mismatch. The checks only read, so
 * their order does not matter. IsFigure judges the shape of a text by its characters alone,
 * without the formatter, and serves wherever the value behind a text is unknown. Where an estimate
 * is at hand, Figure and RecordTime build the expected text and the comparison is exact.
 */
#include "fuzz/form_invariants.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/format_grouped.h"
#include "engine/limit_check.h"
#include "engine/number_text.h"
#include "form/control_ids.h"
#include "form/exchange.h"
#include "fuzz/require.h"

namespace mevrolt::fuzz {
namespace {

// Compared whole with the message shown, so a change of wording in the form, even of the space
// after the line break, must be made here too.
constexpr std::wstring_view kCustomSizeRefused =
    L"The custom HDD size must be a number greater than 0.\n Please input again.";

// 1 MB = 1024^2 bytes, 1 GB = 1024^3 bytes.
constexpr double kPerMega = 1.0 / (1024.0 * 1024.0);
constexpr double kPerGiga = kPerMega / 1024.0;

std::wstring Figure(double value) { return FormatGrouped(FormatFixed(value, 2), 2); }

std::wstring RecordTime(double value, std::wstring_view unit) {
    return std::isfinite(value) ? Figure(value) + std::wstring(unit) : L"-";
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool EndsWith(std::wstring_view text, std::wstring_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Empty, or a figure followed by the unit, or "-" where the time is not finite.
bool IsRecordTime(std::wstring_view text, std::wstring_view unit) {
    if (text.empty() || text == L"-") return true;
    // The size test inside EndsWith comes first, so the subtraction cannot wrap below zero. The
    // unit alone fails, because IsFigure refuses an empty text.
    return EndsWith(text, unit) && IsFigure(text.substr(0, text.size() - unit.size()));
}

}  // namespace

bool IsFigure(std::wstring_view text) {
    const std::size_t point = text.find(L'.');
    // Two characters must follow the first point: in "9,872.58" the point is at 5 and the size is
    // 8. A second point fails here or at the digit test below.
    if (point == std::wstring_view::npos || point == 0 || text.size() != point + 3) return false;
    if (!IsDigit(text[point + 1]) || !IsDigit(text[point + 2])) return false;
    // Right to left from the point: three digits, a comma, three digits, ...
    // and one to three digits at the left end.
    std::size_t group = 0;
    // The index is tested before it is lowered, so the unsigned count ends at 0 without wrapping.
    for (std::size_t i = point; i-- > 0;) {
        if (text[i] == L',') {
            // "12,34.00" fails because only two digits stand right of the comma, and ",123.00"
            // because nothing stands left of it.
            if (group != 3 || i == 0) return false;
            group = 0;
        } else if (IsDigit(text[i])) {
            // A fourth digit without a comma ends it, so "1234.00" is refused at the 1.
            if (++group > 3) return false;
        } else {
            return false;
        }
    }
    return group >= 1;
}

// Only the items are compared; the selections may differ from row to row. Hidden cameras are
// included.
void CheckColumnItems(const InMemoryView& view) {
    for (int column = 0; column < ids::kColumnCount; ++column) {
        const auto& items = view.Control(ids::AllList(column)).items;
        for (int camera = 0; camera < kCameraCount; ++camera) {
            FUZZ_REQUIRE(view.Control(ids::CameraList(column, camera)).items == items);
        }
    }
}

void CheckDiskSizeControls(const InMemoryView& view) {
    const bool preset = view.Control(ids::kPresetRadio).check == 1;
    const bool custom = view.Control(ids::kCustomRadio).check == 1;
    // Fails when both radios are on as well as when neither is.
    FUZZ_REQUIRE(preset != custom);
    FUZZ_REQUIRE(view.Control(ids::kPresetList).enabled == preset);
    FUZZ_REQUIRE(view.Control(ids::kCustomSize).enabled == custom);
}

void CheckShownRows(const InMemoryView& view) {
    int checked = 0;
    int shown = 0;
    for (std::size_t mode = 0; mode < ids::kChannelRadios.size(); ++mode) {
        if (view.Control(ids::kChannelRadios[mode]).check == 1) {
            ++checked;
            // Positions 0, 1 and 2 give 4, 8 and 16 rows, which relies on the radios being listed
            // in that order.
            shown = 4 << mode;
        }
    }
    // Needed before the rows are looked at: with no radio on, the count would still be 0, and with
    // two on, the later one would have set it.
    FUZZ_REQUIRE(checked == 1);
    for (int camera = 0; camera < kCameraCount; ++camera) {
        const bool visible = camera < shown;
        FUZZ_REQUIRE(view.Control(ids::CameraCheck(camera)).visible == visible);
        for (int column = 0; column < ids::kColumnCount; ++column) {
            FUZZ_REQUIRE(view.Control(ids::CameraList(column, camera)).visible == visible);
        }
        FUZZ_REQUIRE(view.Control(ids::HourText(camera)).visible == visible);
        FUZZ_REQUIRE(view.Control(ids::DayText(camera)).visible == visible);
    }
}

void CheckResultTexts(const InMemoryView& view, const std::set<std::wstring>& customTexts) {
    const auto figureOrEmpty = [&](int control) {
        const std::wstring& text = view.Control(control).text;
        FUZZ_REQUIRE(text.empty() || IsFigure(text));
    };
    for (int camera = 0; camera < kCameraCount; ++camera) {
        figureOrEmpty(ids::HourText(camera));
        figureOrEmpty(ids::DayText(camera));
    }
    figureOrEmpty(ids::kTotalHourText);
    figureOrEmpty(ids::kTotalDayText);

    const std::wstring& disk = view.Control(ids::kHddSizeText).text;
    const auto& presets = view.Control(ids::kPresetList).items;
    // The text must equal a whole preset item, unit and all.
    const bool preset = std::find(presets.begin(), presets.end(), disk) != presets.end();
    // A custom size is shown as the number the field's text read as, in the
    // field's own 15-digit form.
    bool custom = false;
    if (EndsWith(disk, L" GB")) {
        const std::wstring shown = disk.substr(0, disk.size() - 3);
        // Every text collected so far is tried, because the field may have been retyped since the
        // calculation that wrote the size. Typing "0500" accounts for "500 GB"; texts that read as
        // no number are passed over.
        for (const std::wstring& typed : customTexts) {
            const std::optional<double> value = ParseLeadingDecimal(typed);
            if (value && FormatGeneral(*value, kFieldPrecision) == shown) custom = true;
        }
    }
    FUZZ_REQUIRE(disk.empty() || preset || custom);

    FUZZ_REQUIRE(IsRecordTime(view.Control(ids::kFullRecordHoursText).text, L" Hour"));
    FUZZ_REQUIRE(IsRecordTime(view.Control(ids::kFullRecordDaysText).text, L" Day"));
}

void CheckMessages(const InMemoryView& view) {
    for (const ShownMessage& message : view.Messages()) {
        const bool limit = std::find(LimitMessages.begin(), LimitMessages.end(), message.text) != LimitMessages.end();
        FUZZ_REQUIRE(limit || message.text == kNumberRequest || message.text == kCustomSizeRefused);
        // Holds in both directions: the number request must carry the exclamation icon, and no
        // other message may.
        FUZZ_REQUIRE((message.icon == MessageIcon::Exclamation) == (message.text == kNumberRequest));
    }
}

// Valid only straight after a calculation that raised no message, since otherwise the texts need
// not belong to this estimate. Hourly amounts are in MB and daily ones in GB: 1,572,864 bytes per
// hour must read "1.50".
void CheckFiguresShowEstimate(const InMemoryView& view, const RecordingEstimate& estimate) {
    for (int camera = 0; camera < kCameraCount; ++camera) {
        // All cameras are compared, including those whose rows are hidden.
        FUZZ_REQUIRE(view.Control(ids::HourText(camera)).text == Figure(estimate.bytesPerHour[camera] * kPerMega));
        FUZZ_REQUIRE(view.Control(ids::DayText(camera)).text == Figure(estimate.bytesPerDay[camera] * kPerGiga));
    }
    FUZZ_REQUIRE(view.Control(ids::kTotalHourText).text == Figure(estimate.totalBytesPerHour * kPerMega));
    FUZZ_REQUIRE(view.Control(ids::kTotalDayText).text == Figure(estimate.totalBytesPerDay * kPerGiga));
    // A time that is not finite must read "-" with no unit.
    FUZZ_REQUIRE(view.Control(ids::kFullRecordHoursText).text == RecordTime(estimate.fullRecordHours, L" Hour"));
    FUZZ_REQUIRE(view.Control(ids::kFullRecordDaysText).text == RecordTime(estimate.fullRecordDays, L" Day"));
}

}  // namespace mevrolt::fuzz
