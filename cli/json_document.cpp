/*
 * Translates between JSON text and the form's records in both directions. Tables pair each key
 * with a pointer to the member it sets, and the reader and both writers walk the same tables, so a
 * position field added to one is read, written and, for the top-level tables, listed in the error
 * for unknown keys. The reader starts from default settings and overwrites what the document
 * names, throwing InputError at the first problem. The full result document keeps its keys in the
 * order they are inserted, while the compact settings document holds differences from the defaults
 * and can be read back by the parser.
 */
#include "cli/json_document.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "cli/input_error.h"
#include "cli/request.h"
#include "cli/utf8.h"
#include "engine/disk_sizing.h"

namespace mevrolt::cli {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Field tables: the document's keys and the members they set, in record order.
template <typename Record>
struct PositionField {
    const char* key;
    std::int32_t Record::*member;
};
using SettingsField = PositionField<RecordingSettings>;
// Split from kTailFields because "cameras" and its array stand between the two groups when the
// settings are written.
constexpr std::array<SettingsField, 8> kHeadFields = {{
    {"model", &RecordingSettings::model},
    {"channelMode", &RecordingSettings::channelMode},
    {"videoStandard", &RecordingSettings::videoStandard},
    {"allResolution", &RecordingSettings::allResolution},
    {"allQuality", &RecordingSettings::allQuality},
    {"allMotion", &RecordingSettings::allMotion},
    {"allFrameRate", &RecordingSettings::allFrameRate},
    {"allAudio", &RecordingSettings::allAudio},
}};
constexpr std::array<SettingsField, 2> kTailFields = {{
    {"hddSizeMode", &RecordingSettings::hddSizeMode},
    {"hddPreset", &RecordingSettings::hddPreset},
}};

// The allowed keys are also spelled out in the error text of ReadCameras, which has to change
// along with this table.
constexpr std::array<PositionField<CameraSettings>, 6> kCameraFields = {{
    {"enabled", &CameraSettings::enabled},
    {"resolution", &CameraSettings::resolution},
    {"quality", &CameraSettings::quality},
    {"motion", &CameraSettings::motion},
    {"frameRate", &CameraSettings::frameRate},
    {"audio", &CameraSettings::audio},
}};

std::int32_t ReadPosition(const Json& value, const std::string& where) {
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        // Compared in 64 bits before narrowing, so that 3000000000 is refused instead of turning
        // into another position.
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(v);
        }
    }
    throw InputError(where + " must be a whole number (a list position, -1 for none), not " + value.dump());
}

// Returns false for a key outside the table, so that the caller can try another table or report
// it; a known key with a bad value throws. The prefix is used in that message and takes no part in
// the match.
template <typename Fields, typename Record>
bool ReadField(const Fields& fields, const std::string& key, const Json& value, Record& record,
               const std::string& prefix) {
    for (const auto& f : fields) {
        if (key == f.key) {
            record.*f.member = ReadPosition(value, prefix + key);
            return true;
        }
    }
    return false;
}

std::string KnownKeys() {
    std::string keys;
    for (const auto& f : kHeadFields) keys += std::string(f.key) + ", ";
    keys += "cameras, ";
    for (const auto& f : kTailFields) keys += std::string(f.key) + ", ";
    return keys + "customSizeGb, days";
}

// The place in the array is the camera's index. A shorter array leaves the remaining cameras at
// their defaults, and an empty object skips one camera: [{}, {"audio": 1}] sets the second alone.
void ReadCameras(const Json& value, RecordingSettings& settings) {
    if (!value.is_array() || value.size() > settings.cameras.size()) {
        throw InputError("cameras must be an array of at most 16 objects");
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string prefix = "cameras[" + std::to_string(i) + "].";
        if (!value[i].is_object()) throw InputError("cameras[" + std::to_string(i) + "] must be an object");
        for (const auto& [key, field] : value[i].items()) {
            if (!ReadField(kCameraFields, key, field, settings.cameras[i], prefix)) {
                throw InputError("unknown key " + prefix + key +
                                 "; allowed: enabled, resolution, quality, motion, frameRate, audio");
            }
        }
    }
}

// JSON has no notation for NaN or infinity, and the library would write null for them; the strings
// keep the three cases apart.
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

// Writes every field, defaults included, unlike CompactSettingsDocument.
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

SettingsDocument ParseSettingsDocument(std::string_view text) {
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // Besides syntax errors, a number beyond the range of a double (1e400).
        throw InputError(std::string("malformed JSON: ") + e.what());
    }
    if (!doc.is_object()) throw InputError("the settings document must be a JSON object");

    SettingsDocument result;
    // The parsed object iterates in sorted key order, not in the document's, so with two unknown
    // keys "zoom" and "alpha" the error names "alpha" wherever it stands.
    for (const auto& [key, value] : doc.items()) {
        // The tail table is tried only when the head table does not know the key.
        if (ReadField(kHeadFields, key, value, result.settings, "") ||
            ReadField(kTailFields, key, value, result.settings, "")) {
            continue;
        }
        if (key == "cameras") {
            ReadCameras(value, result.settings);
        } else if (key == "customSizeGb") {
            // A number goes into the settings; a string is kept apart as typed text, unchecked
            // here, and leaves the numeric size at its default.
            if (value.is_number()) {
                result.settings.customSizeGb = value.get<double>();
            } else if (value.is_string()) {
                result.customText = FromUtf8(value.get<std::string>());
            } else {
                throw InputError("customSizeGb must be a number or a string, not " + value.dump());
            }
        } else if (key == "days") {
            // The type is tested first because get<double> on a string would throw the library's
            // own exception instead of InputError.
            if (!value.is_number() || !IsDayCount(value.get<double>())) {
                throw InputError(std::string("days must be ") + kDayCountAllowed + ", not " + value.dump());
            }
            result.days = value.get<double>();
        } else {
            throw InputError("unknown key " + key + "; allowed: " + KnownKeys());
        }
    }
    return result;
}

OrderedJson ResultDocument(const FormState& state, const CalculationOutcome& outcome, std::optional<double> days) {
    OrderedJson out;
    out["limitResult"] = outcome.limitResult;
    // Only the last message box is reported, and null stands for none.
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

    // Without a number of days the key is left out altogether, not written as null.
    if (days) {
        const DiskNeed need = DiskNeededForDays(e, *days);
        // The library turns a braced list of pairs that each begin with a string into an object.
        out["diskForDays"] = {{"days", Number(*days)},
                              {"gigabytes", Number(need.gigabytes)},
                              {"terabytes", Number(need.terabytes)}};
    }

    out["settings"] = SettingsJson(state.settings);
    return out;
}

std::string CompactSettingsDocument(const RecordingSettings& s, const std::optional<std::wstring>& customText) {
    // Key order does not matter to the reader; the unordered document type is
    // the one the reader already uses, which spares the page a second one.
    const RecordingSettings defaults;
    Json out = Json::object();
    // Compares field by field against a default record and leaves the target untouched when
    // nothing differs.
    auto changed = [](Json& into, const auto& fields, const auto& record, const auto& fresh) {
        for (const auto& f : fields) {
            if (record.*f.member != fresh.*f.member) into[f.key] = record.*f.member;
        }
    };
    changed(out, kHeadFields, s, defaults);
    // Cameras up to the last one that differs; the rest keep their defaults.
    std::size_t count = s.cameras.size();
    while (count > 0 && s.cameras[count - 1] == defaults.cameras[count - 1]) --count;
    // If only the third camera differs, count is 3 and the array is [{}, {}, {...}]: the empty
    // objects hold the places before it. With count 0 the loop never touches "cameras", so the key
    // does not appear.
    for (std::size_t i = 0; i < count; ++i) {
        changed(out["cameras"][i], kCameraFields, s.cameras[i], defaults.cameras[i]);
        // Indexing above creates a null element even for an unchanged camera, and ReadCameras
        // refuses anything but an object.
        if (out["cameras"][i].is_null()) out["cameras"][i] = Json::object();
    }
    changed(out, kTailFields, s, defaults);
    const double size = s.customSizeGb;
    // Typed text takes precedence over the number and is written even when it spells the default
    // size. The numeric size is compared by its bits, so 0.0 and -0.0 count as different.
    if (customText) {
        out["customSizeGb"] = ToUtf8(*customText);
    } else if (std::memcmp(&size, &defaults.customSizeGb, sizeof size) != 0) {
        out["customSizeGb"] = size;  // finite: the form reads no other
    }
    return out.dump();
}

}  // namespace mevrolt::cli
