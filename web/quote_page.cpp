// The functions the page's project bar calls, through web/site/module.js.
// The page opens a quote handle, passes it to every call about a quote and
// frees it: the handle holds the quote computed last, so that a change
// computes again only the recorders it changed. Nothing else is kept between
// calls; every text answered is the caller's to free (web/answer.h). The
// answers are JSON the script lays out: it computes and words nothing.
#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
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
#include "quote/quote_lines.h"
#include "quote/quote_text.h"
#include "quote/storage.h"
#include "quote/typed_numbers.h"
#include "web/answer.h"
#include "web/fault.h"

namespace {

using mevrolt::io::AppendJsonString;
using mevrolt::io::DocumentText;
using mevrolt::io::InputError;
using mevrolt::io::InputProblem;
using mevrolt::io::JsonWriter;
using mevrolt::io::kMaxDocumentBytes;
using mevrolt::io::TooLargeReason;
using mevrolt::quote::AdviseQuote;
using mevrolt::quote::AppliedOption;
using mevrolt::quote::ComputeQuote;
using mevrolt::quote::FitAdvice;
using mevrolt::quote::FitOption;
using mevrolt::quote::FitTarget;
using mevrolt::quote::kMaxCameraNameChars;
using mevrolt::quote::kMaxCurrencyChars;
using mevrolt::quote::kMaxFieldChars;
using mevrolt::quote::kMaxHoursPerDay;
using mevrolt::quote::kMaxLineQuantity;
using mevrolt::quote::kMaxPriceLines;
using mevrolt::quote::kMaxRecorders;
using mevrolt::quote::kNumberFields;
using mevrolt::quote::kQuoteFormat;
using mevrolt::quote::kQuoteTextFields;
using mevrolt::quote::kRaidLevels;
using mevrolt::quote::kSoldSizesTB;
using mevrolt::quote::NumberField;
using mevrolt::quote::ParseQuoteDocument;
using mevrolt::quote::PriceLines;
using mevrolt::quote::PriceTotalLines;
using mevrolt::quote::Quote;
using mevrolt::quote::QuoteCamerasCsv;
using mevrolt::quote::QuoteCsv;
using mevrolt::quote::QuoteDocument;
using mevrolt::quote::QuoteJson;
using mevrolt::quote::QuotePrintJson;
using mevrolt::quote::QuoteRecorder;
using mevrolt::quote::QuoteText;
using mevrolt::quote::QuoteTextField;
using mevrolt::quote::RaidLevel;
using mevrolt::quote::RaidOfKey;
using mevrolt::quote::ReadAmount;
using mevrolt::quote::ReadFieldAmount;
using mevrolt::quote::ReadFieldNumber;
using mevrolt::quote::RecorderQuote;
using mevrolt::quote::Storage;
using mevrolt::quote::StorageRefusal;
using mevrolt::quote::TypedField;
using mevrolt::quote::WriteFitJson;
using mevrolt::quote::WriteQuoteDocument;
using mevrolt::quote::WriteQuoteRecorder;
using mevrolt::quote::WrittenAmount;
using mevrolt::web::Answer;

// A refusal's code, for the script to act on: the words are for people.
const char* CodeOf(InputProblem problem) {
    switch (problem) {
        case InputProblem::NoFormat: return "no-format";
        case InputProblem::TooLarge: return "too-large";
        case InputProblem::NotText: return "not-text";
        case InputProblem::Invalid: break;
    }
    return "invalid";
}

char* Refusal(std::string_view line, const char* code) {
    JsonWriter out;
    out.StartObject().Key("error").String(line).Key("code").String(code).EndObject();
    return Answer(out.Text());
}
char* Refusal(const InputError& e) { return Refusal(e.what(), CodeOf(e.problem())); }
char* Fault() { return Refusal(mevrolt::web::KeepFault(), "fault"); }

// A typed value refused: the status line's line (the field named as the
// command line's reader names it), the reason beside the field and what the
// project keeps instead.
char* TypedRefusal(TypedField field, const InputError& e, const std::string& inUse) {
    JsonWriter out;
    out.StartObject().Key("error").String(std::string(mevrolt::quote::NumberFieldOf(field).label) + ": " + e.what());
    out.Key("code").String(CodeOf(e.problem())).Key("reason").String(e.what());
    out.Key("inUse").String("In use: " + (inUse.empty() ? std::string("none") : inUse) + ".").EndObject();
    return Answer(out.Text());
}

// The storage as fitted, as the page heads its fields and names it in a refusal.
constexpr const char* kStorageLabel = "Storage as fitted";

// Why a recorder has no advice: its target, or the form's refusal.
const char* WithoutAdvice(const RecorderQuote& r) {
    if (!r.computed()) return "Not calculated: the form refuses this recorder's settings, so there is nothing to fit.";
    return "No target: give the project or this recorder a target (days), and this says what meets it.";
}

}  // namespace

// A quote the page holds: the one computed last for it, if any.
struct MevroltQuote {
    std::optional<Quote> quote;

    // The document's quote becomes the handle's; only the recorders whose
    // choices changed since its last quote are computed again. Throws as
    // ComputeQuote does, leaving the handle's quote as it was: a refused
    // document changes nothing.
    const Quote& Compute(QuoteDocument document) {
        Quote next = ComputeQuote(std::move(document), quote ? &*quote : nullptr);
        quote = std::move(next);
        return *quote;
    }
};

extern "C" {

// A handle for one quote at a time; null without memory for it.
EMSCRIPTEN_KEEPALIVE MevroltQuote* mv_quote_open() try {
    return new MevroltQuote();
} catch (...) {
    mevrolt::web::KeepFault();
    return nullptr;
}

EMSCRIPTEN_KEEPALIVE void mv_quote_free(MevroltQuote* handle) { delete handle; }

// {"project": the document as the page keeps, saves and shares it,
// "quote": its quote as mv_quote hands it over}, or {"error": line, "code"}
// when it cannot be read or names a choice the form does not offer. The
// page shows what it reads: the quote comes in the same call, and becomes
// the handle's. A C1 control in the document's texts becomes U+FFFD, and
// "notice" says so. The document comes with its length: a zero byte in it
// is the text rule's to refuse, not the end of a C string.
EMSCRIPTEN_KEEPALIVE char* mv_quote_read(MevroltQuote* handle, const char* json, std::size_t length) {
    try {
        std::string notice;
        QuoteDocument document = ParseQuoteDocument(std::string_view(json, length), &notice);
        std::string written = WriteQuoteDocument(document);
        const Quote& quote = handle->Compute(std::move(document));
        std::string out = "{\"project\":" + written + ",\"quote\":" + QuoteJson(quote, false);
        if (!notice.empty()) {
            out += ",\"notice\":";
            AppendJsonString(out, notice);
        }
        return Answer(out + "}");
    } catch (const InputError& e) {
        return Refusal(e);
    } catch (...) {
        return Fault();
    }
}

// The quote as JSON (each recorder's result with its texts only), or
// {"error": line, "code"}, which leaves the handle's quote as it was. The
// document is the page's own edit: a C1 control typed into a text is
// refused, as the other control characters are.
EMSCRIPTEN_KEEPALIVE char* mv_quote(MevroltQuote* handle, const char* json, std::size_t length) {
    try {
        return Answer(QuoteJson(handle->Compute(ParseQuoteDocument(std::string_view(json, length))), false));
    } catch (const InputError& e) {
        return Refusal(e);
    } catch (...) {
        return Fault();
    }
}

// The handle's document as it is kept and shared (compact) or saved
// (indented), empty when it holds no quote.
EMSCRIPTEN_KEEPALIVE char* mv_quote_document(MevroltQuote* handle, bool indented) try {
    return Answer(handle->quote ? WriteQuoteDocument(handle->quote->document, indented ? 1 : -1) : std::string());
} catch (...) {
    mevrolt::web::KeepFault();
    return Answer("");
}

// The handle's quote as CSV, byte for byte mevrolt-calc --quote's: a record
// per recorder (`cameras` false) or per camera shown; empty when there is none.
EMSCRIPTEN_KEEPALIVE char* mv_quote_csv(MevroltQuote* handle, bool cameras) try {
    if (!handle->quote) return Answer("");
    return Answer(cameras ? QuoteCamerasCsv(*handle->quote) : QuoteCsv(*handle->quote));
} catch (...) {
    mevrolt::web::KeepFault();
    return Answer("");
}

// What to change so that recorder `index` of the handle's quote meets its
// target, for the panel beside the project bar: the advice as mevrolt-calc
// --fit-days writes it, with its words, and with each option the recorder as
// the project's document holds it once the option is applied (exactly what
// the option names: a disk option never writes the form's HDD Size); or just a
// "summary" that says why there is none. Computed once for a recorder's
// choices, target and recording time.
EMSCRIPTEN_KEEPALIVE char* mv_fit(MevroltQuote* handle, int index) try {
    if (!handle->quote || index < 0 || static_cast<std::size_t>(index) >= handle->quote->recorders.size()) {
        return Answer("{}");
    }
    Quote& quote = *handle->quote;
    RecorderQuote& r = quote.recorders[static_cast<std::size_t>(index)];
    const QuoteRecorder& asked = quote.document.recorders[static_cast<std::size_t>(index)];
    JsonWriter out;
    if (!r.computed() || !r.targetDays) {
        out.StartObject().Key("summary").String(WithoutAdvice(r)).EndObject();
        return Answer(out.Text());
    }
    if (!r.fit) r.fit = std::make_shared<const FitAdvice>(FitTarget(r, asked));
    WriteFitJson(out, *r.fit, false, [&](JsonWriter& json, const FitOption& o) {
        json.Key("recorder");
        WriteQuoteRecorder(json, AppliedOption(asked, o));
    });
    return Answer(out.Text());
} catch (...) {
    mevrolt::web::KeepFault();
    return Answer("{}");
}

// The printed quote, in the sections the page lays out (QuotePrintJson),
// with the advice for each target; `today` (with its length) is the date
// it gives where the project names none. {} when the handle holds no quote.
EMSCRIPTEN_KEEPALIVE char* mv_quote_print(MevroltQuote* handle, const char* today, std::size_t length) try {
    if (!handle->quote) return Answer("{}");
    AdviseQuote(*handle->quote);
    return Answer(QuotePrintJson(*handle->quote, std::string(today, length)));
} catch (...) {
    mevrolt::web::KeepFault();
    return Answer("{}");
}

// The handle's parts list as the quote words it, for the bar: {"parts":
// text, "lines": [each disk size and line with its price], "totals":
// [[label, text]] (net, VAT and gross)}; {} when it holds no quote.
EMSCRIPTEN_KEEPALIVE char* mv_quote_parts(MevroltQuote* handle) try {
    if (!handle->quote) return Answer("{}");
    const Quote& quote = *handle->quote;
    JsonWriter out;
    out.StartObject().Key("parts").String(quote.totals.partsListText).Key("lines").StartArray();
    for (const std::string& line : PriceLines(quote)) out.String(line);
    out.EndArray().Key("totals").StartArray();
    for (const auto& [label, text] : PriceTotalLines(quote)) out.StartArray().String(label).String(text).EndArray();
    out.EndArray().EndObject();
    return Answer(out.Text());
} catch (...) {
    mevrolt::web::KeepFault();
    return Answer("{}");
}

// The handle's quote as text ("Copy quote"), empty when there is none: with
// the advice for each target, as mevrolt-calc --quote prints it.
EMSCRIPTEN_KEEPALIVE char* mv_quote_text(MevroltQuote* handle) try {
    if (!handle->quote) return Answer("");
    AdviseQuote(*handle->quote);
    return Answer(QuoteText(*handle->quote));
} catch (...) {
    mevrolt::web::KeepFault();
    return Answer("");
}

// A file's bytes as the text the readers take, {"text": ...}: UTF-8 as it
// is, UTF-16 with its byte order mark converted (as mevrolt-calc reads a
// file); or {"error": line, "code"} for text of another encoding. The
// script opens every file through here, so that it reads what the module
// would. Named as mevrolt-calc --quote names it, so that both refuse the
// same bytes with the same line. The script reads at most
// limits.documentBytes + 1 bytes of a file (mv_quote_fields).
EMSCRIPTEN_KEEPALIVE char* mv_file_text(const char* bytes, std::size_t length) {
    try {
        if (length > kMaxDocumentBytes) throw InputError("the file holds " + TooLargeReason(), InputProblem::TooLarge);
        std::string converted;
        const std::string_view text = DocumentText(std::string_view(bytes, length), converted, "quote document");
        JsonWriter out;
        out.StartObject().Key("text").String(text).EndObject();
        return Answer(out.Text());
    } catch (const InputError& e) {
        return Refusal(e);
    } catch (...) {
        return Fault();
    }
}

// A number typed into one of the quote's own fields (see TypedField), read
// by the engine: {"value": n}, {} for a field left empty, or {"error": line,
// "code", "reason": line, "inUse": line}: the status line's, the one beside
// the field (which the label names) and what the project keeps instead, the
// field's value `inUse` (NaN for none). The text comes with its length.
EMSCRIPTEN_KEEPALIVE char* mv_quote_number(int field, const char* typed, std::size_t length, double inUse) {
    const auto which = static_cast<TypedField>(field);
    const std::string_view text(typed, length);
    try {
        const std::optional<double> value = ReadFieldNumber(which, text);
        JsonWriter out;
        out.StartObject();
        if (value) out.Key("value").Number(*value);
        out.EndObject();
        return Answer(out.Text());
    } catch (const InputError& e) {
        std::string kept;
        if (!std::isnan(inUse)) {
            for (const wchar_t c : mevrolt::FormatGeneral(inUse, 15)) kept += static_cast<char>(c);
        }
        return TypedRefusal(which, e, kept);
    } catch (...) {
        return Fault();
    }
}

// An amount typed into one of the quote's fields that take one (a price,
// the VAT rate): {"value": text} as the document writes it ("129.90",
// "7.5"), {} for a field left empty, or refused as mv_quote_number refuses a
// number; `inUse` is the field's value as the document holds it, "" for none.
EMSCRIPTEN_KEEPALIVE char* mv_quote_amount(int field, const char* typed, std::size_t length, const char* inUse,
                                           std::size_t inUseLength) {
    const auto which = static_cast<TypedField>(field);
    try {
        const std::optional<std::int64_t> value = ReadFieldAmount(which, std::string_view(typed, length));
        JsonWriter out;
        out.StartObject();
        if (value) out.Key("value").String(WrittenAmount(which, *value));
        out.EndObject();
        return Answer(out.Text());
    } catch (const InputError& e) {
        const std::optional<std::int64_t> kept = ReadAmount(std::string_view(inUse, inUseLength));
        return TypedRefusal(which, e, kept ? WrittenAmount(which, *kept) : std::string());
    } catch (...) {
        return Fault();
    }
}

// Whether a recorder of `bays` bays takes a storage as fitted (`raid` a
// level's key; `bays` or `hotSpares` below zero: the document's default):
// {} or {"error": line, "reason": line} as the quote document refuses it.
EMSCRIPTEN_KEEPALIVE char* mv_quote_storage(int disks, int soldTB, const char* raid, std::size_t length,
                                            int hotSpares, int bays) try {
    Storage storage;
    storage.disks = disks;
    storage.soldTB = soldTB;
    storage.raid = RaidOfKey(std::string_view(raid, length)).value_or(storage.raid);
    if (hotSpares >= 0) storage.hotSpares = hotSpares;
    const std::string reason = StorageRefusal(storage, bays >= 0 ? bays : QuoteRecorder{}.bays);
    JsonWriter out;
    out.StartObject();
    if (!reason.empty()) out.Key("error").String(std::string(kStorageLabel) + ": " + reason).Key("reason").String(reason);
    out.EndObject();
    return Answer(out.Text());
} catch (...) {
    return Fault();
}

// What the page needs to know of the quote before any is computed: the
// format it writes, the limits its readers and fields keep, why a document
// past the limit is refused, the number fields in TypedField's order (each
// with the key it sets, its label and the value an empty field stands for)
// and whether it takes an amount, the project's texts with the most
// characters each holds, the storage's sizes sold and levels with their
// words, and what the prices take.
EMSCRIPTEN_KEEPALIVE char* mv_quote_fields() try {
    JsonWriter out;
    out.StartObject().Key("format").String(kQuoteFormat);
    out.Key("limits").StartObject();
    out.Key("recorders").Int(static_cast<int>(kMaxRecorders));
    out.Key("nameChars").Int(static_cast<int>(kMaxFieldChars));
    out.Key("cameraNameChars").Int(static_cast<int>(kMaxCameraNameChars));
    out.Key("hoursPerDay").Number(kMaxHoursPerDay);
    out.Key("documentBytes").Int(static_cast<int>(kMaxDocumentBytes));
    out.EndObject();
    out.Key("tooLarge").String(TooLargeReason());
    out.Key("numbers").StartArray();
    for (const NumberField& about : kNumberFields) {
        out.StartObject().Key("field").String(about.name).Key("key").String(about.key);
        out.Key("label").String(about.label);
        if (about.empty[0] != '\0') out.Key("empty").String(about.empty);
        if (about.amount) out.Key("amount").Bool(true);
        out.EndObject();
    }
    out.EndArray().Key("texts").StartArray();
    for (const QuoteTextField& f : kQuoteTextFields) {
        out.StartObject().Key("key").String(f.key).Key("label").String(f.label);
        out.Key("maxChars").Int(static_cast<int>(f.maxChars)).EndObject();
    }
    out.EndArray();
    // The storage as fitted: none is one disk, the form's own.
    const Storage fresh;
    out.Key("storage").StartObject().Key("label").String(kStorageLabel);
    out.Key("sizeLabel").String("Disks sold as").Key("none").String("One disk, the form's HDD Size");
    out.Key("raidLabel").String("RAID level");
    out.Key("sizes").StartArray();
    for (const int tb : kSoldSizesTB) {
        out.StartObject().Key("soldTB").Int(tb).Key("text").String(std::to_string(tb) + " TB").EndObject();
    }
    out.EndArray().Key("levels").StartArray();
    for (const RaidLevel& level : kRaidLevels) {
        const std::string name = level.raid == fresh.raid ? "None, the disks add up" : std::string("RAID ") + level.key;
        out.StartObject().Key("key").String(level.key).Key("text").String(name + " (" + level.allowed + ")").EndObject();
    }
    out.EndArray();
    out.Key("fresh").StartObject().Key("disks").Int(fresh.disks).Key("raid").String(mevrolt::quote::LevelOf(fresh.raid).key);
    out.Key("hotSpares").Int(fresh.hotSpares).EndObject();
    out.EndObject();
    // The prices: a currency, a price for each size sold, the VAT rate and
    // lines besides the disks, each one a kind of line to start from.
    out.Key("prices").StartObject().Key("label").String("Prices");
    out.Key("currencyLabel").String("Currency").Key("currencyChars").Int(static_cast<int>(kMaxCurrencyChars));
    out.Key("perSoldTBLabel").String("Price of a disk sold as");
    out.Key("linesLabel").String("Other lines").Key("descriptionLabel").String("Description");
    out.Key("descriptionChars").Int(static_cast<int>(kMaxFieldChars));
    out.Key("unitPriceLabel").String("Unit price");
    out.Key("maxLines").Int(static_cast<int>(kMaxPriceLines)).Key("maxQuantity").Int(kMaxLineQuantity);
    out.Key("kindLabel").String("Kind of line").Key("kinds").StartArray();
    for (const char* kind : {"Recorders", "Cameras", "Cabling", "Labour"}) out.String(kind);
    out.EndArray();
    out.Key("freshLine").StartObject().Key("quantity").Int(mevrolt::quote::PriceLine{}.quantity).Key("unitPrice").String(WrittenAmount(TypedField::Price, 0));
    out.EndObject().EndObject();
    out.EndObject();
    return Answer(out.Text());
} catch (...) {
    mevrolt::web::KeepFault();
    return Answer("{}");
}

}  // extern "C"
