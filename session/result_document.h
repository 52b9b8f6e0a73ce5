// The result document: what the form showed for a settings document, as
// mevrolt-calc --json writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/form_state.h"
#include "form/recorder.h"
#include "io/json_fwd.h"

namespace mevrolt::session {

// What the form showed when CALCULATE was pressed.
struct CalculationOutcome {
    CalculateKind kind = CalculateKind::Figures;
    std::int32_t limitResult = -1;       // the limit message shown, -1 for none
    bool computed = false;               // the form wrote figures
    std::vector<std::wstring> messages;  // every message box shown, in order
};

// The document as one object value: limitResult, message, estimate, texts,
// then with a number of days a "diskForDays" object (the days, and the disk
// they fill in GB and TB, as the text report's --days line), then the settings.
void WriteResultJson(io::JsonWriter& out, const FormState& state, const CalculationOutcome& outcome,
                     std::optional<double> days = std::nullopt);

// The whole document, indented by `indent` blanks (as mevrolt-calc writes
// it) or compact for indent < 0.
std::string ResultDocument(const FormState& state, const CalculationOutcome& outcome,
                           std::optional<double> days = std::nullopt, int indent = 2);

}  // namespace mevrolt::session
