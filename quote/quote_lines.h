// The quote's labelled lines, label and text: what the text prints after its
// labels and what the page's printout lays out, from one place, so that the
// two never word a figure differently.
#pragma once

#include <string>
#include <vector>

#include "quote/quote.h"

namespace mevrolt::quote {

struct LabelledLine {
    std::string label;
    std::string text;
};
using LabelledLines = std::vector<LabelledLine>;

// A line as the text prints it: the label right-aligned as the report's
// summary labels, " : ", the text and a line feed.
std::string LineText(const LabelledLine& line);
// Words broken into lines of at most `width` characters (0: one line).
std::string WrappedText(const std::string& words, std::size_t width);

// The project's fields and target, at the top.
LabelledLines HeaderLines(const Quote& quote);
// A recorder's own figures after its camera tables: bandwidth, recording
// time, the chosen disk and its days, the target and the verdict.
LabelledLines RecorderLines(const RecorderQuote& r);
// The disks recommended for a recorder's target, and their days.
LabelledLines RecommendationLines(const RecorderQuote& r);
// The project's totals and verdicts.
LabelledLines ProjectLines(const Quote& quote);
// Each recorder's recommended disks, numbered as the recorders are, with
// their price where there is one: "2. Warehouse: 2 × 16 TB (EUR 578.00)".
std::vector<std::string> RecommendedDiskLines(const Quote& quote);
// Each size of the parts list with its price, then each line besides the
// disks, when prices are given.
std::vector<std::string> PriceLines(const Quote& quote);
// Net (disks and lines), VAT and gross, when prices are given; each says why
// there is none where a disk has no price.
LabelledLines PriceTotalLines(const Quote& quote);

// The headings of the table of disks as sold; the last only where a recorder
// records less than all day.
inline constexpr const char* kSoldTableHeadings[] = {"Sold", "Capacity(GB)", "Full record(Hour)",
                                                     "Full record(Day)", "At recording time(Day)"};

}  // namespace mevrolt::quote
