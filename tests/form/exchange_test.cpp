// Moving values between the controls and the recorder's form, both ways: the
// view shows exactly what the form holds after every step, and the form
// reads what the user changed on the controls.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "form/exchange.h"
#include "form_fixture.h"

namespace mevrolt::testing {
namespace {

using namespace ids;

std::vector<std::wstring> TextsOf(items::Texts texts) { return {texts.begin(), texts.end()}; }

int ListControl(ListRef list) {
    if (list.kind == ListRef::Kind::Model) return kModelList;
    if (list.kind == ListRef::Kind::Preset) return kPresetList;
    return AllList(list.column) + list.row;
}

std::vector<ListRef> AllLists() {
    std::vector<ListRef> lists = {ListRef::ModelList(), ListRef::PresetList()};
    for (int c = 0; c < kColumns; ++c) {
        for (int row = 0; row < kColumnRows; ++row) lists.push_back({ListRef::Kind::Column, c, row});
    }
    return lists;
}

constexpr std::array<int, 7> kRadioControls = {k4Ch, k8Ch, k16Ch, kNtsc, kPal, kPresetRadio, kCustomRadio};

// Every control of the view against the form as shown.
void ExpectViewShows(const InMemoryView& view, const Recorder& model) {
    for (const ListRef list : AllLists()) {
        const ControlState& c = view.Control(ListControl(list));
        ASSERT_EQ(c.items, TextsOf(model.Items(list))) << ListControl(list);
        ASSERT_EQ(c.selection, model.Selected(list)) << ListControl(list);
        ASSERT_EQ(c.visible && c.enabled, model.Usable(list)) << ListControl(list);
    }
    for (std::size_t k = 0; k < kRadioControls.size(); ++k) {
        const auto radio = static_cast<Radio>(k);
        const ControlState& c = view.Control(kRadioControls[k]);
        ASSERT_EQ(c.visible && c.enabled, model.Usable(radio)) << k;
        ASSERT_EQ(c.check, model.Checked(GroupOf(radio)) == PositionOf(radio) ? 1 : 0) << k;
    }
    const ShownForm& shown = model.shown();
    for (int camera = 0; camera < kCameraCount; ++camera) {
        const auto i = static_cast<std::size_t>(camera);
        ASSERT_EQ(view.Control(CameraCheck(camera)).check, shown.cameraCheck[i]);
        for (const int control : {CameraCheck(camera), HourText(camera), DayText(camera)}) {
            ASSERT_EQ(view.Control(control).visible, shown.rowShown[i]) << control;
        }
        ASSERT_EQ(view.Text(HourText(camera)), shown.texts.hourTexts[i]);
        ASSERT_EQ(view.Text(DayText(camera)), shown.texts.dayTexts[i]);
    }
    const ReportTexts& t = shown.texts;
    ASSERT_EQ(view.Text(kTotalHourText), t.totalHourText);
    ASSERT_EQ(view.Text(kTotalDayText), t.totalDayText);
    ASSERT_EQ(view.Text(kHddSizeText), t.hddSizeText);
    ASSERT_EQ(view.Text(kFullRecordHoursText), t.fullRecordHoursText);
    ASSERT_EQ(view.Text(kFullRecordDaysText), t.fullRecordDaysText);
    for (int row = 0; row < 5; ++row) ASSERT_EQ(view.Text(LegendText(row)), t.legendTexts[static_cast<std::size_t>(row)]);
    ASSERT_EQ(view.Text(kCustomSize), shown.customText);
    ASSERT_EQ(view.Control(kCustomSize).enabled, shown.customEnabled);
    ASSERT_EQ(view.Control(kVideoGroup).visible, shown.standardShown);
}

TEST_F(FormTest, StartShowsTheStartedFormOnTheTemplate) {
    ExpectViewShows(view, form.model());
    EXPECT_EQ(form.model().shown(), Recorder().shown());
    EXPECT_EQ(Pulled(), RecordingSettings{});
    EXPECT_EQ(Shown(kCustomSize), L"1024");
}

// Whatever a user does, the controls end up showing exactly the form: the
// presenter writes every change and nothing else is needed.
TEST(Exchange, ViewShowsTheFormAfterEveryStep) {
    const std::vector<std::wstring> sizes = {L"500", L"abc", L"0", L"1,000", L"", L"1e400", L"2048.5"};
    std::mt19937 random(20261218);
    const std::vector<ListRef> lists = AllLists();
    for (int run = 0; run < 150; ++run) {
        FormFixture s;
        for (int step = 0; step < 30; ++step) {
            const int kind = std::uniform_int_distribution<int>(0, 9)(random);
            bool raised = true;
            if (kind <= 3) {
                const ListRef list = lists[std::uniform_int_distribution<std::size_t>(0, lists.size() - 1)(random)];
                raised = s.view.ChooseItem(ListControl(list), std::uniform_int_distribution<int>(0, 9)(random));
            } else if (kind <= 5) {
                raised = s.view.Click(kRadioControls[std::uniform_int_distribution<std::size_t>(0, 6)(random)]);
            } else if (kind == 6) {
                raised = s.view.Click(CameraCheck(std::uniform_int_distribution<int>(0, 15)(random)));
            } else if (kind == 7) {
                s.view.Type(kCustomSize, sizes[std::uniform_int_distribution<std::size_t>(0, sizes.size() - 1)(random)]);
                raised = false;  // a typed size reaches the form at the next event, as in the window
            } else {
                raised = s.view.Click(kCalculate);
            }
            if (!raised) continue;
            ExpectViewShows(s.view, s.form.model());
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST_F(FormTest, RadioGroupsShowOnePosition) {
    ChooseModel(2);  // Travik4: 4CH
    EXPECT_EQ(Checked(k4Ch), 1);
    EXPECT_EQ(Checked(k8Ch), 0);
    EXPECT_EQ(Checked(k16Ch), 0);
    ChooseModel(3);
    ASSERT_TRUE(view.Click(k8Ch));
    EXPECT_EQ(Pulled().channelMode, 1);
}

TEST_F(FormTest, NoSelectionTravelsAsMinusOne) {
    ShowStandardRadios();
    ASSERT_TRUE(view.Click(kNtsc));  // reloads the frame rates with none selected
    EXPECT_EQ(view.SelectedItem(AllList(kFrameRate)), -1);
    EXPECT_EQ(Shown(CameraList(kFrameRate, 0)), L"");
    view.SelectItem(CameraList(kQuality, 0), -1);  // a view that reports none
    const RecordingSettings pulled = Pulled();
    EXPECT_EQ(pulled.allFrameRate, -1);
    EXPECT_EQ(pulled.cameras[0].frameRate, -1);
    EXPECT_EQ(pulled.cameras[0].quality, -1);
}

TEST_F(FormTest, HiddenRowsTakePartInEveryExchange) {
    ASSERT_TRUE(view.Click(k4Ch));
    // A hidden row still holds what the view gives it, and is read.
    view.SelectItem(CameraList(kAudio, 15), 1);
    view.SetChecked(CameraCheck(15), 0);
    Calculate();
    EXPECT_EQ(form.state().settings.cameras[15].audio, 1);
    EXPECT_EQ(form.state().settings.cameras[15].enabled, 0);
    EXPECT_EQ(Shown(DayText(15)), L"0.00");
    EXPECT_FALSE(Visible(DayText(15)));
}

TEST(Exchange, CustomSizeTextsReadAsTheirLeadingNumber) {
    const struct {
        const wchar_t* typed;
        std::optional<double> value;
        const wchar_t* shown;  // after CALCULATE
    } cases[] = {
        {L"750", 750.0, L"750"},
        {L" 1.5e2", 150.0, L"150"},
        {L"20GB", 20.0, L"20"},
        {L"0.5", 0.5, L"0.5"},
        {L"123456789.123456789", 123456789.123456789, L"123456789.123457"},
        // Numbers that hold nothing: refused, the text stays as typed.
        {L"-3", -3.0, L"-3"},
        {L"0x10", 0.0, L"0x10"},
        {L"1e-400", 0.0, L"1e-400"},
        // No number: the request, the text stays as typed.
        {L"", std::nullopt, L""},
        {L"   ", std::nullopt, L"   "},
        {L"GB", std::nullopt, L"GB"},
        {L"inf", std::nullopt, L"inf"},
        {L"nan", std::nullopt, L"nan"},
        {L"1e400", std::nullopt, L"1e400"},
        // Just below the largest double: its shown text would lie beyond it.
        {L"1.7976931348623157e308", std::nullopt, L"1.7976931348623157e308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FormFixture s;
        s.UseCustomSize(c.typed);
        EXPECT_EQ(s.Pulled().customSizeGb, c.value.value_or(1024.0));  // a fresh form's size where none is read
        s.Calculate();
        EXPECT_EQ(s.Shown(kCustomSize), c.shown);
        const bool holds = c.value && *c.value > 0;
        ASSERT_EQ(s.view.Messages().size(), holds ? 0u : 1u);
        if (!holds) {
            EXPECT_EQ(s.view.Messages()[0].text, c.value ? kCustomSizeRefused : kNumberRequest);
        } else {
            EXPECT_EQ(s.Shown(kHddSizeText), std::wstring(c.shown) + L" GB");
        }
    }
}

TEST_F(FormTest, FailedReadRequestsANumberAndKeepsTheRest) {
    Calculate();
    ASSERT_TRUE(view.Click(k8Ch));  // empties the results in the record only
    UseCustomSize(L"twelve");
    view.ClearMessages();

    Calculate();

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

TEST_F(FormTest, FailedReadLeavesTheFocusWhenTheFieldIsDisabled) {
    UseCustomSize(L"x");
    ASSERT_TRUE(view.Click(kPresetRadio));
    Calculate();  // preset mode: the request at both reads, then the figures
    ASSERT_EQ(view.Messages().size(), 2u);
    EXPECT_EQ(view.FocusedControl(), kCalculate);
    EXPECT_EQ(view.SelectedText(), L"");
    EXPECT_EQ(Shown(kTotalHourText), L"9,872.58");
    EXPECT_EQ(Shown(kCustomSize), L"1024");  // the last size read, shown again
}

}  // namespace
}  // namespace mevrolt::testing
