// The quote's words for its figures and the form's messages: the texts the
// quote's writers, mevrolt-calc and the page share, each worded here once.
// Nothing here computes a figure (quote/quote.h does).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "quote/quote.h"

namespace mevrolt::quote {

// The quote's words for its figures: "30" days (as %.15g), "1.87 TB" (as
// sold, rounded up, with the continuous need beside it where the recording
// time is shorter), "2 × 14 TB" or why there is none, "met", the parts list.
std::string DaysText(double days);
std::string DiskNeedText(const RecorderQuote& recorder);
std::string RecommendationText(const RecorderQuote& recorder);
std::string VerdictText(const RecorderQuote& recorder);
// A recorder's data an hour and a day in the form's units, either kind, and
// their texts as the totals word them ("1,687.50").
double MegabytesPerHour(const RecorderQuote& recorder);
double GigabytesPerDay(const RecorderQuote& recorder);
std::string FigureText(double value);
// What a VBR camera is sized on, for the quote's tables: "VBR, sized on 6";
// "" for a camera of constant bitrate.
std::string VbrText(const NetworkCamera& camera);
std::string RecordingTimeText(const RecorderQuote& recorder);
// Where no disks the bays take hold the target: the most they hold and its
// days, "2 × 24 TB: 245.31 Day"; else empty.
std::string MostThatFitsText(const RecorderQuote& recorder);
// The recording time of the camera on row `row` of those shown, its own or
// its recorder's, worded as RecordingTimeText.
std::string CameraTimeText(const RecorderQuote& recorder, std::size_t row);
// Net, VAT and gross where a disk has no price: "not given: 2 disks have no price".
std::string NotPricedText(int disks);
std::string PriceText(const std::string& currency, std::int64_t hundredths);  // "EUR 1,234.50"
std::string PriceSumText(const Quote& quote);  // "EUR 2,023.00; 5 disks not priced"

// A figure of the quote's own with two decimals, never more than the value
// (days) or never less (disk needs, bandwidth); "-" for no finite value.
std::string RoundedDownText(double value);
std::string RoundedUpText(double value);

// What the figures assume, broken into lines of at most `width` characters
// (0: one line).
std::string AssumptionsText(std::size_t width);
// The units, stated once at the top of a quote.
std::string UnitsText(std::size_t width);
// What a custom size must be, as mevrolt-calc and the quote say it.
inline constexpr const char* kCustomSizeAllowed = "a size in GB greater than 0, such as 750";

// A message of the form on one line, as mevrolt-calc writes it: its line
// feed and the blank after it become one blank.
std::string OneLine(const std::wstring& message);
// What the form's message means, in English words of what to change: the
// platform's Korean number request is "Please enter a number.".
std::string MessageMeaning(const session::CalculationOutcome& outcome);

}  // namespace mevrolt::quote
