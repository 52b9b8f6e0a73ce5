#include "engine/float_charconv.h"

#include <string_view>

namespace mevrolt::float_charconv {
namespace {

// Whether a number text that is out of a double's range is so for being too
// large (rather than too small): its first significant digit stands at or
// before the units' place.
bool TooLarge(std::string_view number) {
    long long place = 0;  // of the first significant digit, 1 for the units
    bool seenPoint = false;
    bool seenDigit = false;
    std::size_t i = number.starts_with('-') ? 1 : 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            seenPoint = true;
        } else if (!seenDigit && number[i] == '0') {
            if (seenPoint) --place;
        } else if (!seenDigit) {
            seenDigit = true;
            if (!seenPoint) place = 1;
        } else if (!seenPoint) {
            ++place;
        }
    }
    if (!seenDigit) return false;
    long long exponent = 0;
    bool negative = false;
    if (i < number.size()) {
        ++i;
        negative = number[i] == '-';
        if (number[i] == '-' || number[i] == '+') ++i;
        for (; i < number.size() && exponent < 1'000'000'000; ++i) exponent = exponent * 10 + (number[i] - '0');
    }
    return place + (negative ? -exponent : exponent) >= 1;
}

}  // namespace

std::from_chars_result ReadNumber(const char* first, const char* last, double& value) {
    std::from_chars_result r = FromChars(first, last, value);
    if (r.ec == std::errc::result_out_of_range && !TooLarge({first, static_cast<std::size_t>(r.ptr - first)})) {
        value = *first == '-' ? -0.0 : 0.0;
        r.ec = std::errc{};
    }
    return r;
}

}  // namespace mevrolt::float_charconv
