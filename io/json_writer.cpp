#include "io/json_writer.h"

#include <cmath>
#include <cstring>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "io/json_text.h"

namespace mevrolt::io {

// The one of the two writers in use, the buffer they write to, and the room
// a string's text is laid out in.
struct JsonWriter::Streams {
    rapidjson::StringBuffer buffer;
    std::optional<rapidjson::Writer<rapidjson::StringBuffer>> compact;
    std::optional<rapidjson::PrettyWriter<rapidjson::StringBuffer>> pretty;
    std::string scratch;

    // Each call goes to the one writer in use. Their answers only say whether
    // the output stream took the text, which a string buffer always does.
    template <typename Call>
    void With(Call call) {
        if (pretty) {
            call(*pretty);
        } else {
            call(*compact);
        }
    }

    // The writer places the comma or colon (and the indent) before a value;
    // the value's text, already laid out, then goes to the buffer at once,
    // where the writer's own RawValue would copy it a character at a time.
    void Raw(std::string_view text, rapidjson::Type type) {
        With([=](auto& w) { w.RawValue("", 0, type); });
        if (!text.empty()) std::memcpy(buffer.Push(text.size()), text.data(), text.size());
    }
};

JsonWriter::JsonWriter(int indent) : streams_(std::make_unique<Streams>()) {
    if (indent < 0) {
        streams_->compact.emplace(streams_->buffer);
    } else {
        streams_->pretty.emplace(streams_->buffer);
        streams_->pretty->SetIndent(' ', static_cast<unsigned>(indent));
    }
}

JsonWriter::~JsonWriter() = default;

JsonWriter& JsonWriter::StartObject() {
    streams_->With([](auto& w) { w.StartObject(); });
    return *this;
}
JsonWriter& JsonWriter::EndObject() {
    streams_->With([](auto& w) { w.EndObject(); });
    return *this;
}
JsonWriter& JsonWriter::StartArray() {
    streams_->With([](auto& w) { w.StartArray(); });
    return *this;
}
JsonWriter& JsonWriter::EndArray() {
    streams_->With([](auto& w) { w.EndArray(); });
    return *this;
}
JsonWriter& JsonWriter::Int(std::int64_t value) {
    streams_->With([=](auto& w) { w.Int64(value); });
    return *this;
}
JsonWriter& JsonWriter::Uint(std::uint64_t value) {
    streams_->With([=](auto& w) { w.Uint64(value); });
    return *this;
}
JsonWriter& JsonWriter::Bool(bool value) {
    streams_->With([=](auto& w) { w.Bool(value); });
    return *this;
}
JsonWriter& JsonWriter::Null() {
    streams_->With([](auto& w) { w.Null(); });
    return *this;
}

// A key is written as a string in the place of one: the writers' own string
// escapes differ from the documents' (\u001F for \u001f).
JsonWriter& JsonWriter::Key(std::string_view key) { return String(key); }

JsonWriter& JsonWriter::String(std::string_view text) {
    streams_->scratch.clear();
    AppendJsonString(streams_->scratch, text);
    streams_->Raw(streams_->scratch, rapidjson::kStringType);
    return *this;
}

JsonWriter& JsonWriter::Number(double value) {
    if (std::isnan(value)) return String("nan");
    if (std::isinf(value)) return String(value > 0 ? "inf" : "-inf");
    char text[kJsonDoubleChars];
    streams_->Raw(std::string_view(text, JsonDoubleText(text, value) - text), rapidjson::kNumberType);
    return *this;
}

std::string JsonWriter::Text() const { return std::string(streams_->buffer.GetString(), streams_->buffer.GetSize()); }

}  // namespace mevrolt::io
