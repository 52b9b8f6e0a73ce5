// Writes the session's JSON documents as a stream: keys in the order they
// are written, numbers and strings as json_text.h lays them out, compact or
// indented. The structure (commas, colons, indents) is RapidJSON's writer's.
#pragma once

#include <cstdint>
#include <optional>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string>
#include <string_view>
#include <type_traits>

namespace mevrolt::session {

class JsonWriter {
public:
    // indent < 0: compact, on one line; otherwise one value a line, nested
    // values indented by `indent` more blanks.
    explicit JsonWriter(int indent = -1);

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
    template <typename Call>
    JsonWriter& With(Call call);
    JsonWriter& Raw(std::string_view text, rapidjson::Type type);

    rapidjson::StringBuffer buffer_;
    std::optional<rapidjson::Writer<rapidjson::StringBuffer>> compact_;
    std::optional<rapidjson::PrettyWriter<rapidjson::StringBuffer>> pretty_;
    std::string scratch_;
};

template <typename T>
JsonWriter& JsonWriter::Optional(const std::optional<T>& value) {
    if (!value) return Null();
    if constexpr (std::is_same_v<T, bool>) return Bool(*value);
    else if constexpr (std::is_integral_v<T>) return Int(*value);
    else return Number(*value);
}

}  // namespace mevrolt::session
