#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <system_error>

#include "engine/float_charconv.h"

namespace mevrolt {
namespace {

std::wstring Widen(const char* first, const char* last) {
    return std::wstring(first, last);  // the digits are ASCII only
}

// The largest double whose 15-digit rendering still names a finite double.
constexpr double kLargestFifteenDigitValue = 1.79769313486231e308;

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The white space that "%lf" skips in the C locale.
bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

}  // namespace

std::wstring FormatFixed(double value, int decimals) {
    std::wstring text;
    AssignFixed(text, value, decimals);
    return text;
}

void AssignFixed(std::wstring& text, double value, int decimals) {
    std::array<char, 400> buffer;  // room for the largest double in fixed notation
    const char* end =
        float_charconv::ToCharsFixed(buffer.data(), buffer.data() + buffer.size(), value, decimals);
    // Sized first and then filled: assigning from narrow characters would
    // build a temporary wide string.
    text.resize(static_cast<std::size_t>(end - buffer.data()));
    std::copy(static_cast<const char*>(buffer.data()), end, text.begin());  // the digits are ASCII only
}

std::wstring FormatGeneral(double value, int precision) {
    std::array<char, 64> buffer;
    const char* end = float_charconv::ToCharsGeneral(buffer.data(), buffer.data() + buffer.size(),
                                                     value, precision);
    return Widen(buffer.data(), end);
}

std::wstring FormatShortest(double value) {
    std::array<char, 32> buffer;  // the longest shortest form has 24 characters
    return Widen(buffer.data(), float_charconv::ToCharsShortest(buffer.data(), buffer.data() + buffer.size(), value));
}

std::optional<double> ParseLeadingDecimal(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;

    // Find the extent of the number first; reading would also accept
    // "inf" and "nan", which a decimal number never is.
    std::string number;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    int digits = 0;
    bool afterPoint = false;
    for (; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (IsDigit(c)) {
            ++digits;
            number.push_back(static_cast<char>(c));
        } else if (c == L'.' && !afterPoint) {
            afterPoint = true;
            number.push_back('.');
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;

    if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == L'+' || text[j] == L'-')) {
            negativeExponent = text[j] == L'-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            number += negativeExponent ? "e-" : "e";
            for (; j < text.size() && IsDigit(text[j]); ++j) number.push_back(static_cast<char>(text[j]));
        }
    }

    // Too large fails; too small reads as zero.
    double value = 0.0;
    if (float_charconv::ReadNumber(number.data(), number.data() + number.size(), value).ec != std::errc{}) {
        return std::nullopt;
    }
    // A value is written back with 15 significant digits; one whose 15-digit
    // form lies beyond a double could be shown but never read again.
    if (value > kLargestFifteenDigitValue) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace mevrolt
