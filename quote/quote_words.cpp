// The quote's words: its figures rounded its own way, its statements of
// what the figures assume, and the form's messages in plain words.
#include "quote/quote_words.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/format_grouped.h"
#include "engine/number_text.h"
#include "engine/rate_tables.h"
#include "form/exchange.h"
#include "io/utf8.h"
#include "quote/quote_lines.h"

namespace mevrolt::quote {

using io::ToUtf8;

namespace {

std::string Figure(double value) { return ToUtf8(FormatFigure(value)); }

// Two decimals of the value toward one side, found exactly: k is the
// hundredths with k <= 100 x < k + 1, tested with fused multiply-adds so
// that 100 x is never rounded on the way.
std::string RoundedText(double value, bool up) {
    // NaN and the infinities have no hundredths to search for, so they leave as "-" before any
    // arithmetic.
    if (!std::isfinite(value)) return "-";
    // Beyond 2^52 hundredths a step of one hundredth is lost in the double
    // (the search below would never end): whole units, toward the same side.
    if (std::fabs(value) >= 0x1p52 / 100.0) return Figure(up ? std::ceil(value) : std::floor(value));
    // The product is itself rounded and may land on the wrong side of a whole number, so this k is
    // only a first guess that the two loops correct. 1.875 gives 187, and -1.875 gives -188: down
    // means toward minus infinity, not toward zero.
    double k = std::floor(value * 100.0);
    while (std::fma(100.0, value, -k) < 0.0) k -= 1.0;
    while (std::fma(100.0, value, -(k + 1.0)) >= 0.0) k += 1.0;
    // Only a remainder past k moves the result up: 1.875 leaves 0.5 and becomes 188 (1.88), while
    // 2.5 leaves nothing and stays at 250.
    if (up && std::fma(100.0, value, -k) > 0.0) k += 1.0;
    return Figure(k / 100.0);
}

}  // namespace

std::string RoundedDownText(double value) { return RoundedText(value, false); }
std::string RoundedUpText(double value) { return RoundedText(value, true); }

std::string DaysText(double days) { return ToUtf8(FormatGeneral(days, 15)); }

std::string AssumptionsText(std::size_t width) {
    // These sentences restate rules kept elsewhere: the parity, mirror and spare part follows
    // Storage::usableTB, the rounding follows RoundedDownText and RoundedUpText. A change there
    // has to be worded here too.
    return WrappedText(
        "Assumptions: a recorder records its hours a day (24 unless a schedule is given) and, with event "
        "recording (motion, alarm), only its share of them; a disk's days are counted at that recording "
        "time, with the continuous figures beside them; a camera with a recording time of its own counts at "
        "its own. A recorder's disks hold its usable capacity: at no RAID level they add up; a RAID level "
        "keeps its parity or mirror disks, and hot spares add nothing. The quote rounds its own days down, and its disk sizes and bandwidth up, to two decimals. "
        "Bandwidth is Mbit/s (10^6 bits a second) while recording.",
        width);
}

std::string UnitsText(std::size_t width) {
    return WrappedText("Sizes: the quote's own are TB as sold (1 TB = 10^12 bytes); the form's figures keep their "
                       "labels (as the recorder counts, 1 GB = 1024^3 bytes).",
                       width);
}

// Both needs are rounded up, so the text never names less disk than the target takes. Without a
// need the text is empty.
std::string DiskNeedText(const RecorderQuote& r) {
    if (!r.diskForTargetSoldTB) return "";
    std::string text = RoundedUpText(*r.diskForTargetSoldTB) + " TB";
    if (r.recordsPartOfTheDay()) {
        // diskForTarget has to be set whenever diskForTargetSoldTB is, since only the latter is
        // tested above. Its bytes become TB as sold here: 1.875e12 bytes read as 1.88 TB.
        text += " (continuous: " + RoundedUpText(r.diskForTarget->bytes / 1e12) + " TB)";
    }
    return text;
}

std::string RecommendationText(const RecorderQuote& r) {
    if (!r.computed() || !r.targetDays) return "";
    // Asked before the recommendation, so that a recorder with nothing to record is not told that
    // no disks reach its target.
    if (r.nothingRecords()) return "no disk: nothing records";
    if (r.recommended) return StorageText(r.recommended->storage());
    if (r.bays == 1) return "none of the disks as sold holds " + DaysText(*r.targetDays) + " days";
    return "no " + std::to_string(r.bays) + " disks as sold hold " + DaysText(*r.targetDays) + " days";
}

// daysText arrives already worded, so nothing is rounded or given a unit here.
std::string MostThatFitsText(const RecorderQuote& r) {
    if (!r.mostThatFits) return "";
    return StorageText(r.mostThatFits->storage()) + ": " + r.mostThatFits->together.daysText;
}

namespace {

std::string TimeText(double hoursPerDay, int eventPercent) {
    std::string text = DaysText(hoursPerDay) + (hoursPerDay == 1 ? " hour a day" : " hours a day");
    // At 100 percent the share is left out; 12 hours at 40 percent read "12 hours a day, 40% of
    // them recording (events)".
    if (eventPercent < 100) text += ", " + std::to_string(eventPercent) + "% of them recording (events)";
    return text;
}

}  // namespace

// The row counts the cameras shown, while the times are indexed by camera number less one: a row
// showing camera 3 reads index 2. The row must lie within r.cameras, and camera numbers start at
// 1.
std::string CameraTimeText(const RecorderQuote& r, std::size_t row) {
    const auto camera = static_cast<std::size_t>(r.cameras[row].camera - 1);
    return TimeText(r.time.HoursOf(camera), r.time.PercentOf(camera));
}

std::string NotPricedText(int disks) {
    return "not given: " + std::to_string(disks) + (disks == 1 ? " disk has" : " disks have") + " no price";
}

std::string VerdictText(const RecorderQuote& r) {
    if (r.nothingRecords()) return "nothing records";
    // This asks whether there is a verdict at all, not whether it is favourable; the value itself
    // is read in the line below.
    if (!r.meetsTarget) return "";
    return *r.meetsTarget ? "met" : "not met";
}

double MegabytesPerHour(const RecorderQuote& r) { return InMegabytes(r.totalBytesPerHour()); }
double GigabytesPerDay(const RecorderQuote& r) { return InGigabytes(r.totalBytesPerDay()); }
std::string FigureText(double value) { return io::ToUtf8(FormatFigure(value)); }
std::string VbrText(const NetworkCamera& camera) { return camera.vbrMaxMbps ? "VBR, sized on " + *camera.vbrMaxMbps : ""; }

std::string RecordingTimeText(const RecorderQuote& r) { return TimeText(r.hoursPerDay, r.eventPercent); }

std::string PriceText(const std::string& currency, std::int64_t hundredths) {
    return currency + " " + MoneyText(hundredths);
}

std::string PriceSumText(const Quote& quote) {
    const QuoteTotals& t = quote.totals;
    if (!t.price) return "";
    // A total price must come with prices in the document, because the currency is taken from them
    // here.
    std::string text = PriceText(quote.document.prices->currency, *t.price);
    // The sum then covers only the priced disks, and the text says how many it leaves out.
    if (t.unpricedDisks > 0) {
        text += "; " + std::to_string(t.unpricedDisks) + (t.unpricedDisks == 1 ? " disk" : " disks") + " not priced";
    }
    return text;
}

std::string MessageMeaning(const session::CalculationOutcome& outcome) {
    switch (outcome.kind) {
        case CalculateKind::NotANumber:
            return std::string("Please enter a number: the custom size must be ") + kCustomSizeAllowed + ".";
        case CalculateKind::SizeHoldsNothing:
            return std::string("The custom size holds nothing: it must be ") + kCustomSizeAllowed + ".";
        case CalculateKind::LimitRefused:
            return "The cameras ask more than this model can record: record fewer cameras, frames a second or a "
                   "lower resolution.";
        case CalculateKind::Figures: break;
    }
    // Reached for Figures: the last of the messages stands for the outcome, or an empty text where
    // there is none.
    return outcome.messages.empty() ? std::string() : OneLine(outcome.messages.back());
}

std::string OneLine(const std::wstring& message) {
    const std::string text = ToUtf8(message);
    std::string line;
    line.reserve(text.size());
    // Going byte by byte is sound in UTF-8, where no byte of a longer character equals a line feed
    // or a blank.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            line.push_back(text[i]);
        } else {
            line.push_back(' ');
            // Just one blank after the line feed is swallowed: a line feed and two blanks come out
            // as two blanks.
            if (i + 1 < text.size() && text[i + 1] == ' ') ++i;
        }
    }
    return line;
}

}  // namespace mevrolt::quote
