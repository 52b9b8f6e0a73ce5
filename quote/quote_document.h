// The quote document: a site's project as JSON ("format": "mevrolt-quote/3"),
// its fields, its retention target and its recorders in order, each with the
// settings document mevrolt-calc --json reads. Files of "mevrolt-quote/1"
// are read as they always were: their settings left out no key's meaning
// (a key left out was a fresh form's value), and are rewritten in today's;
// those of "mevrolt-quote/2" hold no storage, camera times, VAT or lines,
// and mean what they meant. Read by mevrolt-calc --quote
// and the page, written by the page when it saves or shares a project.
// Nothing here computes a figure (quote/quote.h does).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/json_fwd.h"
#include "quote/network_camera.h"
#include "quote/storage.h"
#include "session/settings_document.h"

namespace mevrolt::quote {

inline constexpr const char* kQuoteFormat = "mevrolt-quote/3";
inline constexpr const char* kQuoteFormat2 = "mevrolt-quote/2";
inline constexpr const char* kQuoteFormat1 = "mevrolt-quote/1";
inline constexpr std::size_t kMaxRecorders = 100;
inline constexpr std::size_t kMaxFieldChars = 200;    // a name or a project field, in characters
inline constexpr std::size_t kMaxNotesChars = 10000;
inline constexpr double kMinHoursPerDay = 1;
inline constexpr double kMaxHoursPerDay = 24;
// Format 2 asks for whole days; format 1 took any positive number, and its
// files are still read with it.
inline constexpr int kMinTargetDays = 1;
inline constexpr int kMaxTargetDays = 3650;
// Network recorders take 16 and 24 disks; format 2 took up to 8.
inline constexpr int kMaxBays = 24;
inline constexpr int kMaxBays2 = 8;
inline constexpr std::size_t kMaxCameraNameChars = 60;
inline constexpr std::size_t kMaxCurrencyChars = 12;
// A price's units before the point: nine digits keep every sum of a quote
// (100 recorders of 8 disks) far inside 64 bits of hundredths.
inline constexpr std::size_t kMaxPriceUnitDigits = 9;
// Lines of the parts list besides the disks: a whole quantity of each, and
// few enough lines that their sum stays as exact as the disks'.
inline constexpr std::size_t kMaxPriceLines = 100;
inline constexpr int kMaxLineQuantity = 9999;
// The VAT rate in hundredths of a percent: 0 to 100 %, two decimals.
inline constexpr int kMaxVatHundredths = 10000;

// The sizes disks are sold by, in TB of 10^12 bytes.
inline constexpr std::array<int, 14> kSoldSizesTB = {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};

// A line of the parts list besides the disks: recorders, cameras, cabling,
// labour.
struct PriceLine {
    std::string description;  // one line, as the user typed it
    int quantity = 1;
    std::int64_t unitPrice = 0;  // hundredths
    bool operator==(const PriceLine&) const = default;
};

// What the installer pays for a disk of each size sold: exact decimal
// amounts, kept in hundredths of the currency so that every sum is exact.
struct PriceTable {
    std::string currency;                       // as the user wrote it: "EUR", "€"
    std::map<int, std::int64_t> perSoldTB;      // sold size in TB -> hundredths
    std::optional<int> vatHundredths;           // the VAT rate, 2000 for "20"; none: no VAT given
    std::vector<PriceLine> lines;
    bool operator==(const PriceTable&) const = default;
};

// A recorder the form describes, or one whose network cameras are given by
// the bitrate they are set to.
enum class RecorderKind { Form, Network };

struct QuoteRecorder {
    std::string name;                 // UTF-8, as the user typed it
    RecorderKind kind = RecorderKind::Form;
    std::vector<NetworkCamera> networkCameras;  // a network recorder's; none on a form's
    std::string settingsJson;         // the settings document, in today's meaning ("" on a network recorder)
    session::SettingsDocument settings;        // the same, read
    std::optional<double> targetDays;  // overrides the project's
    double hoursPerDay = kMaxHoursPerDay;
    int eventPercent = 100;  // of the hours a day that record (motion, alarm)
    int bays = 1;            // the disks the recorder takes
    // The disks fitted; none: one disk, the form's preset as the disk sold
    // at that size or its custom size as typed.
    std::optional<Storage> storage;
    std::vector<std::string> cameraNames;  // by camera, "" where unnamed
    // A camera's own recording time, by camera: none where it takes its
    // recorder's (and beyond the end of the list).
    std::vector<std::optional<double>> cameraHoursPerDay;
    std::vector<std::optional<int>> cameraEventPercent;
};

struct QuoteDocument {
    std::string customer;
    std::string site;
    std::string preparedBy;
    std::string quoteNumber;  // the installer's own, as typed
    std::string date;
    std::string notes;
    std::optional<double> targetDays;
    std::optional<PriceTable> prices;
    std::vector<QuoteRecorder> recorders;
};

// An amount in hundredths as the quote writes it: "1,234.50".
std::string MoneyText(std::int64_t hundredths);
// The same as a document and a CSV write it: "1234.50".
std::string AmountText(std::int64_t hundredths);
// A rate in hundredths of a percent as a document writes it: "20", "7.25", "7.5".
std::string PercentText(int hundredths);
// An amount as a document gives it, "129.90": digits, then at most two
// decimals, at most kMaxPriceUnitDigits before the point; none for any other text.
std::optional<std::int64_t> ReadAmount(std::string_view text);

// The project's text fields as people fill them in: the key, the label the
// quote prints beside it and the most characters it holds.
struct QuoteTextField {
    const char* key;
    const char* label;
    std::size_t maxChars;
};
inline constexpr std::array<QuoteTextField, 6> kQuoteTextFields = {{
    {"customer", "Customer", kMaxFieldChars},
    {"site", "Site", kMaxFieldChars},
    {"preparedBy", "Prepared by", kMaxFieldChars},
    {"date", "Date", kMaxFieldChars},
    {"quoteNumber", "Quote number", kMaxFieldChars},
    {"notes", "Notes", kMaxNotesChars},
}};
// The document's member for each of them, in the same order.
std::string QuoteDocument::* TextMember(std::size_t field);

// Throws InputError with one line that begins with the place it names:
// "recorders[3].settings.model: ...", "customer: ...". Settings are checked
// as a document here; whether the form offers them is the computation's,
// but for a file of format 1, whose settings are taken through the form to
// be written in today's meaning. A C1 control in a text is refused as the
// other control characters are; where `controlsNote` is given it is
// replaced by U+FFFD instead, and the note says where (document_controls.h).
QuoteDocument ParseQuoteDocument(std::string_view json, std::string* controlsNote = nullptr);

// The document ParseQuoteDocument reads back as this one; keys that hold
// their defaults (an empty field, no target, 24 hours, 100 percent, one bay,
// no names, no storage, no camera times, no prices) are left out. Compact (for links) unless an indent is
// given (for files). A target read from a format-1 file that format 2 cannot
// hold (16.1, 0.5, 5000 days) is written as the next whole day, within 1 to
// 3650: never fewer days than asked for, but where 3650 caps it.
std::string WriteQuoteDocument(const QuoteDocument& document, int indent = -1);
// One recorder of it, as that document writes it (the page puts an option
// of Fit the target into the project so).
void WriteQuoteRecorder(io::JsonWriter& out, const QuoteRecorder& recorder);

}  // namespace mevrolt::quote
