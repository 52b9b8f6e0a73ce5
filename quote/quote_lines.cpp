#include "quote/quote_lines.h"
#include "quote/quote_words.h"

#include <algorithm>

namespace mevrolt::quote {

std::string LineText(const LabelledLine& line) {
    constexpr std::size_t kLabelWidth = 29;  // the report's summary labels
    const std::string label = line.label + " :";
    return std::string(label.size() < kLabelWidth ? kLabelWidth - label.size() : 0, ' ') + label + ' ' + line.text +
           '\n';
}

// Words broken into lines of at most `width` characters (0: one line).
std::string WrappedText(const std::string& words, std::size_t width) {
    if (width == 0) return words;
    std::string out;
    std::size_t lineStart = 0;
    std::size_t start = 0;
    while (start < words.size()) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        if (end - lineStart > width && start > lineStart) {
            out.back() = '\n';
            lineStart = out.size();
        }
        out += words.substr(start, end - start) + (end < words.size() ? " " : "");
        start = end + 1;
    }
    return out;
}

LabelledLines HeaderLines(const Quote& quote) {
    const QuoteDocument& d = quote.document;
    LabelledLines lines;
    for (std::size_t k = 0; k < kQuoteTextFields.size(); ++k) {
        const std::string& text = d.*TextMember(k);
        // The notes are lines of their own, under their heading.
        if (!text.empty() && TextMember(k) != &QuoteDocument::notes) lines.push_back({kQuoteTextFields[k].label, text});
    }
    if (d.targetDays) lines.push_back({"Retention target", DaysText(*d.targetDays) + " days"});
    return lines;
}

LabelledLines RecorderLines(const RecorderQuote& r) {
    LabelledLines lines = {{"Bandwidth", RoundedUpText(r.megabitsPerSecond) + " Mbit/s"},
                           {"Recording time", RecordingTimeText(r)},
                           {"Chosen disk", r.chosen.text}};
    if (r.nothingRecords()) {
        lines.push_back({"Days on the chosen disk", "nothing records"});
    } else {
        lines.push_back({"Days, continuous", r.chosen.fullRecordDaysText});
        if (r.recordsPartOfTheDay()) lines.push_back({"Days at the recording time", r.chosen.daysText});
    }
    if (r.targetDays) {
        const std::string days = DaysText(*r.targetDays);
        lines.push_back({"Target", days + (r.ownTarget ? " days (this recorder's own)" : " days")});
        if (!r.nothingRecords()) lines.push_back({"Disk for " + days + " days", DiskNeedText(r)});
        lines.push_back({"Target on the chosen disk", VerdictText(r)});
    }
    return lines;
}

LabelledLines RecommendationLines(const RecorderQuote& r) {
    if (!r.targetDays) return {};
    LabelledLines lines = {
        {r.bays > 1 ? "Recommended disks (" + std::to_string(r.bays) + " bays)" : "Recommended disk",
         RecommendationText(r)}};
    if (r.recommended) {
        lines.push_back({r.recommended->count == 1 ? "Days on it" : "Days on them", r.recommended->together.daysText});
    }
    if (r.mostThatFits) lines.push_back({"Most that fits", MostThatFitsText(r)});
    return lines;
}

LabelledLines ProjectLines(const Quote& quote) {
    const QuoteTotals& t = quote.totals;
    LabelledLines lines = {
        {"Recorders",
         std::to_string(t.recorders) + (t.refused > 0 ? " (" + std::to_string(t.refused) + " not calculated)" : "")},
        {"Cameras recording", std::to_string(t.camerasRecording)},
        {"Total Data/Hour(MB)", t.megabytesPerHourText},
        {"Total Data/Day(GB)", t.gigabytesPerDayText},
        {"Data a recording day(GB)", t.gigabytesPerRecordingDayText},
        {"Bandwidth", t.megabitsPerSecondText + " Mbit/s"},
    };
    if (t.withTarget > 0 || t.nothingRecords > 0) {
        lines.push_back({"Disk for the targets", t.diskForTargetText});
        lines.push_back({"Target met on chosen disk",
                         std::to_string(t.meetTarget) + " of " + std::to_string(t.withTarget) +
                             " recorders; not met: " + std::to_string(t.missTarget) +
                             (t.nothingRecords > 0 ? "; nothing records: " + std::to_string(t.nothingRecords) : "")});
    }
    return lines;
}

std::vector<std::string> RecommendedDiskLines(const Quote& quote) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < quote.recorders.size(); ++i) {
        const RecorderQuote& r = quote.recorders[i];
        if (!r.diskForTarget) continue;
        std::string line = std::to_string(i + 1) + ". " + r.name + ": " + RecommendationText(r);
        if (r.recommended && r.recommended->price) {
            line += " (" + PriceText(quote.document.prices->currency, *r.recommended->price) + ")";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> PriceLines(const Quote& quote) {
    std::vector<std::string> lines;
    if (!quote.document.prices) return lines;
    const std::string& currency = quote.document.prices->currency;
    for (const PartsLine& p : quote.totals.parts) {
        std::string line = std::to_string(p.count) + " \u00d7 " + std::to_string(p.soldTB) + " TB";
        line += p.unitPrice ? " at " + PriceText(currency, *p.unitPrice) + " = " + PriceText(currency, *p.price)
                            : ": no price";
        lines.push_back(std::move(line));
    }
    for (const PriceLine& p : quote.document.prices->lines) {
        lines.push_back(std::to_string(p.quantity) + " \u00d7 " + p.description + " at " + PriceText(currency, p.unitPrice) +
                        " = " + PriceText(currency, p.quantity * p.unitPrice));
    }
    return lines;
}

LabelledLines PriceTotalLines(const Quote& quote) {
    if (!quote.document.prices) return {};
    const PriceTable& prices = *quote.document.prices;
    const QuoteTotals& t = quote.totals;
    if (t.parts.empty() && prices.lines.empty()) return {};
    const std::string rate = PercentText(prices.vatHundredths.value_or(0)) + "%";
    if (!t.net) {
        const std::string none = NotPricedText(t.unpricedDisks);
        return {{"Net", none}, {"VAT " + rate, none}, {"Gross", none}};
    }
    return {{"Net", PriceText(prices.currency, *t.net)},
            {"VAT " + rate, PriceText(prices.currency, *t.vat)},
            {"Gross", PriceText(prices.currency, *t.gross)}};
}

}  // namespace mevrolt::quote
