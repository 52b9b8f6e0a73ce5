// What people type into the quote's own fields is read by the engine, the
// same in every build, and refused with the field's label and what was typed.
#include <gtest/gtest.h>

#include <string>

#include "io/input_error.h"
#include "quote/typed_numbers.h"

namespace mevrolt::quote {

using io::InputError;

namespace {

std::string Refusal(TypedField field, const std::string& typed) {
    try {
        ReadTypedNumber(field, typed);
    } catch (const InputError& e) {
        return e.what();
    }
    return "";
}

TEST(ReadTypedNumber, ReadsNumbersAndRefusesTheRestWithTheFieldsLabel) {
    EXPECT_EQ(ReadTypedNumber(TypedField::ProjectTarget, " 30 "), 30.0);
    EXPECT_EQ(ReadTypedNumber(TypedField::RecorderTarget, "3.65e3"), 3650.0);
    EXPECT_EQ(ReadTypedNumber(TypedField::Bays, "8"), 8.0);
    EXPECT_EQ(ReadTypedNumber(TypedField::HoursPerDay, "1.2e1"), 12.0);
    EXPECT_EQ(ReadTypedNumber(TypedField::HoursPerDay, "  "), std::nullopt);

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
        EXPECT_TRUE(line.starts_with(r.line)) << r.typed << "\n  got: " << line;
    }
    EXPECT_EQ(ReadTypedNumber(TypedField::HoursPerDay, "12.5"), 12.5);
}

TEST(ReadFieldNumber, RefusesWithTheLineLessTheLabel) {
    std::string reason;
    try {
        ReadFieldNumber(TypedField::Bays, "25");
    } catch (const InputError& e) {
        reason = e.what();
    }
    EXPECT_EQ(reason, "\"25\" is out of range; type a whole number of disks from 1 to 24");
    EXPECT_EQ(Refusal(TypedField::Bays, "25"), "Disk bays: " + reason);
    EXPECT_EQ(ReadFieldNumber(TypedField::Bays, " 3 "), 3.0);
}

}  // namespace
}  // namespace mevrolt::quote
