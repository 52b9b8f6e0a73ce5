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
// Json is nlohmann::ordered_json (keys in the order written, as mevrolt-calc
// writes them) or nlohmann::json (keys sorted: the page's module holds one
// JSON type only, which keeps it some 20 KB smaller).
template <typename Json>
Json ResultDocumentAs(const FormState& state, const CalculationOutcome& outcome,
                      std::optional<double> days = std::nullopt);

inline nlohmann::ordered_json ResultDocument(const FormState& state, const CalculationOutcome& outcome,
                                             std::optional<double> days = std::nullopt) {
    return ResultDocumentAs<nlohmann::ordered_json>(state, outcome, days);
}

}  // namespace mevrolt::session
