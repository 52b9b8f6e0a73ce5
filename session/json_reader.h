// Reads the session's JSON documents (settings, quotes): one object, parsed
// with a bounded stack and depth, numbers read by the engine's own routine
// so that every build reads a text to the same double.
#pragma once

#include <rapidjson/document.h>
#include <string>
#include <string_view>

namespace mevrolt::session {

// Deeper than any document of ours nests (a quote: its recorders' settings'
// cameras, five levels), and shallow enough that walking a value is safe.
inline constexpr int kMaxJsonDepth = 16;

using JsonValue = rapidjson::Value;

// Parses `text` as one JSON object. Throws InputError, naming the document
// (such as "settings document") where it is another value, for malformed
// JSON ("malformed JSON at character 12: Invalid value."; characters count
// from 1), invalid UTF-8, a number beyond a double (1e400), nesting deeper
// than kMaxJsonDepth or a key given twice in one object. A number written
// without a fraction or an exponent is an integer where it fits 64 bits.
rapidjson::Document ParseJsonObject(std::string_view text, const char* documentName);

// A string value's text.
inline std::string_view JsonText(const JsonValue& value) { return {value.GetString(), value.GetStringLength()}; }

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

}  // namespace mevrolt::session
