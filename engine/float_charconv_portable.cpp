// The floating-point to_chars and from_chars of float_charconv.h, made of
// the exact decimal routines: a text is the double's exact decimal value
// rounded half to even, and reading rounds to nearest, as the standard
// requires. Always compiled, so that the native tests compare them with the
// standard library case by case.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/exact_decimal.h"
#include "engine/float_charconv.h"

namespace mevrolt::float_charconv::portable {

using exact_decimal::Decimal;
using exact_decimal::ExactDecimal;
using exact_decimal::RoundToDigits;

namespace {

bool Negative(double value) { return std::signbit(value); }

// What to_chars writes for infinity and NaN, or nothing for a finite value.
std::string NonFinite(double value) {
    if (std::isnan(value)) return Negative(value) ? "-nan" : "nan";
    if (std::isinf(value)) return Negative(value) ? "-inf" : "inf";
    return {};
}

char* CopyOut(const std::string& text, char* first, char* last) {
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(last - first));
    return std::copy(text.data(), text.data() + n, first);
}

std::string StripTrailingZeros(std::string fraction) {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fraction;
}

// The digits of the whole number |value| x 10^decimals, rounded half to
// even, from 128-bit integer arithmetic where the product and the shift fit:
// a double is m x 2^e with m below 2^53, so the figures a report writes (a
// few decimals, magnitudes a recorder reaches) need no big integers. Empty
// otherwise.
std::string FixedDigitsFast(double value, int decimals) {
    __extension__ using Wide = unsigned __int128;
    constexpr int kMaxDecimals = 17;  // 10^17 < 2^57: m x 10^d < 2^110
    if (decimals < 0 || decimals > kMaxDecimals) return {};
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);      // [0.5, 1) x 2^exponent
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));  // exact: 53 bits at most
    const int e = exponent - 53;                                          // |value| = m x 2^e
    Wide scaled = m;
    for (int i = 0; i < decimals; ++i) scaled *= 10u;
    Wide whole = 0;
    if (e >= 0) {
        if (e > 16) return {};  // the product could pass 2^127
        whole = scaled << e;
    } else {
        if (-e > 120) return {};
        const int shift = -e;
        whole = scaled >> shift;
        const Wide rest = scaled & ((Wide{1} << shift) - 1);
        const Wide half = Wide{1} << (shift - 1);
        if (rest > half || (rest == half && (whole & 1u) != 0)) ++whole;
    }
    if ((whole >> 64) != 0) return {};
    char buffer[24];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(whole)).ptr;
    return std::string(static_cast<const char*>(buffer), end);
}

// The same digits from the exact decimal expansion, for any double.
std::string FixedDigitsExact(double value, int decimals) {
    const Decimal exact = ExactDecimal(value);
    std::string whole;
    if (!exact.digits.empty()) {
        const Decimal r = RoundToDigits(exact, exact.exponent + 1 + decimals);
        const int length = r.exponent + 1 + decimals;
        if (!r.digits.empty() && length > 0) {
            whole = r.digits.substr(0, static_cast<std::size_t>(length));
            whole.resize(static_cast<std::size_t>(length), '0');
        }
    }
    return whole;
}

std::string FixedText(double value, int decimals) {
    if (std::string special = NonFinite(value); !special.empty()) return special;
    std::string whole = FixedDigitsFast(value, decimals);
    if (whole.empty()) whole = FixedDigitsExact(value, decimals);
    const std::size_t places = static_cast<std::size_t>(decimals);
    if (whole.size() <= places) whole.insert(0, places + 1 - whole.size(), '0');
    if (places > 0) whole.insert(whole.end() - static_cast<std::ptrdiff_t>(places), '.');
    if (Negative(value)) whole.insert(whole.begin(), '-');
    return whole;
}

// d.ddde+XX, as to_chars writes exponent notation.
std::string ScientificText(bool negative, const Decimal& d) {
    std::string text = negative ? "-" : "";
    text += d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += '.';
        text.append(d.digits, 1);
    }
    const int e = d.exponent < 0 ? -d.exponent : d.exponent;
    return text + (d.exponent < 0 ? "e-" : "e+") + (e < 10 ? "0" : "") + std::to_string(e);
}

std::string GeneralText(double value, int precision) {
    if (std::string special = NonFinite(value); !special.empty()) return special;
    const std::string sign = Negative(value) ? "-" : "";
    const Decimal exact = ExactDecimal(value);
    if (exact.digits.empty()) return sign + "0";
    const int p = precision < 1 ? 1 : precision;
    Decimal r = RoundToDigits(exact, p);
    const int x = r.exponent;
    if (p > x && x >= -4) {
        std::string whole = x >= 0 ? r.digits.substr(0, static_cast<std::size_t>(x) + 1) : "0";
        std::string fraction = x >= 0 ? r.digits.substr(static_cast<std::size_t>(x) + 1)
                                      : std::string(static_cast<std::size_t>(-x - 1), '0') + r.digits;
        fraction = StripTrailingZeros(fraction);
        return sign + whole + (fraction.empty() ? "" : "." + fraction);
    }
    r.digits = r.digits.substr(0, 1) + StripTrailingZeros(r.digits.substr(1));
    return ScientificText(Negative(value), r);
}

}  // namespace

char* ToCharsFixed(char* first, char* last, double value, int decimals) {
    return CopyOut(FixedText(value, decimals), first, last);
}

char* ToCharsGeneral(char* first, char* last, double value, int precision) {
    return CopyOut(GeneralText(value, precision), first, last);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    const bool negative = first < last && *first == '-';
    const exact_decimal::Read r = exact_decimal::ReadDecimal(first + negative, last);
    if (r.end == nullptr) return {first, std::errc::invalid_argument};
    if (r.outOfRange) return {r.end, std::errc::result_out_of_range};
    value = negative ? -r.value : r.value;
    return {r.end, std::errc{}};
}

namespace {

bool ReadsBack(const Decimal& d, double magnitude) {
    const std::string text = ScientificText(false, d);
    double back = 0.0;
    const auto r = FromChars(text.data(), text.data() + text.size(), back);
    return r.ec == std::errc{} && back == magnitude;
}

// The next digit string up, at the same length.
Decimal NextUp(Decimal d) {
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

// The fewest significant digits that read back as a finite, nonzero value,
// and of those the closest, without trailing zeros. The correctly rounded
// digits are the closest; only at a power of two, whose interval of values
// reading back is narrower below, may they fall outside it while the next
// digits up still read back.
Decimal ShortestDigits(double value, const Decimal& exact) {
    const double magnitude = Negative(value) ? -value : value;
    // Fifteen digits name one double and come back from it unchanged (where
    // the double is normal, with its full 53 bits), so when the value rounded
    // to fifteen digits reads back, its digits without trailing zeros are the
    // one shortest form; otherwise it takes sixteen or seventeen.
    Decimal d = RoundToDigits(exact, 15);
    const bool normal = magnitude >= std::numeric_limits<double>::min();
    const bool fifteenRead = normal && ReadsBack(d, magnitude);
    for (int digits = normal ? 16 : 1; !fifteenRead && digits <= 17; ++digits) {
        d = RoundToDigits(exact, digits);
        if (ReadsBack(d, magnitude)) break;
        const Decimal up = NextUp(d);
        if (ReadsBack(up, magnitude)) {
            d = up;
            break;
        }
    }
    d.digits = StripTrailingZeros(d.digits);
    return d;
}

}  // namespace

// Written in fixed or exponent notation, whichever is shorter, fixed on a tie.
char* ToCharsShortest(char* first, char* last, double value) {
    if (std::string special = NonFinite(value); !special.empty()) return CopyOut(special, first, last);
    const bool negative = Negative(value);
    const Decimal exact = ExactDecimal(value);
    if (exact.digits.empty()) return CopyOut(negative ? "-0" : "0", first, last);
    const Decimal d = ShortestDigits(value, exact);
    const std::string scientific = ScientificText(negative, d);
    const std::size_t width = d.digits.size();
    std::string fixed = negative ? "-" : "";
    if (d.exponent < 0) {
        fixed += "0.";
        fixed.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        fixed += d.digits;
    } else if (static_cast<std::size_t>(d.exponent) + 1 >= width) {
        // A whole number: its exact digits, as printf's "%.0f" writes them.
        fixed = FixedText(value, 0);
    } else {
        fixed += d.digits.substr(0, static_cast<std::size_t>(d.exponent) + 1) + "." +
                 d.digits.substr(static_cast<std::size_t>(d.exponent) + 1);
    }
    return CopyOut(fixed.size() <= scientific.size() ? fixed : scientific, first, last);
}

char* ToCharsShortestScientific(char* first, char* last, double value) {
    if (std::string special = NonFinite(value); !special.empty()) return CopyOut(special, first, last);
    const bool negative = Negative(value);
    const Decimal exact = ExactDecimal(value);
    if (exact.digits.empty()) return CopyOut(negative ? "-0e+00" : "0e+00", first, last);
    return CopyOut(ScientificText(negative, ShortestDigits(value, exact)), first, last);
}

}  // namespace mevrolt::float_charconv::portable
