#include "form/main_form.h"

#include "form/control_ids.h"
#include "form/exchange.h"

namespace mevrolt {

MainForm::MainForm(FormView& view) : view_(view) {}

void MainForm::Start(const ShownForm& viewHolds) {
    presented_ = viewHolds;
    Present({});
}

bool MainForm::OnUserEvent(UserEvent event, int control) {
    // A view may report the form's own writes (a window's edit field does);
    // they are no user's change.
    if (presenting_) return false;
    // The controls hold what the user chose, some of it without a word (the
    // custom size field reports no change of its own): all of it is read as
    // each event comes, as the window's handlers read it.
    const bool input = ExchangeForm(view_, presented_, presented_, Direction::Read, control);
    const EventRoute* route = RouteOf(event, control);
    if (!input && route == nullptr) return false;
    model_.TakeInputs(presented_);
    Present(route != nullptr ? route->rule(model_) : Notices{});
    return true;
}

RecordingSettings MainForm::ShownSettings() {
    ExchangeForm(view_, presented_, presented_, Direction::Read);
    model_.TakeInputs(presented_);
    return model_.ReadSettings();
}

// What the form said comes first, as its message boxes open before the
// handler goes on; then the controls take what changed.
void MainForm::Present(const Notices& notices) {
    presenting_ = true;
    for (const Notice& notice : notices) {
        view_.ShowMessage(notice.text, notice.icon);
        if (notice.focusCustomSize) view_.FocusAndSelectAll(ids::kCustomSize);
    }
    ShownForm& before = presented_;
    ExchangeForm(view_, const_cast<ShownForm&>(model_.shown()), before, Direction::Show);
    presented_ = model_.shown();
    presenting_ = false;
}

}  // namespace mevrolt
