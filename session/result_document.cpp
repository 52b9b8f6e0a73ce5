#include "session/result_document.h"

#include <cmath>

#include "engine/disk_sizing.h"
#include "session/settings_fields.h"
#include "session/json_text.h"
#include "session/utf8.h"

namespace mevrolt::session {
namespace {


template <typename Json, std::size_t N>
Json Numbers(const std::array<double, N>& values) {
    Json list = Json::array();
    for (double v : values) list.push_back(JsonNumber<Json>(v));
    return list;
}

template <typename Json, std::size_t N>
Json Texts(const std::array<std::wstring, N>& values) {
    Json list = Json::array();
    for (const std::wstring& v : values) list.push_back(ToUtf8(v));
    return list;
}

template <typename Json>
Json SettingsJson(const RecordingSettings& s) {
    Json out;
    for (const auto& f : kHeadFields) out[f.key] = s.*f.member;
    Json cameras = Json::array();
    for (const CameraSettings& cam : s.cameras) {
        Json c;
        for (const auto& f : kCameraFields) c[f.key] = cam.*f.member;
        cameras.push_back(c);
    }
    out["cameras"] = cameras;
    for (const auto& f : kTailFields) out[f.key] = s.*f.member;
    out["customSizeGb"] = JsonNumber<Json>(s.customSizeGb);
    return out;
}

}  // namespace

template <typename Json>
Json ResultDocumentAs(const FormState& state, const CalculationOutcome& outcome, std::optional<double> days) {
    Json out;
    out["limitResult"] = outcome.limitResult;
    out["message"] = outcome.messages.empty() ? Json(nullptr) : Json(ToUtf8(outcome.messages.back()));

    const RecordingEstimate& e = state.estimate;
    Json estimate;
    estimate["bytesPerHour"] = Numbers<Json>(e.bytesPerHour);
    estimate["bytesPerDay"] = Numbers<Json>(e.bytesPerDay);
    estimate["hddCapacityBytes"] = JsonNumber<Json>(e.hddCapacityBytes);
    estimate["totalBytesPerHour"] = JsonNumber<Json>(e.totalBytesPerHour);
    estimate["totalBytesPerDay"] = JsonNumber<Json>(e.totalBytesPerDay);
    estimate["fullRecordHours"] = JsonNumber<Json>(e.fullRecordHours);
    estimate["fullRecordDays"] = JsonNumber<Json>(e.fullRecordDays);
    out["estimate"] = estimate;

    const ReportTexts& t = state.texts;
    Json texts;
    texts["hourTexts"] = Texts<Json>(t.hourTexts);
    texts["dayTexts"] = Texts<Json>(t.dayTexts);
    texts["totalHourText"] = ToUtf8(t.totalHourText);
    texts["totalDayText"] = ToUtf8(t.totalDayText);
    texts["hddSizeText"] = ToUtf8(t.hddSizeText);
    texts["fullRecordHoursText"] = ToUtf8(t.fullRecordHoursText);
    texts["fullRecordDaysText"] = ToUtf8(t.fullRecordDaysText);
    texts["legendTexts"] = Texts<Json>(t.legendTexts);
    out["texts"] = texts;

    if (days) {
        const DiskNeed need = DiskNeededForDays(e, *days);
        out["diskForDays"] = {{"days", JsonNumber<Json>(*days)},
                              {"gigabytes", JsonNumber<Json>(need.gigabytes)},
                              {"terabytes", JsonNumber<Json>(need.terabytes)}};
    }

    out["settings"] = SettingsJson<Json>(state.settings);
    return out;
}

template nlohmann::ordered_json ResultDocumentAs(const FormState&, const CalculationOutcome&, std::optional<double>);
template nlohmann::json ResultDocumentAs(const FormState&, const CalculationOutcome&, std::optional<double>);

}  // namespace mevrolt::session
