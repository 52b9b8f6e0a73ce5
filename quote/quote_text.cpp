// The quote as text: what mevrolt-calc --quote prints and the page's "Copy
// quote" copies, byte for byte, written from the quote's sections
// (quote/quote_lines.h). Built as a string without streams, as the page's
// module builds it too.
#include "quote/quote_text.h"

#include <stdexcept>
#include <string>

#include "quote/quote_lines.h"

namespace mevrolt::quote {

namespace {

void PartText(std::string& out, const QuotePart& part) {
    if (part.gap) out += '\n';
    switch (part.kind) {
        case QuotePart::Kind::Lines:
            for (const LabelledLine& line : part.lines) out += LineText(line);
            break;
        case QuotePart::Kind::List:
            if (!part.caption.empty()) out += part.caption + ":\n";
            for (const std::string& item : part.items) out += "  " + item + '\n';
            break;
        case QuotePart::Kind::Paragraphs:
            for (const Paragraph& paragraph : part.paragraphs) {
                std::string words;
                for (const Span& span : paragraph) words += span.text;
                out += WrappedText(words, part.width) + '\n';
            }
            break;
        case QuotePart::Kind::Text: out += part.caption; break;
        case QuotePart::Kind::Group:
            for (const QuotePart& inner : part.parts) PartText(out, inner);
            break;
        case QuotePart::Kind::Title:
        case QuotePart::Kind::Heading:
        case QuotePart::Kind::Table:
        case QuotePart::Kind::Sign:
            // The text's headings are its sections' and its tables are in
            // columns of their own (Text parts); it has no lines to sign.
            throw std::logic_error("the quote's text holds no part of this kind");
    }
}

}  // namespace

std::string QuoteText(const Quote& quote) {
    std::string out;
    for (const QuoteSection& section : QuoteSections(quote, Medium::Text)) {
        if (!section.heading.empty()) out += "\n== " + section.heading + " ==\n";
        for (const QuotePart& part : section.parts) PartText(out, part);
    }
    return out;
}

}  // namespace mevrolt::quote
