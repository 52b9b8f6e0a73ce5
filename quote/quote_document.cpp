/*
 * Turns the JSON text of a quote into a QuoteDocument and back. ParseQuoteDocument settles the
 * format first, because it decides which keys and day counts are allowed, then hands the members
 * in document order to small readers. Those carry a path such as "recorders[0].bays" and throw
 * InputError naming it, so a bad document yields no partial result. Checks that span several keys
 * wait until an object's members are read. WriteQuoteDocument goes the other way, writes one
 * format whichever was read, and leaves out optional values that say nothing. Money stays in whole
 * hundredths throughout.
 */
#include "quote/quote_document.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/format_grouped.h"
#include "engine/rate_tables.h"
#include "io/input_error.h"
#include "io/json_reader.h"
#include "io/json_writer.h"
#include "io/text_rule.h"
#include "io/utf8.h"
#include "quote/document_controls.h"
#include "session/compact_settings.h"
#include "session/form_session.h"

namespace mevrolt::quote {

using io::FromUtf8;
using io::kMaxDocumentBytes;
using io::TooLargeReason;
using io::InputError;
using io::JsonDocument;
using io::JsonDump;
using io::JsonText;
using io::JsonValue;
using io::JsonWriter;
using io::KeyText;
using io::ParseJsonObject;
using io::ToUtf8;
using io::WriteJson;
using session::CompactSettingsDocument;
using session::FormSession;
using session::IsDayCount;
using session::LeftOutKeys;
using session::ParseSettingsDocument;
using session::ReadSettingsDocument;
using session::SettingsDocument;
using session::kDayCountAllowed;

namespace {

// Entry k belongs to kQuoteTextFields[k]: reader and writer pair the two by index alone. A
// different order here would compile and put one field's text under another's key, and a field
// added there without a member here would leave a null member pointer at the end.
constexpr std::array<std::string QuoteDocument::*, kQuoteTextFields.size()> kTextMembers = {
    &QuoteDocument::customer, &QuoteDocument::site,        &QuoteDocument::preparedBy,
    &QuoteDocument::date,     &QuoteDocument::quoteNumber, &QuoteDocument::notes};

// Characters as people count them: code points of the UTF-8 text, which the
// JSON reader has already found well formed.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx continue a code point and are not counted, so each code point
    // counts once, at its first byte. "é" is the two bytes C3 A9 and adds 1.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// A name or a field is one line of text: a control character in it could
// move what follows it in a printed or copied quote. Notes may break lines.
std::string ReadText(const JsonValue& value, const std::string& where, std::size_t maxChars, bool multiline) {
    // The limit is in code points, not bytes, so a name in a non-Latin script may be as long as an
    // English one. An empty string passes; callers that need text check for it themselves.
    if (!value.IsString()) throw InputError(where + ": must be a string, not " + JsonDump(value));
    std::string text(JsonText(value));
    if (Characters(text) > maxChars) {
        throw InputError(where + ": at most " + std::to_string(maxChars) + " characters, not " +
                         std::to_string(Characters(text)));
    }
    for (const char c : text) {
        // Where char is signed, the bytes of a non-ASCII letter are negative and would count as
        // below 0x20 without this cast, so "é" would be refused as a control character.
        const auto byte = static_cast<unsigned char>(c);
        const bool lineBreak = c == '\n' || c == '\r' || c == '\t';
        // This looks at single bytes, so the controls U+0080 to U+009F, which UTF-8 writes as two
        // bytes, pass here. ParseQuoteDocument leaves them to TreatC1Controls once the whole quote
        // is read.
        if ((byte < 0x20 || byte == 0x7F) && !(multiline && lineBreak)) {
            throw InputError(where + (multiline ? ": no control characters besides line breaks and tabs"
                                                : ": one line of text, without control characters"));
        }
    }
    return text;
}

// Judges the value, not its spelling: 30.0 is as whole as 30, while 30.5 fails the floor test.
// Both limits are included. Callers cast to int only after this has held, so the cast neither
// overflows nor drops a fraction.
bool IsWholeIn(const JsonValue& value, double low, double high) {
    return value.IsNumber() && value.GetDouble() >= low && value.GetDouble() <= high &&
           value.GetDouble() == std::floor(value.GetDouble());
}

// Format 1 takes whatever the settings form accepts as a day count; later formats take only whole
// days within the two limits. A target read under the first rule may not fit the second, which is
// why the writer passes it through WrittenTarget.
double ReadDays(const JsonValue& value, const std::string& where, LeftOutKeys format) {
    if (format == LeftOutKeys::FreshForm) {
        if (!value.IsNumber() || !IsDayCount(value.GetDouble())) {
            throw InputError(where + ": must be " + kDayCountAllowed + ", not " + JsonDump(value));
        }
    } else if (!IsWholeIn(value, kMinTargetDays, kMaxTargetDays)) {
        throw InputError(where + ": must be a whole number of days from " + std::to_string(kMinTargetDays) + " to " +
                         std::to_string(kMaxTargetDays) + ", such as 30, not " + JsonDump(value));
    }
    return value.GetDouble();
}

// The words in what have to fit between "must be" and "from", as in "must be a whole quantity from
// 1 to ...". Limits must lie within int, and both are allowed values.
int ReadWhole(const JsonValue& value, const std::string& where, int low, int high, const char* what) {
    if (!IsWholeIn(value, low, high)) {
        throw InputError(where + ": must be " + what + " from " + std::to_string(low) + " to " + std::to_string(high) +
                         ", not " + JsonDump(value));
    }
    return static_cast<int>(value.GetDouble());
}

// The index of a name is the camera it belongs to, so an empty name in the middle is kept as a
// placeholder: ["Gate", "", "Yard", ""] becomes three entries, not two. The limit is on the array
// as given, before the empty end is dropped.
std::vector<std::string> ReadCameraNames(const JsonValue& value, const std::string& where) {
    if (!value.IsArray()) throw InputError(where + ": must be an array of names, one a camera");
    if (value.Size() > static_cast<std::size_t>(kCameraCount)) {
        throw InputError(where + ": at most " + std::to_string(kCameraCount) + " names, not " +
                         std::to_string(value.Size()));
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < value.Size(); ++i) {
        names.push_back(ReadText(value[i], where + "[" + std::to_string(i) + "]", kMaxCameraNameChars, false));
    }
    // Names left empty at the end name nothing: the document that writes
    // the names back leaves them out, and so reads as the same.
    while (!names.empty() && names.back().empty()) names.pop_back();
    return names;
}

std::string SoldSizes() {
    std::string sizes;
    for (const int size : kSoldSizesTB) sizes += (sizes.empty() ? "" : ", ") + std::to_string(size);
    return sizes;
}

// A size sold named by a key ("4") or a number (4); 0 for none.
int SoldSize(std::string_view text) {
    // Sizes are compared as text, so a key such as "04" or "4.0" matches nothing. A caller with a
    // number turns it into an int and then into text first, which makes 4.0 match as "4".
    for (const int size : kSoldSizesTB) {
        if (text == std::to_string(size)) return size;
    }
    return 0;
}

// A JSON number is refused even where it looks right, since 129.90 has no exact binary form. The
// string goes through ReadAmount, and "129.90" comes back as 12990 hundredths.
std::int64_t ReadPrice(const JsonValue& value, const std::string& where) {
    const std::optional<std::int64_t> amount = value.IsString() ? ReadAmount(JsonText(value)) : std::nullopt;
    if (!amount) {
        throw InputError(where + ": must be a price as a string with at most two decimals, such as "
                                 "\"129.90\", not " + JsonDump(value));
    }
    return *amount;
}

// Keys may come in any order, so has[] records which were seen and the check for missing ones
// waits until after the loop. All three are required; a default left in the line could not tell a
// missing key from a given one.
PriceLine ReadPriceLine(const JsonValue& value, const std::string& where) {
    if (!value.IsObject()) {
        throw InputError(where + R"(: must be an object such as {"description": "Cabling", "quantity": 2, "unitPrice": "35.00"})");
    }
    PriceLine line;
    bool has[3] = {};
    for (const auto& member : value.Members()) {
        const std::string place = where + "." + KeyText(member.key);
        if (member.key == "description") {
            line.description = ReadText(member.value, place, kMaxFieldChars, false);
            if (line.description.empty()) throw InputError(place + ": must say what the line is, such as \"Cabling\"");
            has[0] = true;
        } else if (member.key == "quantity") {
            line.quantity = ReadWhole(member.value, place, 1, kMaxLineQuantity, "a whole quantity");
            has[1] = true;
        } else if (member.key == "unitPrice") {
            line.unitPrice = ReadPrice(member.value, place);
            has[2] = true;
        } else {
            throw InputError(place + ": unknown key; allowed: description, quantity, unitPrice");
        }
    }
    // The order must match the indexes set in has[] above, or the message would name the wrong
    // key. Where several are missing, the first in this order is reported.
    const char* keys[3] = {"description", "quantity", "unitPrice"};
    for (std::size_t k = 0; k < 3; ++k) {
        if (!has[k]) throw InputError(where + "." + keys[k] + ": missing");
    }
    return line;
}

// In format 2 the keys vatPercent and lines fail their format3 test and so fall through to the
// unknown-key message. Currency and perSoldTB are required in both formats, but perSoldTB may be
// an empty object: its presence counts, not the number of prices in it.
PriceTable ReadPrices(const JsonValue& value, bool format3) {
    if (!value.IsObject()) {
        throw InputError(R"(prices: must be an object such as {"currency": "EUR", "perSoldTB": {"4": "129.90"}})");
    }
    PriceTable prices;
    bool hasCurrency = false;
    bool hasTable = false;
    for (const auto& member : value.Members()) {
        const std::string place = "prices." + KeyText(member.key);
        if (member.key == "currency") {
            prices.currency = ReadText(member.value, place, kMaxCurrencyChars, false);
            if (prices.currency.empty()) throw InputError(place + ": must name the currency, such as \"EUR\"");
            hasCurrency = true;
        } else if (member.key == "perSoldTB") {
            if (!member.value.IsObject()) throw InputError(place + ": must be an object of sizes and prices");
            for (const auto& price : member.value.Members()) {
                const std::string where = place + "." + KeyText(price.key);
                const int tb = SoldSize(price.key);
                if (tb == 0) throw InputError(where + ": no disk is sold as that size; sizes in TB: " + SoldSizes());
                prices.perSoldTB[tb] = ReadPrice(price.value, where);
            }
            hasTable = true;
        } else if (member.key == "vatPercent" && format3) {
            // ReadAmount serves for the percentage too, giving hundredths of a percent: "7.25"
            // becomes 725 and "20" becomes 2000. It accepts no sign, so only the upper limit is
            // left to check, and that check comes before the cast to int.
            const std::optional<std::int64_t> rate =
                member.value.IsString() ? ReadAmount(JsonText(member.value)) : std::nullopt;
            if (!rate || *rate > kMaxVatHundredths) {
                throw InputError(place + ": must be a percentage from 0 to 100 as a string with at most two "
                                         "decimals, such as \"20\" or \"7.25\", not " + JsonDump(member.value));
            }
            prices.vatHundredths = static_cast<int>(*rate);
        } else if (member.key == "lines" && format3) {
            if (!member.value.IsArray()) throw InputError(place + ": must be an array of lines");
            if (member.value.Size() > kMaxPriceLines) {
                throw InputError(place + ": at most " + std::to_string(kMaxPriceLines) + " lines, not " +
                                 std::to_string(member.value.Size()));
            }
            for (std::size_t i = 0; i < member.value.Size(); ++i) {
                prices.lines.push_back(ReadPriceLine(member.value[i], place + "[" + std::to_string(i) + "]"));
            }
        } else {
            throw InputError(place + ": unknown key; allowed: currency, perSoldTB" +
                             (format3 ? ", vatPercent, lines" : std::string(" (in format 2)")));
        }
    }
    if (!hasCurrency) throw InputError("prices.currency: missing");
    if (!hasTable) throw InputError("prices.perSoldTB: missing");
    return prices;
}

// Checks each member by itself. Whether disks, RAID level and spares fit together and fit the
// recorder's bays is settled in ReadRecorder, since bays may come later in the document than
// storage.
Storage ReadStorage(const JsonValue& value, const std::string& where) {
    if (!value.IsObject()) {
        throw InputError(where + R"(: must be an object such as {"disks": 6, "soldTB": 8, "raid": "6", "hotSpares": 1})");
    }
    Storage storage;
    bool hasDisks = false;
    for (const auto& member : value.Members()) {
        const std::string place = where + "." + KeyText(member.key);
        if (member.key == "disks") {
            storage.disks = ReadWhole(member.value, place, 1, kMaxBays, "a whole number of disks");
            hasDisks = true;
        } else if (member.key == "soldTB") {
            // The last entry of kSoldSizesTB serves as the upper limit, so that table must keep
            // its largest size at the end; a larger one placed earlier would be refused. The range
            // test comes first because the cast to int needs a value that fits.
            const bool whole = IsWholeIn(member.value, 1, kSoldSizesTB.back());
            storage.soldTB = whole ? SoldSize(std::to_string(static_cast<int>(member.value.GetDouble()))) : 0;
            if (storage.soldTB == 0) {
                throw InputError(place + ": no disk is sold as " + JsonDump(member.value) + " TB; sizes in TB: " +
                                 SoldSizes());
            }
        } else if (member.key == "raid") {
            const std::optional<Raid> raid =
                member.value.IsString() ? RaidOfKey(JsonText(member.value)) : std::nullopt;
            if (!raid) throw InputError(place + ": must be one of " + RaidKeys() + " as a string, not " + JsonDump(member.value));
            storage.raid = *raid;
        } else if (member.key == "hotSpares") {
            storage.hotSpares = ReadWhole(member.value, place, 0, kMaxBays - 1, "a whole number of spares");
        } else {
            throw InputError(place + ": unknown key; allowed: disks, soldTB, raid, hotSpares");
        }
    }
    if (!hasDisks) throw InputError(where + ".disks: missing");
    // An accepted size is at least 1, so 0 can stand for "not given" without a flag. This relies
    // on a new Storage starting with soldTB at 0.
    if (storage.soldTB == 0) throw InputError(where + ".soldTB: missing");
    return storage;
}

// A camera's own time, one entry a camera with null for its recorder's;
// entries left null at the end say nothing and are dropped, as names are.
template <typename T>
std::vector<std::optional<T>> ReadCameraTimes(const JsonValue& value, const std::string& where, std::size_t most,
                                              T (*read)(const JsonValue&, const std::string&)) {
    // The limit is the most cameras a recorder of this kind can have, not the number this one has,
    // because the cameras may not have been read yet when this key comes up.
    if (!value.IsArray()) throw InputError(where + ": must be an array, one entry a camera, null for the recorder's");
    if (value.Size() > most) {
        throw InputError(where + ": at most " + std::to_string(most) + " entries, not " +
                         std::to_string(value.Size()));
    }
    std::vector<std::optional<T>> times;
    for (std::size_t i = 0; i < value.Size(); ++i) {
        // A null takes a place so that later entries keep their camera's index: [null, 12, null]
        // becomes two entries, an empty one for the first camera and 12 for the second.
        if (value[i].IsNull()) {
            times.emplace_back();
        } else {
            times.emplace_back(read(value[i], where + "[" + std::to_string(i) + "]"));
        }
    }
    while (!times.empty() && !times.back()) times.pop_back();
    return times;
}

// Shared by both video bitrates and by the message for a missing mbps. It spells out limits that
// the code takes from kMaxVideoKbps, so a change to one calls for a change to the other.
constexpr const char* kMbpsWanted =
    "a bitrate in Mbit/s as a string, more than 0 and at most 100 with up to 3 decimals, such as \"4\" or \"2.5\"";

// A bitrate as typed: a JSON string, so that the figure is the one written,
// never a binary fraction of it.
std::string ReadRate(const JsonValue& value, const std::string& where, std::int64_t low, std::int64_t high,
                     const char* wanted) {
    // The limits are in thousandths of the unit typed: "2.5" Mbit/s is compared as 2500 kbit/s,
    // and for audio "64" kbit/s as 64000 bit/s. A low of 1 therefore means more than zero, 0.001
    // of the unit.
    const std::optional<std::int64_t> thousandths =
        value.IsString() ? ThousandthsOf(JsonText(value)) : std::nullopt;
    if (!thousandths || *thousandths < low || *thousandths > high) {
        throw InputError(where + ": must be " + wanted + ", not " + JsonDump(value));
    }
    // The number was needed only for the check. Keeping the text lets WriteQuoteRecorder put back
    // "4.0" as "4.0" rather than as "4".
    return std::string(JsonText(value));
}

// Only mbps is required; a key left out keeps the value a new NetworkCamera has. The peak rate can
// be judged only against mbps, so that check follows the loop.
NetworkCamera ReadNetworkCamera(const JsonValue& value, const std::string& where) {
    if (!value.IsObject()) {
        throw InputError(where + R"(: must be an object such as {"name": "Gate", "record": true, "mbps": "4"})");
    }
    NetworkCamera camera;
    bool hasMbps = false;
    for (const auto& member : value.Members()) {
        const std::string place = where + "." + KeyText(member.key);
        if (member.key == "name") {
            camera.name = ReadText(member.value, place, kMaxCameraNameChars, false);
        } else if (member.key == "record") {
            if (!member.value.IsBool()) throw InputError(place + ": must be true or false, not " + JsonDump(member.value));
            camera.record = member.value.GetBool();
        } else if (member.key == "mbps") {
            camera.mbps = ReadRate(member.value, place, 1, kMaxVideoKbps, kMbpsWanted);
            hasMbps = true;
        } else if (member.key == "vbrMaxMbps") {
            camera.vbrMaxMbps = ReadRate(member.value, place, 1, kMaxVideoKbps, kMbpsWanted);
        } else if (member.key == "audioKbps") {
            camera.audioKbps = ReadRate(member.value, place, kMinAudioBps, kMaxAudioBps,
                                        "a bitrate in kbit/s as a string from 1 to 512 with up to 3 decimals, such as \"64\"");
        } else {
            throw InputError(place + ": unknown key; allowed: name, record, mbps, vbrMaxMbps, audioKbps");
        }
    }
    if (!hasMbps) throw InputError(where + ".mbps: missing; " + kMbpsWanted);
    // Checked once both are read, whichever came first.
    if (camera.vbrMaxMbps && *ThousandthsOf(*camera.vbrMaxMbps) < *ThousandthsOf(camera.mbps)) {
        throw InputError(where + ".vbrMaxMbps: must be at least the camera's mbps (\"" + camera.mbps + "\"), not \"" +
                         *camera.vbrMaxMbps + "\"");
    }
    return camera;
}

std::vector<NetworkCamera> ReadNetworkCameras(const JsonValue& value, const std::string& where) {
    if (!value.IsArray()) throw InputError(where + ": must be an array of cameras");
    // An empty array is refused here, and ReadRecorder depends on that: an empty networkCameras
    // afterwards can only mean that the key was absent.
    if (value.Size() == 0 || value.Size() > kMaxNetworkCameras) {
        throw InputError(where + ": must hold 1 to " + std::to_string(kMaxNetworkCameras) + " cameras, not " +
                         std::to_string(value.Size()));
    }
    std::vector<NetworkCamera> cameras;
    for (std::size_t i = 0; i < value.Size(); ++i) {
        cameras.push_back(ReadNetworkCamera(value[i], where + "[" + std::to_string(i) + "]"));
    }
    return cameras;
}

// The kind a recorder names; a form's where it names none.
RecorderKind ReadKind(const JsonValue& recorder, const std::string& where, bool format3) {
    // Looked up ahead of the member loop, because the kind decides which other keys are allowed
    // and how many cameras there may be, and it may stand anywhere in the object. Before format 3
    // the key itself is refused, even with the value "form".
    const std::optional<JsonValue> found = recorder.IsObject() ? recorder.Find("kind") : std::nullopt;
    if (!found) return RecorderKind::Form;
    const std::string place = where + ".kind";
    if (!format3) throw InputError(place + ": unknown key (recorders of a kind are read from format 3)");
    const JsonValue& kind = *found;
    if (kind.IsString() && JsonText(kind) == "form") return RecorderKind::Form;
    if (kind.IsString() && JsonText(kind) == "network") return RecorderKind::Network;
    throw InputError(place + ": must be \"form\" or \"network\", not " + JsonDump(kind));
}

// A count as the quote words one, "2,000".
std::string FormatCount(std::size_t count) {
    std::string digits = std::to_string(count);
    // Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
    // 1234,567 at position 4 and then 1,234,567 at position 1. The loop stops at three digits or
    // fewer, which keeps a comma from leading 200 or 200,000.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

double ReadHours(const JsonValue& field, const std::string& place) {
    // Fractions such as 7.5 are allowed, unlike percentages. The message spells out 1 and 24 in
    // words of its own, so it must be kept in step with the two constants.
    const bool inRange = field.IsNumber() && field.GetDouble() >= kMinHoursPerDay && field.GetDouble() <= kMaxHoursPerDay;
    if (!inRange) throw InputError(place + ": must be a number of hours from 1 to 24, not " + JsonDump(field));
    return field.GetDouble();
}

// Has the two-parameter shape that ReadCameraTimes takes as its read argument, so the recorder's
// own percentage and each camera's follow one rule. Zero is refused.
int ReadPercent(const JsonValue& field, const std::string& place) {
    return ReadWhole(field, place, 1, 100, "a whole percentage of the hours");
}

// The target format 2 writes for a target read: the next whole day, within
// the days format 2 takes.
double WrittenTarget(double days) {
    // Written as a negation so that a value that compares with nothing, NaN, also ends at the
    // limit. Below the limit, days are rounded up so that the written target is not shorter than
    // the one read: 30.2 gives 31, and 30 stays 30.
    if (!(days < kMaxTargetDays)) return kMaxTargetDays;
    return std::max<double>(kMinTargetDays, std::ceil(days));
}

// A format-1 recorder's settings in today's meaning. Such a document named
// every key, a fresh form's value where it left one out, so the form ends
// on exactly the positions it holds: the compact document of them, once the
// form has shown that it offers them.
std::string InTodaysMeaning(const SettingsDocument& old, const std::string& where) {
    // The form is used only as a test: Apply throws where the form does not offer a setting, and
    // the form is then discarded. The text returned is made from the old settings themselves. The
    // catch puts the recorder's path in front of the form's message.
    FormSession work;
    try {
        work.Apply(old);
    } catch (const InputError& e) {
        throw InputError(where + "." + e.what());
    }
    return CompactSettingsDocument(old.settings, old.customText);
}

// Goes through the members once, with each branch testing the format and the kind as well as the
// key. A key known elsewhere but not allowed here, such as settings on a network recorder,
// therefore reaches the unknown-key messages at the end of the chain.
QuoteRecorder ReadRecorder(const JsonValue& value, const std::string& where, LeftOutKeys leftOut, bool format3) {
    // True for format 3 as well, since everything after format 1 keeps the form for keys left out.
    // Read it as "format 2 or later"; format3 marks what only the newest has.
    const bool format2 = leftOut == LeftOutKeys::KeepTheForm;
    if (!value.IsObject()) throw InputError(where + ": must be an object");
    QuoteRecorder recorder;
    recorder.kind = ReadKind(value, where, format3);
    const bool network = recorder.kind == RecorderKind::Network;
    // A network recorder may list up to kMaxNetworkCameras, a form's recorder kCameraCount. The
    // lists of camera hours and percentages are held to this.
    const std::size_t mostCameras = network ? kMaxNetworkCameras : static_cast<std::size_t>(kCameraCount);
    bool hasSettings = false;
    for (const auto& member : value.Members()) {
        const std::string_view key = member.key;
        const JsonValue& field = member.value;
        const std::string place = where + "." + KeyText(key);
        if (key == "name") {
            recorder.name = ReadText(field, place, kMaxFieldChars, false);
        } else if (key == "kind") {
            // Read above.
        } else if (key == "networkCameras" && network) {
            recorder.networkCameras = ReadNetworkCameras(field, place);
        } else if (key == "settings" && !network) {
            if (!field.IsObject()) throw InputError(place + ": must be a settings document (a JSON object)");
            // The days have one home in a quote, targetDays. Accepting them in the settings too
            // would leave two figures that could disagree.
            if (field.HasMember("days")) {
                throw InputError(place + ".days: a quote gives the days as targetDays");
            }
            try {
                recorder.settings = ReadSettingsDocument(field, leftOut);
            } catch (const InputError& e) {
                throw InputError(place + ": " + e.what());
            }
            // Format 1 gives a left-out key another meaning, so its settings are rewritten as a
            // compact document and read again from that text. Both settings and settingsJson then
            // describe the same form, and the writer can put the text into a newer format
            // unchanged in effect. Later formats keep the member as it was given.
            if (leftOut == LeftOutKeys::FreshForm) {
                recorder.settingsJson = InTodaysMeaning(recorder.settings, place);
                recorder.settings = ParseSettingsDocument(recorder.settingsJson);
            } else {
                recorder.settingsJson = JsonDump(field);
            }
            hasSettings = true;
        } else if (key == "targetDays") {
            recorder.targetDays = ReadDays(field, place, leftOut);
        } else if (key == "eventPercent" && format2) {
            recorder.eventPercent = ReadPercent(field, place);
        } else if (key == "bays" && format2) {
            // Format 2 has its own upper limit for bays, so a count is judged by the format the
            // document names and not by the newest one.
            recorder.bays = ReadWhole(field, place, 1, format3 ? kMaxBays : kMaxBays2, "a whole number of disks");
        } else if (key == "cameraNames" && format2 && !network) {
            recorder.cameraNames = ReadCameraNames(field, place);
        } else if (key == "storage" && format3) {
            recorder.storage = ReadStorage(field, place);
        } else if (key == "cameraHoursPerDay" && format3) {
            recorder.cameraHoursPerDay = ReadCameraTimes<double>(field, place, mostCameras, ReadHours);
        } else if (key == "cameraEventPercent" && format3) {
            recorder.cameraEventPercent = ReadCameraTimes<int>(field, place, mostCameras, ReadPercent);
        } else if (key == "hoursPerDay") {
            recorder.hoursPerDay = ReadHours(field, place);
        } else if (network) {
            throw InputError(place + ": unknown key; allowed on a network recorder: name, kind, networkCameras, "
                                     "targetDays, hoursPerDay, eventPercent, bays, storage, cameraHoursPerDay, "
                                     "cameraEventPercent");
        } else {
            throw InputError(place + ": unknown key; allowed: name, settings, targetDays, hoursPerDay" +
                             (format3   ? ", eventPercent, bays, storage, cameraNames, cameraHoursPerDay, cameraEventPercent, kind"
                              : format2 ? ", eventPercent, bays, cameraNames (in format 2)"
                                        : " (in format 1)"));
        }
    }
    // What is required depends on the kind: a network recorder needs cameras and storage, while a
    // form's recorder needs settings and may go without storage.
    if (network) {
        if (recorder.networkCameras.empty()) {
            throw InputError(where + ".networkCameras: missing; a network recorder names 1 to " +
                             std::to_string(kMaxNetworkCameras) + " cameras");
        }
        // No form's disk stands for it: the disks fitted are its only capacity.
        if (!recorder.storage) {
            throw InputError(where + R"(.storage: missing; a network recorder names its disks, such as {"disks": 2, "soldTB": 8})");
        }
    } else if (!hasSettings) {
        throw InputError(where + ".settings: missing (\"{}\" for the form's defaults)");
    }
    // Checked once the bays are read, whichever key came first.
    if (recorder.storage) {
        // An empty text means the storage is accepted; anything else is the reason, reported under
        // the storage key even where the bays are what make it not fit. If the document gave no
        // bays, the recorder's default takes part.
        const std::string refusal = StorageRefusal(*recorder.storage, recorder.bays);
        if (!refusal.empty()) throw InputError(where + ".storage: " + refusal);
    }
    return recorder;
}

// Builds the list for the unknown-key message from kQuoteTextFields, so a new text field shows up
// in it by itself. Prices are named only where the format allows them.
std::string KnownKeys(bool format2) {
    std::string keys = "format, ";
    for (const QuoteTextField& f : kQuoteTextFields) keys += std::string(f.key) + ", ";
    return keys + "targetDays, " + (format2 ? "prices, " : "") + "recorders";
}

}  // namespace

// "129.90": digits, then at most two decimals; no sign, no exponent, no
// grouping, so that the amount is exactly the one written.
std::optional<std::int64_t> ReadAmount(std::string_view text) {
    // With no point, find gives npos and substr takes the whole text as units. A second point
    // lands in the cents and fails the digit test there, so "1.2.3" is refused.
    const std::size_t point = text.find('.');
    const std::string_view units = text.substr(0, point);
    const std::string_view cents = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        for (const char c : part) {
            if (c < '0' || c > '9') return false;
        }
        return true;
    };
    // Both sides of a point must have digits: ".50" and "5." are refused, "0.50" and "5" pass. The
    // limit on unit digits also guards the arithmetic below: 16 digits times 100 fit in 64 bits,
    // 17 nines would not, so it must not be raised beyond 16.
    const bool ok = !units.empty() && units.size() <= kMaxPriceUnitDigits && digits(units) &&
                    (point == std::string_view::npos || (!cents.empty() && cents.size() <= 2 && digits(cents)));
    if (!ok) return std::nullopt;
    std::int64_t hundredths = 0;
    for (const char c : units) hundredths = hundredths * 10 + (c - '0');
    hundredths *= 100;
    // A single decimal means tenths: "129.9" gives 12900 plus 90, which is 12990, the same as
    // "129.90".
    if (!cents.empty()) hundredths += (cents[0] - '0') * 10 + (cents.size() == 2 ? cents[1] - '0' : 0);
    return hundredths;
}

// The index is not checked; it must be below kQuoteTextFields.size() and follows that table's
// order.
std::string QuoteDocument::* TextMember(std::size_t field) { return kTextMembers[field]; }

// A null controlsNote does more than skip the note: it makes C1 controls a reason to refuse the
// quote, where a pointer has them replaced and reported. The note is assigned only at the end, so
// it keeps its old value if anything throws.
QuoteDocument ParseQuoteDocument(std::string_view text, std::string* controlsNote) {
    // Comes before parsing, so an oversized text costs no more than this comparison. The problem
    // code lets a caller tell this case from other input errors without reading the message.
    if (text.size() > kMaxDocumentBytes) {
        throw InputError("the quote document holds " + TooLargeReason(), io::InputProblem::TooLarge);
    }
    const JsonDocument doc = ParseJsonObject(text, "quote document");

    const auto format = doc.Find("format");
    if (!format) {
        throw InputError(std::string("format: missing; a quote says \"") + kQuoteFormat + "\"",
                         io::InputProblem::NoFormat);
    }
    const bool readable = format->IsString() && (JsonText(*format) == kQuoteFormat ||
                                                 JsonText(*format) == kQuoteFormat2 || JsonText(*format) == kQuoteFormat1);
    if (!readable) {
        // A string with the quote prefix that is none of the three known formats is reported as
        // coming from a newer program, while other values are reported as no quote at all. Both
        // are refused.
        const bool newer = format->IsString() && JsonText(*format).starts_with("mevrolt-quote/");
        throw InputError("format: " + JsonDump(*format) +
                         (newer ? " comes from a newer Mevrolt; this one reads up to " : " is no quote; expected ") +
                         "\"" + kQuoteFormat + "\"");
    }
    // Everything format-dependent below rests on these two values: leftOut separates format 1 from
    // the rest and format3 the newest from the older ones. They are set before the loop because
    // "format" need not be the first member.
    const LeftOutKeys leftOut =
        JsonText(*format) == kQuoteFormat1 ? LeftOutKeys::FreshForm : LeftOutKeys::KeepTheForm;
    const bool format3 = JsonText(*format) == kQuoteFormat;

    QuoteDocument quote;
    for (const auto& member : doc.Members()) {
        const std::string_view key = member.key;
        const JsonValue& value = member.value;
        if (key == "format") continue;
        bool known = false;
        for (std::size_t k = 0; k < kQuoteTextFields.size(); ++k) {
            const QuoteTextField& f = kQuoteTextFields[k];
            if (key == f.key) {
                // Whether line breaks are allowed is read off the limit: the field whose limit is
                // kMaxNotesChars counts as notes. Another field given that same limit would accept
                // line breaks too.
                quote.*kTextMembers[k] = ReadText(value, f.key, f.maxChars, f.maxChars == kMaxNotesChars);
                known = true;
            }
        }
        if (known) continue;
        if (key == "targetDays") {
            quote.targetDays = ReadDays(value, "targetDays", leftOut);
        } else if (key == "prices" && leftOut == LeftOutKeys::KeepTheForm) {
            quote.prices = ReadPrices(value, format3);
        } else if (key == "recorders") {
            if (!value.IsArray()) throw InputError("recorders: must be an array");
            if (value.Size() > kMaxRecorders) {
                throw InputError("recorders: at most " + std::to_string(kMaxRecorders) + " recorders, not " +
                                 std::to_string(value.Size()));
            }
            std::size_t cameras = 0;
            for (std::size_t i = 0; i < value.Size(); ++i) {
                quote.recorders.push_back(ReadRecorder(value[i], "recorders[" + std::to_string(i) + "]", leftOut, format3));
                const QuoteRecorder& r = quote.recorders.back();
                // A network recorder counts the cameras it lists, including those with record set
                // to false. A form's recorder counts by its channel mode, whatever number of
                // camera names it gives.
                cameras += r.kind == RecorderKind::Network
                               ? r.networkCameras.size()
                               : static_cast<std::size_t>(CameraCountForChannelMode(r.settings.settings.channelMode));
            }
            // The limit is on the project as a whole, so recorders that each pass their own limit
            // can still fail together. Reaching the limit exactly is allowed.
            if (cameras > kMaxProjectCameras) {
                throw InputError("recorders: at most " + FormatCount(kMaxProjectCameras) + " cameras in all, not " +
                                 FormatCount(cameras));
            }
        } else {
            throw InputError(KeyText(key) + ": unknown key; allowed: " + KnownKeys(leftOut == LeftOutKeys::KeepTheForm));
        }
    }
    // Runs last because it works on the finished quote, covering in one pass what ReadText let
    // through. The note is assigned even when it is empty, which clears what a caller's string
    // held before.
    const std::string note = TreatC1Controls(quote, controlsNote ? C1Controls::Replace : C1Controls::Refuse);
    if (controlsNote) *controlsNote = note;
    return quote;
}

// Values equal to a default are left out. The reader leaves an absent key at the default of a new
// QuoteRecorder, so the values tested below (24 hours, 100 percent, 1 bay) must stay equal to
// those defaults, or a quote would change by being written and read again.
void WriteQuoteRecorder(JsonWriter& out, const QuoteRecorder& r) {
    out.StartObject();
    out.Key("name").String(r.name);
    if (r.kind == RecorderKind::Network) {
        // A form's recorder leaves its kind out, as every document before did.
        out.Key("kind").String("network");
        out.Key("networkCameras").StartArray();
        for (const NetworkCamera& c : r.networkCameras) {
            out.StartObject();
            out.Key("name").String(c.name);
            out.Key("record").Bool(c.record);
            out.Key("mbps").String(c.mbps);
            if (c.vbrMaxMbps) out.Key("vbrMaxMbps").String(*c.vbrMaxMbps);
            if (c.audioKbps) out.Key("audioKbps").String(*c.audioKbps);
            out.EndObject();
        }
        out.EndArray();
    } else {
        // The settings as they were read, laid out as the rest of the document.
        out.Key("settings");
        // A recorder built in code may have no settings text; "{}" then stands for it, because the
        // reader requires the settings key. The text is parsed again so that it takes the writer's
        // indentation, which means text that is not a JSON object makes writing throw.
        WriteJson(out, ParseJsonObject(r.settingsJson.empty() ? "{}" : r.settingsJson, "settings document"));
    }
    if (r.targetDays) out.Key("targetDays").Number(WrittenTarget(*r.targetDays));
    if (r.hoursPerDay != kMaxHoursPerDay) out.Key("hoursPerDay").Number(r.hoursPerDay);
    if (r.eventPercent != 100) out.Key("eventPercent").Int(r.eventPercent);
    if (r.bays != 1) out.Key("bays").Int(r.bays);
    // RAID and spares are written only where they say something, while disks and soldTB always go
    // out with the storage because ReadStorage requires them.
    if (r.storage) {
        out.Key("storage").StartObject();
        out.Key("disks").Int(r.storage->disks);
        out.Key("soldTB").Int(r.storage->soldTB);
        if (r.storage->raid != Raid::None) out.Key("raid").String(LevelOf(r.storage->raid).key);
        if (r.storage->hotSpares != 0) out.Key("hotSpares").Int(r.storage->hotSpares);
        out.EndObject();
    }
    if (!r.cameraNames.empty()) {
        out.Key("cameraNames").StartArray();
        for (const std::string& name : r.cameraNames) out.String(name);
        out.EndArray();
    }
    // Written as read: entries left null at the end are none.
    std::size_t hours = r.cameraHoursPerDay.size();
    while (hours > 0 && !r.cameraHoursPerDay[hours - 1]) --hours;
    if (hours > 0) {
        out.Key("cameraHoursPerDay").StartArray();
        // A null between two times is written out, since dropping it would move the later hours to
        // another camera. Only the empty end was cut off above.
        for (std::size_t i = 0; i < hours; ++i) out.Optional(r.cameraHoursPerDay[i]);
        out.EndArray();
    }
    std::size_t percents = r.cameraEventPercent.size();
    while (percents > 0 && !r.cameraEventPercent[percents - 1]) --percents;
    if (percents > 0) {
        out.Key("cameraEventPercent").StartArray();
        for (std::size_t i = 0; i < percents; ++i) {
            if (r.cameraEventPercent[i]) {
                out.Int(*r.cameraEventPercent[i]);
            } else {
                out.Null();
            }
        }
        out.EndArray();
    }
    out.EndObject();
}

// Writes kQuoteFormat whatever format was read, so a quote from an older document comes out in the
// newest form. Empty text fields are left out, but recorders is written even when the array is
// empty.
std::string WriteQuoteDocument(const QuoteDocument& quote, int indent) {
    JsonWriter out(indent);
    out.StartObject();
    out.Key("format").String(kQuoteFormat);
    for (std::size_t k = 0; k < kQuoteTextFields.size(); ++k) {
        const std::string& text = quote.*kTextMembers[k];
        if (!text.empty()) out.Key(kQuoteTextFields[k].key).String(text);
    }
    if (quote.targetDays) out.Key("targetDays").Number(WrittenTarget(*quote.targetDays));
    if (quote.prices) {
        out.Key("prices").StartObject();
        out.Key("currency").String(quote.prices->currency);
        out.Key("perSoldTB").StartObject();
        // Sizes become keys and prices become strings, the only shapes ReadPrices takes: 4 and
        // 12990 give "4": "129.90".
        for (const auto& [tb, hundredths] : quote.prices->perSoldTB) out.Key(std::to_string(tb)).String(AmountText(hundredths));
        out.EndObject();
        // Tests whether a rate was given, not whether it is above zero, so a rate of 0 is written
        // as "0" and stays distinct from no rate at all.
        if (quote.prices->vatHundredths) out.Key("vatPercent").String(PercentText(*quote.prices->vatHundredths));
        if (!quote.prices->lines.empty()) {
            out.Key("lines").StartArray();
            for (const PriceLine& line : quote.prices->lines) {
                out.StartObject();
                out.Key("description").String(line.description);
                out.Key("quantity").Int(line.quantity);
                out.Key("unitPrice").String(AmountText(line.unitPrice));
                out.EndObject();
            }
            out.EndArray();
        }
        out.EndObject();
    }
    out.Key("recorders").StartArray();
    for (const QuoteRecorder& r : quote.recorders) WriteQuoteRecorder(out, r);
    out.EndArray();
    out.EndObject();
    return out.Text();
}

// For reading by people. The document itself uses AmountText, whose plain text ReadAmount can take
// back.
std::string MoneyText(std::int64_t hundredths) { return ToUtf8(FormatGrouped(FromUtf8(AmountText(hundredths)), 0)); }

namespace {

// Two digits of the hundredths, "05".
std::string Cents(std::int64_t hundredths) {
    // Expects an amount of zero or more: a negative one leaves a negative remainder and yields
    // characters that are not digits. 12905 leaves 5 and gives "05"; without the leading zero it
    // would read as 129.5.
    const auto cents = static_cast<int>(hundredths % 100);
    return {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10)};
}

}  // namespace

// The inverse of ReadAmount for the amounts that function returns, always with two decimals: 5
// becomes "0.05" and 12900 becomes "129.00".
std::string AmountText(std::int64_t hundredths) {
    std::string text = std::to_string(hundredths / 100);
    text += '.';
    text += Cents(hundredths);
    return text;
}

// Writes the shortest form that ReadAmount reads back to the same figure: 2000 gives "20", 725
// gives "7.25", 705 gives "7.05".
std::string PercentText(int hundredths) {
    std::string text = std::to_string(hundredths / 100);
    if (hundredths % 100 != 0) {
        text += '.';
        text += Cents(hundredths);
        // Taking off one zero is enough. The hundredths are not 00 here, so a zero at the end has
        // a nonzero digit before it: 750 goes from "7.50" to "7.5", and a bare "7." cannot arise.
        if (text.back() == '0') text.pop_back();
    }
    return text;
}

}  // namespace mevrolt::quote
