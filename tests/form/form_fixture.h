// A started main form on an in-memory view, driven as a user drives it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "form/control_ids.h"
#include "form/main_form.h"
#include "form/memory_view.h"

namespace mevrolt::testing {

struct FormFixture {
    InMemoryView view;
    MainForm form{view};

    FormFixture() {
        view.Connect(form);
        form.Start();
    }

    std::wstring Shown(int control) const { return view.Text(control); }
    bool Visible(int control) const { return view.Control(control).visible; }
    bool Enabled(int control) const { return view.Control(control).enabled; }
    int Checked(int button) const { return view.Control(button).check; }
    const std::vector<std::wstring>& Items(int list) const { return view.Control(list).items; }

    void Calculate() { ASSERT_TRUE(view.Click(ids::kCalculate)); }
    void ChooseModel(int model) { ASSERT_TRUE(view.ChooseItem(ids::kModelList, model)); }
    void UseCustomSize(std::wstring_view text) {
        ASSERT_TRUE(view.Click(ids::kCustomRadio));
        ASSERT_TRUE(view.Type(ids::kCustomSize, text));
    }
    // The hidden standard radios, made reachable as a window that showed them would.
    void ShowStandardRadios() {
        view.ShowControl(ids::kVideoGroup, true);
        view.ShowControl(ids::kNtsc, true);
        view.ShowControl(ids::kPal, true);
    }
    // What the 37 result statics (1113 .. 1149) show.
    std::vector<std::wstring> Results() const {
        std::vector<std::wstring> texts;
        for (int id = ids::kFirstHourText; id <= ids::kFullRecordDaysText; ++id) texts.push_back(Shown(id));
        return texts;
    }
    // The settings as the controls hold them now.
    RecordingSettings Pulled() { return form.ShownSettings(); }
};

class FormTest : public ::testing::Test, protected FormFixture {};

}  // namespace mevrolt::testing
