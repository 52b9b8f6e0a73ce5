// The quote as text: what mevrolt-calc --quote prints and the page's "Copy
// quote" copies, byte for byte. Built as a string without streams, as the
// page's module builds it too.
#include "quote/quote_text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "mevrolt_version.h"
#include "quote/fit_target.h"
#include "quote/quote_lines.h"
#include "quote/quote_words.h"

namespace mevrolt::quote {

namespace {

std::string Padded(const std::string& text, std::size_t width, bool right) {
    const std::string fill(text.size() < width ? width - text.size() : 0, ' ');
    return right ? fill + text : text + fill;
}

void Line(std::string& out, const std::string& label, const std::string& value) { out += LineText({label, value}); }

// The quote's sizes are TB as sold; a column of days at the recording time
// joins the continuous ones where the recorder records less than all day.
void SoldTable(std::string& out, const RecorderQuote& r) {
    const bool part = r.recordsPartOfTheDay();
    constexpr std::size_t widths[] = {6, 14, 19, 18, 24};
    const std::string headings[] = {"Sold", "Capacity(GB)", "Full record(Hour)", "Full record(Day)",
                                    "At recording time(Day)"};
    out += "Disks as sold:\n";
    for (std::size_t c = 0; c < (part ? 5 : 4); ++c) out += Padded(headings[c], widths[c], true);
    out += '\n';
    for (const SoldDisk& d : r.disksAsSold) {
        out += Padded(std::to_string(d.soldTB) + " TB", widths[0], true);
        out += Padded(d.capacityText, widths[1], true);
        out += Padded(d.fullRecordHoursText, widths[2], true);
        out += Padded(d.fullRecordDaysText, widths[3], true);
        if (part) out += Padded(d.daysText, widths[4], true);
        out += '\n';
    }
}

// Characters as people count them, which set a column's width: names may
// hold any script.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The cameras shown by the names the quote gives them, with their bandwidth
// and, where a camera records at a time of its own, each one's time.
void CameraNames(std::string& out, const RecorderQuote& r) {
    std::size_t width = 4;
    for (const std::string& name : r.cameraNames) width = std::max(width, Characters(name));
    const auto name = [&](const std::string& text) {
        return text + std::string(width + 2 - Characters(text), ' ');
    };
    const bool times = r.time.OwnTimes(r.estimate());
    out += "Camera   " + name("Name") + "Mbit/s" + (times ? "  Recording time" : "") + "\n";
    for (std::size_t i = 0; i < r.cameras.size(); ++i) {
        out += Padded(r.cameras[i].name, 9, false) + name(r.cameraNames[i]);
        out += Padded(RoundedUpText(r.cameraMegabitsPerSecond[i]), 6, true);
        if (times) out += "  " + CameraTimeText(r, i);
        out += '\n';
    }
}

// The form's report less its disk lines: the quote gives a disk's days once,
// on the disks as sold, and the form's 1024-based HDD Size beside them would
// be a second figure for the same disk.
std::string ReportWithoutDisk(const std::string& report) {
    std::string out;
    std::size_t start = 0;
    while (start < report.size()) {
        const std::size_t end = std::min(report.find('\n', start), report.size() - 1) + 1;
        const std::string_view line = std::string_view(report).substr(start, end - start);
        const std::size_t text = line.find_first_not_of(' ');
        if (text == std::string_view::npos || !line.substr(text).starts_with("HDD ")) out += line;
        start = end;
    }
    return out;
}

void RecorderSection(std::string& out, const RecorderQuote& r, std::size_t index, std::size_t count) {
    out += "== Recorder " + std::to_string(index + 1) + " of " + std::to_string(count) + ": " + r.name + " ==\n";
    if (!r.computed()) {
        out += "Model: " + r.model + "\n";
        out += "Not calculated; the form says: " + OneLine(r.outcome.messages.back()) + "\n";
        out += "In English: " + MessageMeaning(r.outcome) + "\n";
        return;
    }
    out += ReportWithoutDisk(r.reportText);
    out += '\n';
    CameraNames(out, r);
    out += '\n';
    for (const LabelledLine& line : RecorderLines(r)) Line(out, line.label, line.text);
    out += '\n';
    SoldTable(out, r);
    const LabelledLines recommendation = RecommendationLines(r);
    if (!recommendation.empty()) out += '\n';
    for (const LabelledLine& line : recommendation) Line(out, line.label, line.text);
    out += QuoteFitText(r);
}

}  // namespace

std::string QuoteText(const Quote& quote) {
    const QuoteDocument& d = quote.document;
    std::string out = "Quote: Mevrolt " MEVROLT_VERSION "\n";
    for (const LabelledLine& line : HeaderLines(quote)) Line(out, line.label, line.text);
    if (!d.notes.empty()) {
        out += "Notes:\n";
        std::size_t start = 0;
        while (start <= d.notes.size()) {
            const std::size_t end = std::min(d.notes.find('\n', start), d.notes.size());
            out += "  ";
            out.append(d.notes, start, end - start);
            out += '\n';
            start = end + 1;
        }
    }
    out += '\n';
    out += AssumptionsText(72);
    out += "\n\n" + UnitsText(72) + '\n';

    for (std::size_t i = 0; i < quote.recorders.size(); ++i) {
        out += '\n';
        RecorderSection(out, quote.recorders[i], i, quote.recorders.size());
    }

    const QuoteTotals& t = quote.totals;
    out += "\n== Project ==\n";
    for (const LabelledLine& line : ProjectLines(quote)) Line(out, line.label, line.text);
    if (t.withTarget > 0 || t.nothingRecords > 0) {
        out += "Recommended disks:\n";
        for (const std::string& line : RecommendedDiskLines(quote)) out += "  " + line + '\n';
    }
    if (!t.parts.empty()) Line(out, "Parts list", t.partsListText);
    if (t.price) {
        for (const std::string& line : PriceLines(quote)) out += "  " + line + '\n';
        if (!t.parts.empty()) Line(out, "Disks' price", PriceSumText(quote));
        for (const LabelledLine& line : PriceTotalLines(quote)) Line(out, line.label, line.text);
    }
    return out;
}

}  // namespace mevrolt::quote
