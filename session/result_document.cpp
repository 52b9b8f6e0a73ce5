/*
 * Writes the result document straight to a JSON stream, with no tree in between, so the order of
 * the calls is the order of the keys. ResultDocument makes the writer and WriteResultJson fills
 * it, with small helpers for arrays and for the settings. The settings are written from the same
 * field tables that the settings reader uses, so their keys agree.
 */
#include "session/result_document.h"

#include <cmath>

#include "engine/disk_sizing.h"
#include "session/settings_fields.h"
#include "io/json_writer.h"
#include "io/utf8.h"

namespace mevrolt::session {

using io::JsonWriter;
using io::ToUtf8;

namespace {

// Writes only the array. The caller writes the key first, as in Numbers(out.Key("bytesPerHour"),
// ...), where the key call is evaluated before the body runs.
template <std::size_t N>
void Numbers(JsonWriter& out, const std::array<double, N>& values) {
    out.StartArray();
    for (double v : values) out.Number(v);
    out.EndArray();
}

template <std::size_t N>
void Texts(JsonWriter& out, const std::array<std::wstring, N>& values) {
    out.StartArray();
    for (const std::wstring& v : values) out.String(ToUtf8(v));
    out.EndArray();
}

// Adds one key and integer for each table entry to an object the caller has already opened, so
// several tables can follow one another in the same object.
template <typename Fields, typename Record>
void Positions(JsonWriter& out, const Fields& fields, const Record& record) {
    for (const auto& f : fields) out.Key(f.key).Int(record.*f.member);
}

void WriteSettings(JsonWriter& out, const RecordingSettings& s) {
    out.StartObject();
    Positions(out, kHeadFields, s);
    out.Key("cameras").StartArray();
    for (const CameraSettings& cam : s.cameras) {
        out.StartObject();
        Positions(out, kCameraFields, cam);
        out.EndObject();
    }
    out.EndArray();
    Positions(out, kTailFields, s);
    out.Key("customSizeGb").Number(s.customSizeGb);
    out.EndObject();
}

}  // namespace

// Writes exactly one object and closes it, so a caller can also place it as a value within a
// larger document of its own.
void WriteResultJson(JsonWriter& out, const FormState& state, const CalculationOutcome& outcome,
                     std::optional<double> days) {
    out.StartObject();
    out.Key("limitResult").Int(outcome.limitResult);
    out.Key("message");
    // Only the last message box is kept; with none shown the key is still written, as null.
    if (outcome.messages.empty()) {
        out.Null();
    } else {
        out.String(ToUtf8(outcome.messages.back()));
    }

    const RecordingEstimate& e = state.estimate;
    out.Key("estimate").StartObject();
    Numbers(out.Key("bytesPerHour"), e.bytesPerHour);
    Numbers(out.Key("bytesPerDay"), e.bytesPerDay);
    out.Key("hddCapacityBytes").Number(e.hddCapacityBytes);
    out.Key("totalBytesPerHour").Number(e.totalBytesPerHour);
    out.Key("totalBytesPerDay").Number(e.totalBytesPerDay);
    out.Key("fullRecordHours").Number(e.fullRecordHours);
    out.Key("fullRecordDays").Number(e.fullRecordDays);
    out.EndObject();

    const ReportTexts& t = state.texts;
    out.Key("texts").StartObject();
    Texts(out.Key("hourTexts"), t.hourTexts);
    Texts(out.Key("dayTexts"), t.dayTexts);
    out.Key("totalHourText").String(ToUtf8(t.totalHourText));
    out.Key("totalDayText").String(ToUtf8(t.totalDayText));
    out.Key("hddSizeText").String(ToUtf8(t.hddSizeText));
    out.Key("fullRecordHoursText").String(ToUtf8(t.fullRecordHoursText));
    out.Key("fullRecordDaysText").String(ToUtf8(t.fullRecordDaysText));
    Texts(out.Key("legendTexts"), t.legendTexts);
    out.EndObject();

    // The disk need is worked out from the estimate just written, so the two cannot disagree.
    // Without days the key is absent.
    if (days) {
        const DiskNeed need = DiskNeededForDays(e, *days);
        out.Key("diskForDays").StartObject();
        out.Key("days").Number(*days);
        out.Key("gigabytes").Number(need.gigabytes);
        out.Key("terabytes").Number(need.terabytes);
        out.EndObject();
    }

    WriteSettings(out.Key("settings"), state.settings);
    out.EndObject();
}

std::string ResultDocument(const FormState& state, const CalculationOutcome& outcome, std::optional<double> days,
                           int indent) {
    JsonWriter out(indent);
    WriteResultJson(out, state, outcome, days);
    return out.Text();
}

}  // namespace mevrolt::session
