// The reader of every document: what it refuses and with which words, and
// what it reads numbers as.
#include "io/json_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bit_cast.h"
#include "io/input_error.h"

namespace mevrolt::io {
namespace {

// Parses the text and hands back the refusal's words, so that a table can compare them whole. Only
// an InputError is caught: an exception of another type escapes and fails the test that called.
// "(read)" stands for success and equals none of the messages in the tables, so a text that is
// wrongly accepted shows as a mismatch.
std::string Refusal(const std::string& text) {
    try {
        ParseJsonObject(text, "document");
    } catch (const InputError& e) {
        return e.what();
    }
    return "(read)";
}

std::string Nested(int depth) {  // {"a": [[...]]} with `depth` arrays and objects
    // The outer object is one of the levels, hence depth - 1 brackets: Nested(3) is {"a": [[]]}.
    // The depth must be at least 1, since 0 would turn -1 into a huge length. In Nested(17) the 16
    // opening brackets stand at characters 7 to 22, and the last of them opens level 17, which is
    // why the refusal names character 22.
    return "{\"a\": " + std::string(static_cast<std::size_t>(depth - 1), '[') +
           std::string(static_cast<std::size_t>(depth - 1), ']') + "}";
}

TEST(ParseJsonObject, RefusesWithThePlaceAndTheWords) {
    const struct {
        // A std::string, not a pointer, because two rows hold a zero byte and give their length: a
        // C string would end there and lose the rest.
        std::string text;
        const char* message;
    } cases[] = {
        {"", "malformed JSON at character 1: The document is empty."},
        {"{", "malformed JSON at character 2: Missing a name for object member."},
        {R"({"model": x})", "malformed JSON at character 11: Invalid value."},
        // Characters, not bytes, and a byte order mark is none.
        {"\xEF\xBB\xBF{\"\xC3\xA9\": \"\xE2\x98\x83\", \"b\": x}",
         "malformed JSON at character 17: Invalid value."},
        {"{} {}", "malformed JSON at character 4: The document root must not be followed by other values."},
        // One text rule before the JSON: UTF-8 without a zero byte, wherever the byte is.
        {std::string("{\"a\": 1}\0{}", 11), "the document holds a zero byte at character 9, which no JSON text holds"},
        {std::string("{\"a\": \"\0\"}", 10),
         "the document holds a zero byte at character 8, which no JSON text holds"},
        {"{\"a\": \"\xFF\"}", "the document is not UTF-8 text (byte 0xFF at character 8): save the file as UTF-8"},
        {"{\"a\": \"Caf\xE9\"}",
         "the document is not UTF-8 text (byte 0xE9 at character 11): save the file as UTF-8"},
        {"{} \xC0\xAF", "the document is not UTF-8 text (byte 0xC0 at character 4): save the file as UTF-8"},
        {"{\"\xE2\x98\x83\": \"\xED\xA0\x80\"}",  // a surrogate written in UTF-8
         "the document is not UTF-8 text (byte 0xED at character 8): save the file as UTF-8"},
        {"{\"a\": 1}\xE2\x98", "the document is not UTF-8 text (byte 0xE2 at character 9): save the file as UTF-8"},
        {R"({"a": "\ud800"})", "malformed JSON at character 8: The surrogate pair in string is invalid."},
        {R"({"a": "\udc00"})", "malformed JSON at character 14: The surrogate pair in string is invalid."},
        {R"({"a": 1e400})", "malformed JSON at character 7: Number too big to be stored in double."},
        {R"({"a": -10e308})", "malformed JSON at character 7: Number too big to be stored in double."},
        {R"({"a": NaN})", "malformed JSON at character 7: Invalid value."},
        {R"({"a": 1,})", "malformed JSON at character 9: Missing a name for object member."},
        {Nested(17), "malformed JSON at character 22: More than 16 arrays and objects nest here."},
        {"[1]", "the document must be a JSON object"},
        {R"({"a": 1, "b": {"c": 1, "c": 2}, "a": 3})", "duplicate key \"a\" in the document"},
        {R"({"b": [{}, {"c": 1, "d": 2, "c": 3}]})", "duplicate key \"c\" in b[1]"},
        {R"({"\n": 1, "\u000a": 2})", "duplicate key \"\\n\" in the document"},
        {R"({"a\nb": {"c": 1, "c": 2}})", "duplicate key \"c\" in \"a\\nb\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.message) << c.text;
    // Together with the Nested(17) row this pins the limit from both sides: 16 levels are read, 17
    // refused.
    EXPECT_EQ(Refusal(Nested(16)), "(read)");
}

// `text` as Notepad's "Unicode" (little-endian) or as big-endian UTF-16,
// with the byte order mark first unless `mark` is false.
std::string Utf16(std::u16string_view text, bool bigEndian, bool mark = true) {
    std::string bytes;
    // The mark goes through the same splitting as the text, so it comes out as FF FE in
    // little-endian order and FE FF in big-endian.
    for (const char16_t unit : mark ? u"\uFEFF" + std::u16string(text) : std::u16string(text)) {
        // U+2603 splits into 0x26 and 0x03: big-endian text holds 26 03, little-endian 03 26.
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// UTF-16 with its mark reads as the same document as UTF-8 (characters
// beyond the first 65536, as surrogate pairs, included); text that is no
// UTF-8 and no UTF-16 with a mark is refused with what to do.
TEST(ParseJsonObject, ReadsUtf16WithItsMarkAndRefusesOtherEncodings) {
    // In UTF-16 U+1F4F9 takes two units, D83D DCF9, which the reader has to join into one
    // character to match the four UTF-8 bytes below.
    const std::u16string document = u"{\"caf\u00E9\": \"\U0001F4F9 \u2603\", \"n\": [1.5, true]}";
    const std::string utf8 = "{\"caf\xC3\xA9\": \"\xF0\x9F\x93\xB9 \xE2\x98\x83\", \"n\": [1.5, true]}";
    const std::string expected = JsonDump(ParseJsonObject(utf8, "document"));
    for (const bool bigEndian : {false, true}) {
        EXPECT_EQ(JsonDump(ParseJsonObject(Utf16(document, bigEndian), "document")), expected) << bigEndian;
    }

    // The x in the first row is character 7 because the surrogate pair counts once and the mark
    // not at all. The little-endian UTF-32 mark begins with the UTF-16 one, FF FE, so the two zero
    // bytes after it must be looked at too. Where a message names a byte, it counts from the start
    // of the data, mark included: the zero after a UTF-8 mark is byte 4.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        // Characters as people count them, after the mark.
        {Utf16(u"{\"\U0001F4F9\": x}", false), "malformed JSON at character 7: Invalid value."},
        {Utf16(u"{}", true).substr(0, 5),
         "the document is UTF-16 text that ends in the middle of a character (an odd number of bytes)"},
        {Utf16(u"{\"a\": \"\xD83D\"}", false),
         "the document is UTF-16 text with an unpaired surrogate (0xD83D) at character 8"},
        {Utf16(u"{\"a\": \"\xDCF9\xD83D\"}", true),
         "the document is UTF-16 text with an unpaired surrogate (0xDCF9) at character 8"},
        {Utf16(u"{}\xD83D", false), "the document is UTF-16 text with an unpaired surrogate (0xD83D) at character 3"},
        {std::string("\xFF\xFE\0\0{\0\0\0}\0\0\0", 12), "the document is UTF-32 text: save the file as UTF-8"},
        {std::string("\0\0\xFE\xFF\0\0\0{\0\0\0}", 12), "the document is UTF-32 text: save the file as UTF-8"},
        {Utf16(u"{}", false, false),
         "the document is not UTF-8 text (byte 2 is zero, as in UTF-16 without a byte order mark): save the file as "
         "UTF-8"},
        {Utf16(u"{}", true, false),
         "the document is not UTF-8 text (byte 1 is zero, as in UTF-16 without a byte order mark): save the file as "
         "UTF-8"},
        {Utf16(std::u16string_view(u"{\"a\": \"\0\"}", 10), false),
         "the document holds a zero byte at character 8, which no JSON text holds"},
        {std::string("\xEF\xBB\xBF\0{}", 6),
         "the document is not UTF-8 text (byte 4 is zero, as in UTF-16 without a byte order mark): save the file as "
         "UTF-8"},
    };
    // The message labels a failure here, since the text itself is mostly UTF-16 bytes that would
    // not print readably.
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.message) << c.message;
}

TEST(ParseJsonObject, ReadsNumbersAsWrittenAndTinyOnesAsZero) {
    const JsonDocument read = ParseJsonObject(
        R"({"zero": -0, "big": 9223372036854775808, "huge": 18446744073709551616, "hundred": 1E2,
            "tiny": 1e-400, "minusTiny": -1e-400, "least": 5e-324, "tenth": 0.1})",
        "document");
    // value() throws when the key is absent, so a lost member fails the test instead of being read
    // from an empty optional.
    const auto doc = [&read](std::string_view key) { return read.Find(key).value(); };
    // Without a fraction or exponent -0 is an integer, and its sign is gone.
    EXPECT_TRUE(doc("zero").IsInt());
    EXPECT_EQ(doc("zero").GetInt(), 0);
    // 2^63 is one more than a signed 64-bit integer holds, but fits an unsigned one.
    EXPECT_TRUE(doc("big").IsUint64() && !doc("big").IsInt64());
    // 2^64 is one past the unsigned range, so it becomes a double, which holds this power of two
    // exactly.
    EXPECT_TRUE(doc("huge").IsDouble());
    EXPECT_EQ(doc("huge").GetDouble(), 18446744073709551616.0);
    EXPECT_TRUE(doc("hundred").IsDouble() && !doc("hundred").IsInt());
    EXPECT_EQ(doc("hundred").GetDouble(), 100.0);
    // The bits are compared because 0.0 == -0.0 is true: a plain comparison would miss a wrong
    // sign. Too small a number is read as zero with its sign kept, while too big a one is refused.
    EXPECT_EQ(BitCast<std::uint64_t>(doc("tiny").GetDouble()), BitCast<std::uint64_t>(0.0));
    EXPECT_EQ(BitCast<std::uint64_t>(doc("minusTiny").GetDouble()), BitCast<std::uint64_t>(-0.0));
    EXPECT_EQ(doc("least").GetDouble(), 5e-324);
    EXPECT_EQ(doc("tenth").GetDouble(), 0.1);
}

// The view of a document: members in the order read, found by key or not,
// array elements by place, all still there when the document has moved.
TEST(JsonValue, WalksADocumentAsRead) {
    JsonDocument read = ParseJsonObject(R"({"b": [1, "x", {}], "a": true, "c": null})", "document");
    // From here on only doc is used: the moved-from document is not asked for anything.
    const JsonDocument doc = std::move(read);
    std::string keys;
    for (const JsonMember& member : doc.Members()) keys += std::string(member.key) + (member.value.IsArray() ? "[] " : " ");
    EXPECT_EQ(keys, "b[] a c ");
    const std::optional<JsonValue> b = doc.Find("b");
    // ASSERT, not EXPECT, here and for the size: the lines below dereference b and index into it.
    ASSERT_TRUE(b.has_value());
    ASSERT_EQ(b->Size(), 3u);
    EXPECT_EQ((*b)[0].GetInt(), 1);
    EXPECT_EQ(JsonText((*b)[1]), "x");
    EXPECT_TRUE((*b)[2].IsObject() && (*b)[2].Members().begin() == (*b)[2].Members().end());
    EXPECT_TRUE(doc.Find("a")->GetBool());
    EXPECT_TRUE(doc.Find("c")->IsNull());
    EXPECT_FALSE(doc.HasMember("d"));
    // The key is two characters long, b and a zero. A lookup that stopped at the zero would
    // wrongly find "b".
    EXPECT_FALSE(doc.Find(std::string_view("b\0", 2)).has_value());
}

TEST(JsonDump, WritesAValueCompactlyInTheOrderRead) {
    const JsonDocument doc = ParseJsonObject(
        R"({"b": [1, -0, 1.0, 1e2, 0.1e-3, 1e16, "x\u001F\"", true, null, {"z": 2, "a": {}}], "a": []})", "document");
    // Members stay unsorted, b before a and z before a. Numbers are written from their value, not
    // their spelling: 1e2 becomes 100.0 and 0.1e-3 becomes 0.0001, while 1.0 keeps its fraction
    // and so stays a double when read again.
    EXPECT_EQ(JsonDump(doc), R"({"b":[1,0,1.0,100.0,0.0001,1e+16,"x\u001f\"",true,null,{"z":2,"a":{}}],"a":[]})");
}

}  // namespace
}  // namespace mevrolt::io
