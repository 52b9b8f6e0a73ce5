#include "session/json_writer.h"

#include <cmath>

#include "session/json_text.h"

namespace mevrolt::session {

JsonWriter::JsonWriter(int indent) {
    if (indent < 0) {
        compact_.emplace(buffer_);
    } else {
        pretty_.emplace(buffer_);
        pretty_->SetIndent(' ', static_cast<unsigned>(indent));
    }
}

// Each call goes to the one writer in use. Their answers only say whether
// the output stream took the text, which a string buffer always does.
template <typename Call>
JsonWriter& JsonWriter::With(Call call) {
    if (pretty_) {
        call(*pretty_);
    } else {
        call(*compact_);
    }
    return *this;
}

JsonWriter& JsonWriter::StartObject() { return With([](auto& w) { w.StartObject(); }); }
JsonWriter& JsonWriter::EndObject() { return With([](auto& w) { w.EndObject(); }); }
JsonWriter& JsonWriter::StartArray() { return With([](auto& w) { w.StartArray(); }); }
JsonWriter& JsonWriter::EndArray() { return With([](auto& w) { w.EndArray(); }); }
JsonWriter& JsonWriter::Int(std::int64_t value) { return With([=](auto& w) { w.Int64(value); }); }
JsonWriter& JsonWriter::Uint(std::uint64_t value) { return With([=](auto& w) { w.Uint64(value); }); }
JsonWriter& JsonWriter::Bool(bool value) { return With([=](auto& w) { w.Bool(value); }); }
JsonWriter& JsonWriter::Null() { return With([](auto& w) { w.Null(); }); }
JsonWriter& JsonWriter::Raw(std::string_view text, rapidjson::Type type) {
    return With([=](auto& w) { w.RawValue(text.data(), text.size(), type); });
}

// A key is written as a string in the place of one: the writers' own string
// escapes differ from the documents' (\u001F for \u001f).
JsonWriter& JsonWriter::Key(std::string_view key) { return String(key); }

JsonWriter& JsonWriter::String(std::string_view text) {
    scratch_.clear();
    AppendJsonString(scratch_, text);
    return Raw(scratch_, rapidjson::kStringType);
}

JsonWriter& JsonWriter::Number(double value) {
    if (std::isnan(value)) return String("nan");
    if (std::isinf(value)) return String(value > 0 ? "inf" : "-inf");
    char text[kJsonDoubleChars];
    return Raw(std::string_view(text, JsonDoubleText(text, value) - text), rapidjson::kNumberType);
}

std::string JsonWriter::Text() const { return std::string(buffer_.GetString(), buffer_.GetSize()); }

}  // namespace mevrolt::session
