// The quote as text: what mevrolt-calc --quote prints and the page's "Copy
// quote" copies, byte for byte.
#pragma once

#include <string>

#include "quote/quote.h"

namespace mevrolt::quote {

// The whole quote, with the advice it holds for each target (AdviseQuote).
std::string QuoteText(const Quote& quote);

}  // namespace mevrolt::quote
