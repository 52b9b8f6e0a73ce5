// The calculate command as a user meets it: press CALCULATE, read the statics.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "form/exchange.h"
#include "form_fixture.h"

namespace mevrolt::testing {
namespace {

using namespace ids;

// Presses CALCULATE on a test form and checks the messages, the result texts and the stored
// estimate. The command pulls the controls into the settings, checks the custom size and the
// model's load limit, computes the estimate and pushes everything back to the view. In custom mode
// an unreadable size ends it at the pull; a size without usable capacity, or a load above the
// limit, ends it before anything is computed. A command that ends early leaves the earlier results
// and the custom size field as they were.
const std::wstring kCifLimit = L"It exceeded the maximum recording performance - [CIF 480FPS]\n Please input again.";
const std::wstring kCustomRefused = L"The custom HDD size must be a number greater than 0.\n Please input again.";

TEST_F(FormTest, FreshFormGivesTheWorkedExample) {
    Calculate();

    EXPECT_TRUE(view.Messages().empty());
    // One camera at the first list positions writes (5724.16 x 30 + 8000) x 3600 = 647009280 bytes
    // per hour. The hour text divides this by 1024 twice, giving 617.036, and the day text takes
    // 24 hours and divides by 1024 three times, giving 14.46.
    for (int camera = 0; camera < kCameraCount; ++camera) {
        EXPECT_EQ(Shown(HourText(camera)), L"617.04") << camera;
        EXPECT_EQ(Shown(DayText(camera)), L"14.46") << camera;
    }
    // The total is summed from unrounded bytes: 16 x 617.036 gives 9,872.58, whereas sixteen times
    // the shown 617.04 would give 9,872.64.
    EXPECT_EQ(Shown(kTotalHourText), L"9,872.58");
    EXPECT_EQ(Shown(kTotalDayText), L"231.39");
    EXPECT_EQ(Shown(kHddSizeText), L"1 TB");
    // The hours are capacity over total bytes per hour, 1099511627776 / 10352148480, and the days
    // are the unrounded hours divided by 24.
    EXPECT_EQ(Shown(kFullRecordHoursText), L"106.21 Hour");
    EXPECT_EQ(Shown(kFullRecordDaysText), L"4.43 Day");

    const RecordingEstimate& e = form.state().estimate;
    EXPECT_EQ(e.bytesPerHour[15], 647009280.0);
    EXPECT_EQ(e.totalBytesPerDay, 248451563520.0);
    EXPECT_EQ(e.fullRecordHours, 106.21095996644746);
    EXPECT_EQ(e.fullRecordDays, 4.425456665268644);
}

TEST_F(FormTest, CountsOnlyShownAndCheckedCameras) {
    ASSERT_TRUE(view.Click(k4Ch));
    ASSERT_TRUE(view.Click(CameraCheck(2)));  // CAM 03 off
    Calculate();

    EXPECT_EQ(Shown(HourText(2)), L"0.00");
    EXPECT_EQ(Shown(DayText(2)), L"0.00");
    for (int camera = 4; camera < kCameraCount; ++camera) {
        EXPECT_EQ(Shown(HourText(camera)), L"0.00") << camera;  // hidden, although checked
        EXPECT_EQ(Shown(DayText(camera)), L"0.00") << camera;
    }
    // Three cameras remain, and 3 x 617.036 = 1,851.11.
    EXPECT_EQ(Shown(kTotalHourText), L"1,851.11");
    EXPECT_EQ(Shown(kFullRecordHoursText), L"566.46 Hour");
}

TEST_F(FormTest, GroupsLongRecordTimes) {
    // With one camera left the disk lasts sixteen times as long as on the fresh form, 16 x 106.211
    // = 1,699.38 hours, which is enough to need a comma.
    for (int camera = 1; camera < kCameraCount; ++camera) ASSERT_TRUE(view.Click(CameraCheck(camera)));
    Calculate();
    EXPECT_EQ(Shown(kTotalHourText), L"617.04");
    EXPECT_EQ(Shown(kFullRecordHoursText), L"1,699.38 Hour");
    EXPECT_EQ(Shown(kFullRecordDaysText), L"70.81 Day");
}

TEST_F(FormTest, RequestBeyondTheModelIsRefusedAndNothingIsShown) {
    // A successful run first, so that there are real results which a refused run could wrongly
    // clear or replace.
    Calculate();
    const std::vector<std::wstring> before = Results();
    const RecordingEstimate estimate = form.state().estimate;
    UseCustomSize(L"0750");  // a push would rewrite it as "750"
    ASSERT_TRUE(view.ChooseItem(CameraList(kResolution, 0), 1));  // Half D1: load 510 > 480

    Calculate();

    ASSERT_EQ(view.Messages().size(), 1u);
    EXPECT_EQ(view.Messages()[0].text, kCifLimit);
    EXPECT_EQ(view.Messages()[0].icon, MessageIcon::None);
    EXPECT_EQ(view.Messages()[0].caption, L"Mevrolt");
    EXPECT_EQ(Results(), before);
    EXPECT_EQ(Shown(kCustomSize), L"0750");
    EXPECT_EQ(form.state().estimate.totalBytesPerHour, estimate.totalBytesPerHour);
    EXPECT_EQ(form.state().settings.cameras[0].resolution, 1);  // the pull did read the request
}

// The HDD Size text is the size used, as the field shows it afterwards.
TEST_F(FormTest, CustomSizeShowsTheSizeUsed) {
    // Reading stops at the first character that cannot continue the number, so "1,000" means 1 GB.
    // In the last case the capacity comes from the size as parsed, while the text and the field
    // show it rounded to 15 digits.
    const struct {
        const wchar_t* typed;
        const wchar_t* hddSize;
        const wchar_t* fieldAfter;
        double capacity;
        const wchar_t* hours;
    } cases[] = {
        {L"1024", L"1024 GB", L"1024", 1099511627776.0, L"106.21 Hour"},  // as the preset "1 TB"
        {L"500", L"500 GB", L"500", 536870912000.0, L"51.86 Hour"},
        {L"1024.0", L"1024 GB", L"1024", 1099511627776.0, L"106.21 Hour"},
        {L" 20GB", L"20 GB", L"20", 21474836480.0, L"2.07 Hour"},
        {L"750 GB", L"750 GB", L"750", 805306368000.0, L"77.79 Hour"},
        {L"1,000", L"1 GB", L"1", 1073741824.0, L"0.10 Hour"},
        {L"3000", L"3000 GB", L"3000", 3221225472000.0, L"311.16 Hour"},
        {L"0.1234567890123456789", L"0.123456789012346 GB", L"0.123456789012346", 132560717.8192992,
         L"0.01 Hour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FormFixture s;
        s.UseCustomSize(c.typed);
        s.Calculate();
        EXPECT_TRUE(s.view.Messages().empty());
        EXPECT_EQ(s.Shown(kHddSizeText), c.hddSize);
        EXPECT_EQ(s.Shown(kCustomSize), c.fieldAfter);
        EXPECT_EQ(s.form.state().estimate.hddCapacityBytes, c.capacity);
        EXPECT_EQ(s.Shown(kFullRecordHoursText), c.hours);
    }
}

TEST_F(FormTest, PresetModeReportsABadCustomSizeTwiceAndRestoresIt) {
    UseCustomSize(L"abc");
    ASSERT_TRUE(view.Click(kPresetRadio));
    // Preset mode does not need the custom size, so the calculation goes on after the number
    // request, and the push replaces "abc" with the last valid size.
    Calculate();

    ASSERT_EQ(view.Messages().size(), 2u);
    for (const ShownMessage& m : view.Messages()) EXPECT_EQ(m.text, kNumberRequest);
    EXPECT_EQ(Shown(kHddSizeText), L"1 TB");
    EXPECT_EQ(Shown(kFullRecordHoursText), L"106.21 Hour");
    EXPECT_EQ(Shown(kCustomSize), L"1024");
    EXPECT_EQ(view.FocusedControl(), kCalculate);  // the disabled field cannot take the focus
}

TEST_F(FormTest, NoCountedCameraShowsADashForRecordTimes) {
    for (int camera = 0; camera < kCameraCount; ++camera) ASSERT_TRUE(view.Click(CameraCheck(camera)));
    Calculate();

    // A positive capacity divided by a total of 0.0 is infinity in floating point. The dash stands
    // for a time that is not finite, while the totals stay ordinary zeros.
    EXPECT_EQ(form.state().estimate.fullRecordHours, std::numeric_limits<double>::infinity());
    EXPECT_EQ(Shown(kFullRecordHoursText), L"-");
    EXPECT_EQ(Shown(kFullRecordDaysText), L"-");
    EXPECT_EQ(Shown(kTotalHourText), L"0.00");
    EXPECT_EQ(Shown(kHddSizeText), L"1 TB");
}

TEST_F(FormTest, CustomSizeHoldingNothingIsRefused) {
    // All of these read as numbers but give no usable capacity. "0x10" and "1e-400" read as 0, and
    // 1e300 GB overflows to infinity when it is converted to bytes.
    for (const wchar_t* typed : {L"0", L"-0", L"-3.0", L"0x10", L"1e300", L"1e-400"}) {
        SCOPED_TRACE(typed);
        FormFixture s;
        s.UseCustomSize(typed);
        s.Calculate();
        ASSERT_EQ(s.view.Messages().size(), 1u);
        EXPECT_EQ(s.view.Messages()[0].text, kCustomRefused);
        EXPECT_EQ(s.view.Messages()[0].icon, MessageIcon::None);
        EXPECT_EQ(s.Shown(kCustomSize), typed);  // not pushed
        // Sixteen hour texts, sixteen day texts and five summary texts, all still empty.
        EXPECT_EQ(s.Results(), std::vector<std::wstring>(37));
        EXPECT_EQ(s.form.state().estimate.totalBytesPerHour, 0.0);  // not computed
    }
}

TEST_F(FormTest, CustomSizeIsNotCheckedInPresetMode) {
    // A readable 0 draws no number request either, so unlike "abc" it passes without a message
    // once the preset supplies the size.
    UseCustomSize(L"0");
    ASSERT_TRUE(view.Click(kPresetRadio));
    Calculate();
    EXPECT_TRUE(view.Messages().empty());
    EXPECT_EQ(Shown(kFullRecordHoursText), L"106.21 Hour");
}

TEST_F(FormTest, CustomModeStopsAtTheNumberRequest) {
    Calculate();
    const std::vector<std::wstring> before = Results();
    // The load is now 510 against a limit of 480. The single message in each pass shows that the
    // failed read ends the command before the limit message could appear.
    ASSERT_TRUE(view.ChooseItem(CameraList(kResolution, 0), 1));  // over the limit as well
    for (const wchar_t* typed : {L"abc", L"1e400"}) {
        SCOPED_TRACE(typed);
        // Both passes share one form, so the message of the first must be cleared for the count of
        // 1 to hold in the second.
        view.ClearMessages();
        UseCustomSize(typed);
        Calculate();
        ASSERT_EQ(view.Messages().size(), 1u);
        EXPECT_EQ(view.Messages()[0].text, kNumberRequest);
        EXPECT_EQ(view.Messages()[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(Results(), before);
        EXPECT_EQ(Shown(kCustomSize), typed);
        EXPECT_EQ(view.FocusedControl(), kCustomSize);
        EXPECT_EQ(view.SelectedText(), typed);
    }
}

TEST_F(FormTest, NoPresetSelectionLeavesTheDiskSizeEmpty) {
    view.SelectItem(kPresetList, -1);  // a view that reports no selection
    Calculate();
    // Without a preset the capacity is 0. Divided by a positive total it gives a real time of 0.00
    // hours; with no camera counted the quotient is not a number and shows as a dash, like
    // infinity.
    EXPECT_EQ(Shown(kHddSizeText), L"");
    EXPECT_EQ(Shown(kTotalHourText), L"9,872.58");  // the command completed
    EXPECT_EQ(Shown(kFullRecordHoursText), L"0.00 Hour");

    for (int camera = 0; camera < kCameraCount; ++camera) ASSERT_TRUE(view.Click(CameraCheck(camera)));
    Calculate();  // 0 / 0
    EXPECT_EQ(Shown(kFullRecordHoursText), L"-");
    EXPECT_EQ(Shown(kFullRecordDaysText), L"-");
}

}  // namespace
}  // namespace mevrolt::testing
