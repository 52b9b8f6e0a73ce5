// Comma grouping of a decimal text with the fraction fixed at two places.
// A pure text operation: it knows nothing of numbers or locales.
#pragma once

#include <cstdint>
#include <string>

namespace mevrolt {

// Appends `count` zeros, cuts the text two characters after its last point,
// then puts a comma every three digits left of its first point (a leading "-"
// never gets one behind it). A negative count returns the text unchanged.
std::wstring FormatGrouped(std::wstring text, std::int32_t count);

// A figure of the report: "%.2lf" of the value, then grouped with count 2.
// The Assign form writes over `text` in the buffer it already has, so a
// report that is made again needs no new one.
void AssignFigure(std::wstring& text, double value);
std::wstring FormatFigure(double value);

}  // namespace mevrolt
