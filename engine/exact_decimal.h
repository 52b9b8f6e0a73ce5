// Exact conversions between doubles and decimal digits, with nothing but
// integer arithmetic: every finite double has a finite decimal expansion,
// and every decimal text one nearest double. The floating-point to_chars and
// from_chars stand-ins (float_charconv.h) are built on these. Small unsigned
// big integers do the work; speed matters little, size and exactness do.
#pragma once

#include <string>

namespace mevrolt::exact_decimal {

// A decimal number: the significant digits (no leading zero; none for zero)
// and the decimal exponent of the first, value = d.ddd x 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The exact decimal value of a finite double's magnitude.
Decimal ExactDecimal(double value);

// Rounds to `keep` significant digits (keep may be 0 or below: then every
// digit goes and the number becomes zero or one unit of the place just
// above the kept ones), half to even on the exact digits. A carry out of
// the first digit raises the exponent. Answers the digits padded with zeros
// to `keep` where keep > 0.
Decimal RoundToDigits(const Decimal& d, int keep);

// Reads a decimal text's digits (no sign): digits, an optional point and
// digits, an optional exponent. Answers the end of what it read, or nullptr
// where no digit starts the text.
struct Read {
    const char* end = nullptr;
    bool outOfRange = false;
    double value = 0.0;
};

Read ReadDecimal(const char* first, const char* last);

}  // namespace mevrolt::exact_decimal
