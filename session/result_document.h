// The result document: what the form showed for a settings document, as
// mevrolt-calc --json writes it.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "form/form_state.h"

namespace mevrolt::session {

// What the form showed when CALCULATE was pressed.
struct CalculationOutcome {
    std::int32_t limitResult = -1;       // the limit message shown, -1 for none
    bool computed = false;               // the form wrote figures
    std::vector<std::wstring> messages;  // every message box shown, in order
};

// With a number of days, a "diskForDays" object follows the texts: the days,
// and the disk they fill in GB and TB, as the text report's --days line.
nlohmann::ordered_json ResultDocument(const FormState& state, const CalculationOutcome& outcome,
                                      std::optional<double> days = std::nullopt);

}  // namespace mevrolt::session
