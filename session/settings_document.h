// The settings document: the choices of a form as JSON, keyed by the field
// names of the form's records. Read by mevrolt-calc --json, share links and
// quotes; written compactly for links.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "form/form_state.h"

namespace mevrolt::session {

class JsonValue;

// A number of days to size a disk for, from a document or a command line.
inline bool IsDayCount(double days) { return std::isfinite(days) && days > 0; }
inline constexpr const char* kDayCountAllowed = "a finite number of days greater than 0, such as 30";

struct SettingsDocument {
    RecordingSettings settings;              // the form's defaults where a key is missing
    std::optional<std::wstring> customText;  // customSizeGb given as a string: typed as is
    std::optional<double> days;              // asks for the disk these days of recording fill
};

// Throws InputError for malformed JSON, an unknown key or a value of the wrong type.
SettingsDocument ParseSettingsDocument(std::string_view json);
// The same for a document already parsed (an object), such as a quote's recorder's.
SettingsDocument ReadSettingsDocument(const JsonValue& document);

// A document that ParseSettingsDocument reads back as these settings: compact,
// with only the keys whose values differ from a fresh form's ("{}" for the
// defaults). A custom size text, when given, goes in as typed; a size without
// one must be finite, as every size the form reads is.
std::string CompactSettingsDocument(const RecordingSettings& settings, const std::optional<std::wstring>& customText);

}  // namespace mevrolt::session
