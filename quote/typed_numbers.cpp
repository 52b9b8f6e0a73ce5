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

bool Whole(double value, int low, int high) { return value == std::floor(value) && value >= low && value <= high; }

// The quote document's own rules, so that a field and a file take the same.
bool Takes(TypedField field, double value) {
    switch (field) {
        case TypedField::HoursPerDay: return value >= kMinHoursPerDay && value <= kMaxHoursPerDay;
        case TypedField::EventPercent: return Whole(value, 1, 100);
        case TypedField::Bays: return Whole(value, 1, kMaxBays);
        case TypedField::ProjectTarget:
        case TypedField::RecorderTarget: break;
    }
    return Whole(value, kMinTargetDays, kMaxTargetDays);
}

// `said` names the value, `wanted` says what is allowed after "; ".
double ReadNumber(TypedField field, std::string_view text, const std::string& said, const std::string& wanted) {
    double value = 0;
    if (!LooksLikeANumber(text)) throw InputError(said + " is not a number" + wanted);
    const auto [end, error] = float_charconv::ReadNumber(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) throw InputError(said + " is too large" + wanted);
    if (error != std::errc{} || end != text.data() + text.size()) throw InputError(said + " is not a number" + wanted);
    if (!Takes(field, value)) throw InputError(said + " is out of range" + wanted);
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

std::optional<double> ReadTypedNumber(TypedField field, std::string_view typed) {
    const std::string_view text = Trimmed(typed);
    if (text.empty()) return std::nullopt;
    const NumberField& about = NumberFieldOf(field);
    return ReadNumber(field, text, std::string(about.label) + ": " + Quoted(typed),
                      std::string("; type ") + about.wanted);
}

double ReadFlagNumber(TypedField field, std::string_view flag, std::string_view given) {
    return ReadNumber(field, Trimmed(given), std::string(flag) + " " + Quoted(given),
                      std::string("; allowed: ") + NumberFieldOf(field).wanted);
}

}  // namespace mevrolt::quote
