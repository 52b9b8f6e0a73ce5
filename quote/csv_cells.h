// The cells of the quote's CSVs (the recorders' and the cameras'): a number
// in the fewest digits that give back the same double, and records whose
// cells a spreadsheet shows as they are. Names come from people: a cell that
// a spreadsheet would run as a formula gets a leading apostrophe, which the
// spreadsheet shows as text and does not print.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mevrolt::quote {

// Empty for no value, or one that is not finite.
std::string CsvNumber(double value);
std::string CsvNumber(const std::optional<double>& value);

// One record (RFC 4180, UTF-8, CRLF) appended to `out`, every cell made safe
// for a spreadsheet first.
void AppendSpreadsheetRecord(std::string& out, std::vector<std::string> fields);

}  // namespace mevrolt::quote
