// The quote as text: what mevrolt-calc --quote prints and the page's "Copy
// quote" copies, byte for byte. Built as a string without streams, as the
// page's module builds it too.
#include <string>

#include "engine/format_grouped.h"
#include "engine/number_text.h"
#include "io/utf8.h"
#include "mevrolt_version.h"
#include "quote/quote.h"

namespace mevrolt::session {
namespace {

constexpr std::size_t kLabelWidth = 29;  // the report's summary labels

std::string Padded(const std::string& text, std::size_t width, bool right) {
    const std::string fill(text.size() < width ? width - text.size() : 0, ' ');
    return right ? fill + text : text + fill;
}

void Line(std::string& out, const std::string& label, const std::string& value) {
    out += Padded(label + " :", kLabelWidth, true) + ' ' + value + '\n';
}

std::string Days(double days) { return DaysText(days); }

void SoldTable(std::string& out, const RecorderQuote& r) {
    constexpr std::size_t widths[] = {6, 14, 19, 18};
    const std::string headings[] = {"Sold", "Capacity(GB)", "Full record(Hour)", "Full record(Day)"};
    out += "Disks as sold (1 TB = 10^12 bytes):\n";
    for (std::size_t c = 0; c < 4; ++c) out += Padded(headings[c], widths[c], true);
    out += '\n';
    for (const SoldDisk& d : r.disksAsSold) {
        out += Padded(std::to_string(d.soldTB) + " TB", widths[0], true);
        out += Padded(d.capacityText, widths[1], true);
        out += Padded(d.fullRecordHoursText, widths[2], true);
        out += Padded(d.fullRecordDaysText, widths[3], true);
        out += '\n';
    }
}

std::string Recommendation(const RecorderQuote& r) { return RecommendationText(r); }

void RecorderSection(std::string& out, const RecorderQuote& r, std::size_t index, std::size_t count) {
    out += "== Recorder " + std::to_string(index + 1) + " of " + std::to_string(count) + ": " + r.name + " ==\n";
    if (!r.computed()) {
        out += "Model: " + r.model + "\n";
        out += "Not calculated; the form says: " + OneLine(r.outcome.messages.back()) + "\n";
        return;
    }
    out += r.reportText;
    if (r.hoursPerDay < kMaxHoursPerDay) {
        Line(out, "Days at " + Days(r.hoursPerDay) + " hours a day", r.daysAtScheduleText);
    }
    if (r.targetDays) {
        Line(out, "Target", Days(*r.targetDays) + (r.ownTarget ? " days (this recorder's own)" : " days"));
        Line(out, "Disk for " + Days(*r.targetDays) + " days", DiskNeedText(*r.diskForTarget));
        Line(out, "Target on the chosen disk", *r.meetsTarget ? "met" : "not met");
    }
    out += '\n';
    SoldTable(out, r);
    if (r.targetDays) {
        out += '\n';
        Line(out, "Recommended disk", Recommendation(r));
    }
}

}  // namespace

std::string DaysText(double days) { return ToUtf8(FormatGeneral(days, 15)); }

std::string AssumptionsText(std::size_t width) {
    const std::string words =
        "Assumptions: continuous recording, 24 hours a day, unless a schedule is given; MB, GB and TB are "
        "1024-based units, as the recorder reports them (1 GB = 1024^3 bytes); disks as sold are counted in "
        "10^12 bytes (a 4 TB disk holds 4 x 10^12 bytes).";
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

std::string DiskNeedText(const DiskNeed& need) {
    return ToUtf8(FormatFigure(need.gigabytes)) + " GB (" + ToUtf8(FormatFigure(need.terabytes)) + " TB)";
}

std::string RecommendationText(const RecorderQuote& r) {
    if (r.recommendedSoldTB) return std::to_string(*r.recommendedSoldTB) + " TB";
    return "none of the disks as sold holds " + DaysText(*r.targetDays) + " days";
}

std::string QuoteText(const Quote& quote) {
    const QuoteDocument& d = quote.document;
    std::string out = "Quote: Mevrolt " MEVROLT_VERSION "\n";
    const std::pair<const char*, const std::string*> fields[] = {
        {"Customer", &d.customer}, {"Site", &d.site}, {"Prepared by", &d.preparedBy}, {"Date", &d.date}};
    for (const auto& [label, value] : fields) {
        if (!value->empty()) Line(out, label, *value);
    }
    if (d.targetDays) Line(out, "Retention target", Days(*d.targetDays) + " days");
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
    out += '\n';

    for (std::size_t i = 0; i < quote.recorders.size(); ++i) {
        out += '\n';
        RecorderSection(out, quote.recorders[i], i, quote.recorders.size());
    }

    const QuoteTotals& t = quote.totals;
    out += "\n== Project ==\n";
    Line(out, "Recorders", std::to_string(t.recorders) +
                               (t.refused > 0 ? " (" + std::to_string(t.refused) + " not calculated)" : ""));
    Line(out, "Cameras recording", std::to_string(t.camerasRecording));
    Line(out, "Total Data/Hour(MB)", t.megabytesPerHourText);
    Line(out, "Total Data/Day(GB)", t.gigabytesPerDayText);
    if (t.withTarget > 0) {
        Line(out, "Disk for the targets", t.diskForTargetGBText + " GB (" + t.diskForTargetTBText + " TB)");
        Line(out, "Target met on chosen disk", std::to_string(t.meetTarget) + " of " + std::to_string(t.withTarget) +
                                                " recorders; not met: " + std::to_string(t.missTarget));
        out += "Recommended disks:\n";
        for (std::size_t i = 0; i < quote.recorders.size(); ++i) {
            const RecorderQuote& r = quote.recorders[i];
            if (!r.diskForTarget) continue;
            out += "  " + std::to_string(i + 1) + ". " + r.name + ": " + Recommendation(r) + '\n';
        }
    }
    return out;
}

}  // namespace mevrolt::session
