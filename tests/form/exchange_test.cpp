// Moving values between the controls and the form state, both ways.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "form/exchange.h"
#include "form_fixture.h"

namespace mevrolt::testing {
namespace {

using namespace ids;

TEST_F(FormTest, PullRightAfterStartGivesTheDefaults) {
    EXPECT_TRUE(view.UpdateData(true));
    EXPECT_EQ(form.state().settings, RecordingSettings{});
    EXPECT_EQ(form.state().texts, ReportTexts{});
    EXPECT_EQ(form.state().settings.customSizeGb, 1024.0);
    EXPECT_EQ(Shown(kCustomSize), L"1024");
}

TEST_F(FormTest, RadioGroupsExchangeOnePosition) {
    form.state().settings.channelMode = 0;
    form.state().settings.hddSizeMode = 5;  // outside the group
    view.UpdateData(false);
    EXPECT_EQ(Checked(k4Ch), 1);
    EXPECT_EQ(Checked(k8Ch), 0);
    EXPECT_EQ(Checked(k16Ch), 0);
    EXPECT_EQ(Checked(kPresetRadio), 0);
    EXPECT_EQ(Checked(kCustomRadio), 0);

    ASSERT_TRUE(view.Click(k8Ch));
    const RecordingSettings pulled = Pulled();
    EXPECT_EQ(pulled.channelMode, 1);
    EXPECT_EQ(pulled.hddSizeMode, -1);
}

TEST_F(FormTest, NoSelectionTravelsAsMinusOne) {
    form.state().settings.cameras[0].quality = -1;
    form.state().settings.allAudio = 7;  // past the last item
    view.UpdateData(false);
    EXPECT_EQ(view.GetCurSel(CameraList(kQuality, 0)), -1);
    EXPECT_EQ(Shown(CameraList(kQuality, 0)), L"");
    EXPECT_EQ(view.GetCurSel(AllList(kAudio)), -1);

    const RecordingSettings pulled = Pulled();
    EXPECT_EQ(pulled.cameras[0].quality, -1);
    EXPECT_EQ(pulled.allAudio, -1);
}

TEST_F(FormTest, HiddenRowsTakePartInEveryExchange) {
    ASSERT_TRUE(view.Click(k4Ch));
    form.state().settings.cameras[15].motion = 2;
    form.state().settings.cameras[15].enabled = 0;
    form.state().texts.dayTexts[15] = L"x";
    view.UpdateData(false);
    EXPECT_EQ(view.GetCurSel(CameraList(kMotion, 15)), 2);
    EXPECT_EQ(Checked(CameraCheck(15)), 0);
    EXPECT_EQ(Shown(DayText(15)), L"x");

    view.SetCurSel(CameraList(kAudio, 15), 1);
    view.SetCheck(CameraCheck(15), 1);
    const RecordingSettings pulled = Pulled();
    EXPECT_EQ(pulled.cameras[15].audio, 1);
    EXPECT_EQ(pulled.cameras[15].enabled, 1);
}

TEST_F(FormTest, CustomSizeTextsReadAsTheirLeadingNumber) {
    const struct {
        const wchar_t* typed;
        std::optional<double> value;
        const wchar_t* pushed;
    } cases[] = {
        {L"750", 750.0, L"750"},
        {L" 1.5e2", 150.0, L"150"},
        {L"20GB", 20.0, L"20"},
        {L"-3", -3.0, L"-3"},
        {L"0.5", 0.5, L"0.5"},
        {L"0x10", 0.0, L"0"},
        {L"1e-400", 0.0, L"0"},
        {L"123456789.123456789", 123456789.123456789, L"123456789.123457"},
        {L"", std::nullopt, nullptr},
        {L"   ", std::nullopt, nullptr},
        {L"GB", std::nullopt, nullptr},
        {L"inf", std::nullopt, nullptr},
        {L"nan", std::nullopt, nullptr},
        {L"1e400", std::nullopt, nullptr},
        // Just below the largest double: its push text would lie beyond it.
        {L"1.7976931348623157e308", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FormFixture s;
        s.UseCustomSize(c.typed);
        s.form.state().settings.customSizeGb = 64.0;
        const bool read = s.view.UpdateData(true);
        EXPECT_EQ(read, c.value.has_value());
        EXPECT_EQ(s.form.state().settings.customSizeGb, c.value.value_or(64.0));
        EXPECT_EQ(s.view.Messages().size(), c.value ? 0u : 1u);
        if (!c.value) continue;
        s.view.UpdateData(false);
        EXPECT_EQ(s.Shown(kCustomSize), c.pushed);
        EXPECT_TRUE(s.view.UpdateData(true));  // what a push writes, a pull reads
    }
}

TEST_F(FormTest, FailedPullRequestsANumberAndKeepsTheRest) {
    Calculate();
    ASSERT_TRUE(view.Click(k8Ch));  // empties the results in the state only
    UseCustomSize(L"twelve");

    EXPECT_FALSE(view.UpdateData(true));

    ASSERT_EQ(view.Messages().size(), 1u);
    EXPECT_EQ(view.Messages()[0].text, L"숫자를 입력하십시오.");
    EXPECT_EQ(view.Messages()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(view.Messages()[0].caption, L"Mevrolt");
    EXPECT_EQ(view.FocusedControl(), kCustomSize);
    EXPECT_EQ(view.SelectedText(), L"twelve");
    const FormState& state = form.state();
    EXPECT_EQ(state.settings.channelMode, 1);  // read before the field
    EXPECT_EQ(state.settings.hddSizeMode, 1);
    EXPECT_EQ(state.settings.customSizeGb, 1024.0);
    EXPECT_EQ(state.texts.hourTexts[0], L"");  // not read back from the statics
    EXPECT_EQ(Shown(HourText(0)), L"617.04");
}

TEST_F(FormTest, FailedPullLeavesTheFocusWhenTheFieldIsDisabled) {
    UseCustomSize(L"x");
    ASSERT_TRUE(view.Click(kPresetRadio));
    EXPECT_FALSE(view.UpdateData(true));
    EXPECT_EQ(view.Messages().size(), 1u);
    EXPECT_EQ(view.FocusedControl(), kPresetRadio);
    EXPECT_EQ(view.SelectedText(), L"");
}

}  // namespace
}  // namespace mevrolt::testing
