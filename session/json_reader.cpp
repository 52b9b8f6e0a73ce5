#include "session/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <vector>

#include "engine/float_charconv.h"
#include "session/input_error.h"
#include "session/json_text.h"
#include "session/json_writer.h"

namespace mevrolt::session {
namespace {

using rapidjson::SizeType;

// Whether a number text that is out of a double's range is so for being too
// large (rather than too small, which reads as zero): its first significant
// digit stands at or before the units' place.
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

// A parse error: the offset in bytes and the reader's words.
struct ParseFailure {
    std::size_t offset = 0;
    std::string words;
};

// Builds the document from the reader's events, converting numbers and
// refusing what the reader lets through: too deep a nesting, a lone low
// surrogate escape (\udc00, which the reader would store as invalid UTF-8).
class Builder {
public:
    Builder(rapidjson::Document& document, const rapidjson::MemoryStream& stream)
        : document_(document), stream_(stream) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool b) { return document_.Bool(b); }
    // The reader hands every number over as its text (RawNumber); these
    // complete the interface it is compiled against.
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned u) { return document_.Uint(u); }
    bool Int64(std::int64_t i) { return document_.Int64(i); }
    bool Uint64(std::uint64_t u) { return document_.Uint64(u); }
    bool Double(double d) { return document_.Double(d); }

    bool RawNumber(const char* text, SizeType length, bool) {
        const char* const end = text + length;
        if (std::none_of(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; })) {
            if (*text == '-') {
                std::int64_t value = 0;
                if (std::from_chars(text, end, value).ec == std::errc()) return document_.Int64(value);
            } else {
                std::uint64_t value = 0;
                if (std::from_chars(text, end, value).ec == std::errc()) return document_.Uint64(value);
            }
        }
        double value = 0.0;
        if (float_charconv::FromChars(text, end, value).ec == std::errc::result_out_of_range) {
            if (TooLarge({text, length})) {
                return Fail(stream_.Tell() - length, GetParseError_En(rapidjson::kParseErrorNumberTooBig));
            }
            value = *text == '-' ? -0.0 : 0.0;
        }
        return document_.Double(value);
    }

    bool String(const char* text, SizeType length, bool copy) {
        return Checked(text, length) && document_.String(text, length, copy);
    }
    bool Key(const char* text, SizeType length, bool copy) {
        return Checked(text, length) && document_.Key(text, length, copy);
    }

    bool StartObject() { return Deeper() && document_.StartObject(); }
    bool EndObject(SizeType members) {
        --depth_;
        return document_.EndObject(members);
    }
    bool StartArray() { return Deeper() && document_.StartArray(); }
    bool EndArray(SizeType elements) {
        --depth_;
        return document_.EndArray(elements);
    }

    const std::optional<ParseFailure>& failure() const { return failure_; }

private:
    bool Fail(std::size_t offset, std::string words) {
        failure_ = ParseFailure{offset, std::move(words)};
        return false;
    }

    bool Deeper() {
        if (++depth_ <= kMaxJsonDepth) return true;
        // The reader tells before it takes the bracket.
        return Fail(stream_.Tell(),
                    "More than " + std::to_string(kMaxJsonDepth) + " arrays and objects nest here.");
    }

    // A surrogate code point in UTF-8 (ED A0..BF) comes only from an escape.
    bool Checked(const char* text, SizeType length) {
        for (SizeType i = 0; i + 1 < length; ++i) {
            if (static_cast<unsigned char>(text[i]) == 0xED && static_cast<unsigned char>(text[i + 1]) >= 0xA0) {
                return Fail(stream_.Tell() - 1, GetParseError_En(rapidjson::kParseErrorStringUnicodeSurrogateInvalid));
            }
        }
        return true;
    }

    rapidjson::Document& document_;
    const rapidjson::MemoryStream& stream_;
    int depth_ = 0;
    std::optional<ParseFailure> failure_;
};

constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                                 rapidjson::kParseNumbersAsStringsFlag;

// People count characters from 1, and a character is a code point (a byte
// order mark, which editors do not show, is none).
std::size_t CharacterAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The first key given twice in one object, in document order. `path` is the
// value's place ("recorders[0].settings"; empty for the document itself).
void RefuseDuplicateKeys(const JsonValue& value, std::string& path, const char* documentName) {
    const std::size_t length = path.size();
    if (value.IsArray()) {
        for (SizeType i = 0; i < value.Size(); ++i) {
            path += '[';
            path += std::to_string(i);
            path += ']';
            RefuseDuplicateKeys(value[i], path, documentName);
            path.resize(length);
        }
        return;
    }
    if (!value.IsObject()) return;
    std::vector<const JsonValue::Member*> members;
    members.reserve(value.MemberCount());
    for (auto m = value.MemberBegin(); m != value.MemberEnd(); ++m) members.push_back(&*m);
    // Members lie in document order, so the address breaks a tie between equal keys.
    std::sort(members.begin(), members.end(), [](const JsonValue::Member* a, const JsonValue::Member* b) {
        const std::string_view x = JsonText(a->name), y = JsonText(b->name);
        return x != y ? x < y : a < b;
    });
    const JsonValue::Member* again = nullptr;
    for (std::size_t i = 1; i < members.size(); ++i) {
        if (JsonText(members[i]->name) == JsonText(members[i - 1]->name) && (!again || members[i] < again)) {
            again = members[i];
        }
    }
    if (again) {
        throw InputError("duplicate key " + MessageString(JsonText(again->name)) + " in " + (path.empty() ? std::string("the ") + documentName : path));
    }
    for (auto m = value.MemberBegin(); m != value.MemberEnd(); ++m) {
        if (!path.empty()) path += '.';
        path += KeyText(JsonText(m->name));
        RefuseDuplicateKeys(m->value, path, documentName);
        path.resize(length);
    }
}

}  // namespace

void WriteJson(JsonWriter& out, const JsonValue& value) {
    switch (value.GetType()) {
        case rapidjson::kNullType: out.Null(); break;
        case rapidjson::kFalseType: out.Bool(false); break;
        case rapidjson::kTrueType: out.Bool(true); break;
        case rapidjson::kStringType: out.String(JsonText(value)); break;
        case rapidjson::kNumberType:
            if (value.IsInt64()) {
                out.Int(value.GetInt64());
            } else if (value.IsUint64()) {
                out.Uint(value.GetUint64());
            } else {
                out.Number(value.GetDouble());
            }
            break;
        case rapidjson::kArrayType:
            out.StartArray();
            for (const JsonValue& item : value.GetArray()) WriteJson(out, item);
            out.EndArray();
            break;
        case rapidjson::kObjectType:
            out.StartObject();
            for (const auto& member : value.GetObject()) {
                out.Key(JsonText(member.name));
                WriteJson(out, member.value);
            }
            out.EndObject();
            break;
    }
}

rapidjson::Document ParseJsonObject(std::string_view text, const char* documentName) {
    // A byte order mark, which some editors put before UTF-8, is no part of the document.
    const std::size_t skipped = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    rapidjson::MemoryStream stream(text.data() + skipped, text.size() - skipped);
    rapidjson::Document document;
    Builder builder(document, stream);
    rapidjson::Reader reader;
    std::optional<ParseFailure> failure;
    auto parse = [&](rapidjson::Document&) {
        const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, builder);
        if (builder.failure()) {
            failure = builder.failure();
        } else if (result.IsError()) {
            failure = ParseFailure{result.Offset(), GetParseError_En(result.Code())};
        } else if (stream.Tell() != text.size() - skipped) {
            // The reader takes a zero byte for the end of the text.
            failure = ParseFailure{stream.Tell(), GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular)};
        }
        return !failure;
    };
    document.Populate(parse);
    if (failure) {
        throw InputError("malformed JSON at character " + std::to_string(CharacterAt(text.substr(skipped), failure->offset)) +
                         ": " + failure->words);
    }
    if (!document.IsObject()) throw InputError(std::string("the ") + documentName + " must be a JSON object");
    std::string path;
    RefuseDuplicateKeys(document, path, documentName);
    return document;
}

std::string KeyText(std::string_view key) {
    std::string text = EscapeControls(key);
    return text == key ? text : MessageString(key);
}

std::string JsonDump(const JsonValue& value) {
    JsonWriter out;
    WriteJson(out, value);
    // Inside a string DEL and the C1 controls read back as \u007f...: still JSON.
    return EscapeControls(out.Text());
}

}  // namespace mevrolt::session
