// The quote's cameras as CSV (RFC 4180, UTF-8, CRLF): what mevrolt-calc
// --quote --format csv-cameras writes.
#pragma once

#include <ostream>
#include <string>

#include "quote/quote.h"

namespace mevrolt::quote {

// One record per camera shown, each with the project's fields and its recorder's name.
void PrintQuoteCamerasCsv(std::ostream& out, const Quote& quote);
std::string QuoteCamerasCsv(const Quote& quote);  // the same, as a text

}  // namespace mevrolt::quote
