// Channel radios show and hide camera rows; the standard radios swap the
// frame-rate items and the legend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"

namespace mevrolt::testing {
namespace {

using namespace ids;
using Texts = std::vector<std::wstring>;

// A row counts as shown only if its check, both texts and its list in each column are visible. all
// and any are gathered separately because they agree only for a row that is wholly shown or wholly
// hidden. A mixed row records a failure and still yields false, so the vector keeps one entry per
// camera and can be compared with FirstRows.
std::vector<bool> RowsVisible(const FormFixture& s) {
    std::vector<bool> rows;
    for (int camera = 0; camera < kCameraCount; ++camera) {
        bool all = s.Visible(CameraCheck(camera)) && s.Visible(HourText(camera)) && s.Visible(DayText(camera));
        bool any = s.Visible(CameraCheck(camera)) || s.Visible(HourText(camera)) || s.Visible(DayText(camera));
        for (int column = 0; column < kColumnCount; ++column) {
            all = all && s.Visible(CameraList(column, camera));
            any = any || s.Visible(CameraList(column, camera));
        }
        EXPECT_EQ(all, any) << "row " << camera << " is partly shown";
        rows.push_back(all);
    }
    return rows;
}

// FirstRows(4) is true for cameras 0 to 3 and false for the rest. shown must not exceed
// kCameraCount, since the index is unchecked.
std::vector<bool> FirstRows(int shown) {
    std::vector<bool> rows(kCameraCount, false);
    for (int camera = 0; camera < shown; ++camera) rows[camera] = true;
    return rows;
}

TEST_F(FormTest, ChannelRadiosShowTheirRows) {
    const struct {
        std::vector<int> clicks;
        int shown;
    } cases[] = {
        {{k8Ch}, 8},
        {{k4Ch}, 4},
        {{k8Ch, k4Ch, k16Ch}, 16},
        {{k4Ch, k4Ch}, 4},
    };
    // Clicks build on one another, so each case starts its own form. The third case narrows to 4
    // rows before widening to 16, and the last repeats a click to show that this changes nothing.
    for (const auto& c : cases) {
        FormFixture s;
        for (const int radio : c.clicks) ASSERT_TRUE(s.view.Click(radio));
        EXPECT_EQ(RowsVisible(s), FirstRows(c.shown)) << c.shown;
        for (int column = 0; column < kColumnCount; ++column) EXPECT_TRUE(s.Visible(AllList(column)));
        EXPECT_TRUE(s.Visible(kTotalHourText));
        // channelMode holds the position of the radio in its group: 4 channels give 0, 8 give 1
        // and 16 give 2.
        EXPECT_EQ(s.Pulled().channelMode, c.shown == 4 ? 0 : c.shown == 8 ? 1 : 2);
    }
}

// Cameras 9 and 15 lie beyond the first 8 rows, so both narrower modes hide them. Their selections
// must survive until 16CH shows the rows again.
TEST_F(FormTest, HiddenRowsKeepTheirChoices) {
    ASSERT_TRUE(view.ChooseItem(CameraList(kResolution, 9), 2));
    ASSERT_TRUE(view.ChooseItem(CameraList(kFrameRate, 15), 4));
    ASSERT_TRUE(view.Click(k8Ch));
    ASSERT_TRUE(view.Click(k4Ch));
    EXPECT_FALSE(view.ChooseItem(CameraList(kResolution, 9), 0));  // hidden: out of the user's reach
    ASSERT_TRUE(view.Click(k16Ch));
    EXPECT_EQ(Shown(CameraList(kResolution, 9)), L"D1");
    EXPECT_EQ(Shown(CameraList(kFrameRate, 15)), L"6");
}

// The cameras start checked, so these two clicks uncheck them. After 8CH, camera 2 is in a visible
// row and camera 12 in a hidden one, and both must be checked again.
TEST_F(FormTest, ChannelClickChecksEveryCamera) {
    ASSERT_TRUE(view.Click(CameraCheck(2)));
    ASSERT_TRUE(view.Click(CameraCheck(12)));
    ASSERT_TRUE(view.Click(k8Ch));
    for (int camera = 0; camera < kCameraCount; ++camera) EXPECT_EQ(Checked(CameraCheck(camera)), 1) << camera;
    const RecordingSettings pulled = Pulled();
    EXPECT_EQ(pulled.cameras[2].enabled, 1);
    EXPECT_EQ(pulled.cameras[12].enabled, 1);
}

TEST_F(FormTest, ChannelClickEmptiesResultsOnlyInTheState) {
    Calculate();
    // Taken before the click, as the statics are compared with it afterwards.
    const std::vector<std::wstring> shown = Results();
    ASSERT_TRUE(view.Click(k8Ch));

    EXPECT_EQ(Results(), shown);  // no push: the statics still show the results
    const ReportTexts& texts = form.state().texts;
    EXPECT_EQ(texts.hourTexts[0], L"");
    EXPECT_EQ(texts.dayTexts[15], L"");
    EXPECT_EQ(texts.fullRecordDaysText, L"");
    EXPECT_EQ(texts.legendTexts, ReportTexts{}.legendTexts);
    EXPECT_EQ(Shown(kPresetList), L"1 TB");

    // The next pull (here the ALL row's resolution, chosen as it is) reads
    // the shown results back.
    ASSERT_TRUE(view.ChooseItem(AllList(kResolution), 0));
    EXPECT_EQ(form.state().texts.hourTexts[0], L"617.04");
}

// Start hides these radios, so the click is refused and raises no event. Ten frame rates mean the
// NTSC list is still loaded, as the PAL list has nine.
TEST_F(FormTest, StandardRadiosAreHiddenFromTheUser) {
    EXPECT_FALSE(view.Click(kPal));
    EXPECT_EQ(Checked(kNtsc), 1);
    EXPECT_EQ(Checked(kPal), 0);
    EXPECT_EQ(Items(AllList(kFrameRate)).size(), 10u);  // OnPal did not run
}

TEST_F(FormTest, PalLoadsItsFrameRatesAndLegend) {
    const Texts palRates = {L"25", L"12.5", L"7.5", L"6", L"5", L"4", L"3", L"2", L"1"};
    ShowStandardRadios();
    ASSERT_TRUE(view.Click(kPal));
    // The frame-rate lists have consecutive ids, the ALL row first and then the 16 cameras, hence
    // the inclusive bound.
    for (int k = 0; k <= kCameraCount; ++k) {
        EXPECT_EQ(Items(AllList(kFrameRate) + k), palRates) << k;
        EXPECT_EQ(Shown(AllList(kFrameRate) + k), L"25") << k;
    }
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Shown(LegendText(row)), kPalLegend[row]);
        EXPECT_EQ(form.state().texts.legendTexts[row], kPalLegend[row]);
    }

    Calculate();
    EXPECT_EQ(form.state().settings.videoStandard, 1);
    EXPECT_EQ(Shown(HourText(0)), L"616.33");
    EXPECT_EQ(Shown(DayText(0)), L"14.45");
    // The total is summed before rounding: 16 times the shown 616.33 would give 9,861.28. The 1 TB
    // disk counts as 1,048,576 MB, and divided by 9,861.33 MB per hour that lasts 106.33 hours.
    EXPECT_EQ(Shown(kTotalHourText), L"9,861.33");
    EXPECT_EQ(Shown(kFullRecordHoursText), L"106.33 Hour");
    EXPECT_EQ(Shown(LegendText(0)), L"352 x 288");  // the push keeps the PAL legend
}

TEST_F(FormTest, NtscAfterPalLeavesTheFrameRatesUnselected) {
    ShowStandardRadios();
    ASSERT_TRUE(view.Click(kPal));
    ASSERT_TRUE(view.Click(kNtsc));
    // The ten NTSC items are back but no position is selected, so the lists show empty text and
    // the pull below reads -1 instead of a default rate.
    for (int k = 0; k <= kCameraCount; ++k) {
        EXPECT_EQ(Items(AllList(kFrameRate) + k).size(), 10u) << k;
        EXPECT_EQ(Shown(AllList(kFrameRate) + k), L"") << k;
    }
    for (int row = 0; row < 5; ++row) EXPECT_EQ(Shown(LegendText(row)), kNtscLegend[row]);
    const RecordingSettings pulled = Pulled();
    EXPECT_EQ(pulled.videoStandard, 0);
    EXPECT_EQ(pulled.allFrameRate, -1);
    EXPECT_EQ(pulled.cameras[7].frameRate, -1);
}

}  // namespace
}  // namespace mevrolt::testing
