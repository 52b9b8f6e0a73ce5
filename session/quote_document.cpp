/*
 * Turns the JSON text of a quote into a QuoteDocument and back. Reading goes from the size limit
 * to the JSON parser, then to the format string, then through the keys, with recorders handed to
 * ReadRecorder and their settings on to ParseSettingsDocument. The first problem found ends the
 * reading with an InputError that names the place, such as recorders[2].targetDays. Both
 * directions work from the table kTextFields, so they know the same text keys. Writing checks no
 * limits and leaves out optional values that are not set.
 */
#include "session/quote_document.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "session/input_error.h"
#include "session/json_text.h"

namespace mevrolt::session {
namespace {

using Json = nlohmann::json;

// Ten times what a hundred recorders with every setting given take: a file
// beyond it is no quote, and the reader's work stays bounded.
constexpr std::size_t kMaxDocumentBytes = 1 << 20;

// One text key of the quote. The member pointer lets the reader, the writer and the list of
// allowed keys share one table entry.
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
std::size_t Characters(const std::string& text) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). An é is C3 A9: C3 counts
    // and A9 does not, so it is one character.
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// A name or a field is one line of text: a control character in it could
// move what follows it in a printed or copied quote. Notes may break lines.
std::string ReadText(const Json& value, const std::string& where, std::size_t maxChars, bool multiline) {
    if (!value.is_string()) throw InputError(where + ": must be a string, not " + value.dump());
    std::string text = value.get<std::string>();
    if (Characters(text) > maxChars) {
        throw InputError(where + ": at most " + std::to_string(maxChars) + " characters, not " +
                         std::to_string(Characters(text)));
    }
    for (const char c : text) {
        // Where char is signed, a byte such as 0xC3 is negative; without the cast it would fall
        // below 0x20 and accented letters would be refused as control characters.
        const auto byte = static_cast<unsigned char>(c);
        const bool lineBreak = c == '\n' || c == '\r' || c == '\t';
        if ((byte < 0x20 || byte == 0x7F) && !(multiline && lineBreak)) {
            throw InputError(where + (multiline ? ": no control characters besides line breaks and tabs"
                                                : ": one line of text, without control characters"));
        }
    }
    return text;
}

double ReadDays(const Json& value, const std::string& where) {
    // The type is tested first because get<double> on a string or an object throws the library's
    // own exception, which would bypass the InputError with its place.
    if (!value.is_number() || !IsDayCount(value.get<double>())) {
        throw InputError(where + ": must be " + kDayCountAllowed + ", not " + value.dump());
    }
    return value.get<double>();
}

QuoteRecorder ReadRecorder(const Json& value, const std::string& where) {
    if (!value.is_object()) throw InputError(where + ": must be an object");
    QuoteRecorder recorder;
    // Settings are the one key a recorder must have; the others keep QuoteRecorder's initial
    // values when left out.
    bool hasSettings = false;
    for (const auto& [key, field] : value.items()) {
        const std::string place = where + "." + key;
        if (key == "name") {
            recorder.name = ReadText(field, place, kMaxFieldChars, false);
        } else if (key == "settings") {
            if (!field.is_object()) throw InputError(place + ": must be a settings document (a JSON object)");
            // The settings reader accepts a days key, so it has to be refused here, or a recorder
            // could carry two day counts.
            if (field.contains("days")) {
                throw InputError(place + ".days: a quote gives the days as targetDays");
            }
            // The text is kept beside the parsed settings because WriteQuoteDocument writes them
            // back from it. It is a fresh compact dump with sorted keys, not the input's own
            // spacing and order.
            recorder.settingsJson = field.dump();
            try {
                recorder.settings = ParseSettingsDocument(recorder.settingsJson);
            } catch (const InputError& e) {
                // The settings reader does not know which recorder it reads for, so the place goes
                // in front of its message: "recorders[0].settings: unknown key ...".
                throw InputError(place + ": " + e.what());
            }
            hasSettings = true;
        } else if (key == "targetDays") {
            recorder.targetDays = ReadDays(field, place);
        } else if (key == "hoursPerDay") {
            // Both bounds are allowed. As in ReadDays, the type test must come before the
            // conversions.
            const bool inRange = field.is_number() && field.get<double>() >= kMinHoursPerDay &&
                                 field.get<double>() <= kMaxHoursPerDay;
            if (!inRange) throw InputError(place + ": must be a number of hours from 1 to 24, not " + field.dump());
            recorder.hoursPerDay = field.get<double>();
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
    // Checked before the parser runs, so an oversized text costs no parsing. The limit is 1048576
    // bytes, and a text of exactly that size is still read.
    if (text.size() > kMaxDocumentBytes) {
        throw InputError("the quote document is " + std::to_string(text.size()) + " bytes; at most " +
                         std::to_string(kMaxDocumentBytes));
    }
    const Json doc = ParseJsonObject<Json>(text, "quote document");

    // The format is settled before any other key is looked at, so a document of another kind is
    // told so rather than refused for its first unknown key.
    const auto format = doc.find("format");
    if (format == doc.end()) throw InputError(std::string("format: missing; a quote says \"") + kQuoteFormat + "\"");
    if (!format->is_string() || format->get<std::string>() != kQuoteFormat) {
        const bool newer = format->is_string() && format->get<std::string>().starts_with("mevrolt-quote/");
        throw InputError("format: " + format->dump() +
                         (newer ? " comes from a newer Mevrolt; this one reads " : " is no quote; expected ") +
                         "\"" + kQuoteFormat + "\"");
    }

    QuoteDocument quote;
    // nlohmann::json holds its keys sorted, so with several bad keys the error names the first in
    // that order, not the first in the text.
    for (const auto& [key, value] : doc.items()) {
        if (key == "format") continue;
        bool known = false;
        for (const TextField& f : kTextFields) {
            if (key == f.key) {
                // The size limit doubles as the mark of a multiline field. This works only while
                // kMaxNotesChars differs from kMaxFieldChars; were they equal, line breaks would
                // pass in every text field.
                quote.*f.member = ReadText(value, key, f.maxChars, f.maxChars == kMaxNotesChars);
                known = true;
            }
        }
        if (known) continue;
        if (key == "targetDays") {
            quote.targetDays = ReadDays(value, key);
        } else if (key == "recorders") {
            if (!value.is_array()) throw InputError("recorders: must be an array");
            if (value.size() > kMaxRecorders) {
                throw InputError("recorders: at most " + std::to_string(kMaxRecorders) + " recorders, not " +
                                 std::to_string(value.size()));
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                quote.recorders.push_back(ReadRecorder(value[i], "recorders[" + std::to_string(i) + "]"));
            }
        } else {
            throw InputError(key + ": unknown key; allowed: " + KnownKeys());
        }
    }
    return quote;
}

// Each settingsJson must be empty or valid JSON, and the texts valid UTF-8; otherwise the
// library's own exceptions leave this function, not InputError. A negative indent gives one line.
std::string WriteQuoteDocument(const QuoteDocument& quote, int indent) {
    // The reader's own type (keys sorted), which spares the page a second one.
    Json out;
    out["format"] = kQuoteFormat;
    for (const TextField& f : kTextFields) {
        if (!(quote.*f.member).empty()) out[f.key] = quote.*f.member;
    }
    if (quote.targetDays) out["targetDays"] = *quote.targetDays;
    // Set before the loop so that a quote without recorders still has the key, as [].
    out["recorders"] = Json::array();
    for (const QuoteRecorder& r : quote.recorders) {
        Json recorder;
        recorder["name"] = r.name;
        // Read as the reader reads, through the one parser the page's module holds.
        const std::string_view settings = r.settingsJson.empty() ? std::string_view("{}") : r.settingsJson;
        recorder["settings"] = Json::parse(settings.begin(), settings.end());
        if (r.targetDays) recorder["targetDays"] = *r.targetDays;
        // Only a value other than the full day is written: 8 appears in the document, 24 does not.
        if (r.hoursPerDay != kMaxHoursPerDay) recorder["hoursPerDay"] = r.hoursPerDay;
        out["recorders"].push_back(std::move(recorder));
    }
    return out.dump(indent);
}

}  // namespace mevrolt::session
