#include "engine/exact_decimal.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace mevrolt::exact_decimal {
namespace {

// An unsigned integer of any size, least significant 32 bits first, with no
// high zero words.
class BigInt {
public:
    explicit BigInt(std::uint64_t value = 0) {
        for (; value != 0; value >>= 32) words_.push_back(static_cast<std::uint32_t>(value));
    }

    bool IsZero() const { return words_.empty(); }

    int BitLength() const {
        if (words_.empty()) return 0;
        int bits = static_cast<int>(words_.size() - 1) * 32;
        for (std::uint32_t top = words_.back(); top != 0; top >>= 1) ++bits;
        return bits;
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0) {
        std::uint64_t carry = addend;
        for (std::uint32_t& w : words_) {
            const std::uint64_t v = std::uint64_t{w} * factor + carry;
            w = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    void MultiplyByPowerOfTen(int exponent) {
        for (; exponent >= 9; exponent -= 9) MultiplyAdd(1000000000);
        for (; exponent > 0; --exponent) MultiplyAdd(10);
    }

    void MultiplyByPowerOfFive(int exponent) {
        for (; exponent >= 13; exponent -= 13) MultiplyAdd(1220703125);  // 5^13
        for (; exponent > 0; --exponent) MultiplyAdd(5);
    }

    // Divides in place by 10^9 and answers the remainder; a constant
    // divisor lets the compiler multiply instead of divide.
    std::uint32_t DivideByBillion() {
        constexpr std::uint64_t divisor = 1000000000;
        std::uint64_t remainder = 0;
        for (std::size_t i = words_.size(); i-- > 0;) {
            const std::uint64_t v = (remainder << 32) | words_[i];
            words_[i] = static_cast<std::uint32_t>(v / divisor);
            remainder = v % divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    void ShiftLeft(int bits) {
        if (words_.empty() || bits == 0) return;
        const std::size_t whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        words_.insert(words_.begin(), whole, 0);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::size_t i = whole; i < words_.size(); ++i) {
                const std::uint32_t w = words_[i];
                words_[i] = (w << part) | carry;
                carry = w >> (32 - part);
            }
            if (carry != 0) words_.push_back(carry);
        }
    }

    void ShiftRightByOne() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            words_[i] = (words_[i] >> 1) | (i + 1 < words_.size() ? words_[i + 1] << 31 : 0);
        }
        Trim();
    }

    friend int Compare(const BigInt& a, const BigInt& b) {
        if (a.words_.size() != b.words_.size()) return a.words_.size() < b.words_.size() ? -1 : 1;
        for (std::size_t i = a.words_.size(); i-- > 0;) {
            if (a.words_[i] != b.words_[i]) return a.words_[i] < b.words_[i] ? -1 : 1;
        }
        return 0;
    }

    // *this -= other, where other <= *this.
    void Subtract(const BigInt& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            std::int64_t v = std::int64_t{words_[i]} - borrow - (i < other.words_.size() ? other.words_[i] : 0);
            borrow = v < 0;
            words_[i] = static_cast<std::uint32_t>(v + (borrow << 32));
        }
        Trim();
    }

    // The decimal digits, most significant first ("" for zero).
    std::string Digits() const {
        BigInt rest = *this;
        std::string digits;
        while (!rest.IsZero()) {
            std::uint32_t chunk = rest.DivideByBillion();
            for (int i = 0; i < 9; ++i, chunk /= 10) digits.push_back(static_cast<char>('0' + chunk % 10));
        }
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        return {digits.rbegin(), digits.rend()};
    }

private:
    void Trim() {
        while (!words_.empty() && words_.back() == 0) words_.pop_back();
    }

    std::vector<std::uint32_t> words_;
};

}  // namespace

// The exact decimal value of a finite double's magnitude.
Decimal ExactDecimal(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0) significand |= std::uint64_t{1} << 52;
    const int binaryExponent = (biased == 0 ? 1 : biased) - 1075;  // value = significand x 2^this
    if (significand == 0) return {};

    BigInt n(significand);
    int point = 0;  // digits right of the decimal point
    if (binaryExponent >= 0) {
        n.ShiftLeft(binaryExponent);
    } else {
        // m / 2^k = m x 5^k / 10^k
        n.MultiplyByPowerOfFive(-binaryExponent);
        point = -binaryExponent;
    }
    Decimal d;
    d.digits = n.Digits();
    d.exponent = static_cast<int>(d.digits.size()) - 1 - point;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounds to `keep` significant digits (keep may be 0 or below: then every
// digit goes and the number becomes zero or one unit of the place just
// above the kept ones), half to even on the exact digits. A carry out of
// the first digit raises the exponent. Answers the digits padded with zeros
// to `keep` where keep > 0.
Decimal RoundToDigits(const Decimal& d, int keep) {
    Decimal r;
    r.exponent = d.exponent;
    const int size = static_cast<int>(d.digits.size());
    if (keep >= size) {
        r.digits = d.digits + std::string(static_cast<std::size_t>(keep - size), '0');
        return r;
    }
    bool up = false;
    if (keep >= 0) {
        const char next = d.digits[static_cast<std::size_t>(keep)];
        const bool moreAfter = d.digits.find_first_not_of('0', static_cast<std::size_t>(keep) + 1) != std::string::npos;
        const bool lastOdd = keep > 0 && (d.digits[static_cast<std::size_t>(keep) - 1] - '0') % 2 == 1;
        up = next > '5' || (next == '5' && (moreAfter || lastOdd));
        r.digits = d.digits.substr(0, static_cast<std::size_t>(keep));
    }
    if (up) {
        std::size_t i = r.digits.size();
        while (i > 0 && r.digits[i - 1] == '9') r.digits[--i] = '0';
        if (i == 0) {
            r.digits.insert(r.digits.begin(), '1');
            ++r.exponent;
            if (keep > 0) r.digits.pop_back();
        } else {
            ++r.digits[i - 1];
        }
    }
    if (keep <= 0 && up) {
        // Nothing was kept and the carry made the one digit of the place
        // above: 10^(exponent + 1 - keep) units of the original first place.
        r.digits.assign(1, '1');
        r.exponent = d.exponent + 1 - keep;
    } else if (keep <= 0) {
        r.digits.clear();
    }
    return r;
}

Read ReadDecimal(const char* first, const char* last) {
    constexpr int kMaxDigits = 800;  // past every digit that can decide a double's rounding
    std::string digits;
    bool sticky = false;  // a nonzero digit beyond kMaxDigits
    long long exponent = 0;  // of the digit after the last one kept
    int seen = 0;
    const char* p = first;
    bool point = false;
    for (; p < last; ++p) {
        if (*p >= '0' && *p <= '9') {
            ++seen;
            if (digits.size() < kMaxDigits) {
                if (point) --exponent;  // a leading zero after the point too
                if (!digits.empty() || *p != '0') digits.push_back(*p);
            } else {
                sticky = sticky || *p != '0';
                if (!point) ++exponent;
            }
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    Read r;
    if (seen == 0) return r;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool negative = false;
        if (q < last && (*q == '+' || *q == '-')) negative = *q++ == '-';
        if (q < last && *q >= '0' && *q <= '9') {
            long long e = 0;
            for (; q < last && *q >= '0' && *q <= '9'; ++q) {
                if (e < 100000000) e = e * 10 + (*q - '0');
            }
            exponent += negative ? -e : e;
            p = q;
        }
    }
    r.end = p;
    if (digits.empty()) return r;  // zero, exactly
    if (sticky) {
        digits.push_back('1');  // stands for the nonzero rest, below every deciding digit
        --exponent;
    }

    const long long magnitude = static_cast<long long>(digits.size()) + exponent;  // value < 10^magnitude
    if (magnitude > 310 || magnitude < -330) {
        r.outOfRange = true;
        return r;
    }
    const int e10 = static_cast<int>(exponent);

    // Small enough for one correctly rounded operation on exact operands.
    if (digits.size() <= 15 && e10 >= -22 && e10 <= 22) {
        double d = static_cast<double>(std::stoll(digits));
        double scale = 1.0;
        for (int i = 0; i < (e10 < 0 ? -e10 : e10); ++i) scale *= 10.0;
        r.value = e10 < 0 ? d / scale : d * scale;
        return r;
    }

    BigInt numerator;
    for (char c : digits) numerator.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    BigInt denominator(1);
    if (e10 >= 0) numerator.MultiplyByPowerOfTen(e10);
    else denominator.MultiplyByPowerOfTen(-e10);

    // Scale by 2^shift so that the quotient has 55 or 56 bits, then take it
    // bit by bit: value = (quotient + remainder / denominator) x 2^-shift.
    const int shift = 55 - (numerator.BitLength() - denominator.BitLength());
    if (shift > 0) numerator.ShiftLeft(shift);
    else denominator.ShiftLeft(-shift);
    denominator.ShiftLeft(56);
    std::uint64_t quotient = 0;
    for (int i = 56; i >= 0; --i, denominator.ShiftRightByOne()) {
        if (Compare(numerator, denominator) >= 0) {
            numerator.Subtract(denominator);
            quotient |= std::uint64_t{1} << i;
        }
    }
    const bool remainder = !numerator.IsZero();

    int quotientBits = 0;
    for (std::uint64_t q = quotient; q != 0; q >>= 1) ++quotientBits;
    // The exponent of the last bit a double keeps: 53 bits below the
    // leading one, but never below the smallest subnormal.
    int unit = quotientBits - 1 - shift - 52;
    if (unit < -1074) unit = -1074;
    const int drop = unit + shift;  // low bits of the quotient that go
    std::uint64_t kept = drop >= 64 ? 0 : quotient >> drop;
    if (drop >= 1 && drop <= 64) {
        const std::uint64_t half = std::uint64_t{1} << (drop - 1);
        const std::uint64_t rest = drop == 64 ? quotient : quotient & ((half << 1) - 1);
        if (rest > half || (rest == half && (remainder || (kept & 1) != 0))) ++kept;
    }
    if (kept == 0) {
        r.outOfRange = true;  // too small for a double
        return r;
    }
    r.value = std::ldexp(static_cast<double>(kept), unit);
    if (std::isinf(r.value)) r.outOfRange = true;  // too large for a double
    return r;
}

}  // namespace mevrolt::exact_decimal
