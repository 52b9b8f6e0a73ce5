// The quote as JSON: what mevrolt-calc --quote --format json writes and what
// the page lays out.
#pragma once

#include <string>

#include "quote/quote.h"

namespace mevrolt::quote {

// The quote as JSON, compact or indented by `indent` blanks. Each
// recorder's "result" is the very document --json writes, and every figure
// is there as a number beside its text. The page lays out the texts only:
// without `full` a recorder's "result" holds just its "texts" and the
// figures are left out where a text says them, which keeps a large quote
// quick to hand over (a number's shortest digits cost more to find than
// everything else the writer does).
std::string QuoteJson(const Quote& quote, bool full = true, int indent = -1);

// The printed quote as the page lays it out: {"marks": what each page
// carries at its top, "sections": [{"role", "heading", "parts": [...]}]},
// each part with its "kind" ("title", "heading", "lines", "list",
// "paragraphs", "table", "group", "sign") and the fields QuotePart gives
// it (quote/quote_lines.h). With the advice the quote holds (AdviseQuote).
std::string QuotePrintJson(const Quote& quote, const std::string& today);

}  // namespace mevrolt::quote
