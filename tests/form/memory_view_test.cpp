// The in-memory view acts like the real controls: it starts as the dialog
// template does, lets a user do only what the controls allow, and reports
// every change a user makes, as a window's controls do.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "form/memory_view.h"
#include "form_fixture.h"

namespace mevrolt::testing {
namespace {

using namespace ids;
using Event = std::pair<UserEvent, int>;

// No form is connected or started here, so the lists hold the template's own items: six models,
// where a started form shows four. No list has a selection yet.
TEST(InMemoryView, StartsWithTheTemplate) {
    const InMemoryView view;
    EXPECT_EQ(view.Control(kModelList).items.size(), 6u);
    EXPECT_EQ(view.Control(kModelList).items[2], L"HD(1080/30)");
    EXPECT_EQ(view.Control(kPresetList).items[1], L"500GB");
    for (int k = 0; k <= kCameraCount; ++k) {
        EXPECT_EQ(view.Control(AllList(kResolution) + k).items, (std::vector<std::wstring>{L"CIF", L"Half D1", L"D1"}));
        EXPECT_EQ(view.Control(AllList(kFrameRate) + k).items.size(), 10u);
        EXPECT_EQ(view.Control(AllList(kAudio) + k).items.back(), L"OFF");
        EXPECT_EQ(view.SelectedItem(AllList(kQuality) + k), -1);
    }
    // The walk covers the whole id range except two ids. 1001 names no control, and asking for it
    // throws, as checked below.
    for (int id = kFirstControl; id <= kLastControl; ++id) {
        if (id == 1001 || id == 1155) continue;
        EXPECT_TRUE(view.Control(id).visible && view.Control(id).enabled) << id;
    }
    // Camera indexes count from 0 while the captions count from 1, so index 15 is CAM 16.
    EXPECT_EQ(view.Text(CameraCheck(15)), L"CAM 16");
    EXPECT_THROW(view.Control(1001), std::out_of_range);
    // The button exists, so this is a different error from an unknown id: a control without a list
    // cannot be asked for its selection.
    EXPECT_THROW(view.SelectedItem(kCalculate), std::logic_error);
}

// Each act returns whether the view accepted it, and the whole event vector is compared, so a
// second event or a wrong id fails too. Typing is accepted but expects no event: a form learns of
// the new text only when it next reads the control.
TEST(InMemoryView, RaisesAnEventForEveryChoiceAndClick) {
    const struct {
        std::function<bool(InMemoryView&)> act;
        std::vector<Event> events;
    } cases[] = {
        {[](InMemoryView& v) { return v.ChooseItem(kModelList, 1); }, {{UserEvent::SelectionChange, kModelList}}},
        {[](InMemoryView& v) { return v.ChooseItem(AllList(kMotion), 0); },
         {{UserEvent::SelectionChange, AllList(kMotion)}}},
        {[](InMemoryView& v) { return v.ChooseItem(CameraList(kMotion, 3), 1); },
         {{UserEvent::SelectionChange, CameraList(kMotion, 3)}}},
        {[](InMemoryView& v) { return v.ChooseItem(kPresetList, 2); }, {{UserEvent::SelectionChange, kPresetList}}},
        {[](InMemoryView& v) { return v.Click(k8Ch); }, {{UserEvent::Click, k8Ch}}},
        {[](InMemoryView& v) { return v.Click(kCustomRadio); }, {{UserEvent::Click, kCustomRadio}}},
        {[](InMemoryView& v) { return v.Click(kCalculate); }, {{UserEvent::Click, kCalculate}}},
        {[](InMemoryView& v) { return v.Click(CameraCheck(0)); }, {{UserEvent::Click, CameraCheck(0)}}},
        {[](InMemoryView& v) { return v.Type(kCustomSize, L"5"); }, {}},
    };
    for (const auto& c : cases) {
        InMemoryView view;
        std::vector<Event> raised;
        view.SetEventSink([&](UserEvent e, int id) { raised.emplace_back(e, id); });
        EXPECT_TRUE(c.act(view));
        EXPECT_EQ(raised, c.events);
    }
}

// These setters are the ones a form uses to write to its controls. If they raised events, a form
// that updates controls while handling an event would be called again in the middle of its own
// update.
TEST(InMemoryView, ChangesMadeByTheFormRaiseNothing) {
    InMemoryView view;
    int raised = 0;
    view.SetEventSink([&](UserEvent, int) { ++raised; });
    view.SelectItem(kModelList, 1);
    view.SetChecked(k4Ch, 1);
    view.SetText(kCustomSize, L"7");
    view.SetItems(AllList(kAudio), {});
    EXPECT_EQ(raised, 0);
}

// Radios clear the others of their group, while a check box flips at each click. The list part
// separates the user's ChooseItem, which refuses a bad index, from the form's SelectItem, which
// takes it as no selection.
TEST(InMemoryView, ControlsBehaveAsTheirKind) {
    InMemoryView view;
    ASSERT_TRUE(view.Click(k4Ch));
    ASSERT_TRUE(view.Click(k16Ch));
    EXPECT_EQ(view.Checked(k4Ch), 0);  // a radio unchecks its group
    EXPECT_EQ(view.Checked(k16Ch), 1);
    EXPECT_EQ(view.Checked(kNtsc), 0);  // another group

    ASSERT_TRUE(view.Click(CameraCheck(4)));
    EXPECT_EQ(view.Checked(CameraCheck(4)), 1);
    ASSERT_TRUE(view.Click(CameraCheck(4)));
    EXPECT_EQ(view.Checked(CameraCheck(4)), 0);

    ASSERT_TRUE(view.ChooseItem(AllList(kFrameRate), 3));
    EXPECT_EQ(view.Text(AllList(kFrameRate)), L"7.5");
    // The list has ten items, so 9 is the last valid index and 10 is just past the end. A refused
    // choice must leave the earlier selection, 3, in place.
    EXPECT_FALSE(view.ChooseItem(AllList(kFrameRate), 10));  // names no item
    EXPECT_FALSE(view.ChooseItem(AllList(kFrameRate), -1));
    EXPECT_EQ(view.SelectedItem(AllList(kFrameRate)), 3);

    // Past the end as well, but set by the form: the selection is cleared to -1 and the text
    // becomes empty. ItemText does not accept that -1 and throws.
    view.SelectItem(AllList(kFrameRate), 12);
    EXPECT_EQ(view.SelectedItem(AllList(kFrameRate)), -1);
    EXPECT_EQ(view.Text(AllList(kFrameRate)), L"");
    EXPECT_THROW(view.ItemText(AllList(kFrameRate), -1), std::out_of_range);

    EXPECT_FALSE(view.Click(kHddSizeText));  // a static is no button
    EXPECT_FALSE(view.Type(kTotalDayText, L"1"));
    EXPECT_FALSE(view.ChooseItem(kCustomSize, 0));
}

// Disabling and hiding are tried separately, each on two kinds of control, because either one
// alone must block the user.
TEST(InMemoryView, HiddenOrDisabledControlsRefuseTheUser) {
    InMemoryView view;
    int raised = 0;
    view.SetEventSink([&](UserEvent, int) { ++raised; });
    view.EnableControl(kCustomSize, false);
    view.EnableControl(k8Ch, false);
    view.ShowControl(CameraList(kAudio, 9), false);
    view.ShowControl(CameraCheck(9), false);

    EXPECT_FALSE(view.Type(kCustomSize, L"9"));
    EXPECT_FALSE(view.Click(k8Ch));
    EXPECT_FALSE(view.ChooseItem(CameraList(kAudio, 9), 1));
    EXPECT_FALSE(view.Click(CameraCheck(9)));

    // After the refusals the controls still hold their starting values: empty text, unchecked, and
    // -1 for the list.
    EXPECT_EQ(view.Text(kCustomSize), L"");
    EXPECT_EQ(view.Checked(k8Ch), 0);
    EXPECT_EQ(view.SelectedItem(CameraList(kAudio, 9)), -1);
    EXPECT_EQ(view.Checked(CameraCheck(9)), 0);
    EXPECT_EQ(raised, 0);
}

// The caption given to the constructor is attached to each recorded message. Typing moves the
// focus without selecting text, FocusAndSelectAll selects the whole text, and a later SetText
// drops that selection, so SelectedText never returns part of a replaced text.
TEST(InMemoryView, RecordsMessagesAndFocus) {
    InMemoryView view(L"Quote");
    view.ShowMessage(L"a\n b", MessageIcon::None);
    // Fatal on failure, because the next lines index the first message.
    ASSERT_EQ(view.Messages().size(), 1u);
    EXPECT_EQ(view.Messages()[0].text, L"a\n b");
    EXPECT_EQ(view.Messages()[0].caption, L"Quote");

    ASSERT_TRUE(view.Type(kCustomSize, L"250"));
    EXPECT_EQ(view.FocusedControl(), kCustomSize);
    EXPECT_EQ(view.SelectedText(), L"");
    view.FocusAndSelectAll(kCustomSize);
    EXPECT_EQ(view.SelectedText(), L"250");
    view.SetText(kCustomSize, L"300");
    EXPECT_EQ(view.SelectedText(), L"");
}

}  // namespace
}  // namespace mevrolt::testing
