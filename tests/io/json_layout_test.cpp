// The documents' JSON texts against nlohmann-json's dump, which wrote them
// before: the same layout of numbers, the same string escapes, the same
// indentation, so that what mevrolt-calc writes stays the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>

#include "engine/bit_cast.h"
#include "engine/float_charconv.h"
#include "io/json_reader.h"
#include "io/json_text.h"
#include "io/json_writer.h"
#include "tests/number_corpus/corpus.h"

namespace mevrolt::io {
namespace {

std::string OurText(double value) {
    char text[kJsonDoubleChars];
    return std::string(text, JsonDoubleText(text, value));
}

// The significant digits of a number text, without sign, point, exponent
// or leading zeros ("0.00120e+5" -> "120").
std::string Digits(std::string_view text) {
    std::string digits;
    for (const char c : text.substr(0, text.find('e'))) {
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    }
    return digits;
}

// What follows the digits: "e+16", or nothing in fixed notation.
std::string_view Exponent(std::string_view text) { return text.substr(std::min(text.find('e'), text.size())); }

double ReadBack(const std::string& text) {
    double value = 0.0;
    float_charconv::FromChars(text.data(), text.data() + text.size(), value);
    return value;
}

// nlohmann's grisu2 is not always the shortest and closest: now and then it
// writes 17 digits where 16 read back (2.3138854980468752e+16 for
// 2.313885498046875e+16), or breaks an exact tie at the last digit the other
// way (855026.9692382813 for 855026.96923828125, where we round to even:
// 855026.9692382812). There our text must read back as the same double,
// be no longer, and where as long be the value correctly rounded to as many
// digits; the layout must still be nlohmann's, which the texts with equal
// digits check.
TEST(JsonDoubleText, LaidOutAsNlohmannDumpsOnTheCorpus) {
    number_corpus::Corpus corpus(23);
    const std::uint64_t cases = number_corpus::CasesToCompare();
    std::uint64_t finite = 0, differing = 0, shorter = 0;
    int failures = 0;
    const auto check = [&](double value) {
        const std::string ours = OurText(value);
        const std::string theirs = nlohmann::json(value).dump();
        if (ours == theirs) return;
        ++differing;
        shorter += ours.size() < theirs.size();
        char rounded[64];
        const int digits = static_cast<int>(Digits(ours).size());
        const std::string correct(rounded, float_charconv::ToCharsGeneral(rounded, rounded + sizeof rounded, value, digits));
        const bool fine = BitCast<std::uint64_t>(ReadBack(ours)) == BitCast<std::uint64_t>(value) &&
                          ReadBack(theirs) == value && ours.size() <= theirs.size() &&
                          (ours.size() < theirs.size() || Digits(ours) == Digits(correct)) &&
                          ((Exponent(ours) == Exponent(theirs) && ours.find('.') == theirs.find('.')) ||
                           Digits(ours) == "1");  // 1e+23 for 9.999999999999999e+22: a power of ten
        if (!fine && ++failures <= 10) ADD_FAILURE() << std::hexfloat << value << ": " << ours << " / " << theirs;
    };
    for (std::uint64_t n = 0; n < cases && failures < 10; ++n) {
        const double value = corpus.Value(n);
        if (!(value - value == 0.0)) continue;  // nan and inf are written as strings
        ++finite;
        check(value);
    }
    // The edges of each layout: whole numbers up to 10^15, fixed from 10^-5.
    for (const double value : {0.0, -0.0, 1.0, -1.0, 1024.0, 1e-5, 1e-4, 1.5e-4, 0.001234, 12.34, 1e15, 1e16, 1e17,
                               999999999999999.0, 9999999999999998.0, 123456789012345.6, 1e100, 1e-100, 1.7976931348623157e308,
                               5e-324, 2.2250738585072014e-308, 1e21, 1e22, 1e23 /* grisu2: 1.0000000000000001e+23 */}) {
        check(value);
    }
    EXPECT_EQ(failures, 0);
    // About one case in four hundred (the corpus is rich in exact ties, sizes
    // in binary fractions); many more would mean a fault of ours.
    EXPECT_LT(differing, finite / 100) << differing << " of " << finite;
    std::printf("%llu of %llu finite values written other than grisu2 did, %llu of them shorter\n",
                static_cast<unsigned long long>(differing), static_cast<unsigned long long>(finite),
                static_cast<unsigned long long>(shorter));
}

TEST(AppendJsonString, EscapesAsNlohmannDumps) {
    std::string every;  // every byte from 1 to 0x7F, and the control characters twice
    for (int c = 1; c < 0x80; ++c) every += static_cast<char>(c);
    const std::string texts[] = {
        "", "plain", "quote \" and \\ backslash / slash", std::string("nul \0 inside", 12), "\b\f\n\r\t\x01\x1f\x7f",
        "Nørth quay ☃ 😀 칠백", every,
    };
    for (const std::string& text : texts) {
        std::string ours;
        AppendJsonString(ours, text);
        EXPECT_EQ(ours, nlohmann::json(text).dump()) << text;
    }
}

// A message's quoted text is JSON that reads back as the text given (a byte
// that is not UTF-8 as U+FFFD), with no control character left in it; the
// unquoted form escapes the controls alone.
TEST(MessageString, EscapesEveryControlAndReadsBackAsJson) {
    const std::string bad = "\xef\xbf\xbd";  // U+FFFD
    struct Case {
        std::string text;
        std::string quoted;
        std::string escaped;  // EscapeControls
    };
    const Case cases[] = {
        {"750 GB", R"("750 GB")", "750 GB"},
        {"\n -5 GB", R"("\n -5 GB")", R"(\n -5 GB)"},
        {"\x1b[31m\t\"\\", R"("\u001b[31m\t\"\\")", R"(\u001b[31m\t"\)"},
        {"\x7f\b\f\r\x01", R"("\u007f\b\f\r\u0001")", R"(\u007f\b\f\r\u0001)"},
        {"\xc2\x80 \xc2\x85 \xc2\x9b" "2J \xc2\x9f", R"("\u0080 \u0085 \u009b2J \u009f")", R"(\u0080 \u0085 \u009b2J \u009f)"},
        // U+00A0 and beyond are text.
        {"\xc2\xa0N\xc3\xb8rth \xe2\x98\x83 \xf0\x9f\x98\x80", "\"\xc2\xa0N\xc3\xb8rth \xe2\x98\x83 \xf0\x9f\x98\x80\"",
         "\xc2\xa0N\xc3\xb8rth \xe2\x98\x83 \xf0\x9f\x98\x80"},
        // A stray C1 byte, 0xFF, an overlong "/", a surrogate, beyond U+10FFFF, a cut sequence.
        {"\x9b \xff \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x98",
         "\"" + bad + " " + bad + " " + bad + bad + " " + bad + bad + bad + " " + bad + bad + bad + bad + " " + bad + bad + "\"",
         bad + " " + bad + " " + bad + bad + " " + bad + bad + bad + " " + bad + bad + bad + bad + " " + bad + bad},
    };
    for (const Case& c : cases) {
        const std::string quoted = MessageString(c.text);
        EXPECT_EQ(quoted, c.quoted) << c.text;
        EXPECT_EQ(EscapeControls(c.text), c.escaped) << c.text;
        const bool wellFormed = c.escaped.find(bad) == std::string::npos;
        if (wellFormed) {
            EXPECT_EQ(nlohmann::json::parse(quoted).get<std::string>(), c.text);
        }
    }
}

// Random documents of every kind of value, read by our reader and written
// by our writer, compact and indented, against nlohmann reading and dumping
// the same text with its keys kept in order.
nlohmann::ordered_json RandomValue(std::mt19937_64& random, int depth) {
    const auto pick = [&](std::uint64_t n) { return random() % n; };
    switch (depth >= 4 ? pick(5) : pick(7)) {
        case 0: return nullptr;
        case 1: return pick(2) == 0;
        case 2: return static_cast<std::int64_t>(random()) >> pick(64);
        case 3: return static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) / 64.0;
        case 4: {
            static constexpr std::array<const char*, 7> kPieces = {"a", "\"", "\\", "\n", "\x01", "é", "☃"};
            std::string text;
            for (std::uint64_t i = pick(6); i > 0; --i) text += kPieces[pick(kPieces.size())];
            return text;
        }
        case 5: {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (std::uint64_t i = pick(4); i > 0; --i) array.push_back(RandomValue(random, depth + 1));
            return array;
        }
        default: {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            for (std::uint64_t i = pick(4); i > 0; --i) object[std::to_string(i) + "k"] = RandomValue(random, depth + 1);
            return object;
        }
    }
}

TEST(JsonWriter, LaysOutDocumentsAsNlohmannDumps) {
    std::mt19937_64 random(5);
    for (int n = 0; n < 2000; ++n) {
        nlohmann::ordered_json document = nlohmann::ordered_json::object();
        document["value"] = RandomValue(random, 1);
        document["uint"] = std::uint64_t{18446744073709551615u};
        const std::string text = document.dump();
        const JsonDocument read = ParseJsonObject(text, "document");
        for (const int indent : {-1, 0, 1, 2, 4}) {
            JsonWriter out(indent);
            WriteJson(out, read);
            ASSERT_EQ(out.Text(), document.dump(indent)) << text;
        }
    }
}

}  // namespace
}  // namespace mevrolt::io
