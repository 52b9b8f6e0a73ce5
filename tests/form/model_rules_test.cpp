// Start-up lists and the model change, as the user sees them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace mevrolt::testing {
namespace {

using namespace ids;
using Texts = std::vector<std::wstring>;

// Used for the start and for all four models: the high-definition models change the resolution
// items but leave the legend as it is.
const Texts kNtscLegendTexts = {L"352 x 240", L"704 x 240", L"704 x 480", L"1280 x 720", L"1920 x 1080"};

Texts Legend(const FormFixture& s) {
    Texts texts;
    for (int row = 0; row < 5; ++row) texts.push_back(s.Shown(LegendText(row)));
    return texts;
}

// RowShown and RowHidden are not opposites. A partly shown row makes both false, so testing for
// the expected one also catches rows where some control was missed.
bool RowShown(const FormFixture& s, int camera) {
    bool shown = s.Visible(CameraCheck(camera)) && s.Visible(HourText(camera)) && s.Visible(DayText(camera));
    for (int column = 0; column < kColumnCount; ++column) shown = shown && s.Visible(CameraList(column, camera));
    return shown;
}

bool RowHidden(const FormFixture& s, int camera) {
    bool hidden = !s.Visible(CameraCheck(camera)) && !s.Visible(HourText(camera)) && !s.Visible(DayText(camera));
    for (int column = 0; column < kColumnCount; ++column) hidden = hidden && !s.Visible(CameraList(column, camera));
    return hidden;
}

// Start replaces the template's lists and selects the first item of each. It begins in preset
// mode, which is why the preset list is enabled and the custom size is not.
TEST_F(FormTest, StartShowsTheModelAndDiskLists) {
    EXPECT_EQ(Items(kModelList), (Texts{L"SD(CIF/480): Corvane", L"SD(D1/480): Ilsen", L"HD(1080/60): Travik4",
                                        L"HD(1080/240): Travik16"}));
    EXPECT_EQ(Shown(kModelList), L"SD(CIF/480): Corvane");
    EXPECT_EQ(Items(kPresetList), (Texts{L"1 TB", L"2 TB", L"3 TB"}));
    EXPECT_EQ(Shown(kPresetList), L"1 TB");
    EXPECT_FALSE(Visible(kVideoGroup));
    EXPECT_FALSE(Visible(kNtsc));
    EXPECT_FALSE(Visible(kPal));
    EXPECT_FALSE(Enabled(kCustomSize));
    EXPECT_TRUE(Enabled(kPresetList));
    EXPECT_EQ(Checked(k16Ch), 1);
    EXPECT_EQ(Checked(kPresetRadio), 1);
    for (int camera = 0; camera < kCameraCount; ++camera) EXPECT_EQ(Checked(CameraCheck(camera)), 1);
    EXPECT_EQ(Shown(AllList(kFrameRate)), L"30");
    EXPECT_EQ(Legend(*this), kNtscLegendTexts);
}

// Each case dirties a fresh form and then chooses the model. Case 0 chooses the model that is
// already selected, which must reset the rows all the same.
TEST_F(FormTest, EachModelResetsTheRowsToItsDefaults) {
    const struct {
        int model;
        int channelRadio;
        int rowsShown;
        std::array<bool, 5> radiosEnabled;  // 4CH, 8CH, 16CH, NTSC, PAL
        Texts resolutions;
        const wchar_t* resolution;
        const wchar_t* frameRate;
    } cases[] = {
        {0, k16Ch, 16, {true, true, true, true, true}, {L"CIF", L"Half D1", L"D1"}, L"CIF", L"30"},
        {1, k16Ch, 16, {true, true, true, true, true}, {L"CIF", L"Half D1", L"D1"}, L"D1", L"30"},
        {2, k4Ch, 4, {true, false, false, false, false}, {L"720P", L"1080P", L"1080I"}, L"1080P", L"15"},
        {3, k16Ch, 16, {false, true, true, false, false}, {L"720P", L"1080P", L"1080I"}, L"1080P", L"15"},
    };
    const std::array<int, 5> radios = {k4Ch, k8Ch, k16Ch, kNtsc, kPal};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        // A new form per case keeps one model's disabled radios from blocking the clicks that
        // prepare the next.
        FormFixture s;
        // Choices and results that the change must discard.
        s.Calculate();
        ASSERT_TRUE(s.view.ChooseItem(AllList(kQuality), 3));
        ASSERT_TRUE(s.view.ChooseItem(AllList(kMotion), 2));
        ASSERT_TRUE(s.view.ChooseItem(AllList(kAudio), 1));
        ASSERT_TRUE(s.view.ChooseItem(CameraList(kQuality, 0), 2));
        ASSERT_TRUE(s.view.Click(CameraCheck(1)));
        // This must come before the model change, since model 2 disables 8CH. It also empties the
        // results in the state while the statics keep showing them, so the empty texts expected
        // below prove that the model change writes to the controls.
        ASSERT_TRUE(s.view.Click(k8Ch));

        s.ChooseModel(c.model);

        EXPECT_TRUE(s.view.Messages().empty());
        EXPECT_EQ(s.Shown(kModelList), s.Items(kModelList)[c.model]);
        for (const int radio : {k4Ch, k8Ch, k16Ch}) EXPECT_EQ(s.Checked(radio), radio == c.channelRadio ? 1 : 0);
        for (std::size_t k = 0; k < radios.size(); ++k) EXPECT_EQ(s.Enabled(radios[k]), c.radiosEnabled[k]) << k;
        for (int camera = 0; camera < kCameraCount; ++camera) {
            // Rows past the model's count must be wholly hidden. For model 2 that means cameras 0
            // to 3 shown and 4 to 15 hidden.
            EXPECT_EQ(camera < c.rowsShown ? RowShown(s, camera) : RowHidden(s, camera), true) << camera;
            EXPECT_EQ(s.Checked(CameraCheck(camera)), 1) << camera;
            EXPECT_EQ(s.Shown(HourText(camera)), L"") << camera;
        }
        // Camera i sits at k = i + 1, because the ALL row takes k = 0. With 4 rows shown, k <= 4
        // therefore covers the ALL row and cameras 0 to 3.
        for (int k = 0; k <= kCameraCount; ++k) {  // the ALL row, then cameras 1 to 16
            EXPECT_EQ(s.Items(AllList(kResolution) + k), c.resolutions) << k;
            if (k <= c.rowsShown) {  // hidden rows of model 2 keep their positions
                EXPECT_EQ(s.Shown(AllList(kResolution) + k), c.resolution) << k;
                EXPECT_EQ(s.Shown(AllList(kFrameRate) + k), c.frameRate) << k;
            }
            // Unlike resolution and frame rate, these three columns return to their defaults in
            // hidden rows too, so they are checked for all 17 lists.
            EXPECT_EQ(s.Shown(AllList(kQuality) + k), L"Highest") << k;
            EXPECT_EQ(s.Shown(AllList(kMotion) + k), L"High") << k;
            EXPECT_EQ(s.Shown(AllList(kAudio) + k), L"ON") << k;
        }
        for (int id = kTotalHourText; id <= kFullRecordDaysText; ++id) EXPECT_EQ(s.Shown(id), L"") << id;
        EXPECT_EQ(Legend(s), kNtscLegendTexts);
    }
}

// Model 1 comes first to put the cameras at resolution position 2 and frame-rate position 0. Model
// 2 then swaps the resolution items everywhere but selects its defaults only in the first four
// rows, so a kept position now names a different resolution.
TEST_F(FormTest, FourChannelModelKeepsTheHiddenRowsPositions) {
    ChooseModel(1);
    ChooseModel(2);
    for (int camera = 0; camera < 4; ++camera) {
        EXPECT_EQ(Shown(CameraList(kResolution, camera)), L"1080P");
        EXPECT_EQ(Shown(CameraList(kFrameRate, camera)), L"15");
    }
    const RecordingSettings pulled = Pulled();
    for (int camera = 4; camera < kCameraCount; ++camera) {
        EXPECT_EQ(pulled.cameras[camera].resolution, 2) << camera;  // "D1" of model 1, now "1080I"
        EXPECT_EQ(pulled.cameras[camera].frameRate, 0) << camera;
        EXPECT_EQ(Shown(CameraList(kResolution, camera)), L"1080I") << camera;
    }
}

// Going through model 2 first leaves twelve rows hidden with old positions. Model 3 must show them
// again and also set them to its defaults.
TEST_F(FormTest, SixteenChannelModelShowsEveryRowAgain) {
    ChooseModel(2);
    ChooseModel(3);
    for (int camera = 0; camera < kCameraCount; ++camera) {
        EXPECT_TRUE(RowShown(*this, camera)) << camera;
        EXPECT_EQ(Shown(CameraList(kResolution, camera)), L"1080P") << camera;
        EXPECT_EQ(Shown(CameraList(kFrameRate, camera)), L"15") << camera;
    }
    // Model 3 disables 4CH, so the click is refused.
    EXPECT_FALSE(view.Click(k4Ch));
    ChooseModel(0);
    for (const int radio : {k4Ch, k8Ch, k16Ch, kNtsc, kPal}) EXPECT_TRUE(Enabled(radio)) << radio;
    // Back at model 0 the settings equal a default-constructed record, so nothing from the two
    // high-definition models remains.
    EXPECT_EQ(Pulled(), RecordingSettings{});
}

TEST_F(FormTest, HighDefinitionModelCalculates) {
    ChooseModel(2);
    Calculate();
    EXPECT_TRUE(view.Messages().empty());
    EXPECT_EQ(form.state().estimate.bytesPerHour[0], 6293836800.0);
    EXPECT_EQ(Shown(HourText(0)), L"6,002.27");
    // Camera 4 is the first hidden row. It shows a zero figure instead of staying empty and adds
    // nothing to the total.
    EXPECT_EQ(Shown(HourText(4)), L"0.00");
    EXPECT_EQ(Shown(kTotalHourText), L"24,009.08");
    EXPECT_EQ(Shown(kFullRecordHoursText), L"43.67 Hour");
    EXPECT_EQ(Shown(kFullRecordDaysText), L"1.82 Day");
}

// The preset is chosen first because custom mode disables the preset list, which would then refuse
// the choice. A model change resets the camera rows but must keep the disk mode, the preset and
// the typed size.
TEST_F(FormTest, ModelChangeLeavesTheDiskControls) {
    ASSERT_TRUE(view.ChooseItem(kPresetList, 2));
    UseCustomSize(L"500");
    ChooseModel(2);
    EXPECT_EQ(Checked(kCustomRadio), 1);
    EXPECT_EQ(Checked(kPresetRadio), 0);
    EXPECT_TRUE(Enabled(kCustomSize));
    EXPECT_FALSE(Enabled(kPresetList));
    EXPECT_EQ(Shown(kPresetList), L"3 TB");
    EXPECT_EQ(Shown(kCustomSize), L"500");
}

// ChooseItem refuses -1 and SelectItem raises no event, so the selection is cleared directly and
// the event is handed to the form by hand. Quality Low on camera 0 is the marker: a model change
// that ran would have put it back to Highest.
TEST_F(FormTest, ModelChangeWithoutASelectionDoesNothing) {
    ASSERT_TRUE(view.ChooseItem(CameraList(kQuality, 0), 3));
    view.SelectItem(kModelList, -1);
    form.OnUserEvent(UserEvent::SelectionChange, kModelList);
    EXPECT_EQ(Shown(CameraList(kQuality, 0)), L"Low");
    EXPECT_EQ(Items(AllList(kResolution)).size(), 3u);
}

}  // namespace
}  // namespace mevrolt::testing
