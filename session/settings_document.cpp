#include "session/settings_document.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "session/input_error.h"
#include "session/json_text.h"
#include "session/utf8.h"
#include "session/settings_fields.h"

namespace mevrolt::session {
namespace {

using Json = nlohmann::json;

std::int32_t ReadPosition(const Json& value, const std::string& where) {
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(v);
        }
    }
    throw InputError(where + " must be a whole number (a list position, -1 for none), not " + value.dump());
}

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

}  // namespace

SettingsDocument ParseSettingsDocument(std::string_view text) {
    const Json doc = ParseJsonObject<Json>(text, "settings document");

    SettingsDocument result;
    for (const auto& [key, value] : doc.items()) {
        if (ReadField(kHeadFields, key, value, result.settings, "") ||
            ReadField(kTailFields, key, value, result.settings, "")) {
            continue;
        }
        if (key == "cameras") {
            ReadCameras(value, result.settings);
        } else if (key == "customSizeGb") {
            if (value.is_number()) {
                result.settings.customSizeGb = value.get<double>();
            } else if (value.is_string()) {
                result.customText = FromUtf8(value.get<std::string>());
            } else {
                throw InputError("customSizeGb must be a number or a string, not " + value.dump());
            }
        } else if (key == "days") {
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

std::string CompactSettingsDocument(const RecordingSettings& s, const std::optional<std::wstring>& customText) {
    // Key order does not matter to the reader; the unordered document type is
    // the one the reader already uses, which spares the page a second one.
    const RecordingSettings defaults;
    Json out = Json::object();
    auto changed = [](Json& into, const auto& fields, const auto& record, const auto& fresh) {
        for (const auto& f : fields) {
            if (record.*f.member != fresh.*f.member) into[f.key] = record.*f.member;
        }
    };
    changed(out, kHeadFields, s, defaults);
    // Cameras up to the last one that differs; the rest keep their defaults.
    std::size_t count = s.cameras.size();
    while (count > 0 && s.cameras[count - 1] == defaults.cameras[count - 1]) --count;
    for (std::size_t i = 0; i < count; ++i) {
        changed(out["cameras"][i], kCameraFields, s.cameras[i], defaults.cameras[i]);
        if (out["cameras"][i].is_null()) out["cameras"][i] = Json::object();
    }
    changed(out, kTailFields, s, defaults);
    const double size = s.customSizeGb;
    if (customText) {
        out["customSizeGb"] = ToUtf8(*customText);
    } else if (std::memcmp(&size, &defaults.customSizeGb, sizeof size) != 0) {
        out["customSizeGb"] = size;  // finite: the form reads no other
    }
    return out.dump();
}

}  // namespace mevrolt::session
