// The functions the page's project bar calls: read a quote document (a file,
// a link, the browser's storage), compute the quote and hand it over as the
// JSON mevrolt-calc --quote --format json writes, and its text as
// mevrolt-calc --quote prints it. The script lays these out and computes
// nothing.
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "io/input_error.h"
#include "io/json_text.h"
#include "io/json_writer.h"
#include "io/text_rule.h"
#include "io/utf8.h"
#include "quote/fit_target.h"
#include "quote/quote_cameras_csv.h"
#include "quote/quote_csv.h"
#include "quote/quote_document.h"
#include "quote/quote_json.h"
#include "quote/quote_text.h"
#include "quote/typed_numbers.h"
#include "web/fault.h"

namespace {

using mevrolt::io::AppendJsonString;
using mevrolt::io::DocumentText;
using mevrolt::io::InputError;
using mevrolt::io::JsonWriter;
using mevrolt::io::kMaxDocumentBytes;
using mevrolt::io::TooLargeReason;
using mevrolt::quote::AdviseQuote;
using mevrolt::quote::ComputeQuote;
using mevrolt::quote::FitAdvice;
using mevrolt::quote::FitMoreText;
using mevrolt::quote::FitOption;
using mevrolt::quote::FitTableHeadings;
using mevrolt::quote::FitTarget;
using mevrolt::quote::kMaxCameraNameChars;
using mevrolt::quote::kMaxFieldChars;
using mevrolt::quote::kNumberFields;
using mevrolt::quote::kQuoteFitOptions;
using mevrolt::quote::kQuoteTextFields;
using mevrolt::quote::NumberField;
using mevrolt::quote::ParseQuoteDocument;
using mevrolt::quote::Quote;
using mevrolt::quote::QuoteCamerasCsv;
using mevrolt::quote::QuoteCsv;
using mevrolt::quote::QuoteDocument;
using mevrolt::quote::QuoteJson;
using mevrolt::quote::QuoteRecorder;
using mevrolt::quote::QuoteText;
using mevrolt::quote::QuoteTextField;
using mevrolt::quote::ReadFieldNumber;
using mevrolt::quote::RecorderQuote;
using mevrolt::quote::TypedField;
using mevrolt::quote::WriteFitJson;
using mevrolt::quote::WriteQuoteDocument;
using mevrolt::quote::WriteQuoteRecorder;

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

// Why a recorder has no advice: its target, or the form's refusal.
const char* WithoutAdvice(const RecorderQuote& r) {
    if (!r.computed()) return "Not calculated: the form refuses this recorder's settings, so there is nothing to fit.";
    return "No target: give the project or this recorder a target (days), and this says what meets it.";
}

}  // namespace

extern "C" {

// {"project": the document as the page keeps, saves and shares it,
// "quote": its quote as mv_quote hands it over}, or {"error": line} when it
// cannot be read or names a choice the form does not offer. The page shows
// what it reads: the quote comes in the same call, and is the last one.
// A C1 control in the document's texts becomes U+FFFD, and "notice" says so.
// The document comes with its length: a zero byte in it is the text rule's
// to refuse, not the end of a C string.
EMSCRIPTEN_KEEPALIVE const char* mv_quote_read(const char* json, std::size_t length) {
    try {
        std::string notice;
        QuoteDocument document = ParseQuoteDocument(std::string_view(json, length), &notice);
        std::string written = WriteQuoteDocument(document);
        Compute(std::move(document));
        std::string out = "{\"project\":" + written + ",\"quote\":" + QuoteJson(*last, false);
        if (!notice.empty()) {
            out += ",\"notice\":";
            AppendJsonString(out, notice);
        }
        return Answer(out + "}");
    } catch (const InputError& e) {
        return Refusal(e.what());
    } catch (...) {
        return Refusal(mevrolt::web::KeepFault());
    }
}

// A file's bytes as the text the readers take, {"text": ...}: UTF-8 as it
// is, UTF-16 with its byte order mark converted (as mevrolt-calc reads a
// file); or {"error": line} for text of another encoding. The script opens
// every file through here, so that it reads what the module would.
// Named as mevrolt-calc --quote names it, so that both refuse the same bytes
// with the same line. The script reads at most mv_document_limit() + 1
// bytes of a file.
EMSCRIPTEN_KEEPALIVE const char* mv_file_text(const char* bytes, std::size_t length) {
    try {
        if (length > kMaxDocumentBytes) throw InputError("the file holds " + TooLargeReason());
        std::string converted;
        const std::string_view text = DocumentText(std::string_view(bytes, length), converted, "quote document");
        JsonWriter out;
        out.StartObject().Key("text").String(text).EndObject();
        return Answer(out.Text());
    } catch (const InputError& e) {
        return Refusal(e.what());
    } catch (...) {
        return Refusal(mevrolt::web::KeepFault());
    }
}

// The most bytes a document holds, and why one beyond is refused (for a
// link that inflates past it): the page's own readers stop there too.
EMSCRIPTEN_KEEPALIVE std::size_t mv_document_limit() { return kMaxDocumentBytes; }
EMSCRIPTEN_KEEPALIVE const char* mv_too_large() try {
    return Answer(TooLargeReason());
} catch (...) {
    return mevrolt::web::KeepFault();
}

// The quote as JSON (each recorder's result with its texts only), or
// {"error": line}. The document is the page's own edit: a C1 control typed
// into a text is refused, as the other control characters are.
EMSCRIPTEN_KEEPALIVE const char* mv_quote(const char* json, std::size_t length) {
    try {
        Compute(ParseQuoteDocument(std::string_view(json, length)));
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
// by the engine: {"value": n}, {} for a field left empty, or {"error": line,
// "reason": line, "inUse": line}: the status line's, the one beside the
// field (which the label names) and what the project keeps instead, the
// field's value `inUse` (NaN for none).
EMSCRIPTEN_KEEPALIVE const char* mv_quote_number(int field, const char* typed, double inUse) {
    const auto which = static_cast<TypedField>(field);
    try {
        const std::optional<double> value = ReadFieldNumber(which, typed);
        JsonWriter out;
        out.StartObject();
        if (value) out.Key("value").Number(*value);
        out.EndObject();
        return Answer(out.Text());
    } catch (const InputError& e) {
        std::string kept = "In use: none.";
        if (!std::isnan(inUse)) {
            kept = "In use: ";
            for (const wchar_t c : mevrolt::FormatGeneral(inUse, 15)) kept += static_cast<char>(c);
            kept += ".";
        }
        JsonWriter out;
        out.StartObject().Key("error").String(std::string(mevrolt::quote::NumberFieldOf(which).label) + ": " + e.what());
        out.Key("reason").String(e.what()).Key("inUse").String(kept).EndObject();
        return Answer(out.Text());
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

// What to change so that recorder `index` of the last quote meets its
// target, for the panel beside the project bar: the advice as mevrolt-calc
// --fit-days writes it, with its words, and with each option the recorder as
// the project's document holds it once the option is applied; or just a
// "summary" that says why there is none. Computed once for a recorder's
// choices, target and recording time.
EMSCRIPTEN_KEEPALIVE const char* mv_fit(int index) try {
    if (!last || index < 0 || static_cast<std::size_t>(index) >= last->recorders.size()) return "{}";
    RecorderQuote& r = last->recorders[static_cast<std::size_t>(index)];
    const QuoteRecorder& asked = last->document.recorders[static_cast<std::size_t>(index)];
    JsonWriter out;
    if (!r.computed() || !r.targetDays) {
        out.StartObject().Key("summary").String(WithoutAdvice(r)).EndObject();
        return Answer(out.Text());
    }
    if (!r.fit) r.fit = std::make_shared<const FitAdvice>(FitTarget(r, asked));
    WriteFitJson(out, *r.fit, false, [&](JsonWriter& json, const FitOption& o) {
        QuoteRecorder applied = asked;
        applied.settingsJson = o.settingsJson;
        applied.hoursPerDay = o.hoursPerDay;
        applied.eventPercent = o.eventPercent;
        json.Key("recorder");
        WriteQuoteRecorder(json, applied);
    });
    return Answer(out.Text());
} catch (...) {
    mevrolt::web::KeepFault();
    return "{}";
}

// For the printed quote: each recorder's first options where it misses its
// target (the text's), else null: {"summary", "headings", "rows": [[days,
// saved, change]], "more"}.
EMSCRIPTEN_KEEPALIVE const char* mv_quote_fits() try {
    if (!last) return "[]";
    AdviseQuote(*last);
    JsonWriter out;
    out.StartArray();
    for (const RecorderQuote& r : last->recorders) {
        if (!r.fit || r.meetsTarget != false) {
            out.Null();
            continue;
        }
        out.StartObject().Key("summary").String(r.fit->summary).Key("headings").StartArray();
        for (const std::string& heading : FitTableHeadings()) out.String(heading);
        out.EndArray().Key("rows").StartArray();
        for (std::size_t i = 0; i < r.fit->options.size() && i < kQuoteFitOptions; ++i) {
            const FitOption& o = r.fit->options[i];
            out.StartArray().String(o.daysText).String(o.megabytesPerHourSavedText).String(o.change).EndArray();
        }
        out.EndArray().Key("more").String(FitMoreText(*r.fit, kQuoteFitOptions)).EndObject();
    }
    out.EndArray();
    return Answer(out.Text());
} catch (...) {
    mevrolt::web::KeepFault();
    return "[]";
}

// The last quote's text ("Copy quote"), empty when there is none: with the
// advice for each target, as mevrolt-calc --quote prints it.
EMSCRIPTEN_KEEPALIVE const char* mv_quote_text() try {
    if (last) AdviseQuote(*last);
    return Answer(last ? QuoteText(*last) : std::string());
} catch (...) {
    mevrolt::web::KeepFault();
    return "";
}

}  // extern "C"
