// Reads the documents' JSON (settings, quotes): one object, parsed with a
// bounded stack and depth, numbers read by the engine's own routine so that
// every build reads a text to the same double. The parser stays behind this
// header: a document is read through JsonValue, a view into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mevrolt::io {

// Deeper than any document of ours nests (a quote: its recorders' settings'
// cameras, five levels), and shallow enough that walking a value is safe.
inline constexpr int kMaxJsonDepth = 16;

class JsonMembers;

// One value of a document read, valid while the document lives. Copying it
// copies the view, not the value. The Get calls ask for the type the
// matching Is call has answered.
class JsonValue {
public:
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInt() const;     // an integer within 32 bits
    bool IsInt64() const;   // an integer within 64 bits, signed
    bool IsUint64() const;  // an integer within 64 bits, unsigned
    bool IsDouble() const;  // a number read as a double (a fraction, an exponent or beyond 64 bits)
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool GetBool() const;
    int GetInt() const;
    std::int64_t GetInt64() const;
    std::uint64_t GetUint64() const;
    double GetDouble() const;  // any number

    // An array's elements (for an object, how many members it has).
    std::size_t Size() const;
    JsonValue operator[](std::size_t index) const;

    // An object's members, in the order read; Find answers the member's value.
    JsonMembers Members() const;
    std::optional<JsonValue> Find(std::string_view key) const;
    bool HasMember(std::string_view key) const { return Find(key).has_value(); }

    // A string value's text.
    friend std::string_view JsonText(const JsonValue& value);

private:
    friend struct JsonAccess;
    explicit JsonValue(const void* value) : value_(value) {}
    const void* value_;
};

std::string_view JsonText(const JsonValue& value);

struct JsonMember {
    std::string_view key;
    JsonValue value;
};

// An object's members, for a range-for.
class JsonMembers {
public:
    class Iterator {
    public:
        JsonMember operator*() const;
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        friend class JsonMembers;
        Iterator(JsonValue object, std::size_t index) : object_(object), index_(index) {}
        JsonValue object_;
        std::size_t index_;
    };

    Iterator begin() const { return {object_, 0}; }
    Iterator end() const { return {object_, object_.Size()}; }

private:
    friend class JsonValue;
    explicit JsonMembers(JsonValue object) : object_(object) {}
    JsonValue object_;
};

// A document read: its root value, and the storage its values live in.
class JsonDocument : public JsonValue {
public:
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

private:
    friend struct JsonAccess;
    friend JsonDocument ParseJsonObject(std::string_view text, const char* documentName);
    struct Tree;
    explicit JsonDocument(std::unique_ptr<Tree> tree);
    std::unique_ptr<Tree> tree_;
};

// Parses `text` as one JSON object, in UTF-8 or in UTF-16 with its byte
// order mark (DocumentText in io/utf8.h). Throws InputError, naming the
// document (such as "settings document") where it is another value or text
// of another encoding (DocumentText), for malformed
// JSON ("malformed JSON at character 12: Invalid value."; characters count
// from 1), invalid UTF-8, a number beyond a double (1e400), nesting deeper
// than kMaxJsonDepth or a key given twice in one object. A number written
// without a fraction or an exponent is an integer where it fits 64 bits.
JsonDocument ParseJsonObject(std::string_view text, const char* documentName);

class JsonWriter;

// Writes a value read (nested no deeper than the reader allows): keys in
// the order read, numbers as json_text.h lays them out.
void WriteJson(JsonWriter& out, const JsonValue& value);

// A key as a message names it: as it is, or as MessageString quotes it where
// it holds a control character, which would break the message's one line or
// reach a terminal as a command.
std::string KeyText(std::string_view key);

// A value as compact JSON, for a message that says what was given: its
// strings' control characters escaped, DEL and C1 too (json_text.h).
std::string JsonDump(const JsonValue& value);

}  // namespace mevrolt::io
