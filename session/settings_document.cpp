/*
 * Reads a settings document into a record of list positions, an optional custom size text and a
 * day count, and notes in GivenKeys which keys were present. Each key is looked up in the field
 * tables first, then among the few special names, and an unknown one is refused with the list of
 * allowed keys. The flags in GivenKeys are indexed as the field tables are, so table and flags
 * must keep the same order and size. The form's fresh values stand wherever a key is left out.
 */
#include "session/settings_document.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/number_text.h"
#include "io/input_error.h"
#include "io/json_reader.h"
#include "io/utf8.h"
#include "session/settings_fields.h"

namespace mevrolt::session {

using io::FromUtf8;
using io::InputError;
using io::JsonDump;
using io::JsonText;
using io::JsonValue;
using io::KeyText;
using io::ParseJsonObject;

namespace {

// True and false count as 1 and 0, which suits the check boxes. A number written as 3.0 is a
// double to the parser and is refused, as is an integer beyond 32 bits. Whether the position
// exists in its list is not checked here.
std::int32_t ReadPosition(const JsonValue& value, const std::string& where) {
    if (value.IsBool()) return value.GetBool() ? 1 : 0;
    if (value.IsInt()) return value.GetInt();  // an integer within 32 bits
    throw InputError(where + " must be a whole number (a list position, -1 for none), not " + JsonDump(value));
}

// The field's place in its table when `key` names one, after reading its value into the record.
template <typename Fields, typename Record>
std::optional<std::size_t> ReadField(const Fields& fields, std::string_view key, const JsonValue& value,
                                     Record& record, const std::string& prefix) {
    // A linear search that stores the value on the first match. The index returned is what the
    // caller uses to set the flag in GivenKeys.
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (key == fields[k].key) {
            record.*fields[k].member = ReadPosition(value, prefix + std::string(key));
            return k;
        }
    }
    return std::nullopt;
}

std::string KnownKeys() {
    std::string keys;
    for (const auto& f : kHeadFields) keys += std::string(f.key) + ", ";
    keys += "cameras, ";
    for (const auto& f : kTailFields) keys += std::string(f.key) + ", ";
    return keys + "customSizeGb, days";
}

void ReadCameras(const JsonValue& value, RecordingSettings& settings, GivenKeys& given) {
    // The size test keeps the index below within settings.cameras. Fewer entries are fine: the
    // cameras after them keep their fresh values.
    if (!value.IsArray() || value.Size() > settings.cameras.size()) {
        throw InputError("cameras must be an array of at most 16 objects");
    }
    for (std::size_t i = 0; i < value.Size(); ++i) {
        const std::string prefix = "cameras[" + std::to_string(i) + "].";
        if (!value[i].IsObject()) throw InputError("cameras[" + std::to_string(i) + "] must be an object");
        // An entry belongs to the camera at its own position, even when empty: [{}, {"quality":
        // 2}] leaves the first camera alone and sets the quality of the second.
        for (const auto& member : value[i].Members()) {
            const std::string_view key = member.key;
            const auto field = ReadField(kCameraFields, key, member.value, settings.cameras[i], prefix);
            if (field) {
                given.cameras[i][*field] = true;
            } else {
                throw InputError("unknown key " + prefix + KeyText(key) +
                                 "; allowed: enabled, resolution, quality, motion, frameRate, audio");
            }
        }
    }
}

}  // namespace

void RefuseHugeCustomSize(std::wstring_view typed, const std::string& where) {
    // A text from which no number can be read has no size to compare and passes.
    if (const std::optional<double> size = ParseLeadingDecimal(typed)) RefuseHugeCustomSize(*size, where);
}

void RefuseHugeCustomSize(double size, const std::string& where) {
    // The limit itself is allowed. The negated comparison also lets NaN through, since it is not
    // greater than anything.
    if (!(size > kMaxCustomSizeGb)) return;
    throw InputError(where + ": a custom size is at most " +
                     std::to_string(static_cast<long long>(kMaxCustomSizeGb)) + " GB, such as 750");
}

// The parsed document is a temporary that lives until the reading returns, so the result must hold
// its own copies and no views into it.
SettingsDocument ParseSettingsDocument(std::string_view text, LeftOutKeys leftOut) {
    return ReadSettingsDocument(ParseJsonObject(text, "settings document"), leftOut);
}

// The value must be a JSON object, since Members may not be called on another type;
// ParseJsonObject ensures this for text.
SettingsDocument ReadSettingsDocument(const JsonValue& doc, LeftOutKeys leftOut) {
    SettingsDocument result;
    GivenKeys& given = result.given;
    for (const auto& member : doc.Members()) {
        const std::string_view key = member.key;
        const JsonValue& value = member.value;
        // The test is whether the optional holds an index, not the index itself, so the table's
        // first field, at 0, counts as found.
        if (const auto head = ReadField(kHeadFields, key, value, result.settings, "")) {
            given.head[*head] = true;
        } else if (const auto tail = ReadField(kTailFields, key, value, result.settings, "")) {
            given.tail[*tail] = true;
        } else if (key == "cameras") {
            ReadCameras(value, result.settings, given);
        } else if (key == "customSizeGb") {
            given.customSizeGb = true;
            if (value.IsNumber()) {
                result.settings.customSizeGb = value.GetDouble();
                RefuseHugeCustomSize(value.GetDouble(), "customSizeGb " + JsonDump(value));
            } else if (value.IsString()) {
                // A size given as a string is kept as typed, and the numeric customSizeGb stays at
                // its fresh value.
                result.customText = FromUtf8(JsonText(value));
                RefuseHugeCustomSize(*result.customText, "customSizeGb " + JsonDump(value));
            } else {
                throw InputError("customSizeGb must be a number or a string, not " + JsonDump(value));
            }
        } else if (key == "days") {
            // GetDouble may be called only on a number, so the type test has to come first.
            if (!value.IsNumber() || !IsDayCount(value.GetDouble())) {
                throw InputError(std::string("days must be ") + kDayCountAllowed + ", not " + JsonDump(value));
            }
            result.days = value.GetDouble();
        } else {
            throw InputError("unknown key " + KeyText(key) + "; allowed: " + KnownKeys());
        }
    }
    if (leftOut == LeftOutKeys::FreshForm) {
        // Every key a step, a fresh form's value where none is given; a size
        // is typed only where it differs from the fresh field's, as such a
        // document was always applied.
        given.head.fill(true);
        given.tail.fill(true);
        for (auto& camera : given.cameras) camera.fill(true);
        // This overrides the flag set while reading: a number equal to the fresh size counts as
        // not given. The comparison is by bits, so -0.0 differs from 0.0, and a typed text counts
        // as given whatever it says.
        const double size = result.settings.customSizeGb;
        const double fresh = RecordingSettings{}.customSizeGb;
        given.customSizeGb = result.customText.has_value() || std::memcmp(&size, &fresh, sizeof size) != 0;
    }
    return result;
}

}  // namespace mevrolt::session
