/*
 * Checks that a document's bytes are UTF-8 text without zeros, and finds or replaces C1 controls
 * in a text. CheckDocumentText walks the text one sequence at a time, by the lengths
 * Utf8SequenceLength answers, and throws at the first it cannot take. ReplaceC1Controls walks byte
 * by byte with StartsWithC1Control as its test. Nothing is kept between calls.
 */
#include "io/text_rule.h"

#include "io/input_error.h"

namespace mevrolt::io {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

std::string ByteText(unsigned char byte) { return std::string("0x") + kHex[byte >> 4] + kHex[byte & 0xF]; }

}  // namespace

std::string TooLargeReason() {
    return "more than " + std::to_string(kMaxDocumentBytes) + " bytes (" + std::to_string(kMaxDocumentBytes >> 20) +
           " MiB), the most a document holds";
}

// Reads the first byte at once, so `text` must not be empty.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 would spell zero in three bytes, and ED A0 80 the surrogate U+D800; the
        // narrower second byte shuts both out.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so no byte past the end is read.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

void CheckDocumentText(std::string_view text, const char* documentName) {
    const std::string document = std::string("the ") + documentName;
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (std::size_t character = 1; i < text.size(); ++character) {
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) {
            throw InputError(document + " is not UTF-8 text (byte " + ByteText(static_cast<unsigned char>(text[i])) +
                             " at character " + std::to_string(character) + "): save the file as UTF-8",
                             InputProblem::NotText);
        }
        // A zero is a well-formed sequence of one byte, so the test above lets it through.
        if (text[i] == '\0') {
            throw InputError(document + " holds a zero byte at character " + std::to_string(character) +
                             ", which no JSON text holds",
                             InputProblem::NotText);
        }
        i += length;
    }
}

bool StartsWithC1Control(std::string_view text) {
    return text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xC2 &&
           static_cast<unsigned char>(text[1]) >= 0x80 && static_cast<unsigned char>(text[1]) <= 0x9F;
}

std::size_t ReplaceC1Controls(std::string& text) {
    std::size_t replaced = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsWithC1Control(std::string_view(text).substr(i))) {
            // C2 9B, two bytes, becomes EF BF BD, three: the two steps here and the loop's own
            // pass the whole replacement.
            text.replace(i, 2, "\xEF\xBF\xBD");
            i += 2;
            ++replaced;
        }
    }
    return replaced;
}

}  // namespace mevrolt::io
