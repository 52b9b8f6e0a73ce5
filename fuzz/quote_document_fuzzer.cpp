// The quote document as any file or link may hold it. Any bytes must be
// either refused with one line or read; a document read must write back to
// a document that reads as the same (and writes the same again), and its
// quote must compute and write in every format without a fault, with the
// advice for each target: every option meets the target within the bays.
//
// Input: the whole input is the document's text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/require.h"
#include "io/input_error.h"
#include "io/json_reader.h"
#include "quote/fit_target.h"
#include "quote/quote_cameras_csv.h"
#include "quote/quote_csv.h"
#include "quote/quote_document.h"
#include "quote/quote_json.h"
#include "quote/quote_text.h"

namespace {

using mevrolt::io::InputError;
using mevrolt::io::ParseJsonObject;
using mevrolt::quote::AdviseQuote;
using mevrolt::quote::ComputeQuote;
using mevrolt::quote::FitOption;
using mevrolt::quote::ParseQuoteDocument;
using mevrolt::quote::PrintQuoteCamerasCsv;
using mevrolt::quote::PrintQuoteCsv;
using mevrolt::quote::Quote;
using mevrolt::quote::QuoteDocument;
using mevrolt::quote::QuoteJson;
using mevrolt::quote::QuoteText;
using mevrolt::quote::RecorderQuote;
using mevrolt::quote::Storage;
using mevrolt::quote::WriteQuoteDocument;

// A quote of many recorders costs fifteen calculations each; a few show
// every path, and more would only slow the search.
constexpr std::size_t kRecordersComputed = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    QuoteDocument document;
    try {
        document = ParseQuoteDocument(text);
    } catch (const InputError& e) {
        FUZZ_REQUIRE(IsOneLine(e));
        return 0;
    }

    const std::string written = WriteQuoteDocument(document);
    const QuoteDocument again = ParseQuoteDocument(written);  // throws (and so fails) if unreadable
    FUZZ_REQUIRE(WriteQuoteDocument(again) == written);
    FUZZ_REQUIRE(again.recorders.size() == document.recorders.size());
    for (std::size_t i = 0; i < again.recorders.size(); ++i) {
        FUZZ_REQUIRE(again.recorders[i].name == document.recorders[i].name);
        FUZZ_REQUIRE(again.recorders[i].kind == document.recorders[i].kind);
        FUZZ_REQUIRE(again.recorders[i].networkCameras == document.recorders[i].networkCameras);
        FUZZ_REQUIRE(again.recorders[i].settings.settings == document.recorders[i].settings.settings);
        FUZZ_REQUIRE(again.recorders[i].settings.customText == document.recorders[i].settings.customText);
        FUZZ_REQUIRE(again.recorders[i].eventPercent == document.recorders[i].eventPercent);
        FUZZ_REQUIRE(again.recorders[i].bays == document.recorders[i].bays);
        FUZZ_REQUIRE(again.recorders[i].cameraNames == document.recorders[i].cameraNames);
        FUZZ_REQUIRE(again.recorders[i].storage == document.recorders[i].storage);
        FUZZ_REQUIRE(again.recorders[i].cameraHoursPerDay == document.recorders[i].cameraHoursPerDay);
        FUZZ_REQUIRE(again.recorders[i].cameraEventPercent == document.recorders[i].cameraEventPercent);
    }
    FUZZ_REQUIRE(again.prices == document.prices);

    if (document.recorders.size() > kRecordersComputed) document.recorders.resize(kRecordersComputed);
    try {
        Quote quote = ComputeQuote(document);
        AdviseQuote(quote);
        FUZZ_REQUIRE(quote.recorders.size() == document.recorders.size());
        // A recommendation fits the recorder's bays and reaches its target;
        // a recorder with nothing to record is neither met nor missed.
        for (const RecorderQuote& r : quote.recorders) {
            // It keeps the recorder's level and spares, and so does every disk option.
            const Storage fitted = r.storage.value_or(Storage{});
            if (r.recommended) {
                FUZZ_REQUIRE(r.recommended->count >= 1 && r.recommended->storage().bays() <= r.bays);
                FUZZ_REQUIRE(r.recommended->together.days >= *r.targetDays);
                FUZZ_REQUIRE(r.recommended->raid == fitted.raid && r.recommended->hotSpares == fitted.hotSpares);
            }
            FUZZ_REQUIRE(!(r.recommended && r.mostThatFits));
            FUZZ_REQUIRE(!(r.nothingRecords() && (r.meetsTarget || r.recommended)));
            FUZZ_REQUIRE((r.fit != nullptr) == (r.computed() && r.targetDays.has_value()));
            if (!r.fit) continue;
            FUZZ_REQUIRE(r.fit->met == r.meetsTarget);
            FUZZ_REQUIRE(r.fit->options.empty() || r.fit->met == false);
            for (const FitOption& o : r.fit->options) {
                FUZZ_REQUIRE(o.days >= *r.targetDays);
                FUZZ_REQUIRE(!o.diskCount || (*o.diskCount >= 1 && *o.diskCount <= r.bays));
                FUZZ_REQUIRE(!o.storage || (o.storage->raid == fitted.raid && o.storage->hotSpares == fitted.hotSpares &&
                                            o.storage->bays() <= r.bays));
                FUZZ_REQUIRE(o.hoursPerDay <= r.hoursPerDay && o.eventPercent <= r.eventPercent);
            }
        }
        // Net is the disks and the lines, and the VAT never more than the net.
        if (quote.totals.net) {
            FUZZ_REQUIRE(*quote.totals.net == *quote.totals.price + quote.totals.linesPrice);
            FUZZ_REQUIRE(*quote.totals.vat <= *quote.totals.net && *quote.totals.gross == *quote.totals.net + *quote.totals.vat);
        }
        std::ostringstream cameras;
        PrintQuoteCamerasCsv(cameras, quote);
        std::ostringstream csv;
        PrintQuoteCsv(csv, quote);
        const std::string json = QuoteJson(quote);
        FUZZ_REQUIRE(!QuoteText(quote).empty());
        // Whatever the names and fields hold, the JSON written reads back
        // (a refusal here would fail the requirement below).
        FUZZ_REQUIRE(ParseJsonObject(json, "quote").IsObject());
    } catch (const InputError& e) {
        FUZZ_REQUIRE(std::string_view(e.what()).starts_with("recorders["));
    }
    return 0;
}
