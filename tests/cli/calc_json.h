// The result document of one settings document, as mevrolt-calc --json
// writes it, made in-process from the same functions, and what the quote
// and fit tests read from it. The tables of cases check the compute this
// way; a process test checks that mevrolt-calc writes the very same text.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "io/input_error.h"
#include "session/form_session.h"
#include "session/result_document.h"
#include "session/settings_document.h"
#include "tests/cli/run_calc.h"

namespace {

using Json = nlohmann::json;

// The disk sizes sold, in TB.
const std::vector<int> kSold = {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};

// The result document of `settings` (the text --json writes); a limit's
// refusal (its result still written) passes only when `refusedToo`.
inline std::string ResultText(const std::string& settings, bool refusedToo = false) {
    using namespace mevrolt::session;
    const SettingsDocument document = ParseSettingsDocument(settings);
    FormSession session;
    session.Apply(document);
    const CalculationOutcome outcome = session.Calculate();
    EXPECT_TRUE(outcome.limitResult == -1 || refusedToo) << settings;
    return ResultDocument(session.state(), outcome, document.days);
}

inline Json CalcJson(const Json& settings, bool refusedToo = false) {
    return Json::parse(ResultText(settings.dump(), refusedToo));
}

// The days a result's disk holds at the hours that record a day.
inline double DaysAt(const Json& result, double recordingHours) {
    const Json& e = result["estimate"];
    if (!e["fullRecordDays"].is_number()) return INFINITY;  // "inf": no camera
    return recordingHours == 24 ? e["fullRecordDays"].get<double>()
                                : e["fullRecordHours"].get<double>() / recordingHours;
}

}  // namespace
