// The ALL row sets a column for every camera; the disk-size radios pick the
// control that supplies the size.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace mevrolt::testing {
namespace {

using namespace ids;

// Drives the form through a test view and checks two sets of control rules. A choice in the ALL
// resolution list pulls the controls into the state, sets the cameras there and pushes the state
// back, which also rewrites the custom size field. The other ALL lists copy their position
// straight to the camera lists and leave the state to the next pull. The disk-size radios enable
// one control and disable the other, and both keep their values. View actions return false on a
// disabled control, so set-up steps are wrapped in ASSERT_TRUE.
TEST_F(FormTest, AllResolutionReachesHiddenCameras) {
    ASSERT_TRUE(view.Click(k8Ch));
    ASSERT_TRUE(view.ChooseItem(AllList(kResolution), 2));
    // Through the state: the cameras hold it at once, the hidden ones too.
    for (int camera = 0; camera < kCameraCount; ++camera) {
        EXPECT_EQ(form.state().settings.cameras[camera].resolution, 2) << camera;
    }
    ASSERT_TRUE(view.Click(k16Ch));
    for (int camera = 0; camera < kCameraCount; ++camera) {
        EXPECT_EQ(Shown(CameraList(kResolution, camera)), L"D1") << camera;
    }
}

TEST_F(FormTest, OtherColumnsCopyControlToControl) {
    const struct {
        int column;
        int position;
        const wchar_t* item;
    } cases[] = {
        {kQuality, 3, L"Low"},
        {kMotion, 1, L"Normal"},
        {kFrameRate, 9, L"1"},
        {kAudio, 1, L"OFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // A new form for each case, so that a column changed by an earlier case cannot affect a
        // later one.
        FormFixture s;
        ASSERT_TRUE(s.view.Click(k4Ch));
        ASSERT_TRUE(s.view.ChooseItem(AllList(c.column), c.position));
        for (int camera = 0; camera < kCameraCount; ++camera) {
            EXPECT_EQ(s.Shown(CameraList(c.column, camera)), c.item) << camera;
        }
        // No pull yet: the state still holds the old positions.
        EXPECT_EQ(s.form.state().settings.cameras[0].quality, 0);
        EXPECT_EQ(s.form.state().settings.cameras[15].frameRate, 0);
        // The pull brings the lists into the settings, including the sixteenth camera, which 4CH
        // hides. Quality and audio must still be 0 unless theirs was the column chosen.
        const RecordingSettings pulled = s.Pulled();
        EXPECT_EQ(pulled.cameras[15].quality, c.column == kQuality ? 3 : 0);
        EXPECT_EQ(pulled.cameras[15].audio, c.column == kAudio ? 1 : 0);
    }
}

TEST_F(FormTest, AllFrameRateNamesPalItemsUnderPal) {
    ShowStandardRadios();
    ASSERT_TRUE(view.Click(kPal));
    // What is copied is the position, and its meaning depends on the standard: position 1 is 15
    // frames per second under NTSC and 12.5 under PAL.
    ASSERT_TRUE(view.ChooseItem(AllList(kFrameRate), 1));
    for (int camera = 0; camera < kCameraCount; ++camera) {
        EXPECT_EQ(Shown(CameraList(kFrameRate, camera)), L"12.5") << camera;
    }
}

TEST_F(FormTest, AllResolutionWithoutAModelChangesNoCamera) {
    view.SelectItem(kModelList, -1);
    // The leading zero serves as a marker: a pull reads the number 750, and only a push writes the
    // field again, without the zero.
    UseCustomSize(L"0750");
    ASSERT_TRUE(view.ChooseItem(AllList(kResolution), 1));
    for (int camera = 0; camera < kCameraCount; ++camera) {
        EXPECT_EQ(Shown(CameraList(kResolution, camera)), L"CIF") << camera;
    }
    EXPECT_EQ(Shown(AllList(kResolution)), L"Half D1");
    EXPECT_EQ(Shown(kCustomSize), L"750");  // pushed all the same
}

TEST_F(FormTest, AllResolutionPushesEvenAfterABadCustomSize) {
    // The failed read does not stop this command, unlike CALCULATE in custom mode, which leaves
    // the bad text in the field.
    UseCustomSize(L"lots");
    ASSERT_TRUE(view.ChooseItem(AllList(kResolution), 1));
    EXPECT_EQ(view.Messages().size(), 1u);
    EXPECT_EQ(Shown(CameraList(kResolution, 5)), L"Half D1");  // read before the field
    EXPECT_EQ(Shown(kCustomSize), L"1024");                   // the last valid size
}

TEST_F(FormTest, DiskRadiosEnableTheirControl) {
    ASSERT_TRUE(view.ChooseItem(kPresetList, 1));
    EXPECT_FALSE(view.Type(kCustomSize, L"9"));  // disabled from the start

    ASSERT_TRUE(view.Click(kCustomRadio));
    EXPECT_FALSE(Enabled(kPresetList));
    EXPECT_TRUE(Enabled(kCustomSize));
    EXPECT_EQ(Shown(kPresetList), L"2 TB");
    EXPECT_EQ(Shown(kCustomSize), L"1024");
    // The disabled list refuses the choice and stays at 2 TB, the size that counts again once the
    // preset radio is clicked.
    EXPECT_FALSE(view.ChooseItem(kPresetList, 0));
    EXPECT_TRUE(view.Type(kCustomSize, L"300"));
    EXPECT_EQ(Pulled().hddSizeMode, 1);

    ASSERT_TRUE(view.Click(kPresetRadio));
    EXPECT_TRUE(Enabled(kPresetList));
    EXPECT_FALSE(Enabled(kCustomSize));
    EXPECT_EQ(Shown(kCustomSize), L"300");
    EXPECT_EQ(Pulled().hddSizeMode, 0);
    Calculate();
    EXPECT_EQ(Shown(kHddSizeText), L"2 TB");
}

}  // namespace
}  // namespace mevrolt::testing
