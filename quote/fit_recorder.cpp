/*
 * Builds a quote document with a single recorder from a form's settings and the request, computes
 * and advises its quote, and hands back that recorder's part.
 */
#include "quote/fit_recorder.h"

#include <utility>

#include "session/compact_settings.h"
#include "session/settings_document.h"

namespace mevrolt::quote {

RecorderQuote FitRecorder(const RecordingSettings& settings, const std::optional<std::wstring>& customText,
                          const FitRequest& request) {
    QuoteRecorder recorder;
    recorder.settingsJson = session::CompactSettingsDocument(settings, customText);
    // Read back from the text just written, so the recorder's JSON and its parsed settings come
    // from one source.
    recorder.settings = session::ParseSettingsDocument(recorder.settingsJson);
    recorder.hoursPerDay = request.hoursPerDay;
    recorder.eventPercent = request.eventPercent;
    recorder.bays = request.bays;
    recorder.storage = request.storage;
    QuoteDocument document;
    document.targetDays = request.targetDays;
    document.recorders.push_back(std::move(recorder));
    Quote quote = ComputeQuote(std::move(document));
    AdviseQuote(quote);
    // One recorder went in, so the front one is its quote.
    return std::move(quote.recorders.front());
}

}  // namespace mevrolt::quote
