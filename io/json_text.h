// The texts the session's JSON is written with: numbers and strings laid out
// as the documents have always shown them, so that a document written today
// is the same bytes as one written before.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mevrolt::session {

// Enough for any double's JsonDoubleText: a sign, 17 digits, a point and a
// zero or an exponent, or up to 15 digits before and 4 zeros after "0.".
inline constexpr std::size_t kJsonDoubleChars = 32;

// A finite double as a JSON number, with the fewest significant digits that
// read back as it: fixed for values from 1e-5 up to below 1e15 ("1024.0" for
// whole ones, "0.0001"), else with an exponent of at least two digits
// ("1e+16", "2.5e-05"). Answers the end of the text written into `out`,
// which holds kJsonDoubleChars.
char* JsonDoubleText(char* out, double value);

// `text` (UTF-8) as a quoted JSON string appended to `out`: the quote and
// the backslash escaped, the control characters as \b \f \n \r \t or
// \u00xx, everything else as it is.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace mevrolt::session
