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

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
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

inline char* ToCharsShortest(char* first, char* last, double value) {
    return std::to_chars(first, last, value).ptr;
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

// A double as a sign, its significant digits and the decimal exponent of the
// first, and back as exponent notation the way to_chars writes it.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    std::string Scientific() const {
        std::string text = negative ? "-" : "";
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        const int e = exponent < 0 ? -exponent : exponent;
        return text + (exponent < 0 ? "e-" : "e+") + (e < 10 ? "0" : "") + std::to_string(e);
    }
};

inline Decimal CorrectlyRounded(double value, int precision) {
    char text[40];
    char* end = fmt::format_to_n(text, sizeof text - 1, FMT_COMPILE("{:.{}e}"), value, precision).out;
    *end = '\0';
    Decimal d;
    d.negative = text[0] == '-';
    char* p = text + d.negative;
    for (; *p != 'e'; ++p) {
        if (*p != '.') d.digits.push_back(*p);
    }
    d.exponent = std::atoi(p + 1);
    return d;
}

inline bool ReadsBack(const Decimal& d, double value) {
    const std::string text = d.Scientific();
    double back = 0.0;
    const auto r = FromChars(text.data() + d.negative, text.data() + text.size(), back);
    return r.ec == std::errc{} && back == (value < 0 ? -value : value);
}

// The next digit string up, at the same length.
inline Decimal NextUp(Decimal d) {
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i == 0) {
        d.digits.insert(d.digits.begin(), '1');
        d.digits.pop_back();
        ++d.exponent;
    } else {
        ++d.digits[i - 1];
    }
    return d;
}

// The fewest significant digits that read back as the value, and of those
// the closest, written in fixed or exponent notation, whichever is shorter,
// fixed on a tie. The correctly rounded digits are the closest; only at a
// power of two, whose interval of values reading back is narrower below,
// may they fall outside it while the next digits up still read back.
inline char* ToCharsShortest(char* first, char* last, double value) {
    std::string text;
    if (!(value - value == 0.0)) {
        text = fmt::format(FMT_COMPILE("{}"), value);  // inf, nan
    } else {
        Decimal d;
        for (int precision = 0; precision <= 16; ++precision) {
            d = CorrectlyRounded(value, precision);
            if (ReadsBack(d, value)) break;
            const Decimal up = NextUp(d);
            if (ReadsBack(up, value)) {
                d = up;
                break;
            }
        }
        text = d.Scientific();
        const std::size_t width = d.digits.size();
        std::string fixed = d.negative ? "-" : "";
        if (d.exponent < 0) {
            fixed += "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
        } else if (static_cast<std::size_t>(d.exponent) + 1 >= width) {
            // A whole number: its exact digits, as printf's "%.0f" writes them.
            fixed = fmt::format(FMT_COMPILE("{:.0f}"), value);
        } else {
            fixed += d.digits.substr(0, static_cast<std::size_t>(d.exponent) + 1) + "." +
                     d.digits.substr(static_cast<std::size_t>(d.exponent) + 1);
        }
        if (fixed.size() <= text.size()) text = fixed;
    }
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(last - first));
    return std::copy(text.data(), text.data() + n, first);
}

}  // namespace portable
#endif

#if defined(MEVROLT_HAS_STANDARD_FLOAT_CHARCONV)
using standard::ToCharsShortest;
using standard::FromChars;
using standard::ToCharsFixed;
using standard::ToCharsGeneral;
#else
using portable::ToCharsShortest;
using portable::FromChars;
using portable::ToCharsFixed;
using portable::ToCharsGeneral;
#endif

}  // namespace mevrolt::float_charconv
