// std::bit_cast where the standard library has it, and the same copy of the
// object representation where it does not (emscripten's libc++).
#pragma once

#include <bit>
#include <cstring>
#include <type_traits>

namespace mevrolt {

template <typename To, typename From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
#endif
}

}  // namespace mevrolt
