// The machine interface: a settings document in, one result document out.
// Keys are the field names of the form's records.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_state.h"

namespace mevrolt::cli {

struct SettingsDocument {
    RecordingSettings settings;              // the form's defaults where a key is missing
    std::optional<std::wstring> customText;  // customSizeGb given as a string: typed as is
    std::optional<double> days;              // asks for the disk these days of recording fill
};

// Throws InputError for malformed JSON, an unknown key or a value of the wrong type.
SettingsDocument ParseSettingsDocument(std::string_view json);

struct CalculationOutcome {
    std::int32_t limitResult = -1;
    std::vector<std::wstring> messages;  // every message box shown, in order
};

// A document that ParseSettingsDocument reads back as these settings: compact,
// with only the keys whose values differ from a fresh form's ("{}" for the
// defaults). A custom size text, when given, goes in as typed; a size without
// one must be finite, as every size the form reads is.
std::string CompactSettingsDocument(const RecordingSettings& settings, const std::optional<std::wstring>& customText);

// With a number of days, a "diskForDays" object follows the texts: the days,
// and the disk they fill in GB and TB, as the text report's --days line.
nlohmann::ordered_json ResultDocument(const FormState& state, const CalculationOutcome& outcome,
                                      std::optional<double> days = std::nullopt);

}  // namespace mevrolt::cli
