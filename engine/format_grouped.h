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

}  // namespace mevrolt
