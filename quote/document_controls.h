// What a quote document's reader does with a C1 control (U+0080 to U+009F)
// in its texts: names, the project's fields, the currency, camera names. A
// terminal obeys one as it obeys ESC, so none may reach the text, the CSV,
// a title or the clipboard. Typed on the page it is refused, as the other
// control characters are; in a document already written it becomes U+FFFD,
// so that the document still opens, and the reader says so.
#pragma once

#include <string>

#include "quote/quote_document.h"

namespace mevrolt::quote {

enum class C1Controls { Refuse, Replace };

// Refuse: throws InputError "recorders[2].name: one line of text, without
// control characters", the line a C0 control gets, for the first text that
// holds one. Replace: replaces each, and answers one line that says how
// many and where ("2 control characters (U+0080 to U+009F) replaced by
// U+FFFD in customer, recorders[0].name"), empty where there was none.
std::string TreatC1Controls(QuoteDocument& document, C1Controls treatment);

}  // namespace mevrolt::quote
