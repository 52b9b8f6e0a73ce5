/*
 * Applies one treatment of C1 controls to the texts of a quote document: its own text fields, the
 * prices' currency and line descriptions, and the recorder and camera names. TreatC1Controls hands
 * each text, with its path in the document, to a single Treatment, which either throws at the
 * first control or replaces them in place and adds to a running count and list of paths. The order
 * of the walk is therefore the order of the paths in the note, and decides which text is refused
 * first.
 */
#include "quote/document_controls.h"

#include <cstddef>
#include <vector>

#include "io/input_error.h"
#include "io/text_rule.h"

namespace mevrolt::quote {

using io::InputError;
using io::ReplaceC1Controls;
using io::StartsWithC1Control;
namespace {

// The words ReadText (quote_document.cpp) refuses a C0 control with.
std::string RefusalOf(const std::string& where, bool multiline) {
    return where + (multiline ? ": no control characters besides line breaks and tabs"
                              : ": one line of text, without control characters");
}

class Treatment {
public:
    explicit Treatment(C1Controls treatment) : treatment_(treatment) {}

    void Text(std::string& text, const std::string& where, bool multiline = false) {
        if (treatment_ == C1Controls::Refuse) {
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (StartsWithC1Control(std::string_view(text).substr(i))) throw InputError(RefusalOf(where, multiline));
            }
            return;
        }
        const std::size_t replaced = ReplaceC1Controls(text);
        if (replaced == 0) return;
        count_ += replaced;
        // Added once for each text, while the count takes every control: three in one name add 3
        // and a single path.
        places_ += (places_.empty() ? "" : ", ") + where;
    }

    std::string Note() const {
        // Also the answer after Refuse, which never counts.
        if (count_ == 0) return {};
        return std::to_string(count_) + (count_ == 1 ? " control character" : " control characters") +
               " (U+0080 to U+009F) replaced by U+FFFD in " + places_;
    }

private:
    C1Controls treatment_;
    std::size_t count_ = 0;
    std::string places_;
};

}  // namespace

std::string TreatC1Controls(QuoteDocument& document, C1Controls treatment) {
    Treatment t(treatment);
    for (std::size_t k = 0; k < kQuoteTextFields.size(); ++k) {
        const QuoteTextField& f = kQuoteTextFields[k];
        // The same `k` must name the same field in kQuoteTextFields and TextMember, or the path
        // would point at another text. The notes are told by their length limit, which only
        // changes the wording of a refusal.
        t.Text(document.*TextMember(k), f.key, f.maxChars == kMaxNotesChars);
    }
    if (document.prices) {
        t.Text(document.prices->currency, "prices.currency");
        for (std::size_t l = 0; l < document.prices->lines.size(); ++l) {
            t.Text(document.prices->lines[l].description, "prices.lines[" + std::to_string(l) + "].description");
        }
    }
    for (std::size_t r = 0; r < document.recorders.size(); ++r) {
        QuoteRecorder& recorder = document.recorders[r];
        // Paths count from 0, so recorders[2] is the third recorder.
        const std::string where = "recorders[" + std::to_string(r) + "]";
        t.Text(recorder.name, where + ".name");
        for (std::size_t c = 0; c < recorder.cameraNames.size(); ++c) {
            t.Text(recorder.cameraNames[c], where + ".cameraNames[" + std::to_string(c) + "]");
        }
        for (std::size_t c = 0; c < recorder.networkCameras.size(); ++c) {
            t.Text(recorder.networkCameras[c].name, where + ".networkCameras[" + std::to_string(c) + "].name");
        }
    }
    return t.Note();
}

}  // namespace mevrolt::quote
