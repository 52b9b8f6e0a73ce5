// Writes the documents' JSON as a stream: keys in the order they are
// written, numbers and strings as json_text.h lays them out, compact or
// indented. The structure (commas, colons, indents) is RapidJSON's writer's,
// which stays behind this header.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace mevrolt::io {

class JsonWriter {
public:
    // indent < 0: compact, on one line; otherwise one value a line, nested
    // values indented by `indent` more blanks.
    explicit JsonWriter(int indent = -1);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonWriter& StartObject();
    JsonWriter& EndObject();
    JsonWriter& StartArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view text);
    JsonWriter& Int(std::int64_t value);
    JsonWriter& Uint(std::uint64_t value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    // A finite number as JsonDoubleText; the strings "nan", "inf" and "-inf"
    // for the others, which JSON has no number for.
    JsonWriter& Number(double value);
    template <typename T>
    JsonWriter& Optional(const std::optional<T>& value);

    // The document written; the writer is spent.
    std::string Text() const;

private:
    struct Streams;
    std::unique_ptr<Streams> streams_;
};

template <typename T>
JsonWriter& JsonWriter::Optional(const std::optional<T>& value) {
    if (!value) return Null();
    if constexpr (std::is_same_v<T, bool>) return Bool(*value);
    else if constexpr (std::is_integral_v<T>) return Int(*value);
    else return Number(*value);
}

}  // namespace mevrolt::io
