#include "session/result_document.h"

#include <cmath>

#include "engine/disk_sizing.h"
#include "session/settings_fields.h"
#include "session/utf8.h"

namespace mevrolt::session {
namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson Number(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return v;  // written in the shortest form that reads back as the same double
}

template <std::size_t N>
OrderedJson Numbers(const std::array<double, N>& values) {
    OrderedJson list = OrderedJson::array();
    for (double v : values) list.push_back(Number(v));
    return list;
}

template <std::size_t N>
OrderedJson Texts(const std::array<std::wstring, N>& values) {
    OrderedJson list = OrderedJson::array();
    for (const std::wstring& v : values) list.push_back(ToUtf8(v));
    return list;
}

OrderedJson SettingsJson(const RecordingSettings& s) {
    OrderedJson out;
    for (const auto& f : kHeadFields) out[f.key] = s.*f.member;
    OrderedJson cameras = OrderedJson::array();
    for (const CameraSettings& cam : s.cameras) {
        OrderedJson c;
        for (const auto& f : kCameraFields) c[f.key] = cam.*f.member;
        cameras.push_back(c);
    }
    out["cameras"] = cameras;
    for (const auto& f : kTailFields) out[f.key] = s.*f.member;
    out["customSizeGb"] = Number(s.customSizeGb);
    return out;
}

}  // namespace

OrderedJson ResultDocument(const FormState& state, const CalculationOutcome& outcome, std::optional<double> days) {
    OrderedJson out;
    out["limitResult"] = outcome.limitResult;
    out["message"] = outcome.messages.empty() ? OrderedJson(nullptr) : OrderedJson(ToUtf8(outcome.messages.back()));

    const RecordingEstimate& e = state.estimate;
    OrderedJson estimate;
    estimate["bytesPerHour"] = Numbers(e.bytesPerHour);
    estimate["bytesPerDay"] = Numbers(e.bytesPerDay);
    estimate["hddCapacityBytes"] = Number(e.hddCapacityBytes);
    estimate["totalBytesPerHour"] = Number(e.totalBytesPerHour);
    estimate["totalBytesPerDay"] = Number(e.totalBytesPerDay);
    estimate["fullRecordHours"] = Number(e.fullRecordHours);
    estimate["fullRecordDays"] = Number(e.fullRecordDays);
    out["estimate"] = estimate;

    const ReportTexts& t = state.texts;
    OrderedJson texts;
    texts["hourTexts"] = Texts(t.hourTexts);
    texts["dayTexts"] = Texts(t.dayTexts);
    texts["totalHourText"] = ToUtf8(t.totalHourText);
    texts["totalDayText"] = ToUtf8(t.totalDayText);
    texts["hddSizeText"] = ToUtf8(t.hddSizeText);
    texts["fullRecordHoursText"] = ToUtf8(t.fullRecordHoursText);
    texts["fullRecordDaysText"] = ToUtf8(t.fullRecordDaysText);
    texts["legendTexts"] = Texts(t.legendTexts);
    out["texts"] = texts;

    if (days) {
        const DiskNeed need = DiskNeededForDays(e, *days);
        out["diskForDays"] = {{"days", Number(*days)},
                              {"gigabytes", Number(need.gigabytes)},
                              {"terabytes", Number(need.terabytes)}};
    }

    out["settings"] = SettingsJson(state.settings);
    return out;
}

}  // namespace mevrolt::session
