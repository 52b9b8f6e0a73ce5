// The numbers people type into the quote's own fields on the page (targets,
// hours a day, the disks fitted, prices): read by the engine's number reader
// or, for amounts of money and the VAT rate, digit by digit as the document
// reads them, never by the browser's, and
// judged by the same rules as the quote document, so that a field and a file
// accept exactly the same values. Not the form's custom size, which keeps
// the form's own reading.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mevrolt::quote {

enum class TypedField {
    ProjectTarget,
    RecorderTarget,
    HoursPerDay,
    EventPercent,
    Bays,
    Disks,
    HotSpares,
    CameraHours,
    CameraEventPercent,
    VatPercent,
    Price,
    LineQuantity,
};

struct NumberField {
    TypedField field;
    const char* name;    // the field's own, by which the page finds it
    const char* key;     // in the quote document
    const char* label;   // as the page and the printout show it
    const char* wanted;  // what the field takes, for messages
    const char* empty;   // the value a field left empty stands for, "" where none
    // An amount in hundredths (a price, the VAT rate), written in the
    // document as a decimal string: read by ReadFieldAmount.
    bool amount;
};

// In TypedField's order. An empty field leaves its key out of the document,
// which then holds the default the quote document gives it.
inline constexpr std::array<NumberField, 12> kNumberFields = {{
    {TypedField::ProjectTarget, "projectTarget", "targetDays", "Target (days)",
     "a whole number of days from 1 to 3650, such as 30", "", false},
    {TypedField::RecorderTarget, "recorderTarget", "targetDays", "Own target (days)",
     "a whole number of days from 1 to 3650, such as 30", "", false},
    {TypedField::HoursPerDay, "hoursPerDay", "hoursPerDay", "Recording hours a day", "a number of hours from 1 to 24",
     "24", false},
    {TypedField::EventPercent, "eventPercent", "eventPercent", "Event recording (% of the hours)",
     "a whole percentage from 1 to 100", "100", false},
    {TypedField::Bays, "bays", "bays", "Disk bays", "a whole number of disks from 1 to 24", "1", false},
    // The storage as fitted (storage.h): the disks that hold the recording,
    // and the spares beside them.
    {TypedField::Disks, "disks", "disks", "Disks fitted (spares apart)", "a whole number of disks from 1 to 24", "1",
     false},
    {TypedField::HotSpares, "hotSpares", "hotSpares", "Hot spares", "a whole number of spares from 0 to 23", "0", false},
    // A camera's own recording time; empty, it records at its recorder's.
    {TypedField::CameraHours, "cameraHours", "cameraHoursPerDay", "Own hours a day", "a number of hours from 1 to 24",
     "recorder's", false},
    {TypedField::CameraEventPercent, "cameraEventPercent", "cameraEventPercent", "Own event recording (%)",
     "a whole percentage from 1 to 100", "recorder's", false},
    {TypedField::VatPercent, "vatPercent", "vatPercent", "VAT (%)",
     "a percentage from 0 to 100 with at most two decimals, such as 20 or 7.25", "0", true},
    {TypedField::Price, "price", "perSoldTB", "Price",
     "a price with at most two decimals and no grouping, such as 129.90", "", true},
    {TypedField::LineQuantity, "lineQuantity", "quantity", "Quantity", "a whole quantity from 1 to 9999", "1", false},
}};

const NumberField& NumberFieldOf(TypedField field);

// The value typed (blanks around it allowed), or nothing for a field left
// empty, which leaves the key out of the document. Throws InputError with one
// line that names the field by its label, quotes what was typed and says
// why it is refused and what the field takes, as the command line says it
// ("is not a number", "is not a whole number", "is out of range"):
// "Target (days): "0x10" is not a number; type ...".
std::optional<double> ReadTypedNumber(TypedField field, std::string_view typed);

// The same, refused with the line less the label, for a message shown beside
// the field that the label already names: ""25" is out of range; type a whole
// number of disks from 1 to 24".
std::optional<double> ReadFieldNumber(TypedField field, std::string_view typed);

// The same rules for a value given on a command line: "--fit-days", "0" is
// refused as `--fit-days "0" is out of range; allowed: a whole number of
// days from 1 to 3650, such as 30`, "30.5" as `--fit-days "30.5" is not a
// whole number; allowed: ...`; an empty value is no number.
double ReadFlagNumber(TypedField field, std::string_view flag, std::string_view given);

// An amount typed into a field that takes one (NumberField::amount), in
// hundredths, or nothing for a field left empty; refused as ReadFieldNumber
// refuses a number, with "has more than two decimals" where that is why:
// ""12.345" has more than two decimals; type a price with ...".
std::optional<std::int64_t> ReadFieldAmount(TypedField field, std::string_view typed);
// The amount as the document writes it: "129.90" for a price, "7.5" for a rate.
std::string WrittenAmount(TypedField field, std::int64_t hundredths);

}  // namespace mevrolt::quote
