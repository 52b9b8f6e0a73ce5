// One CSV record as RFC 4180 writes it (UTF-8, CRLF): a field with a comma,
// a quote or a line end is quoted, its quotes doubled. The camera table and
// the quote write their records with it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace mevrolt::io {

void PrintCsvRecord(std::ostream& out, const std::vector<std::string>& fields);
// The same record appended to a text, for the page, which writes no streams.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields);

}  // namespace mevrolt::io
