// Floating-point to_chars and from_chars for every standard library the
// program is built with. Where the library has them (GCC's, native and
// mingw-w64) they are used as they are; where it lacks them (the libc++ that
// emscripten ships) the build chooses the exact decimal routines instead
// (MEVROLT_PORTABLE_FLOAT_CHARCONV): small and free of tables, which matters
// for the page's download. Both produce the same texts and the same values;
// the native tests compare them on millions of seeded values, and the
// WebAssembly and Windows builds' texts are compared with the native build's.
#pragma once

#include <charconv>
#include <system_error>
#include <version>

namespace mevrolt::float_charconv {

// The exact decimal routines, compiled in every build.
namespace portable {
char* ToCharsFixed(char* first, char* last, double value, int decimals);
char* ToCharsGeneral(char* first, char* last, double value, int precision);
// Reads as the standard does: an optional minus, digits with an optional
// point, an optional exponent; a number beyond a double either way is out
// of range and leaves `value` alone. (The engine never hands it "inf" or
// "nan", which the standard would also read.)
std::from_chars_result FromChars(const char* first, const char* last, double& value);
// The fewest significant digits that read back as the value, and of those
// the closest, in fixed or exponent notation, whichever is shorter.
char* ToCharsShortest(char* first, char* last, double value);
// The same digits, always in exponent notation ("2.313885498046875e+17",
// where the fixed notation would write the whole number's exact digits).
char* ToCharsShortestScientific(char* first, char* last, double value);
}  // namespace portable

#if defined(__cpp_lib_to_chars)
// The same calls, made by the standard library.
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

inline char* ToCharsShortest(char* first, char* last, double value) { return std::to_chars(first, last, value).ptr; }

inline char* ToCharsShortestScientific(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::scientific).ptr;
}

}  // namespace standard
#endif

#if defined(MEVROLT_PORTABLE_FLOAT_CHARCONV)
using portable::FromChars;
using portable::ToCharsFixed;
using portable::ToCharsGeneral;
using portable::ToCharsShortest;
using portable::ToCharsShortestScientific;
#else
using standard::FromChars;
using standard::ToCharsFixed;
using standard::ToCharsGeneral;
using standard::ToCharsShortest;
using standard::ToCharsShortestScientific;
#endif

// Reads a number text as FromChars does, and is where every reader learns
// what lies beyond a double: a number too small for one reads as zero with
// its sign; only one too large is out of range, and leaves `value` alone.
std::from_chars_result ReadNumber(const char* first, const char* last, double& value);

}  // namespace mevrolt::float_charconv
