// The quote as CSV (RFC 4180, UTF-8, CRLF): one record per recorder, then
// one of the project's totals; what mevrolt-calc --quote --format csv writes.
#pragma once

#include <ostream>
#include <string>

#include "quote/quote.h"

namespace mevrolt::quote {

void PrintQuoteCsv(std::ostream& out, const Quote& quote);
std::string QuoteCsv(const Quote& quote);  // the same, as a text

}  // namespace mevrolt::quote
