// FormatGrouped on any wide text and any count. Besides running clean under
// the sanitizers, every result must keep the promises of the format: the
// decimals after the last point, the text's characters in their order, and
// commas only where the grouping puts them.
//
// Input: one byte for the count (0x80: the text is "%.2f" of the next eight
// bytes as a double and the count is 2, as the calculate command uses it;
// 0x7F: the count is the next four bytes), then the text (fuzz/byte_reader.h).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/format_grouped.h"
#include "engine/number_text.h"
#include "fuzz/byte_reader.h"
#include "fuzz/require.h"

namespace {

using mevrolt::fuzz::ByteReader;

constexpr std::size_t npos = std::wstring::npos;

// Without a point in the text the result really holds `count` zeros, so only
// there is the count kept to a size worth holding in memory.
constexpr std::int32_t kLargestCountWithoutPoint = 1 << 12;

// The text as the grouping receives it: `count` zeros appended, then, when
// the text had a point, everything two characters past its last point cut.
std::wstring Ungrouped(const std::wstring& text, std::int32_t count) {
    const std::size_t lastPoint = text.rfind(L'.');
    if (lastPoint == npos) return text + L'.' + std::wstring(static_cast<std::size_t>(count), L'0');
    const std::size_t zeros = count < 2 ? static_cast<std::size_t>(count) : 2;
    const std::wstring decimals = text.substr(lastPoint + 1) + std::wstring(zeros, L'0');
    return text.substr(0, lastPoint + 1) + decimals.substr(0, 2);
}

void CheckGrouped(const std::wstring& text, std::int32_t count, const std::wstring& result) {
    if (count < 0) {
        FUZZ_REQUIRE(result == text);
        return;
    }
    const std::wstring plain = Ungrouped(text, count);
    const std::size_t point = plain.find(L'.');
    FUZZ_REQUIRE(point != npos);

    // The result is the plain text with commas put in, and only left of its
    // first point: nothing else is added, dropped or moved.
    std::size_t j = 0;
    std::size_t inserted = 0;
    for (const wchar_t c : result) {
        if (j < plain.size() && c == plain[j]) {
            ++j;
        } else {
            FUZZ_REQUIRE(c == L',' && j <= point);
            ++inserted;
        }
    }
    FUZZ_REQUIRE(j == plain.size());

    // Decimals: the tail of the last point is exactly the plain text's, so
    // two characters whenever the text had a point and the count is 2 or more.
    const std::size_t lastPoint = result.rfind(L'.');
    const bool hadPoint = text.find(L'.') != npos;
    if (hadPoint && count >= 2) FUZZ_REQUIRE(result.size() - lastPoint - 1 == 2);
    if (!hadPoint) FUZZ_REQUIRE(result.size() - lastPoint - 1 == static_cast<std::size_t>(count));

    // Grouping, where the text had no comma of its own left of its first
    // point: groups of three counted from the point, a leading "-" never
    // followed by a comma.
    const std::wstring head = plain.substr(0, point);
    if (head.find(L',') != npos) return;
    const std::size_t sign = !head.empty() && head.front() == L'-' ? 1 : 0;
    const std::size_t width = head.size() - sign;
    FUZZ_REQUIRE(inserted == (width == 0 ? 0 : (width - 1) / 3));
    const std::size_t groupedPoint = result.find(L'.');
    std::size_t group = 0;
    for (std::size_t i = groupedPoint; i-- > sign;) {
        if (result[i] == L',') {
            FUZZ_REQUIRE(group == 3);
            group = 0;
        } else {
            ++group;
        }
    }
    FUZZ_REQUIRE(inserted == 0 || (group >= 1 && group <= 3));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const std::uint8_t selector = in.Byte();
    std::int32_t count = static_cast<std::int8_t>(selector);
    std::wstring text;
    if (selector == 0x80) {
        const std::uint64_t high = in.Word();
        const std::uint64_t bits = (high << 32) | in.Word();
        text = mevrolt::FormatFixed(std::bit_cast<double>(bits), 2);
        count = 2;
    } else {
        if (selector == 0x7F) count = static_cast<std::int32_t>(in.Word());
        text = in.Text();
    }
    if (text.find(L'.') == npos && count > kLargestCountWithoutPoint) count %= kLargestCountWithoutPoint;

    const std::wstring result = mevrolt::FormatGrouped(text, count);
    CheckGrouped(text, count, result);
    return 0;
}
