// The functions the page's project bar calls: read a quote document (a file,
// a link, the browser's storage), compute the quote and hand it over as the
// JSON mevrolt-calc --quote --format json writes, and its text as
// mevrolt-calc --quote prints it. The script lays these out and computes
// nothing.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "io/input_error.h"
#include "io/json_writer.h"
#include "quote/quote.h"
#include "quote/quote_document.h"
#include "quote/typed_numbers.h"
#include "web/fault.h"

namespace {

using namespace mevrolt::session;

std::optional<Quote> last;  // the quote computed last, by mv_quote or mv_quote_read
std::string answer;         // the text the last call returned, alive until the next

const char* Answer(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

const char* Refusal(const char* line) {
    JsonWriter out;
    out.StartObject().Key("error").String(line).EndObject();
    return Answer(out.Text());
}

// The document's quote becomes the last one; only the recorders whose
// choices changed since the last quote are computed again. Throws as
// ComputeQuote does, leaving the last quote as it was.
void Compute(QuoteDocument document) {
    Quote next = ComputeQuote(std::move(document), last ? &*last : nullptr);
    last = std::move(next);
}

}  // namespace

extern "C" {

// {"project": the document as the page keeps, saves and shares it,
// "quote": its quote as mv_quote hands it over}, or {"error": line} when it
// cannot be read or names a choice the form does not offer. The page shows
// what it reads: the quote comes in the same call, and is the last one.
EMSCRIPTEN_KEEPALIVE const char* mv_quote_read(const char* json) {
    try {
        QuoteDocument document = ParseQuoteDocument(json);
        std::string written = WriteQuoteDocument(document);
        Compute(std::move(document));
        return Answer("{\"project\":" + written + ",\"quote\":" + QuoteJson(*last, false) + "}");
    } catch (const InputError& e) {
        return Refusal(e.what());
    } catch (...) {
        return Refusal(mevrolt::web::KeepFault());
    }
}

// The quote as JSON (each recorder's result with its texts only), or
// {"error": line}.
EMSCRIPTEN_KEEPALIVE const char* mv_quote(const char* json) {
    try {
        Compute(ParseQuoteDocument(json));
        return Answer(QuoteJson(*last, false));
    } catch (const InputError& e) {
        last.reset();
        return Refusal(e.what());
    } catch (...) {
        last.reset();
        return Refusal(mevrolt::web::KeepFault());
    }
}

// The last quote's document as it is kept and shared (compact) or saved
// (indented), empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* mv_quote_document(bool indented) try {
    return Answer(last ? WriteQuoteDocument(last->document, indented ? 1 : -1) : std::string());
} catch (...) {
    mevrolt::web::KeepFault();
    return "";
}

// A number typed into one of the quote's own fields (see TypedField), read
// by the engine: {"value": n}, {} for a field left empty, or {"error": line}.
EMSCRIPTEN_KEEPALIVE const char* mv_quote_number(int field, const char* typed) {
    try {
        const std::optional<double> value = ReadTypedNumber(static_cast<TypedField>(field), typed);
        JsonWriter out;
        out.StartObject();
        if (value) out.Key("value").Number(*value);
        out.EndObject();
        return Answer(out.Text());
    } catch (const InputError& e) {
        return Refusal(e.what());
    } catch (...) {
        return Refusal(mevrolt::web::KeepFault());
    }
}

// The quote's own fields as the page labels them: the numbers in
// TypedField's order, the project's texts with the most characters each
// holds, and the most a name and a camera's name hold.
EMSCRIPTEN_KEEPALIVE const char* mv_quote_fields() try {
    JsonWriter out;
    out.StartObject().Key("numbers").StartArray();
    for (const NumberField& about : kNumberFields) {
        out.StartObject().Key("key").String(about.key).Key("label").String(about.label).EndObject();
    }
    out.EndArray().Key("texts").StartArray();
    for (const QuoteTextField& f : kQuoteTextFields) {
        out.StartObject().Key("key").String(f.key).Key("label").String(f.label);
        out.Key("maxChars").Int(static_cast<int>(f.maxChars)).EndObject();
    }
    out.EndArray();
    out.Key("maxNameChars").Int(static_cast<int>(kMaxFieldChars));
    out.Key("maxCameraNameChars").Int(static_cast<int>(kMaxCameraNameChars));
    out.EndObject();
    return Answer(out.Text());
} catch (...) {
    mevrolt::web::KeepFault();
    return "{}";
}

// The last quote as CSV, byte for byte mevrolt-calc --quote's: a record per
// recorder (`cameras` false) or per camera shown; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* mv_quote_csv(bool cameras) try {
    if (!last) return "";
    return Answer(cameras ? QuoteCamerasCsv(*last) : QuoteCsv(*last));
} catch (...) {
    mevrolt::web::KeepFault();
    return "";
}

// The last quote's text ("Copy quote"), empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* mv_quote_text() try {
    return Answer(last ? QuoteText(*last) : std::string());
} catch (...) {
    mevrolt::web::KeepFault();
    return "";
}

}  // extern "C"
