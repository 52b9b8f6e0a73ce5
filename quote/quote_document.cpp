#include "quote/quote_document.h"

#include <array>
#include <cmath>

#include "io/input_error.h"
#include "io/json_reader.h"
#include "io/json_writer.h"
#include "session/compact_settings.h"
#include "session/form_session.h"

namespace mevrolt::session {
namespace {

// Ten times what a hundred recorders with every setting given take: a file
// beyond it is no quote, and the reader's work stays bounded.
constexpr std::size_t kMaxDocumentBytes = 1 << 20;

struct TextField {
    const char* key;
    std::string QuoteDocument::*member;
    std::size_t maxChars;
};
constexpr std::array<TextField, 5> kTextFields = {{
    {"customer", &QuoteDocument::customer, kMaxFieldChars},
    {"site", &QuoteDocument::site, kMaxFieldChars},
    {"preparedBy", &QuoteDocument::preparedBy, kMaxFieldChars},
    {"date", &QuoteDocument::date, kMaxFieldChars},
    {"notes", &QuoteDocument::notes, kMaxNotesChars},
}};

// Characters as people count them: code points of the UTF-8 text, which the
// JSON reader has already found well formed.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// A name or a field is one line of text: a control character in it could
// move what follows it in a printed or copied quote. Notes may break lines.
std::string ReadText(const JsonValue& value, const std::string& where, std::size_t maxChars, bool multiline) {
    if (!value.IsString()) throw InputError(where + ": must be a string, not " + JsonDump(value));
    std::string text(JsonText(value));
    if (Characters(text) > maxChars) {
        throw InputError(where + ": at most " + std::to_string(maxChars) + " characters, not " +
                         std::to_string(Characters(text)));
    }
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool lineBreak = c == '\n' || c == '\r' || c == '\t';
        if ((byte < 0x20 || byte == 0x7F) && !(multiline && lineBreak)) {
            throw InputError(where + (multiline ? ": no control characters besides line breaks and tabs"
                                                : ": one line of text, without control characters"));
        }
    }
    return text;
}

double ReadDays(const JsonValue& value, const std::string& where) {
    if (!value.IsNumber() || !IsDayCount(value.GetDouble())) {
        throw InputError(where + ": must be " + kDayCountAllowed + ", not " + JsonDump(value));
    }
    return value.GetDouble();
}

// A format-1 recorder's settings in today's meaning. Such a document named
// every key, a fresh form's value where it left one out, so the form ends
// on exactly the positions it holds: the compact document of them, once the
// form has shown that it offers them.
std::string InTodaysMeaning(const SettingsDocument& old, const std::string& where) {
    thread_local FormSession fresh;
    thread_local FormSession work;
    work.ResetTo(fresh);
    try {
        work.Apply(old);
    } catch (const InputError& e) {
        throw InputError(where + "." + e.what());
    }
    return CompactSettingsDocument(old.settings, old.customText);
}

QuoteRecorder ReadRecorder(const JsonValue& value, const std::string& where, LeftOutKeys leftOut) {
    if (!value.IsObject()) throw InputError(where + ": must be an object");
    QuoteRecorder recorder;
    bool hasSettings = false;
    for (const auto& member : value.Members()) {
        const std::string_view key = member.key;
        const JsonValue& field = member.value;
        const std::string place = where + "." + KeyText(key);
        if (key == "name") {
            recorder.name = ReadText(field, place, kMaxFieldChars, false);
        } else if (key == "settings") {
            if (!field.IsObject()) throw InputError(place + ": must be a settings document (a JSON object)");
            if (field.HasMember("days")) {
                throw InputError(place + ".days: a quote gives the days as targetDays");
            }
            try {
                recorder.settings = ReadSettingsDocument(field, leftOut);
            } catch (const InputError& e) {
                throw InputError(place + ": " + e.what());
            }
            if (leftOut == LeftOutKeys::FreshForm) {
                recorder.settingsJson = InTodaysMeaning(recorder.settings, place);
                recorder.settings = ParseSettingsDocument(recorder.settingsJson);
            } else {
                recorder.settingsJson = JsonDump(field);
            }
            hasSettings = true;
        } else if (key == "targetDays") {
            recorder.targetDays = ReadDays(field, place);
        } else if (key == "hoursPerDay") {
            const bool inRange = field.IsNumber() && field.GetDouble() >= kMinHoursPerDay &&
                                 field.GetDouble() <= kMaxHoursPerDay;
            if (!inRange) throw InputError(place + ": must be a number of hours from 1 to 24, not " + JsonDump(field));
            recorder.hoursPerDay = field.GetDouble();
        } else {
            throw InputError(place + ": unknown key; allowed: name, settings, targetDays, hoursPerDay");
        }
    }
    if (!hasSettings) throw InputError(where + ".settings: missing (\"{}\" for the form's defaults)");
    return recorder;
}

std::string KnownKeys() {
    std::string keys = "format, ";
    for (const TextField& f : kTextFields) keys += std::string(f.key) + ", ";
    return keys + "targetDays, recorders";
}

}  // namespace

QuoteDocument ParseQuoteDocument(std::string_view text) {
    if (text.size() > kMaxDocumentBytes) {
        throw InputError("the quote document is " + std::to_string(text.size()) + " bytes; at most " +
                         std::to_string(kMaxDocumentBytes));
    }
    const JsonDocument doc = ParseJsonObject(text, "quote document");

    const auto format = doc.Find("format");
    if (!format) throw InputError(std::string("format: missing; a quote says \"") + kQuoteFormat + "\"");
    const bool readable =
        format->IsString() && (JsonText(*format) == kQuoteFormat || JsonText(*format) == kQuoteFormat1);
    if (!readable) {
        const bool newer = format->IsString() && JsonText(*format).starts_with("mevrolt-quote/");
        throw InputError("format: " + JsonDump(*format) +
                         (newer ? " comes from a newer Mevrolt; this one reads up to " : " is no quote; expected ") +
                         "\"" + kQuoteFormat + "\"");
    }
    const LeftOutKeys leftOut =
        JsonText(*format) == kQuoteFormat1 ? LeftOutKeys::FreshForm : LeftOutKeys::KeepTheForm;

    QuoteDocument quote;
    for (const auto& member : doc.Members()) {
        const std::string_view key = member.key;
        const JsonValue& value = member.value;
        if (key == "format") continue;
        bool known = false;
        for (const TextField& f : kTextFields) {
            if (key == f.key) {
                quote.*f.member = ReadText(value, f.key, f.maxChars, f.maxChars == kMaxNotesChars);
                known = true;
            }
        }
        if (known) continue;
        if (key == "targetDays") {
            quote.targetDays = ReadDays(value, "targetDays");
        } else if (key == "recorders") {
            if (!value.IsArray()) throw InputError("recorders: must be an array");
            if (value.Size() > kMaxRecorders) {
                throw InputError("recorders: at most " + std::to_string(kMaxRecorders) + " recorders, not " +
                                 std::to_string(value.Size()));
            }
            for (std::size_t i = 0; i < value.Size(); ++i) {
                quote.recorders.push_back(ReadRecorder(value[i], "recorders[" + std::to_string(i) + "]", leftOut));
            }
        } else {
            throw InputError(KeyText(key) + ": unknown key; allowed: " + KnownKeys());
        }
    }
    return quote;
}

std::string WriteQuoteDocument(const QuoteDocument& quote, int indent) {
    JsonWriter out(indent);
    out.StartObject();
    out.Key("format").String(kQuoteFormat);
    for (const TextField& f : kTextFields) {
        if (!(quote.*f.member).empty()) out.Key(f.key).String(quote.*f.member);
    }
    if (quote.targetDays) out.Key("targetDays").Number(*quote.targetDays);
    out.Key("recorders").StartArray();
    for (const QuoteRecorder& r : quote.recorders) {
        out.StartObject();
        out.Key("name").String(r.name);
        // The settings as they were read, laid out as the rest of the document.
        out.Key("settings");
        WriteJson(out, ParseJsonObject(r.settingsJson.empty() ? "{}" : r.settingsJson, "settings document"));
        if (r.targetDays) out.Key("targetDays").Number(*r.targetDays);
        if (r.hoursPerDay != kMaxHoursPerDay) out.Key("hoursPerDay").Number(r.hoursPerDay);
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
    return out.Text();
}

}  // namespace mevrolt::session
