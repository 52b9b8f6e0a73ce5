// The texts the module hands the page: each answer is a copy on the heap
// that the caller frees (web/site/module.js takes and frees every one), so
// that no call keeps an answer alive for the next.
#pragma once

#include <string_view>

namespace mevrolt::web {

// A copy of `text` with a zero after it, in memory malloc gave; never null.
char* Answer(std::string_view text);

}  // namespace mevrolt::web
