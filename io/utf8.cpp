/*
 * Converts between UTF-8 and wide strings, and turns a document's raw bytes into checked UTF-8.
 * DocumentText picks the route from the leading bytes: UTF-32 is refused, marked UTF-16 goes
 * through Utf16ToUtf8, and the rest is taken as it is; both accepted routes end in
 * CheckDocumentText. Bad input is met in two ways: the document route throws InputError, while
 * ToUtf8 and FromUtf8 put U+FFFD in its place and go on.
 */
#include "io/utf8.h"

#include <cstdint>

#include "io/input_error.h"
#include "io/text_rule.h"

namespace mevrolt::io {
namespace {
// Decides whether surrogate pairs are joined and split; where wchar_t is wider, one holds a whole
// code point.
constexpr bool kUtf16 = sizeof(wchar_t) == 2;

// Checks nothing: the caller rules out surrogates and values above U+10FFFF first. U+20AC takes
// the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Hex4(std::uint32_t unit) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) text += kDigits[(unit >> shift) & 0xF];
    return text;
}

// UTF-16 after its mark, little- or big-endian, as UTF-8.
std::string Utf16ToUtf8(std::string_view units, bool bigEndian, const char* documentName) {
    const std::string document = std::string("the ") + documentName + " is UTF-16 text";
    if (units.size() % 2 != 0) {
        throw InputError(document + " that ends in the middle of a character (an odd number of bytes)",
                         InputProblem::NotText);
    }
    auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(units[i]);
        const auto second = static_cast<unsigned char>(units[i + 1]);
        return bigEndian ? static_cast<std::uint32_t>(first << 8 | second)
                         : static_cast<std::uint32_t>(second << 8 | first);
    };
    std::string out;
    // One and a half bytes for each UTF-16 unit, a starting size only: ASCII needs one, other
    // characters up to three, and the string grows if it must.
    out.reserve(units.size() / 2 + units.size() / 4);
    std::size_t character = 1;
    for (std::size_t i = 0; i < units.size(); i += 2, ++character) {
        std::uint32_t c = unitAt(i);
        if (c >= 0xD800 && c <= 0xDFFF) {
            // Stays 0 where `c` is itself a low surrogate or the last unit, so these fail the
            // range test below together with a wrong partner.
            const std::uint32_t low = c <= 0xDBFF && i + 2 < units.size() ? unitAt(i + 2) : 0;
            if (low < 0xDC00 || low > 0xDFFF) {
                throw InputError(document + " with an unpaired surrogate (" + Hex4(c) + ") at character " +
                                 std::to_string(character),
                                 InputProblem::NotText);
            }
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200, U+1F600. The extra step over the partner
            // leaves `character` alone, so a pair counts as one.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace

std::string_view DocumentText(std::string_view bytes, std::string& converted, const char* documentName) {
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    // The UTF-32 mark FF FE 00 00 begins with the UTF-16 one, so this test must come before the
    // UTF-16 branch. The explicit lengths keep the zeros in the literals, which would otherwise
    // end at the first.
    if ((littleEndian && bytes.substr(2, 2) == std::string_view("\0\0", 2)) ||
        bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
        throw InputError(std::string("the ") + documentName + " is UTF-32 text: save the file as UTF-8",
                         InputProblem::NotText);
    }
    if (littleEndian || bytes.starts_with("\xFE\xFF")) {
        converted = Utf16ToUtf8(bytes.substr(2), !littleEndian, documentName);
        // Valid UTF-16 can still hold U+0000, which the conversion passes on as a zero byte.
        CheckDocumentText(converted, documentName);
        return converted;
    }
    // An opening brace in UTF-16 is 7B 00 or 00 7B, so the zero shows up as byte 2 or byte 1.
    // Zeros further on are left to CheckDocumentText.
    const std::size_t zero = bytes.substr(0, 4).find('\0');
    if (zero != std::string_view::npos) {
        throw InputError(std::string("the ") + documentName + " is not UTF-8 text (byte " + std::to_string(zero + 1) +
                         " is zero, as in UTF-16 without a byte order mark): save the file as UTF-8",
                         InputProblem::NotText);
    }
    CheckDocumentText(bytes, documentName);
    return bytes;
}

std::string ToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<std::uint32_t>(text[i]);
        // Where wide strings are UTF-16 (Windows), a character beyond the
        // first 65536 is a pair of surrogates.
        if (kUtf16 && c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<std::uint32_t>(text[++i]) - 0xDC00);
        }
        // What is still a surrogate here had no partner to join.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        AppendUtf8(out, c);
    }
    return out;
}

std::wstring FromUtf8(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead's high bits give the length; 0 marks a continuation byte or a lead from F8 up,
        // neither of which can start a sequence.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        std::uint32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3Fu);
        }
        // The least value each length may carry, indexed by length: C0 AF decodes to 0x2F, below
        // 0x80, and is refused as overlong.
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
        if (!valid) {
            out.push_back(L'\xFFFD');
        } else if (kUtf16 && c >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: the upper ten bits give D83D, the lower ten DE00.
            out.push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<wchar_t>(c));
        }
        // After a bad sequence only its first byte is skipped, so a good character right behind it
        // is kept; E2 82 at the end of the text gives two U+FFFD.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

}  // namespace mevrolt::io
