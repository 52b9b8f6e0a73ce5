// The quote document: a site's project as JSON ("format": "mevrolt-quote/2"),
// its fields, its retention target and its recorders in order, each with the
// settings document mevrolt-calc --json reads. Files of "mevrolt-quote/1"
// are read as they always were: their settings left out no key's meaning
// (a key left out was a fresh form's value), and are rewritten in today's. Read by mevrolt-calc --quote
// and the page, written by the page when it saves or shares a project.
// Nothing here computes a figure (quote/quote.h does).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/settings_document.h"

namespace mevrolt::session {

inline constexpr const char* kQuoteFormat = "mevrolt-quote/2";
inline constexpr const char* kQuoteFormat1 = "mevrolt-quote/1";
inline constexpr std::size_t kMaxRecorders = 100;
inline constexpr std::size_t kMaxFieldChars = 200;    // a name or a project field, in characters
inline constexpr std::size_t kMaxNotesChars = 10000;
inline constexpr double kMinHoursPerDay = 1;
inline constexpr double kMaxHoursPerDay = 24;

struct QuoteRecorder {
    std::string name;                 // UTF-8, as the user typed it
    std::string settingsJson;         // the settings document, in today's meaning
    SettingsDocument settings;        // the same, read
    std::optional<double> targetDays;  // overrides the project's
    double hoursPerDay = kMaxHoursPerDay;
};

struct QuoteDocument {
    std::string customer;
    std::string site;
    std::string preparedBy;
    std::string date;
    std::string notes;
    std::optional<double> targetDays;
    std::vector<QuoteRecorder> recorders;
};

// Throws InputError with one line that begins with the place it names:
// "recorders[3].settings.model: ...", "customer: ...". Settings are checked
// as a document here; whether the form offers them is the computation's,
// but for a file of format 1, whose settings are taken through the form to
// be written in today's meaning.
QuoteDocument ParseQuoteDocument(std::string_view json);

// The document ParseQuoteDocument reads back as this one; keys that hold
// their defaults (an empty field, no target, 24 hours) are left out. Compact
// (for links) unless an indent is given (for files).
std::string WriteQuoteDocument(const QuoteDocument& document, int indent = -1);

}  // namespace mevrolt::session
