// What people type into the quote's own fields is read by the engine, the
// same in every build, and refused with the field's label and what was typed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "io/input_error.h"
#include "quote/typed_numbers.h"

namespace mevrolt::quote {

using io::InputError;

namespace {

// Returns the text of the InputError, or an empty string when the number was taken. The lines
// expected by the callers are not empty, so a value that should be refused but is accepted fails
// its check. Exceptions of other types pass through.
std::string Refusal(TypedField field, const std::string& typed) {
    try {
        ReadTypedNumber(field, typed);
    } catch (const InputError& e) {
        return e.what();
    }
    return "";
}

TEST(ReadTypedNumber, ReadsNumbersAndRefusesTheRestWithTheFieldsLabel) {
    // Blanks around a number are ignored, and an exponent is part of a number: "3.65e3" is 3650,
    // the upper end of the range for days.
    EXPECT_EQ(ReadTypedNumber(TypedField::ProjectTarget, " 30 "), 30.0);
    EXPECT_EQ(ReadTypedNumber(TypedField::RecorderTarget, "3.65e3"), 3650.0);
    EXPECT_EQ(ReadTypedNumber(TypedField::Bays, "8"), 8.0);
    EXPECT_EQ(ReadTypedNumber(TypedField::HoursPerDay, "1.2e1"), 12.0);
    // Blanks alone are not refused: the result is none, which a caller must tell apart from a
    // number.
    EXPECT_EQ(ReadTypedNumber(TypedField::HoursPerDay, "  "), std::nullopt);

    // Several cases settle which reason wins. "-0.5" is below the range and also not whole, and is
    // refused as not whole. "0.5" hours is refused for its range, since hours may be fractions.
    // "1e400" is well formed but exceeds a double, so it is too large and not "not a number".
    const struct {
        TypedField field;
        const char* typed;
        const char* line;
    } refused[] = {
        {TypedField::ProjectTarget, "0x10",
         "Target (days): \"0x10\" is not a number; type a whole number of days from 1 to 3650, such as 30"},
        {TypedField::ProjectTarget, "30 days", "Target (days): \"30 days\" is not a number"},
        {TypedField::ProjectTarget, "1,5", "Target (days): \"1,5\" is not a number"},
        {TypedField::ProjectTarget, "abc", "Target (days): \"abc\" is not a number"},
        {TypedField::ProjectTarget, "inf", "Target (days): \"inf\" is not a number"},
        {TypedField::ProjectTarget, "+5", "Target (days): \"+5\" is not a number"},
        {TypedField::ProjectTarget, "1e400", "Target (days): \"1e400\" is too large"},
        {TypedField::ProjectTarget, "-5", "Target (days): \"-5\" is out of range"},
        {TypedField::RecorderTarget, "0", "Own target (days): \"0\" is out of range"},
        {TypedField::RecorderTarget, "16.1", "Own target (days): \"16.1\" is not a whole number; type a whole number"},
        {TypedField::ProjectTarget, "-0.5", "Target (days): \"-0.5\" is not a whole number"},
        {TypedField::EventPercent, "33.3", "Event recording (% of the hours): \"33.3\" is not a whole number"},
        {TypedField::Bays, "1.5", "Disk bays: \"1.5\" is not a whole number; type a whole number of disks from 1 to 24"},
        {TypedField::ProjectTarget, "3651", "Target (days): \"3651\" is out of range"},
        {TypedField::EventPercent, "0", "Event recording (% of the hours): \"0\" is out of range; type a whole percentage"},
        {TypedField::Bays, "25", "Disk bays: \"25\" is out of range; type a whole number of disks from 1 to 24"},
        {TypedField::HoursPerDay, "25", "Recording hours a day: \"25\" is out of range; type a number of hours from 1 to 24"},
        {TypedField::HoursPerDay, "1\n2", "Recording hours a day: \"1\\n2\" is not a number"},
        {TypedField::HoursPerDay, "0.5", "Recording hours a day: \"0.5\" is out of range"},
    };
    for (const auto& r : refused) {
        const std::string line = Refusal(r.field, r.typed);
        // Comparing only the start lets a case leave out the advice after the semicolon where
        // another case already covers it.
        EXPECT_TRUE(line.starts_with(r.line)) << r.typed << "\n  got: " << line;
    }
    // Shows that a fraction of an hour is fine within the range, so "0.5" above fails for its size
    // alone.
    EXPECT_EQ(ReadTypedNumber(TypedField::HoursPerDay, "12.5"), 12.5);
}

TEST(ReadFieldNumber, RefusesWithTheLineLessTheLabel) {
    std::string reason;
    // If nothing is thrown, reason stays empty and the comparison below fails.
    try {
        ReadFieldNumber(TypedField::Bays, "25");
    } catch (const InputError& e) {
        reason = e.what();
    }
    EXPECT_EQ(reason, "\"25\" is out of range; type a whole number of disks from 1 to 24");
    // Both readers must word a refusal alike: the label, a colon and a blank are the whole
    // difference between them.
    EXPECT_EQ(Refusal(TypedField::Bays, "25"), "Disk bays: " + reason);
    EXPECT_EQ(ReadFieldNumber(TypedField::Bays, " 3 "), 3.0);
}

// The storage's and the cameras' numbers keep to the document's ranges.
TEST(ReadFieldNumber, TakesTheStoragesAndTheCamerasNumbersWithinTheDocumentsRanges) {
    // Most limits are tried from both sides: 23 hot spares pass and 24 do not, 9999 pieces pass
    // and 10000 do not. Camera hours take the fraction 7.5, while a camera's event percentage
    // refuses 12.5.
    const struct {
        TypedField field;
        const char* typed;
        std::optional<double> value;  // none: refused
    } cases[] = {
        {TypedField::Disks, "24", 24.0},      {TypedField::Disks, "0", std::nullopt},
        {TypedField::Disks, "2.5", std::nullopt}, {TypedField::HotSpares, "0", 0.0},
        {TypedField::HotSpares, "23", 23.0},  {TypedField::HotSpares, "24", std::nullopt},
        {TypedField::CameraHours, "7.5", 7.5}, {TypedField::CameraHours, "0.5", std::nullopt},
        {TypedField::CameraEventPercent, "25", 25.0}, {TypedField::CameraEventPercent, "12.5", std::nullopt},
        {TypedField::LineQuantity, "9999", 9999.0}, {TypedField::LineQuantity, "10000", std::nullopt},
        {TypedField::LineQuantity, "0", std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<double> value;
        try {
            value = ReadFieldNumber(c.field, c.typed);
        } catch (const InputError&) {
            // A refusal becomes none, so one comparison serves both kinds of case. It could not
            // tell a refusal from a reader that returned none, so no typed text in the table is
            // blank.
            value = std::nullopt;
        }
        EXPECT_EQ(value, c.value) << NumberFieldOf(c.field).label << " " << c.typed;
    }
}

// Amounts are read digit by digit, as the document reads them, and said
// back as the document writes them.
TEST(ReadFieldAmount, ReadsPricesAndTheRateExactlyAndSaysWhyNot) {
    // Amounts are whole hundredths: "129.9" has one decimal, counts as 129.90 and gives 12990.
    EXPECT_EQ(ReadFieldAmount(TypedField::Price, " 129.9 "), 12990);
    EXPECT_EQ(ReadFieldAmount(TypedField::Price, "0"), 0);
    // The largest price here, 99999999999 hundredths, does not fit in 32 bits.
    EXPECT_EQ(ReadFieldAmount(TypedField::Price, "999999999.99"), 99999999999);
    // An empty price is none, which differs from the price of zero above.
    EXPECT_EQ(ReadFieldAmount(TypedField::Price, ""), std::nullopt);
    EXPECT_EQ(ReadFieldAmount(TypedField::VatPercent, "7.25"), 725);
    EXPECT_EQ(ReadFieldAmount(TypedField::VatPercent, "100"), 10000);
    // A price is written with both decimals, a percentage without its trailing zero: 750 becomes
    // "7.5", not "7.50".
    EXPECT_EQ(WrittenAmount(TypedField::Price, 12990), "129.90");
    EXPECT_EQ(WrittenAmount(TypedField::VatPercent, 750), "7.5");

    // Amounts are stricter than the other numbers: "1e3" is refused although ReadTypedNumber takes
    // exponents, and a third decimal is refused, not rounded.
    const struct {
        TypedField field;
        const char* typed;
        const char* reason;
    } refused[] = {
        {TypedField::Price, "12.345",
         "\"12.345\" has more than two decimals; type a price with at most two decimals and no grouping, such as 129.90"},
        {TypedField::Price, "1,234.50", "\"1,234.50\" is not a number"},
        {TypedField::Price, "1e3", "\"1e3\" is not a number"},
        {TypedField::Price, "-5", "\"-5\" is out of range"},
        {TypedField::Price, "1234567890", "\"1234567890\" is too large"},
        {TypedField::Price, "EUR 5", "\"EUR 5\" is not a number"},
        {TypedField::VatPercent, "100.01", "\"100.01\" is out of range; type a percentage from 0 to 100"},
        {TypedField::VatPercent, "7.125", "\"7.125\" has more than two decimals"},
    };
    for (const auto& r : refused) {
        // Declared inside the loop, so the reason of one case cannot stand in for a later case
        // that throws nothing.
        std::string reason;
        try {
            ReadFieldAmount(r.field, r.typed);
        } catch (const InputError& e) {
            reason = e.what();
        }
        EXPECT_TRUE(reason.starts_with(r.reason)) << r.typed << "\n  got: " << reason;
    }
}

}  // namespace
}  // namespace mevrolt::quote
