// Numbers to text and back, exact and independent of the user's locale, so
// that every build and every front-end renders the same figure the same way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mevrolt {

// The value with exactly `decimals` places, as "%.*f" in the C locale
// renders it (correctly rounded from the binary value).
std::wstring FormatFixed(double value, int decimals);

// FormatFixed written over `text`, into the buffer it already has: the
// report rewrites the same texts at every calculation.
void AssignFixed(std::wstring& text, double value, int decimals);

// The value as "%.*g" in the C locale renders it: 1024.0 gives "1024".
std::wstring FormatGeneral(double value, int precision);

// The fewest digits that read back as the same double, for tables a program
// reads: 617.0390625, 0.1, 1e+300. "inf", "-inf" and "nan" for the others.
std::wstring FormatShortest(double value);

// Reads the longest leading decimal number of the text after leading white
// space: optional sign, digits, optional point and digits, optional exponent;
// whatever follows is ignored. Only that decimal form counts: "inf", "nan"
// and hexadecimal texts are not numbers ("0x10" reads as 0). Fails when no
// number starts the text or when the number lies beyond the range of a
// double (taken at the 15 digits with which a value is shown again, so
// 1.7976931348623157e308 fails too); a number too small for a double reads
// as zero.
std::optional<double> ParseLeadingDecimal(std::wstring_view text);

}  // namespace mevrolt
