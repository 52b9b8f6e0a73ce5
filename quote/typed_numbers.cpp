#include "quote/typed_numbers.h"

#include <cmath>
#include <string>

#include "engine/float_charconv.h"
#include "io/input_error.h"
#include "io/json_text.h"
#include "quote/quote_document.h"

namespace mevrolt::quote {

using io::AppendJsonString;
using io::InputError;

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

// What was typed as a JSON string: quoted, and one line whatever it holds.
std::string Quoted(std::string_view typed) {
    std::string out;
    AppendJsonString(out, typed);
    return out;
}

// Digits, a point, a sign and an exponent only: the reader would also take
// "inf" and "nan", which no one means by a number of days.
bool LooksLikeANumber(std::string_view text) {
    if (text.empty()) return false;
    bool digit = false;
    for (const char c : text) {
        digit = digit || (c >= '0' && c <= '9');
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) return false;
    }
    return digit && text.front() != '+';
}

// The quote document's own rules, so that a field and a file take the same:
// every field but the hours takes whole numbers only, each within its range.
bool WholeOnly(TypedField field) {
    return field != TypedField::HoursPerDay && field != TypedField::CameraHours && !NumberFieldOf(field).amount;
}

bool InRange(TypedField field, double value) {
    switch (field) {
        case TypedField::HoursPerDay:
        case TypedField::CameraHours: return value >= kMinHoursPerDay && value <= kMaxHoursPerDay;
        case TypedField::EventPercent:
        case TypedField::CameraEventPercent: return value >= 1 && value <= 100;
        case TypedField::Bays:
        case TypedField::Disks: return value >= 1 && value <= kMaxBays;
        case TypedField::HotSpares: return value >= 0 && value < kMaxBays;
        case TypedField::LineQuantity: return value >= 1 && value <= kMaxLineQuantity;
        // Amounts are read by ReadFieldAmount.
        case TypedField::VatPercent: return value >= 0 && value <= kMaxVatHundredths / 100.0;
        case TypedField::Price: return value >= 0;
        case TypedField::ProjectTarget:
        case TypedField::RecorderTarget: break;
    }
    return value >= kMinTargetDays && value <= kMaxTargetDays;
}

// `said` names the value, `wanted` says what is allowed after "; ".
double ReadNumber(TypedField field, std::string_view text, const std::string& said, const std::string& wanted) {
    double value = 0;
    if (!LooksLikeANumber(text)) throw InputError(said + " is not a number" + wanted);
    const auto [end, error] = float_charconv::ReadNumber(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) throw InputError(said + " is too large" + wanted);
    if (error != std::errc{} || end != text.data() + text.size()) throw InputError(said + " is not a number" + wanted);
    // A fraction is named as such wherever it lies: "33.3" for a percentage
    // is wrong for being no whole number, not for its size.
    if (WholeOnly(field) && value != std::floor(value)) throw InputError(said + " is not a whole number" + wanted);
    if (!InRange(field, value)) throw InputError(said + " is out of range" + wanted);
    return value;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

const NumberField& NumberFieldOf(TypedField field) {
    for (const NumberField& about : kNumberFields) {
        if (about.field == field) return about;
    }
    return kNumberFields.front();
}

std::optional<double> ReadFieldNumber(TypedField field, std::string_view typed) {
    const std::string_view text = Trimmed(typed);
    if (text.empty()) return std::nullopt;
    return ReadNumber(field, text, Quoted(typed), std::string("; type ") + NumberFieldOf(field).wanted);
}

std::optional<double> ReadTypedNumber(TypedField field, std::string_view typed) {
    try {
        return ReadFieldNumber(field, typed);
    } catch (const InputError& e) {
        throw InputError(std::string(NumberFieldOf(field).label) + ": " + e.what());
    }
}

std::optional<std::int64_t> ReadFieldAmount(TypedField field, std::string_view typed) {
    const std::string_view text = Trimmed(typed);
    if (text.empty()) return std::nullopt;
    const std::string said = Quoted(typed);
    const std::string wanted = std::string("; type ") + NumberFieldOf(field).wanted;
    if (const std::optional<std::int64_t> hundredths = ReadAmount(text)) {
        if (field == TypedField::VatPercent && *hundredths > kMaxVatHundredths) {
            throw InputError(said + " is out of range" + wanted);
        }
        return hundredths;
    }
    // Why the document would not take it: the number reader's words where it
    // is no number or beyond the range, else the decimals or the digits.
    const double value = ReadNumber(field, text, said, wanted);
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos && text.find_first_of("eE") == std::string_view::npos &&
        text.size() - point - 1 > 2) {
        throw InputError(said + " has more than two decimals" + wanted);
    }
    if (value >= std::pow(10.0, static_cast<double>(kMaxPriceUnitDigits))) throw InputError(said + " is too large" + wanted);
    throw InputError(said + " is not a number" + wanted);
}

std::string WrittenAmount(TypedField field, std::int64_t hundredths) {
    return field == TypedField::VatPercent ? PercentText(static_cast<int>(hundredths)) : AmountText(hundredths);
}

double ReadFlagNumber(TypedField field, std::string_view flag, std::string_view given) {
    return ReadNumber(field, Trimmed(given), std::string(flag) + " " + Quoted(given),
                      std::string("; allowed: ") + NumberFieldOf(field).wanted);
}

}  // namespace mevrolt::quote
