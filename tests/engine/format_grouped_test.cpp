/*
 * Runs FormatGrouped over a table of number texts, compares the results exactly, and checks that
 * the caller's string keeps its value. The cases show that it edits characters and does not
 * compute: 1.239 is cut to 1.23, not rounded, an empty text gives .00, and the unit in "2048.50
 * Hour" falls away with the surplus characters.
 */
#include <gtest/gtest.h>

#include "engine/format_grouped.h"

namespace mevrolt {
namespace {

TEST(FormatGrouped, WorkedExamples) {
    // The cut is counted from the last point: 1234.5.6789 keeps 5.67, while 12345.6.78 already
    // ends in two digits. A count of 0 or -1 leaves existing decimals alone.
    const struct {
        const wchar_t* text;
        int count;
        const wchar_t* result;
    } cases[] = {
        {L"617.04", 2, L"617.04"},
        {L"9872.58", 2, L"9,872.58"},
        {L"0.00", 2, L"0.00"},
        {L"999.99", 2, L"999.99"},
        {L"1000.00", 2, L"1,000.00"},
        {L"123456.00", 2, L"123,456.00"},
        {L"1234567.89", 2, L"1,234,567.89"},
        {L"1234567.891", 2, L"1,234,567.89"},
        {L"2048.50 Hour", 2, L"2,048.50"},
        {L"-123.45", 2, L"-123.45"},
        {L"-1234567.891", 2, L"-1,234,567.89"},
        {L"1234", 2, L"1,234.00"},
        {L"1234", 0, L"1,234."},
        {L"1.5", 3, L"1.50"},
        {L"1234.5", 0, L"1,234.5"},
        {L"7", 1, L"7.0"},
        {L"123.4", -1, L"123.4"},
        // further rules
        {L"", 2, L".00"},
        {L"1.239", 2, L"1.23"},
        {L"-999.00", 2, L"-999.00"},
        {L"-1000.00", 2, L"-1,000.00"},
        {L"12345.6.78", 2, L"12,345.6.78"},
        {L"1234.5.6789", 2, L"1,234.5.67"},
        {L"1234567890123.00", 2, L"1,234,567,890,123.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGrouped(c.text, c.count), c.result) << c.text << " / " << c.count;
    }
}

TEST(FormatGrouped, LeavesTheCallersTextAlone) {
    const std::wstring text = L"1234.5";
    EXPECT_EQ(FormatGrouped(text, 2), L"1,234.50");
    EXPECT_EQ(text, L"1234.5");
}

}  // namespace
}  // namespace mevrolt
