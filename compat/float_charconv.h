// Floating-point to_chars and from_chars for every standard library the
// program is built with. Where the library has them (GCC's, native and
// mingw-w64) they are used as they are; where it lacks them (the libc++ that
// emscripten ships) two header-only libraries stand in: {fmt} for fixed and
// general notation, fast_float for reading. Both sides produce the same texts
// and the same values: the fixed notation is the exact decimal value of the
// double, rounded half to even, and reading rounds to nearest, as the
// standard requires. A test compares the two on millions of seeded values,
// and the WebAssembly build's texts are compared with the native build's.
#pragma once

#include <charconv>
#include <cstring>
#include <system_error>
#include <version>

#if defined(__cpp_lib_to_chars)
#define MEVROLT_HAS_STANDARD_FLOAT_CHARCONV 1
#endif

// The stand-ins are compiled where they are needed, and in the test that
// compares them with the standard library.
#if !defined(MEVROLT_HAS_STANDARD_FLOAT_CHARCONV) || defined(MEVROLT_COMPARE_FLOAT_CHARCONV)
#define MEVROLT_HAS_PORTABLE_FLOAT_CHARCONV 1
#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>
#endif

namespace mevrolt::float_charconv {

// The same calls, made by the standard library.
#if defined(MEVROLT_HAS_STANDARD_FLOAT_CHARCONV)
namespace standard {

inline char* ToCharsFixed(char* first, char* last, double value, int decimals) {
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals).ptr;
}

inline char* ToCharsGeneral(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::general, precision).ptr;
}

inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}

}  // namespace standard
#endif

#if defined(MEVROLT_HAS_PORTABLE_FLOAT_CHARCONV)
namespace portable {

// The caller's buffer is large enough (as for std::to_chars, whose result
// would report a short buffer); the texts are cut at `last` all the same.
inline char* ToCharsFixed(char* first, char* last, double value, int decimals) {
    return fmt::format_to_n(first, static_cast<std::size_t>(last - first), FMT_COMPILE("{:.{}f}"),
                            value, decimals)
        .out;
}

inline char* ToCharsGeneral(char* first, char* last, double value, int precision) {
    return fmt::format_to_n(first, static_cast<std::size_t>(last - first), FMT_COMPILE("{:.{}g}"),
                            value, precision)
        .out;
}

// fast_float gives infinity for a number too large and zero for one too
// small; the standard reports both as out of range and leaves `value` alone.
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    double result = 0.0;
    const auto r = fast_float::from_chars(first, last, result, fast_float::chars_format::general);
    if (r.ec != std::errc{}) return {r.ptr, r.ec};
    if (result - result != 0.0) return {r.ptr, std::errc::result_out_of_range};  // infinite
    if (result == 0.0) {
        // Zero is exact only when every digit of the significand is zero.
        for (const char* p = first; p < r.ptr && *p != 'e' && *p != 'E'; ++p) {
            if (*p >= '1' && *p <= '9') return {r.ptr, std::errc::result_out_of_range};
        }
    }
    value = result;
    return {r.ptr, std::errc{}};
}

}  // namespace portable
#endif

#if defined(MEVROLT_HAS_STANDARD_FLOAT_CHARCONV)
using standard::FromChars;
using standard::ToCharsFixed;
using standard::ToCharsGeneral;
#else
using portable::FromChars;
using portable::ToCharsFixed;
using portable::ToCharsGeneral;
#endif

}  // namespace mevrolt::float_charconv
