#include "session/settings_document.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "io/input_error.h"
#include "io/json_reader.h"
#include "io/json_writer.h"
#include "io/utf8.h"
#include "session/settings_fields.h"

namespace mevrolt::session {
namespace {

std::int32_t ReadPosition(const JsonValue& value, const std::string& where) {
    if (value.IsBool()) return value.GetBool() ? 1 : 0;
    if (value.IsInt()) return value.GetInt();  // an integer within 32 bits
    throw InputError(where + " must be a whole number (a list position, -1 for none), not " + JsonDump(value));
}

template <typename Fields, typename Record>
bool ReadField(const Fields& fields, std::string_view key, const JsonValue& value, Record& record,
               const std::string& prefix) {
    for (const auto& f : fields) {
        if (key == f.key) {
            record.*f.member = ReadPosition(value, prefix + std::string(key));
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

void ReadCameras(const JsonValue& value, RecordingSettings& settings) {
    if (!value.IsArray() || value.Size() > settings.cameras.size()) {
        throw InputError("cameras must be an array of at most 16 objects");
    }
    for (std::size_t i = 0; i < value.Size(); ++i) {
        const std::string prefix = "cameras[" + std::to_string(i) + "].";
        if (!value[i].IsObject()) throw InputError("cameras[" + std::to_string(i) + "] must be an object");
        for (const auto& member : value[i].Members()) {
            const std::string_view key = member.key;
            if (!ReadField(kCameraFields, key, member.value, settings.cameras[i], prefix)) {
                throw InputError("unknown key " + prefix + KeyText(key) +
                                 "; allowed: enabled, resolution, quality, motion, frameRate, audio");
            }
        }
    }
}

}  // namespace

SettingsDocument ParseSettingsDocument(std::string_view text) {
    return ReadSettingsDocument(ParseJsonObject(text, "settings document"));
}

SettingsDocument ReadSettingsDocument(const JsonValue& doc) {
    SettingsDocument result;
    for (const auto& member : doc.Members()) {
        const std::string_view key = member.key;
        const JsonValue& value = member.value;
        if (ReadField(kHeadFields, key, value, result.settings, "") ||
            ReadField(kTailFields, key, value, result.settings, "")) {
            continue;
        }
        if (key == "cameras") {
            ReadCameras(value, result.settings);
        } else if (key == "customSizeGb") {
            if (value.IsNumber()) {
                result.settings.customSizeGb = value.GetDouble();
            } else if (value.IsString()) {
                result.customText = FromUtf8(JsonText(value));
            } else {
                throw InputError("customSizeGb must be a number or a string, not " + JsonDump(value));
            }
        } else if (key == "days") {
            if (!value.IsNumber() || !IsDayCount(value.GetDouble())) {
                throw InputError(std::string("days must be ") + kDayCountAllowed + ", not " + JsonDump(value));
            }
            result.days = value.GetDouble();
        } else {
            throw InputError("unknown key " + KeyText(key) + "; allowed: " + KnownKeys());
        }
    }
    return result;
}

std::string CompactSettingsDocument(const RecordingSettings& s, const std::optional<std::wstring>& customText) {
    const RecordingSettings defaults;
    JsonWriter out;
    auto changed = [&out](const auto& fields, const auto& record, const auto& fresh) {
        for (const auto& f : fields) {
            if (record.*f.member != fresh.*f.member) out.Key(f.key).Int(record.*f.member);
        }
    };
    out.StartObject();
    changed(kHeadFields, s, defaults);
    // Cameras up to the last one that differs; the rest keep their defaults.
    std::size_t count = s.cameras.size();
    while (count > 0 && s.cameras[count - 1] == defaults.cameras[count - 1]) --count;
    if (count > 0) {
        out.Key("cameras").StartArray();
        for (std::size_t i = 0; i < count; ++i) {
            out.StartObject();
            changed(kCameraFields, s.cameras[i], defaults.cameras[i]);
            out.EndObject();
        }
        out.EndArray();
    }
    changed(kTailFields, s, defaults);
    const double size = s.customSizeGb;
    if (customText) {
        out.Key("customSizeGb").String(ToUtf8(*customText));
    } else if (std::memcmp(&size, &defaults.customSizeGb, sizeof size) != 0) {
        out.Key("customSizeGb").Number(size);  // finite: the form reads no other
    }
    out.EndObject();
    return out.Text();
}

}  // namespace mevrolt::session
