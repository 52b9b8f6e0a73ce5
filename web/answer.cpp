/*
 * Copies a text into malloc memory, which the caller can release with free, and throws when memory
 * runs out.
 */
#include "web/answer.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace mevrolt::web {

char* Answer(std::string_view text) {
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy == nullptr) throw std::bad_alloc();
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

}  // namespace mevrolt::web
