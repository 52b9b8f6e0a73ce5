// mevrolt-calc --json on one settings document, and what the quote and fit
// tests read from its result.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "tests/cli/run_calc.h"

namespace {

using Json = nlohmann::json;

// The disk sizes sold, in TB.
const std::vector<int> kSold = {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};

// The --json result of `settings`; a refusal (exit status 3, its result
// still written) passes only when `refusedToo`.
inline Json CalcJson(const Json& settings, bool refusedToo = false) {
    const Outcome o = RunCalc({"--json"}, settings.dump());
    EXPECT_TRUE(o.status == 0 || (refusedToo && o.status == 3)) << settings.dump() << ": " << o.err;
    return Json::parse(o.out);
}

// The days a result's disk holds at the hours that record a day.
inline double DaysAt(const Json& result, double recordingHours) {
    const Json& e = result["estimate"];
    if (!e["fullRecordDays"].is_number()) return INFINITY;  // "inf": no camera
    return recordingHours == 24 ? e["fullRecordDays"].get<double>()
                                : e["fullRecordHours"].get<double>() / recordingHours;
}

}  // namespace
