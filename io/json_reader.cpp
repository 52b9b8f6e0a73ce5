/*
 * Turns a document's bytes into a RapidJSON tree and hands it out through views that hide the
 * library. ParseJsonObject has the text decoded, runs the reader with Builder as its event
 * handler, then requires an object at the root and no key given twice; a refusal leaves as an
 * InputError. Builder limits the nesting to kMaxJsonDepth, and the recursive walks over the tree
 * (RefuseDuplicateKeys, Write) rely on that bound. The JsonDocument returned owns the tree, and a
 * JsonValue is a bare pointer into it, so no view may outlive it.
 */
#include "io/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <vector>

#include "engine/float_charconv.h"
#include "io/input_error.h"
#include "io/json_text.h"
#include "io/json_writer.h"
#include "io/utf8.h"

namespace mevrolt::io {

// Between the views and the parser's tree.
struct JsonAccess {
    // The cast must name the very type View took. View turns a Document into its Value base before
    // the address becomes a void pointer, which keeps this right for the root too.
    static const rapidjson::Value& Of(const JsonValue& value) {
        return *static_cast<const rapidjson::Value*>(value.value_);
    }
    static JsonValue View(const rapidjson::Value& value) { return JsonValue(&value); }
};

struct JsonDocument::Tree {
    rapidjson::Document document;
};

namespace {

using rapidjson::SizeType;
using Value = rapidjson::Value;

const Value& Of(const JsonValue& value) { return JsonAccess::Of(value); }

std::string_view TextOf(const Value& value) { return {value.GetString(), value.GetStringLength()}; }

// A parse error: the offset in bytes and the reader's words.
struct ParseFailure {
    // Counted from the first byte after a byte order mark, as the stream sees the text.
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

    // A number without a point or an exponent becomes a 64-bit integer, signed where it starts
    // with a minus. One out of range falls through to the double: 18446744073709551615 stays
    // exact, 18446744073709551616 does not. RapidJSON marks the narrower types a value fits, so a
    // 5 stored by Uint64 answers IsInt as well.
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
        if (float_charconv::ReadNumber(text, end, value).ec != std::errc()) {
            // The reader has taken the whole number by now, so its start lies `length` bytes back.
            return Fail(stream_.Tell() - length, GetParseError_En(rapidjson::kParseErrorNumberTooBig));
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

    // Holds only what Builder refused itself; malformed JSON that the reader finds leaves it
    // empty.
    const std::optional<ParseFailure>& failure() const { return failure_; }

private:
    bool Fail(std::size_t offset, std::string words) {
        // Returning false stops the reader, so no later event can overwrite the failure.
        failure_ = ParseFailure{offset, std::move(words)};
        return false;
    }

    bool Deeper() {
        // The root counts as depth 1, so with a limit of 16 the seventeenth open bracket is
        // refused.
        if (++depth_ <= kMaxJsonDepth) return true;
        // The reader tells before it takes the bracket.
        return Fail(stream_.Tell(),
                    "More than " + std::to_string(kMaxJsonDepth) + " arrays and objects nest here.");
    }

    // A surrogate code point in UTF-8 (ED A0..BF) comes only from an escape.
    bool Checked(const char* text, SizeType length) {
        for (SizeType i = 0; i + 1 < length; ++i) {
            if (static_cast<unsigned char>(text[i]) == 0xED && static_cast<unsigned char>(text[i + 1]) >= 0xA0) {
                // The closing quote has been taken, so the offset names that quote and not the
                // escape.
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

// Iterative parsing keeps nested input off the call stack, the encoding check refuses raw bytes
// that are not UTF-8, and numbers as strings route each number to RawNumber.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                                 rapidjson::kParseNumbersAsStringsFlag;

// People count characters from 1, and a character is a code point (a byte
// order mark, which editors do not show, is none).
std::size_t CharacterAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    // Counts the bytes that start a character, leaving out continuation bytes (10xxxxxx): after a
    // two-byte é, offset 2 is character 2.
    return 1 + std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The first key given twice in one object, in document order. `path` is the
// value's place ("recorders[0].settings"; empty for the document itself).
void RefuseDuplicateKeys(const Value& value, std::string& path, const char* documentName) {
    // One path string serves the whole walk: each step appends its part and cuts back to this
    // length afterwards.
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
    // Sorting pointers brings equal keys side by side without comparing every pair, and leaves the
    // document's own order untouched.
    std::vector<const Value::Member*> members;
    members.reserve(value.MemberCount());
    for (auto m = value.MemberBegin(); m != value.MemberEnd(); ++m) members.push_back(&*m);
    // Members lie in document order, so the address breaks a tie between equal keys.
    std::sort(members.begin(), members.end(), [](const Value::Member* a, const Value::Member* b) {
        const std::string_view x = TextOf(a->name), y = TextOf(b->name);
        return x != y ? x < y : a < b;
    });
    // In a run of equal keys each one after the first is a repeat; the lowest address among the
    // repeats is the one read first. For the keys a, b, b, a that is the second b.
    const Value::Member* again = nullptr;
    for (std::size_t i = 1; i < members.size(); ++i) {
        if (TextOf(members[i]->name) == TextOf(members[i - 1]->name) && (!again || members[i] < again)) {
            again = members[i];
        }
    }
    if (again) {
        throw InputError("duplicate key " + MessageString(TextOf(again->name)) + " in " +
                         (path.empty() ? std::string("the ") + documentName : path));
    }
    // The object's own keys are checked before its values, so a repeat here is reported ahead of
    // one nested deeper.
    for (auto m = value.MemberBegin(); m != value.MemberEnd(); ++m) {
        if (!path.empty()) path += '.';
        path += KeyText(TextOf(m->name));
        RefuseDuplicateKeys(m->value, path, documentName);
        path.resize(length);
    }
}

void Write(JsonWriter& out, const Value& value) {
    switch (value.GetType()) {
        case rapidjson::kNullType: out.Null(); break;
        case rapidjson::kFalseType: out.Bool(false); break;
        case rapidjson::kTrueType: out.Bool(true); break;
        case rapidjson::kStringType: out.String(TextOf(value)); break;
        case rapidjson::kNumberType:
            // Integers are tried before the double, which would round 9007199254740993 to
            // 9007199254740992. The unsigned branch is left with values above the signed maximum.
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
            for (const Value& item : value.GetArray()) Write(out, item);
            out.EndArray();
            break;
        case rapidjson::kObjectType:
            out.StartObject();
            for (const auto& member : value.GetObject()) {
                out.Key(TextOf(member.name));
                Write(out, member.value);
            }
            out.EndObject();
            break;
    }
}

}  // namespace

bool JsonValue::IsNull() const { return Of(*this).IsNull(); }
bool JsonValue::IsBool() const { return Of(*this).IsBool(); }
bool JsonValue::IsNumber() const { return Of(*this).IsNumber(); }
bool JsonValue::IsInt() const { return Of(*this).IsInt(); }
bool JsonValue::IsInt64() const { return Of(*this).IsInt64(); }
bool JsonValue::IsUint64() const { return Of(*this).IsUint64(); }
bool JsonValue::IsDouble() const { return Of(*this).IsDouble(); }
bool JsonValue::IsString() const { return Of(*this).IsString(); }
bool JsonValue::IsArray() const { return Of(*this).IsArray(); }
bool JsonValue::IsObject() const { return Of(*this).IsObject(); }

bool JsonValue::GetBool() const { return Of(*this).GetBool(); }
int JsonValue::GetInt() const { return Of(*this).GetInt(); }
std::int64_t JsonValue::GetInt64() const { return Of(*this).GetInt64(); }
std::uint64_t JsonValue::GetUint64() const { return Of(*this).GetUint64(); }
double JsonValue::GetDouble() const { return Of(*this).GetDouble(); }

std::size_t JsonValue::Size() const {
    const Value& value = Of(*this);
    // Any value but an object must be an array here; RapidJSON guards that by assertion only.
    return value.IsObject() ? value.MemberCount() : value.Size();
}

JsonValue JsonValue::operator[](std::size_t index) const {
    // The index must be below Size(), which RapidJSON too checks by assertion only.
    return JsonAccess::View(Of(*this)[static_cast<SizeType>(index)]);
}

JsonMembers JsonValue::Members() const { return JsonMembers(*this); }

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    const Value& value = Of(*this);
    // Refers to the caller's characters without copying them, so the key needs no terminating
    // zero. The lookup scans the members one by one.
    const Value name(rapidjson::StringRef(key.data(), static_cast<SizeType>(key.size())));
    const auto member = value.FindMember(name);
    if (member == value.MemberEnd()) return std::nullopt;
    return JsonAccess::View(member->value);
}

std::string_view JsonText(const JsonValue& value) { return TextOf(Of(value)); }

JsonMember JsonMembers::Iterator::operator*() const {
    // The member is built anew on each call and returned by value; its key and value still point
    // into the document.
    const Value::Member& member = Of(object_).MemberBegin()[static_cast<std::ptrdiff_t>(index_)];
    return {TextOf(member.name), JsonAccess::View(member.value)};
}

// The base is initialised before tree_, so the view is taken while `tree` still owns the document.
// The tree stays at its heap address when a JsonDocument moves, so views into it remain valid.
JsonDocument::JsonDocument(std::unique_ptr<Tree> tree)
    : JsonValue(JsonAccess::View(tree->document)), tree_(std::move(tree)) {}
// These are defaulted here because Tree is complete only in this source, and unique_ptr needs that
// to delete it.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

void WriteJson(JsonWriter& out, const JsonValue& value) { Write(out, Of(value)); }

JsonDocument ParseJsonObject(std::string_view bytes, const char* documentName) {
    // Must live as long as `text`, which may be a view into it. The finished tree needs neither,
    // as its strings are copied.
    std::string converted;
    const std::string_view text = DocumentText(bytes, converted, documentName);
    // A byte order mark, which some editors put before UTF-8, is no part of the document.
    const std::size_t skipped = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    rapidjson::MemoryStream stream(text.data() + skipped, text.size() - skipped);
    auto tree = std::make_unique<JsonDocument::Tree>();
    rapidjson::Document& document = tree->document;
    Builder builder(document, stream);
    rapidjson::Reader reader;
    std::optional<ParseFailure> failure;
    // Populate takes the root from the document's stack only when this returns true. The document
    // argument goes unused, since `builder` already writes to the same one.
    auto parse = [&](rapidjson::Document&) {
        const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, builder);
        // Asked first: when a handler stops the parse, the reader's own result says only that it
        // was terminated.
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
        // The mark is cut off here too, so that the text and the failure's offset start at the
        // same byte.
        throw InputError("malformed JSON at character " + std::to_string(CharacterAt(text.substr(skipped), failure->offset)) +
                         ": " + failure->words);
    }
    // Reached only by well-formed JSON, so [1] gets this message and not the one for malformed
    // text.
    if (!document.IsObject()) throw InputError(std::string("the ") + documentName + " must be a JSON object");
    std::string path;
    RefuseDuplicateKeys(document, path, documentName);
    return JsonDocument(std::move(tree));
}

std::string KeyText(std::string_view key) {
    // The escaped text differs from the key only where there was a control character or a byte
    // that is not UTF-8. A key with a line end is thus quoted, while a"b is named as it is.
    std::string text = EscapeControls(key);
    return text == key ? text : MessageString(key);
}

std::string JsonDump(const JsonValue& value) {
    JsonWriter out;
    WriteJson(out, value);
    // Inside a string DEL and the C1 controls read back as \u007f...: still JSON.
    return EscapeControls(out.Text());
}

}  // namespace mevrolt::io
