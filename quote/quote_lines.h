// The quote's words in one place: its sections, their headings, labelled
// lines, lists, paragraphs and tables, from which the text (mevrolt-calc
// --quote, the page's Copy quote) is written and the page's printout is laid
// out, so that the two never word a figure differently.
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

// Words with the language they are in, where it is not English (the form's
// Korean number request is read in its own voice).
struct Span {
    std::string text;
    std::string lang;
};
using Paragraph = std::vector<Span>;

// A part of a section. The text writes each kind in its own way (labelled
// lines right-aligned, a list indented under its caption, paragraphs broken
// at `width`, text as it is) and the printout lays it out as markup; `role`
// says what a part or a section is, for the printout's layout alone.
struct QuotePart {
    enum class Kind {
        Title,       // the quote's title: `caption`
        Heading,     // a heading inside a section: `caption`
        Lines,       // `lines`
        List,        // `items`, under `caption` where there is one
        Paragraphs,  // `paragraphs`, each broken into lines of at most `width` characters (0: not broken)
        Table,       // `headings` and `rows`
        Text,        // `caption` as it is, for the text alone: its own columns
        Group,       // `parts`, laid out side by side
        Sign,        // a line to sign for each of `items`, with `caption` ("Date:") beside it
    };
    Kind kind = Kind::Lines;
    std::string role;
    bool gap = false;  // a blank line before it, in the text
    std::string caption;
    LabelledLines lines;
    std::vector<std::string> items;
    std::vector<Paragraph> paragraphs;
    std::size_t width = 0;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::vector<QuotePart> parts;
};

struct QuoteSection {
    std::string role;     // "head", "recorder", "project", "first", "overview"
    std::string heading;  // empty for the head of the text
    std::vector<QuotePart> parts;
};

// The text and the printout hold the same words in their own order and
// measure: the text leads with the project's fields and its assumptions and
// gives every disk as sold and each camera's name; the printout puts the
// totals, the assumptions and the lines to sign on its first page and each
// recorder's cameras, nearby disks and figures side by side after it.
enum class Medium { Text, Print };

// The quote's sections for a medium, with the advice each recorder holds
// (AdviseQuote gives it). `today` is the date the printout gives where the
// project names none.
std::vector<QuoteSection> QuoteSections(const Quote& quote, Medium medium, const std::string& today = "");
// What every printed page carries at its top: the customer, the site, the
// date and the quote number, as given.
std::string PrintMarks(const Quote& quote, const std::string& today);

}  // namespace mevrolt::quote
