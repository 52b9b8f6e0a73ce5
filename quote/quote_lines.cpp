/*
 * Turns a calculated quote into ordered sections of typed parts, for the text or for the printout.
 * QuoteSections picks TextSections or PrintSections by medium; both draw on the same line
 * builders, such as HeaderLines, ProjectLines and PriceLines, and hand each recorder to
 * RecorderSection, which branches on the medium itself. The small helpers in the unnamed namespace
 * fill in just the fields that a part's kind uses. Nothing is kept between calls and the quote is
 * only read. A recorder's cameras, names, bitrates and bandwidths lie in separate vectors read
 * with one index, so they must agree in length and order.
 */
#include "quote/quote_lines.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "mevrolt_version.h"
#include "quote/fit_target.h"
#include "quote/quote_words.h"
#include "session/text_report.h"

namespace mevrolt::quote {

// Pads on the left so that the colons of successive lines stand under each other: "Target" with "
// :" is 8 characters and gets 21 spaces. A label of 27 characters or more gets no padding and
// pushes its text to the right. The width is counted in bytes, so labels are expected to be ASCII.
std::string LineText(const LabelledLine& line) {
    constexpr std::size_t kLabelWidth = 29;  // the report's summary labels
    const std::string label = line.label + " :";
    // The length is compared before subtracting because the sizes are unsigned: a longer label
    // would otherwise wrap round to a huge count of spaces.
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
        // The second test keeps a break from coming before the first word of a line: a word longer
        // than the width then stands on a line of its own instead of adding an empty one. It also
        // ensures that out is not empty when its last character is replaced.
        if (end - lineStart > width && start > lineStart) {
            out.back() = '\n';
            lineStart = out.size();
        }
        // The space goes in with the word before it, so that a later break has a character to
        // overwrite. The last word gets none.
        out += words.substr(start, end - start) + (end < words.size() ? " " : "");
        start = end + 1;
    }
    return out;
}

// Walks the field table by index, with TextMember(k) giving the member that belongs to label k, so
// the table's order is the order of the lines. Empty fields give no line, and the target, when
// set, comes last.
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

// The set of lines depends on the recorder. Where nothing records, the days are replaced by a
// statement and the disk needed for the target is left out, but the target and its verdict still
// appear.
LabelledLines RecorderLines(const RecorderQuote& r) {
    LabelledLines lines = {{"Bandwidth", RoundedUpText(r.megabitsPerSecond) + " Mbit/s"},
                           {"Recording time", RecordingTimeText(r)},
                           {"Chosen disk", r.chosen.text}};
    if (r.nothingRecords()) {
        lines.push_back({"Days on the chosen disk", "nothing records"});
    } else {
        lines.push_back({"Days, continuous", r.chosen.fullRecordDaysText});
        // The second figure is given only where it can differ from the continuous one, that is,
        // where recording does not fill the day.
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

// Returns no lines at all without a target, which the text relies on to leave out both the part
// and the blank line before it. With a target the first line is always there, even when no disk is
// recommended: RecommendationText supplies the words for either case.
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

// The "not calculated" and "nothing records" counts are worded only when above zero. With 5
// recorders, 1 of them refused, the first line reads "5 (1 not calculated)".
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
    // Either count is enough: a project whose recorders all record nothing may have no target to
    // count, and still needs the line that says so.
    if (t.withTarget > 0 || t.nothingRecords > 0) {
        lines.push_back({"Disk for the targets", t.diskForTargetText});
        lines.push_back({"Target met on chosen disk",
                         std::to_string(t.meetTarget) + " of " + std::to_string(t.withTarget) +
                             " recorders; not met: " + std::to_string(t.missTarget) +
                             (t.nothingRecords > 0 ? "; nothing records: " + std::to_string(t.nothingRecords) : "")});
    }
    return lines;
}

// Lists only the recorders that have a disk need for a target. The number comes from the
// recorder's place in the quote, not from the list, so with need at the first and third the lines
// start "1." and "3." and still match the recorder headings.
std::vector<std::string> RecommendedDiskLines(const Quote& quote) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < quote.recorders.size(); ++i) {
        const RecorderQuote& r = quote.recorders[i];
        if (!r.diskForTarget) continue;
        std::string line = std::to_string(i + 1) + ". " + r.name + ": " + RecommendationText(r);
        // The currency is read from the document's price table without a test here, so a
        // recommended price may be set only when that table exists.
        if (r.recommended && r.recommended->price) {
            line += " (" + PriceText(quote.document.prices->currency, *r.recommended->price) + ")";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Parts come first, in the order of the totals, then the document's own lines. Without a price
// table the list is empty, which AppendParts takes as no list to show.
std::vector<std::string> PriceLines(const Quote& quote) {
    std::vector<std::string> lines;
    if (!quote.document.prices) return lines;
    const std::string& currency = quote.document.prices->currency;
    for (const PartsLine& p : quote.totals.parts) {
        std::string line = std::to_string(p.count) + " \u00d7 " + std::to_string(p.soldTB) + " TB";
        // A size without a unit price is still listed, marked as having no price, so that the list
        // stays complete. Where the unit price is set the line's price must be set too, as it is
        // read without a test.
        line += p.unitPrice ? " at " + PriceText(currency, *p.unitPrice) + " = " + PriceText(currency, *p.price)
                            : ": no price";
        lines.push_back(std::move(line));
    }
    for (const PriceLine& p : quote.document.prices->lines) {
        // These lines carry no total of their own; it is worked out here from quantity and unit
        // price, so 3 at 20 shows the price text for 60.
        lines.push_back(std::to_string(p.quantity) + " \u00d7 " + p.description + " at " + PriceText(currency, p.unitPrice) +
                        " = " + PriceText(currency, p.quantity * p.unitPrice));
    }
    return lines;
}

// Gives either no lines or exactly three. There are none without a price table, and none where the
// table exists but there are neither parts nor extra lines to add up.
LabelledLines PriceTotalLines(const Quote& quote) {
    if (!quote.document.prices) return {};
    const PriceTable& prices = *quote.document.prices;
    const QuoteTotals& t = quote.totals;
    if (t.parts.empty() && prices.lines.empty()) return {};
    // An unset VAT rate is shown as a rate of zero, so the VAT line keeps its place.
    const std::string rate = PercentText(prices.vatHundredths.value_or(0)) + "%";
    // The net alone decides: VAT and gross are read below without tests, so the three must be set
    // together. Without a net, each line gives the same reason, built from the unpriced disks.
    if (!t.net) {
        const std::string none = NotPricedText(t.unpricedDisks);
        return {{"Net", none}, {"VAT " + rate, none}, {"Gross", none}};
    }
    return {{"Net", PriceText(prices.currency, *t.net)},
            {"VAT " + rate, PriceText(prices.currency, *t.vat)},
            {"Gross", PriceText(prices.currency, *t.gross)}};
}

namespace {

// Fills with spaces on the left (right) or at the end. Text at or over the width is returned
// whole, never cut. It counts bytes, so names that may hold other scripts go through Characters
// instead.
std::string Padded(const std::string& text, std::size_t width, bool right) {
    const std::string fill(text.size() < width ? width - text.size() : 0, ' ');
    return right ? fill + text : text + fill;
}

// Characters as people count them, which set a column's width: names may
// hold any script.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Every builder below starts here, so a field that it does not set keeps the default from
// QuotePart.
QuotePart MakePart(QuotePart::Kind kind, std::string role = "", bool gap = false) {
    QuotePart part;
    part.kind = kind;
    part.role = std::move(role);
    part.gap = gap;
    return part;
}

QuoteSection MakeSection(std::string role, std::string heading = "") {
    QuoteSection section;
    section.role = std::move(role);
    section.heading = std::move(heading);
    return section;
}

// The finished text travels in the caption, line feeds included, as the Text kind has no field of
// its own for it.
QuotePart TextPart(std::string text, bool gap) {
    QuotePart part = MakePart(QuotePart::Kind::Text, "", gap);
    part.caption = std::move(text);
    return part;
}

QuotePart LinesPart(LabelledLines lines, std::string role = "", bool gap = false) {
    QuotePart part = MakePart(QuotePart::Kind::Lines, std::move(role), gap);
    part.lines = std::move(lines);
    return part;
}

QuotePart ListPart(std::vector<std::string> items, std::string caption = "", std::string role = "") {
    QuotePart part = MakePart(QuotePart::Kind::List, std::move(role));
    part.caption = std::move(caption);
    part.items = std::move(items);
    return part;
}

QuotePart ParagraphsPart(std::vector<Paragraph> paragraphs, std::string role = "", std::size_t width = 0,
                         bool gap = false) {
    QuotePart part = MakePart(QuotePart::Kind::Paragraphs, std::move(role), gap);
    part.paragraphs = std::move(paragraphs);
    part.width = width;
    return part;
}

// The nested braces make a list of one paragraph holding one span, with an empty language for
// English.
QuotePart WordsPart(std::string words, std::string role = "", std::size_t width = 0, bool gap = false) {
    return ParagraphsPart({{{std::move(words), ""}}}, std::move(role), width, gap);
}

QuotePart HeadingPart(std::string words, QuotePart::Kind kind = QuotePart::Kind::Heading) {
    QuotePart part = MakePart(kind);
    part.caption = std::move(words);
    return part;
}

QuotePart TablePart(std::string role, std::vector<std::string> headings, std::vector<std::vector<std::string>> rows) {
    QuotePart part = MakePart(QuotePart::Kind::Table, std::move(role));
    part.headings = std::move(headings);
    part.rows = std::move(rows);
    return part;
}

// The quote's sizes are TB as sold; a column of days at the recording time
// joins the continuous ones where the recorder records less than all day.
std::string SoldTableText(const RecorderQuote& r) {
    const bool part = r.recordsPartOfTheDay();
    constexpr std::size_t widths[] = {6, 14, 19, 18, 24};
    std::string out = "Disks as sold:\n";
    // The fifth heading and the fifth cell of each row hang on the same flag, so they appear or
    // disappear together.
    for (std::size_t c = 0; c < (part ? 5 : 4); ++c) out += Padded(kSoldTableHeadings[c], widths[c], true);
    out += '\n';
    for (const SoldDisk& d : r.disksAsSold) {
        out += Padded(std::to_string(d.soldTB) + " TB", widths[0], true);
        out += Padded(d.capacityText, widths[1], true);
        out += Padded(d.fullRecordHoursText, widths[2], true);
        out += Padded(d.fullRecordDaysText, widths[3], true);
        if (part) out += Padded(d.daysText, widths[4], true);
        out += '\n';
    }
    return out;
}

// The cameras shown by the names the quote gives them, with their bandwidth
// and, where a camera records at a time of its own, each one's time.
std::string CameraNamesText(const RecorderQuote& r) {
    std::size_t width = 4;
    for (const std::string& name : r.cameraNames) width = std::max(width, Characters(name));
    // The subtraction is unsigned and must not fall below zero. It cannot, because width is at
    // least the length of "Name" and of every camera name; passing any other text here would break
    // that.
    const auto name = [&](const std::string& text) { return text + std::string(width + 2 - Characters(text), ' '); };
    const bool times = r.ownTimes();
    // The heading is spaced by hand to match the cell widths below: 9 for the camera, 6 for the
    // record choice, then 8, 14, 13 and 13, right-aligned. Change a width and its heading
    // together.
    if (r.isNetwork()) {
        // A network camera's bitrates as set, and its figures from them.
        std::string out = "Camera   " + name("Name") + "Record  Mbit/s  Audio kbit/s      MB/hour       GB/day" +
                          (times ? "  Recording time" : "") + "\n";
        for (std::size_t i = 0; i < r.cameras.size(); ++i) {
            const NetworkCamera& c = r.networkCameras[i];
            out += Padded(r.cameras[i].name, 9, false) + name(r.cameraNames[i]) + Padded(r.cameras[i].record, 6, false);
            out += Padded(c.mbps, 8, true) + Padded(c.audioKbps.value_or("-"), 14, true);
            out += Padded(r.cameras[i].hourText, 13, true) + Padded(r.cameras[i].dayText, 13, true);
            if (times) out += "  " + CameraTimeText(r, i);
            // The VBR words come last and have no heading, so they can be left out for a camera
            // without a maximum and shift no column.
            if (c.vbrMaxMbps) out += "  " + VbrText(c);
            out += '\n';
        }
        return out;
    }
    std::string out = "Camera   " + name("Name") + "Mbit/s" + (times ? "  Recording time" : "") + "\n";
    for (std::size_t i = 0; i < r.cameras.size(); ++i) {
        out += Padded(r.cameras[i].name, 9, false) + name(r.cameraNames[i]);
        out += Padded(RoundedUpText(r.cameraMegabitsPerSecond[i]), 6, true);
        if (times) out += "  " + CameraTimeText(r, i);
        out += '\n';
    }
    return out;
}

// The form's report less its disk lines: the quote gives a disk's days once,
// on the disks as sold, and the form's 1024-based HDD Size beside them would
// be a second figure for the same disk.
std::string ReportWithoutDisk(const std::string& report) {
    std::string out;
    std::size_t start = 0;
    while (start < report.size()) {
        // Makes end the position just past the line feed, or the end of the report where the last
        // line has none: in "AB\nHDD x", of 8 characters, the lines end at 3 and 8. Taking 1 from
        // the size is sound because the loop does not run on an empty report.
        const std::size_t end = std::min(report.find('\n', start), report.size() - 1) + 1;
        const std::string_view line = std::string_view(report).substr(start, end - start);
        const std::size_t text = line.find_first_not_of(' ');
        // The npos test has to come first: a last line of spaces alone has no text to find, and
        // substr would throw on that position.
        if (text == std::string_view::npos || !line.substr(text).starts_with("HDD ")) out += line;
        start = end;
    }
    return out;
}

// Each camera shown, with its name where the quote gives its own, its
// choices, its figures and its bandwidth.
QuotePart CamerasTable(const RecorderQuote& r) {
    // Each camera's time, where one records at a time of its own.
    const bool times = r.ownTimes();
    std::vector<std::vector<std::string>> rows;
    if (r.isNetwork()) {
        std::vector<std::string> headings = {"Camera", "Name", "Record", "Mbit/s", "VBR", "Audio kbit/s", "MB/hour", "GB/day"};
        if (times) headings.push_back("Recording time");
        for (std::size_t i = 0; i < r.cameras.size(); ++i) {
            const session::CameraRow& c = r.cameras[i];
            const NetworkCamera& n = r.networkCameras[i];
            std::vector<std::string> row = {c.name, r.cameraNames[i] == c.name ? "" : r.cameraNames[i], c.record, n.mbps,
                                            VbrText(n), n.audioKbps.value_or(""), c.hourText, c.dayText};
            if (times) row.push_back(CameraTimeText(r, i));
            rows.push_back(std::move(row));
        }
        return TablePart("cameras", std::move(headings), std::move(rows));
    }
    std::vector<std::string> headings = session::CameraTableHeadings();
    // Goes in after the first heading because each row puts the quote's name second. The headings
    // from the session table must otherwise run as the rows do: camera, record, the camera's own
    // columns, then hour and day.
    headings.insert(headings.begin() + 1, "Name");
    headings.push_back("Mbit/s");
    if (times) headings.push_back("Recording time");
    for (std::size_t i = 0; i < r.cameras.size(); ++i) {
        const session::CameraRow& c = r.cameras[i];
        std::vector<std::string> row = {c.name, r.cameraNames[i] == c.name ? "" : r.cameraNames[i], c.record};
        row.insert(row.end(), c.columns.begin(), c.columns.end());
        row.insert(row.end(), {c.hourText, c.dayText, RoundedUpText(r.cameraMegabitsPerSecond[i])});
        if (times) row.push_back(CameraTimeText(r, i));
        rows.push_back(std::move(row));
    }
    return TablePart("cameras", std::move(headings), std::move(rows));
}

// The sizes near the chosen and the recommended disk (each with its
// neighbours, in the order sold; the first three where neither is sold),
// with their days: every size is in the text and the overview.
QuotePart NearDisksTable(const RecorderQuote& r) {
    std::vector<bool> near(r.disksAsSold.size(), false);
    for (const std::optional<int> tb : {r.chosen.soldTB, r.recommendedSoldTB()}) {
        // An unset size ends this loop at once and marks nothing.
        for (std::size_t k = 0; tb && k < r.disksAsSold.size(); ++k) {
            if (r.disksAsSold[k].soldTB != *tb) continue;
            // Starts at 0 for the first disk, since k - 1 would wrap round in an unsigned type;
            // the second bound stops at the last disk.
            for (std::size_t n = k == 0 ? 0 : k - 1; n <= k + 1 && n < near.size(); ++n) near[n] = true;
        }
    }
    if (std::find(near.begin(), near.end(), true) == near.end()) {
        for (std::size_t k = 0; k < 3 && k < near.size(); ++k) near[k] = true;
    }
    const bool partDay = r.recordsPartOfTheDay();
    // The hours column, heading 2, is left out here, and the rows below skip it likewise.
    std::vector<std::string> headings = {kSoldTableHeadings[0], kSoldTableHeadings[1], kSoldTableHeadings[3]};
    if (partDay) headings.push_back(kSoldTableHeadings[4]);
    std::vector<std::vector<std::string>> rows;
    for (std::size_t k = 0; k < near.size(); ++k) {
        if (!near[k]) continue;
        const SoldDisk& d = r.disksAsSold[k];
        std::vector<std::string> row = {std::to_string(d.soldTB) + " TB", d.capacityText, d.fullRecordDaysText};
        if (partDay) row.push_back(d.daysText);
        rows.push_back(std::move(row));
    }
    return TablePart("disks", std::move(headings), std::move(rows));
}

// The options of a recorder that misses its target, for the printout: the
// answer and every option it names. Paper has no way to the rest of a list,
// so none is left out.
std::optional<QuotePart> FitPart(const RecorderQuote& r) {
    if (!r.fit || r.meetsTarget != false) return std::nullopt;
    QuotePart group = MakePart(QuotePart::Kind::Group, "fit");
    group.parts.push_back(WordsPart(r.fit->summary));
    std::vector<std::vector<std::string>> rows;
    for (const FitOption& o : r.fit->options) rows.push_back({o.daysText, o.megabytesPerHourSavedText, o.change});
    if (!rows.empty()) group.parts.push_back(TablePart("fit", FitTableHeadings(), std::move(rows)));
    return group;
}

// Builds one recorder in three ways. A refused one ends after the form's message and its meaning;
// the text then gets its report, names, figures and disks as prepared columns and ends; the
// printout goes on to tables and groups. The early returns matter, as the code after the first one
// reads figures that belong to a calculated recorder.
QuoteSection RecorderSection(const RecorderQuote& r, std::size_t index, std::size_t count, Medium medium) {
    QuoteSection section = MakeSection(
        "recorder", "Recorder " + std::to_string(index + 1) + " of " + std::to_string(count) + ": " + r.name);
    std::vector<QuotePart>& parts = section.parts;
    // The text's report names the model of a recorder it calculated.
    if (r.isNetwork()) {
        const bool vbr = std::any_of(r.networkCameras.begin(), r.networkCameras.end(),
                                     [](const NetworkCamera& c) { return c.vbrMaxMbps.has_value(); });
        parts.push_back(WordsPart("Network cameras, at the bitrates set" +
                                  std::string(vbr ? "; VBR ones sized on their maximum." : ".")));
    } else if (!r.computed() || medium == Medium::Print) {
        parts.push_back(WordsPart("Model: " + r.model));
    }
    if (!r.computed()) {
        // Only the form's number request is marked as Korean; other messages keep the empty tag,
        // which stands for English. The last message is the one shown, so a refused recorder must
        // hold at least one.
        const std::string lang = r.outcome.kind == CalculateKind::NotANumber ? "ko" : "";
        parts.push_back(ParagraphsPart({{{"Not calculated; the form says: ", ""},
                                         {OneLine(r.outcome.messages.back()), lang}},
                                        {{"In English: " + MessageMeaning(r.outcome), ""}}},
                                       "refused"));
        return section;
    }
    if (medium == Medium::Text) {
        if (r.isNetwork()) {
            // A network recorder's figures come from its summary lines, where the others use the
            // form's report.
            LabelledLines totals;
            for (const auto& [label, text] : r.summary) totals.push_back({label, text});
            parts.push_back(LinesPart(std::move(totals), "", true));
        } else {
            parts.push_back(TextPart(ReportWithoutDisk(r.reportText), false));
        }
        parts.push_back(TextPart(CameraNamesText(r), true));
        parts.push_back(LinesPart(RecorderLines(r), "", true));
        parts.push_back(TextPart(SoldTableText(r), true));
        LabelledLines recommendation = RecommendationLines(r);
        if (!recommendation.empty()) parts.push_back(LinesPart(std::move(recommendation), "", true));
        // An empty fit text adds no part. Where there is one, it goes in without a gap set here.
        const std::string fit = QuoteFitText(r);
        if (!fit.empty()) parts.push_back(TextPart(fit, false));
        return section;
    }
    parts.push_back(CamerasTable(r));
    QuotePart figures = MakePart(QuotePart::Kind::Group, "figures");
    LabelledLines summary;
    // The disk's days once, on the disks as sold: not the form's HDD lines.
    for (const auto& [label, text] : r.summary) {
        if (!label.starts_with("HDD ")) summary.push_back({label, text});
    }
    figures.parts.push_back(LinesPart(std::move(summary)));
    figures.parts.push_back(LinesPart(RecorderLines(r)));
    // The disk table and the recommendation share a group of their own so that they count as one
    // block among the figures beside them.
    QuotePart disks = MakePart(QuotePart::Kind::Group, "disks");
    disks.parts.push_back(NearDisksTable(r));
    disks.parts.push_back(LinesPart(RecommendationLines(r)));
    figures.parts.push_back(std::move(disks));
    parts.push_back(std::move(figures));
    if (std::optional<QuotePart> fit = FitPart(r)) parts.push_back(std::move(*fit));
    return section;
}

// Days on each size sold, for every recorder at once (at its recording time).
QuoteSection OverviewSection(const Quote& quote) {
    std::vector<int> sizes;
    for (const RecorderQuote& r : quote.recorders) {
        // The columns come from the first recorder that has figures. The rows below read
        // disksAsSold by the same index, so every calculated recorder must list the same sizes in
        // the same order. If none has figures, the table keeps its first column alone.
        if (!r.computed() || r.nothingRecords()) continue;
        for (const SoldDisk& d : r.disksAsSold) sizes.push_back(d.soldTB);
        break;
    }
    std::vector<std::string> headings = {"Recorder"};
    for (const int tb : sizes) headings.push_back(std::to_string(tb) + " TB");
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < quote.recorders.size(); ++i) {
        const RecorderQuote& r = quote.recorders[i];
        std::vector<std::string> row = {std::to_string(i + 1) + ". " + r.name};
        const bool figures = r.computed() && !r.nothingRecords();
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            // The days alone: the heading says what they are.
            row.push_back(figures ? r.disksAsSold[k].daysText.substr(0, r.disksAsSold[k].daysText.find(' ')) : "-");
        }
        rows.push_back(std::move(row));
    }
    QuoteSection section = MakeSection("overview", "Days on each disk as sold, at each recorder's recording time");
    section.parts.push_back(TablePart("days", std::move(headings), std::move(rows)));
    return section;
}

// Splits at line feeds and keeps empty lines. The loop runs while start equals the size too, so
// "a\n" gives "a" and an empty line, and empty notes would give one empty line; the caller
// therefore tests for empty notes first.
std::vector<std::string> NoteLines(const std::string& notes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= notes.size();) {
        const std::size_t end = std::min(notes.find('\n', start), notes.size());
        lines.push_back(notes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The parts list with its prices, then the lines besides the disks and the
// totals, where prices are given.
void AppendParts(std::vector<QuotePart>& parts, const Quote& quote, Medium medium) {
    const QuoteTotals& t = quote.totals;
    if (!t.parts.empty()) {
        if (medium == Medium::Text) {
            parts.push_back(LinesPart({{"Parts list", t.partsListText}}));
        } else {
            parts.push_back(HeadingPart("Parts list"));
            parts.push_back(WordsPart(t.partsListText));
        }
    }
    if (!t.price) return;
    // With parts, the heading "Parts list" already stands above the prices; this one is needed
    // only when the extra lines come alone.
    if (t.parts.empty() && medium == Medium::Print) parts.push_back(HeadingPart("Prices"));
    std::vector<std::string> prices = PriceLines(quote);
    if (!prices.empty()) parts.push_back(ListPart(std::move(prices)));
    LabelledLines totals;
    if (!t.parts.empty()) totals.push_back({"Disks' price", PriceSumText(quote)});
    for (LabelledLine& line : PriceTotalLines(quote)) totals.push_back(std::move(line));
    if (!totals.empty()) parts.push_back(LinesPart(std::move(totals), "totals"));
}

// The order is the order of the text: head, one section for each recorder, then the project.
std::vector<QuoteSection> TextSections(const Quote& quote) {
    const QuoteDocument& d = quote.document;
    QuoteSection head = MakeSection("head");
    head.parts.push_back(TextPart("Quote: Mevrolt " MEVROLT_VERSION "\n", false));
    head.parts.push_back(LinesPart(HeaderLines(quote)));
    if (!d.notes.empty()) head.parts.push_back(ListPart(NoteLines(d.notes), "Notes"));
    // The words are asked for unbroken and the 72 is kept in the part, so the breaking is left to
    // whoever writes the part out.
    head.parts.push_back(WordsPart(AssumptionsText(0), "assumptions", 72, true));
    head.parts.push_back(WordsPart(UnitsText(0), "assumptions", 72, true));
    std::vector<QuoteSection> sections = {std::move(head)};
    for (std::size_t i = 0; i < quote.recorders.size(); ++i) {
        sections.push_back(RecorderSection(quote.recorders[i], i, quote.recorders.size(), Medium::Text));
    }
    const QuoteTotals& t = quote.totals;
    QuoteSection project = MakeSection("project", "Project");
    project.parts.push_back(LinesPart(ProjectLines(quote)));
    // The same test as in ProjectLines, made on the totals and not on the list, so the caption can
    // stand without items. The printout tests the list itself.
    if (t.withTarget > 0 || t.nothingRecords > 0) {
        project.parts.push_back(ListPart(RecommendedDiskLines(quote), "Recommended disks"));
    }
    AppendParts(project.parts, quote, Medium::Text);
    sections.push_back(std::move(project));
    return sections;
}

// Everything but the recorders and the overview goes into the first section, in reading order. The
// recorders follow in the quote's order and the overview of all disks closes.
std::vector<QuoteSection> PrintSections(const Quote& quote, const std::string& today) {
    const QuoteDocument& d = quote.document;
    QuoteSection first = MakeSection("first");
    std::vector<QuotePart>& parts = first.parts;
    parts.push_back(HeadingPart("Quote", QuotePart::Kind::Title));
    LabelledLines header = HeaderLines(quote);
    if (d.date.empty()) header.push_back({"Date", today});
    parts.push_back(LinesPart(std::move(header)));
    parts.push_back(HeadingPart("Project totals"));
    parts.push_back(LinesPart(ProjectLines(quote)));
    std::vector<std::string> recommended = RecommendedDiskLines(quote);
    if (!recommended.empty()) {
        parts.push_back(HeadingPart("Recommended disks"));
        // Each line carries its recorder's number: the list adds none.
        parts.push_back(ListPart(std::move(recommended), "", "numbered"));
    }
    AppendParts(parts, quote, Medium::Print);
    parts.push_back(HeadingPart("Assumptions"));
    // The heading says what they are: the words go on without saying it again.
    std::string assumptions = AssumptionsText(0);
    constexpr std::string_view kCaption = "Assumptions: ";
    if (assumptions.starts_with(kCaption)) assumptions.erase(0, kCaption.size());
    // Needed once the caption is gone, as the words then start in the middle of a sentence:
    // "Assumptions: the" becomes "The". The cast to unsigned char is required because toupper is
    // undefined for negative values.
    assumptions[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(assumptions[0])));
    parts.push_back(WordsPart(std::move(assumptions), "assumptions"));
    parts.push_back(WordsPart(UnitsText(0), "assumptions"));
    if (!d.notes.empty()) {
        parts.push_back(HeadingPart("Notes"));
        parts.push_back(WordsPart(d.notes, "notes"));
    }
    parts.push_back(WordsPart("Calculated with Mevrolt " MEVROLT_VERSION));
    QuotePart sign = MakePart(QuotePart::Kind::Sign, "sign");
    sign.items = {"Customer:", "Installer:"};
    sign.caption = "Date:";
    parts.push_back(std::move(sign));
    // parts refers into first, so every part of the first page has to be added before this move.
    std::vector<QuoteSection> sections = {std::move(first)};
    for (std::size_t i = 0; i < quote.recorders.size(); ++i) {
        sections.push_back(RecorderSection(quote.recorders[i], i, quote.recorders.size(), Medium::Print));
    }
    sections.push_back(OverviewSection(quote));
    return sections;
}

}  // namespace

// The date is used by the printout alone; the text shows a date only as the project's fields give
// it.
std::vector<QuoteSection> QuoteSections(const Quote& quote, Medium medium, const std::string& today) {
    return medium == Medium::Text ? TextSections(quote) : PrintSections(quote, today);
}

// Joins the marks that are not empty, with the separator added only once something stands before
// it. Customer "A", no site, date "D" and number "7" give "A · D · Quote 7". Where the project has
// no date, today's takes its place, as on the first page.
std::string PrintMarks(const Quote& quote, const std::string& today) {
    const QuoteDocument& d = quote.document;
    std::string marks;
    for (const std::string& mark : {d.customer, d.site, d.date.empty() ? today : d.date,
                                    d.quoteNumber.empty() ? std::string() : "Quote " + d.quoteNumber}) {
        if (mark.empty()) continue;
        marks += (marks.empty() ? "" : " \u00b7 ") + mark;
    }
    return marks;
}

}  // namespace mevrolt::quote
