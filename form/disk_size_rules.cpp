// The disk-size radios enable the control that supplies the size. The mode
// itself reaches the settings at the next pull, so the enabled control and
// the checked radio stay in step without either handler writing the state.
#include "form/control_ids.h"
#include "form/main_form.h"

namespace mevrolt {

void MainForm::OnHddPreset() {
    view_.EnableWindow(ids::kPresetList, true);
    view_.EnableWindow(ids::kCustomSize, false);
}

void MainForm::OnHddCustom() {
    view_.EnableWindow(ids::kPresetList, false);
    view_.EnableWindow(ids::kCustomSize, true);
}

}  // namespace mevrolt
