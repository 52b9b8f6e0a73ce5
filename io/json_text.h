// The texts the session's JSON is written with: numbers and strings laid out
// as the documents have always shown them, so that a document written today
// is the same bytes as one written before.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mevrolt::io {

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

// Given text (UTF-8) as a message quotes it: a JSON string as AppendJsonString
// writes it, and DEL and the C1 controls (U+0080 to U+009F) escaped as well
// (\u007f, \u009b), a byte that is not UTF-8 as U+FFFD. The message stays
// one line, and a terminal shows the text rather than obeying it.
std::string MessageString(std::string_view text);

// A message made safe to print as one line: every control character in it
// escaped as MessageString escapes it, nothing else changed (no quotes).
std::string EscapeControls(std::string_view text);

}  // namespace mevrolt::io
