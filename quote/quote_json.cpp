// The quote as JSON: what mevrolt-calc --quote --format json writes and what
// the page lays out. Each recorder's "result" is the very document
// mevrolt-calc --json writes for its settings alone.
#include "quote/quote_json.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "form/exchange.h"
#include "io/json_writer.h"
#include "io/utf8.h"
#include "mevrolt_version.h"
#include "quote/fit_target.h"
#include "quote/quote_lines.h"
#include "quote/quote_words.h"
#include "session/text_report.h"

namespace mevrolt::quote {

using io::JsonWriter;
using io::ToUtf8;
using session::CameraRow;
using session::WriteResultJson;

namespace {

// The labelled lines the page lays out as the text words them.
void WriteLines(JsonWriter& out, const char* key, const LabelledLines& lines) {
    // Each line goes out as a two-element array, label first and text second, rather than as an
    // object keyed by label. That keeps the order of the lines and lets two of them carry the same
    // label.
    out.Key(key).StartArray();
    for (const LabelledLine& line : lines) out.StartArray().String(line.label).String(line.text).EndArray();
    out.EndArray();
}

// Used for a part's items and for a table's headings. An empty list still writes its key with an
// empty array, so a reader can loop over it without testing for the key.
void WriteTexts(JsonWriter& out, const char* key, const std::vector<std::string>& texts) {
    out.Key(key).StartArray();
    for (const std::string& text : texts) out.String(text);
    out.EndArray();
}

// These names are the "kind" values quote_json.h promises to the page, so renaming one changes the
// format. The switch has no default, which lets a compiler that checks enum switches point at a
// kind added without a name.
const char* KindName(QuotePart::Kind kind) {
    switch (kind) {
        case QuotePart::Kind::Title: return "title";
        case QuotePart::Kind::Heading: return "heading";
        case QuotePart::Kind::Lines: return "lines";
        case QuotePart::Kind::List: return "list";
        case QuotePart::Kind::Paragraphs: return "paragraphs";
        case QuotePart::Kind::Table: return "table";
        case QuotePart::Kind::Text: return "text";
        case QuotePart::Kind::Group: return "group";
        case QuotePart::Kind::Sign: return "sign";
    }
    // Reached only by a value outside the kinds listed above. Such a part goes out as "text", a
    // kind that is read by its caption alone.
    return "text";
}

// A part with the fields its kind uses.
void WritePart(JsonWriter& out, const QuotePart& part) {
    // The kind comes first and decides which field follows. A role or a caption that is empty is
    // left out, so a reader must take a missing key as an empty text.
    out.StartObject().Key("kind").String(KindName(part.kind));
    if (!part.role.empty()) out.Key("role").String(part.role);
    if (!part.caption.empty()) out.Key("caption").String(part.caption);
    switch (part.kind) {
        case QuotePart::Kind::Lines: WriteLines(out, "lines", part.lines); break;
        case QuotePart::Kind::List:
        case QuotePart::Kind::Sign: WriteTexts(out, "items", part.items); break;
        case QuotePart::Kind::Paragraphs:
            out.Key("paragraphs").StartArray();
            // Two levels of arrays: paragraphs, then the spans of each. Only a span with its own
            // language carries "lang", so a plain span followed by a Korean one becomes [{"text":
            // ...}, {"text": ..., "lang": "ko"}]. Merging spans would lose where the language
            // changes.
            for (const Paragraph& paragraph : part.paragraphs) {
                out.StartArray();
                for (const Span& span : paragraph) {
                    out.StartObject().Key("text").String(span.text);
                    if (!span.lang.empty()) out.Key("lang").String(span.lang);
                    out.EndObject();
                }
                out.EndArray();
            }
            out.EndArray();
            break;
        case QuotePart::Kind::Table:
            WriteTexts(out, "headings", part.headings);
            out.Key("rows").StartArray();
            // A row is an array of as many cells as it holds. Nothing here pads or cuts it to the
            // number of headings, so whoever builds the part must keep the two in step.
            for (const std::vector<std::string>& row : part.rows) {
                out.StartArray();
                for (const std::string& cell : row) out.String(cell);
                out.EndArray();
            }
            out.EndArray();
            break;
        case QuotePart::Kind::Group:
            out.Key("parts").StartArray();
            // A group holds whole parts and may hold further groups, so the function calls itself
            // on the same writer. The inner object must be closed before the next begins, which
            // the EndObject at its end sees to.
            for (const QuotePart& inner : part.parts) WritePart(out, inner);
            out.EndArray();
            break;
        case QuotePart::Kind::Title:
        case QuotePart::Kind::Heading:
        case QuotePart::Kind::Text: break;  // the caption alone
    }
    out.EndObject();
}

// The index i reads several parallel lists of the recorder: cameras, cameraNames, and
// networkCameras on a network recorder. None is checked for length here, so each must have an
// entry for every camera.
void WriteCamera(JsonWriter& out, const RecorderQuote& r, std::size_t i, bool full) {
    const CameraRow& row = r.cameras[i];
    out.StartObject();
    out.Key("camera").Int(row.camera);
    out.Key("name").String(r.cameraNames[i]);
    out.Key("formName").String(row.name);
    out.Key("record").String(row.record);
    if (r.isNetwork()) {
        // The bitrates as set stand where a form's camera has its choices.
        const NetworkCamera& c = r.networkCameras[i];
        out.Key("mbps").String(c.mbps);
        // The pairs hold pointers to the two optionals, so nothing is copied, and both members
        // must be of one type for the list to compile. Both keys are written for each network
        // camera, with null where the value was not given.
        for (const auto& [key, value] : {std::pair{"vbrMaxMbps", &c.vbrMaxMbps}, std::pair{"audioKbps", &c.audioKbps}}) {
            out.Key(key);
            // One star reaches the optional and tests whether it holds a value; the second, below,
            // takes the text out of it.
            if (*value) {
                out.String(**value);
            } else {
                out.Null();
            }
        }
    } else {
        out.Key("columns").StartArray();
        for (const std::string& column : row.columns) out.String(column);
        out.EndArray();
    }
    out.Key("hourText").String(row.hourText);
    out.Key("dayText").String(row.dayText);
    // The rate and the recording hours are read only for a computed recorder. For one that was
    // refused these keys are absent, not null, and the two lists are not touched, so they may be
    // empty there.
    if (r.computed()) {
        if (full) out.Key("megabitsPerSecond").Number(r.cameraMegabitsPerSecond[i]);
        out.Key("megabitsPerSecondText").String(RoundedUpText(r.cameraMegabitsPerSecond[i]));
        // Written in both shapes of the document, unlike the rate above, whose bare number needs
        // `full`.
        out.Key("recordingHoursPerDay").Number(r.cameraRecordingHours[i]);
        out.Key("recordingTimeText").String(CameraTimeText(r, i));
    }
    out.EndObject();
}

// Amounts go out as strings such as "1234.50" for 123450 hundredths, not as JSON numbers. A reader
// that holds numbers in binary floating point would otherwise lose the exactness the hundredths
// keep.
std::string Amount(std::int64_t hundredths) { return AmountText(hundredths); }

// Reads r.storage without a test, so call it only where the recorder has one, as WriteRecorder
// does.
void WriteStorage(JsonWriter& out, const RecorderQuote& r, bool full) {
    const Storage& s = *r.storage;
    out.StartObject();
    out.Key("disks").Int(s.disks);
    out.Key("soldTB").Int(s.soldTB);
    out.Key("raid").String(LevelOf(s.raid).key);
    out.Key("hotSpares").Int(s.hotSpares);
    out.Key("usableTB").Int(s.usableTB());
    out.Key("survivesFailures").Int(s.survives());
    out.Key("text").String(StorageSummaryText(s));
    // The days depend on r.fitted, which can be absent while the disks themselves are known. Then
    // neither the number nor its text is written, and the rest of the object stands.
    if (r.fitted) {
        if (full) out.Key("days").Number(r.fitted->days);
        out.Key("daysText").String(r.fitted->daysText);
    }
    out.Key("targetMet").Optional(r.meetsTarget);
    out.EndObject();
}

// The caller hands in the days because the need is written together with the target it was worked
// out for. There are no texts here: the object is written only in the full document.
void WriteDiskNeed(JsonWriter& out, double days, const DiskNeed& need) {
    out.StartObject();
    out.Key("days").Number(days);
    out.Key("gigabytes").Number(need.gigabytes);
    out.Key("terabytes").Number(need.terabytes);
    out.EndObject();
}

// Each number held back without `full` has its text beside it in both shapes. The short form thus
// loses digits but none of the texts.
void WriteSoldDisk(JsonWriter& out, const SoldDisk& d, bool full) {
    out.StartObject();
    out.Key("soldTB").Int(d.soldTB);
    out.Key("customSizeGb").String(d.customSizeText);
    if (full) out.Key("capacityGB").Number(d.capacityGB);
    out.Key("capacityGBText").String(d.capacityText);
    if (full) {
        out.Key("fullRecordHours").Number(d.fullRecordHours);
        out.Key("fullRecordDays").Number(d.fullRecordDays);
    }
    out.Key("fullRecordHoursText").String(d.fullRecordHoursText);
    out.Key("fullRecordDaysText").String(d.fullRecordDaysText);
    out.Key("formFullRecordHoursText").String(d.formFullRecordHoursText);
    out.Key("formFullRecordDaysText").String(d.formFullRecordDaysText);
    if (full) out.Key("days").Number(d.days);
    out.Key("daysText").String(d.daysText);
    out.EndObject();
}

void WriteChosenDisk(JsonWriter& out, const RecorderQuote& r, bool full) {
    const ChosenDisk& c = r.chosen;
    out.StartObject();
    // A disk may be known by its sold size, by a custom size, or by its text alone. The key that
    // does not apply is left out rather than set to null.
    if (c.soldTB) out.Key("soldTB").Int(*c.soldTB);
    if (c.customGB) out.Key("customGB").Number(*c.customGB);
    out.Key("text").String(c.text);
    if (full) {
        out.Key("fullRecordDays").Number(c.fullRecordDays);
        out.Key("days").Number(c.days);
    }
    out.Key("fullRecordDaysText").String(c.fullRecordDaysText);
    out.Key("daysText").String(c.daysText);
    // This is the recorder's own verdict, the same value that stands on the recorder and in its
    // storage object, not one worked out for this disk apart.
    out.Key("targetMet").Optional(r.meetsTarget);
    out.EndObject();
}

void WriteRecommended(JsonWriter& out, const RecorderQuote& r, const std::optional<PriceTable>& prices, bool full) {
    // The caller has already written the key, so exactly one value must follow on every path.
    // Returning without the null would leave the JSON broken.
    if (!r.recommended) {
        out.Null();
        return;
    }
    const RecommendedDisks& k = *r.recommended;
    out.StartObject();
    out.Key("count").Int(k.count);
    out.Key("soldTB").Int(k.soldTB);
    out.Key("raid").String(LevelOf(k.raid).key);
    out.Key("hotSpares").Int(k.hotSpares);
    out.Key("usableTB").Int(k.storage().usableTB());
    out.Key("text").String(RecommendationText(r));
    if (full) out.Key("days").Number(k.together.days);
    out.Key("daysText").String(k.together.daysText);
    // The currency is read from the price table without a test. The code relies on a
    // recommendation carrying a price only where the document has a table; a price set without one
    // would dereference an empty optional.
    if (k.price) {
        out.Key("price").String(Amount(*k.price));
        out.Key("priceText").String(PriceText(prices->currency, *k.price));
    }
    out.EndObject();
}

// Three things shape the object: whether the recorder is a network one, whether it was computed,
// and `full`. Some keys turn null when they do not apply and others are left out, so a change of
// either kind is a change for whoever reads the document.
void WriteRecorder(JsonWriter& out, const RecorderQuote& r, const std::optional<PriceTable>& prices, bool full) {
    out.StartObject();
    out.Key("name").String(r.name);
    out.Key("kind").String(r.isNetwork() ? "network" : "form");
    out.Key("model");
    if (r.isNetwork()) {
        out.Null();
    } else {
        out.String(r.model);
    }
    out.Key("calculated").Bool(r.computed());
    out.Key("result");
    if (r.isNetwork()) {
        out.Null();  // no form computed it
    } else if (full) {
        WriteResultJson(out, r.state, r.outcome);
    } else {
        // The short form keeps the same path, result then texts, so the page finds these five
        // texts in either shape. They pass through ToUtf8 first, as the writer's other texts are
        // UTF-8 already.
        const ReportTexts& t = r.state.texts;
        out.StartObject().Key("texts").StartObject();
        out.Key("totalHourText").String(ToUtf8(t.totalHourText));
        out.Key("totalDayText").String(ToUtf8(t.totalDayText));
        out.Key("hddSizeText").String(ToUtf8(t.hddSizeText));
        out.Key("fullRecordHoursText").String(ToUtf8(t.fullRecordHoursText));
        out.Key("fullRecordDaysText").String(ToUtf8(t.fullRecordDaysText));
        out.EndObject().EndObject();
    }
    out.Key("cameras").StartArray();
    // Counted by index rather than by element, because WriteCamera needs the position to find the
    // camera's entries in the parallel lists.
    for (std::size_t i = 0; i < r.cameras.size(); ++i) WriteCamera(out, r, i, full);
    out.EndArray();
    out.Key("camerasRecording").Int(r.camerasRecording);
    out.Key("targetDays").Optional(r.targetDays);
    out.Key("ownTarget").Bool(r.ownTarget);
    if (full) {
        out.Key("diskForTarget");
        // A need without a target must not occur: the target's days are taken out of their
        // optional unchecked on the next line.
        if (r.diskForTarget) {
            WriteDiskNeed(out, *r.targetDays, *r.diskForTarget);
        } else {
            out.Null();
        }
    }
    out.Key("targetMet").Optional(r.meetsTarget);
    // The words the quote's text uses, for a page that lays them out.
    out.Key("message");
    // Only the last message is given, brought to one line; earlier ones stay in the outcome. The
    // key is there for a computed recorder too, null when the form said nothing.
    if (r.outcome.messages.empty()) {
        out.Null();
    } else {
        out.String(OneLine(r.outcome.messages.back()));
    }
    if (!r.computed()) {
        out.Key("messageMeaning").String(MessageMeaning(r.outcome));
        // The one message of the form in another language, read in its own voice.
        if (!full && r.outcome.kind == CalculateKind::NotANumber) out.Key("messageLang").String("ko");
    }
    // Without a target these four texts are left out altogether.
    if (r.targetDays) {
        out.Key("targetDaysText").String(DaysText(*r.targetDays));
        // A recorder on which nothing records has no disk need to word, so its text is empty while
        // the key stays.
        out.Key("diskForTargetText").String(r.nothingRecords() ? "" : DiskNeedText(r));
        out.Key("recommendedText").String(RecommendationText(r));
        out.Key("verdictText").String(VerdictText(r));
    }
    if (full) out.Key("diskForTargetSoldTB").Optional(r.diskForTargetSoldTB);
    out.Key("eventPercent").Int(r.eventPercent);
    out.Key("bays").Int(r.bays);
    out.Key("recordingHoursPerDay").Number(r.recordingHours);
    out.Key("recordingTimeText").String(RecordingTimeText(r));
    out.Key("nothingRecords").Bool(r.nothingRecords());
    if (r.computed()) {
        out.Key("chosenDisk");
        WriteChosenDisk(out, r, full);
        // The number and the text below come from the same function, so they cannot disagree by
        // more than the rounding. The same holds for the gigabytes a day.
        out.Key("megabytesPerHour").Number(MegabytesPerHour(r));
        out.Key("megabytesPerHourText").String(FigureText(MegabytesPerHour(r)));
        out.Key("gigabytesPerDay").Number(GigabytesPerDay(r));
        out.Key("gigabytesPerDayText").String(FigureText(GigabytesPerDay(r)));
        if (full) out.Key("megabitsPerSecond").Number(r.megabitsPerSecond);
        out.Key("megabitsPerSecondText").String(RoundedUpText(r.megabitsPerSecond));
    } else {
        // A refused recorder keeps chosenDisk and the four keys below as null, while the
        // megabitsPerSecond keys are absent. A reader has to allow for both.
        out.Key("chosenDisk").Null();
        for (const char* key : {"megabytesPerHour", "megabytesPerHourText", "gigabytesPerDay", "gigabytesPerDayText"}) {
            out.Key(key).Null();
        }
    }
    out.Key("recommendedDisks");
    WriteRecommended(out, r, prices, full);
    // Left out when there is nothing to say, where recommendedDisks just above is written as null.
    if (r.mostThatFits) {
        out.Key("mostThatFits").StartObject();
        out.Key("count").Int(r.mostThatFits->count);
        out.Key("soldTB").Int(r.mostThatFits->soldTB);
        out.Key("raid").String(LevelOf(r.mostThatFits->raid).key);
        out.Key("hotSpares").Int(r.mostThatFits->hotSpares);
        out.Key("usableTB").Int(r.mostThatFits->storage().usableTB());
        out.Key("text").String(MostThatFitsText(r));
        if (full) out.Key("days").Number(r.mostThatFits->together.days);
        out.Key("daysText").String(r.mostThatFits->together.daysText);
        out.EndObject();
    }
    if (r.storage) {
        out.Key("storage");
        WriteStorage(out, r, full);
    }
    // What to change to meet the target (the page asks for it apart).
    if (full) {
        out.Key("fit");
        if (r.fit) {
            WriteFitJson(out, *r.fit, true);
        } else {
            out.Null();
        }
    }
    // Written even when the list is empty, as an empty array.
    out.Key("disksAsSold").StartArray();
    for (const SoldDisk& d : r.disksAsSold) WriteSoldDisk(out, d, full);
    out.EndArray();
    out.Key("recommendedSoldTB").Optional(r.recommendedSoldTB());
    out.Key("hoursPerDay").Number(r.hoursPerDay);
    if (r.daysAtSchedule) {
        if (full) out.Key("daysAtSchedule").Number(*r.daysAtSchedule);
        out.Key("daysAtScheduleText").String(r.daysAtScheduleText);
        out.Key("hoursPerDayText").String(DaysText(r.hoursPerDay));
    }
    out.EndObject();
}

void WriteTotals(JsonWriter& out, const Quote& quote) {
    const QuoteTotals& t = quote.totals;
    out.StartObject();
    out.Key("recorders").Int(t.recorders);
    // Refused recorders are counted in the total, so five recorders of which two were refused give
    // 3 here.
    out.Key("calculated").Int(t.recorders - t.refused);
    out.Key("camerasRecording").Int(t.camerasRecording);
    out.Key("megabytesPerHour").Number(t.megabytesPerHour);
    out.Key("gigabytesPerDay").Number(t.gigabytesPerDay);
    out.Key("megabytesPerHourText").String(t.megabytesPerHourText);
    out.Key("gigabytesPerDayText").String(t.gigabytesPerDayText);
    out.Key("withTarget").Int(t.withTarget);
    out.Key("diskForTargetGB").Number(t.diskForTargetGB);
    out.Key("diskForTargetTB").Number(t.diskForTargetTB);
    out.Key("diskForTargetGBText").String(t.diskForTargetGBText);
    out.Key("diskForTargetTBText").String(t.diskForTargetTBText);
    out.Key("targetMet").Int(t.meetTarget);
    out.Key("targetNotMet").Int(t.missTarget);
    out.Key("withoutRecommendation").Int(t.withoutRecommendation);
    out.Key("diskForTargetText").String(t.diskForTargetText);
    out.Key("diskForTargetSoldTB").Number(t.diskForTargetSoldTB);
    out.Key("nothingRecords").Int(t.nothingRecords);
    out.Key("gigabytesPerRecordingDay").Number(t.gigabytesPerRecordingDay);
    out.Key("gigabytesPerRecordingDayText").String(t.gigabytesPerRecordingDayText);
    out.Key("megabitsPerSecond").Number(t.megabitsPerSecond);
    out.Key("megabitsPerSecondText").String(t.megabitsPerSecondText);
    const std::optional<PriceTable>& prices = quote.document.prices;
    out.Key("partsList").StartArray();
    for (const PartsLine& p : t.parts) {
        out.StartObject();
        out.Key("soldTB").Int(p.soldTB);
        out.Key("count").Int(p.count);
        // Reads as "4 × 8 TB" for four disks of 8 TB. The sign is spelled as an escape, so it does
        // not hang on the encoding of the source file.
        out.Key("text").String(std::to_string(p.count) + " \u00d7 " + std::to_string(p.soldTB) + " TB");
        // A unit price brings the line's price and the table with it: both are dereferenced
        // unchecked. A disk without a price keeps its line, with the size, count and text only.
        if (p.unitPrice) {
            out.Key("unitPrice").String(Amount(*p.unitPrice));
            out.Key("price").String(Amount(*p.price));
            out.Key("unitPriceText").String(PriceText(prices->currency, *p.unitPrice));
            out.Key("priceText").String(PriceText(prices->currency, *p.price));
        }
        out.EndObject();
    }
    out.EndArray();
    out.Key("partsListText").String(t.partsListText);
    // Without a price sum, everything from here to the end of the object is left out, net, VAT and
    // gross included. Inside the block the price table is taken as present.
    if (t.price) {
        out.Key("price").StartObject();
        out.Key("currency").String(prices->currency);
        out.Key("total").String(Amount(*t.price));
        out.Key("totalText").String(PriceText(prices->currency, *t.price));
        out.Key("unpricedDisks").Int(t.unpricedDisks);
        out.Key("text").String(PriceSumText(quote));
        // Where no rate was given this writes "0", the same as for a rate of zero. A rate of 725
        // hundredths is written as "7.25".
        out.Key("vatPercent").String(PercentText(prices->vatHundredths.value_or(0)));
        out.Key("lines").StartArray();
        for (const PriceLine& line : prices->lines) {
            out.StartObject();
            out.Key("description").String(line.description);
            out.Key("quantity").Int(line.quantity);
            out.Key("unitPrice").String(Amount(line.unitPrice));
            // The product is taken in 64 bits, as the unit price is. Within the document's limits,
            // 9999 pieces at nine digits and two decimals, it stays near 10^15, far from
            // overflowing. Three at 12990 give 38970, written "389.70".
            out.Key("price").String(Amount(line.quantity * line.unitPrice));
            out.EndObject();
        }
        out.EndArray();
        out.Key("linesTotal").String(Amount(t.linesPrice));
        out.EndObject();
        // Net, VAT and gross; null, and their texts say why, where a disk has no price.
        const auto amount = [&](const char* key, const std::optional<std::int64_t>& value) {
            if (value) {
                out.Key(key).String(Amount(*value));
            } else {
                out.Key(key).Null();
            }
        };
        amount("net", t.net);
        amount("vat", t.vat);
        amount("gross", t.gross);
        const LabelledLines totals = PriceTotalLines(quote);
        const char* textKeys[] = {"netText", "vatText", "grossText"};
        // Texts and keys are matched by position alone: the first line is taken as net, the second
        // as VAT, the third as gross. Reordering PriceTotalLines would put texts under the wrong
        // keys without an error. The bound of 3 guards the key array, and a shorter list leaves
        // the later keys out.
        for (std::size_t k = 0; k < totals.size() && k < 3; ++k) out.Key(textKeys[k]).String(totals[k].text);
    }
    out.EndObject();
}

}  // namespace

// The same `today` goes to the marks and to the sections, so the two cannot show different days.
// The result is compact.
std::string QuotePrintJson(const Quote& quote, const std::string& today) {
    JsonWriter out;
    out.StartObject().Key("marks").String(PrintMarks(quote, today));
    out.Key("sections").StartArray();
    for (const QuoteSection& section : QuoteSections(quote, Medium::Print, today)) {
        out.StartObject().Key("role").String(section.role);
        // The role is written for every section, the heading only where there is one.
        if (!section.heading.empty()) out.Key("heading").String(section.heading);
        out.Key("parts").StartArray();
        for (const QuotePart& part : section.parts) WritePart(out, part);
        out.EndArray().EndObject();
    }
    out.EndArray().EndObject();
    return out.Text();
}

std::string QuoteJson(const Quote& quote, bool full, int indent) {
    const QuoteDocument& d = quote.document;
    JsonWriter out(indent);
    out.StartObject();
    // Names today's format whatever format the project was read from.
    out.Key("format").String(kQuoteFormat);
    out.Key("version").String(MEVROLT_VERSION);
    // The project's fields are written even when empty, unlike in the saved project, where
    // WriteQuoteDocument leaves out defaults.
    out.Key("customer").String(d.customer);
    out.Key("site").String(d.site);
    out.Key("preparedBy").String(d.preparedBy);
    out.Key("date").String(d.date);
    out.Key("quoteNumber").String(d.quoteNumber);
    out.Key("notes").String(d.notes);
    out.Key("targetDays").Optional(d.targetDays);
    if (d.targetDays) out.Key("targetDaysText").String(DaysText(*d.targetDays));
    out.Key("assumptions").String(AssumptionsText(0));
    out.Key("unitsText").String(UnitsText(0));
    out.Key("recorders").StartArray();
    for (const RecorderQuote& r : quote.recorders) WriteRecorder(out, r, d.prices, full);
    out.EndArray();
    // Key hands back the writer, so the object WriteTotals opens becomes the value of "totals".
    WriteTotals(out.Key("totals"), quote);
    out.EndObject();
    return out.Text();
}

}  // namespace mevrolt::quote
