#include "form/main_form.h"

#include "form/control_ids.h"

namespace mevrolt {

MainForm::MainForm(FormView& view) : view_(view) { view_.BindState(state_); }

void MainForm::Start() {
    view_.UpdateData(false);
    view_.EnableWindow(ids::kCustomSize, false);
    InitModelAndDiskLists();
}

}  // namespace mevrolt
