// The presenter of the main form: it shows the recorder's form on a
// FormView and answers each user event by passing the change to the form and
// showing what the form then holds. A window, the page and the tests all
// present the same Recorder through their own view.
#pragma once

#include "form/form_view.h"
#include "form/recorder.h"
#include "form/user_events.h"

namespace mevrolt {

class MainForm {
public:
    // The view must outlive the form.
    explicit MainForm(FormView& view);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // Shows the started form: every control is written, whatever the
    // view's template held (a window's statics may hold placeholder text).
    void Start();

    // A user's change of a control, which the view has taken already: the
    // new value is read from the view, the rule it raises runs, and what
    // the form then says and shows goes to the view. False for a control
    // that takes no input.
    bool OnUserEvent(UserEvent event, int control);

    // A user's step on a control, for a view whose controls hold no value
    // of their own before the form has taken it (the page's elements): the
    // form's own checks, the rule, and what changed shown. False, with
    // nothing changed, for what the control would not let a user do.
    bool Choose(int list, int position);
    bool Click(int control);
    bool Type(int edit, std::wstring_view text);
    // CALCULATE pressed, with its answer.
    CalculateResult Calculate();

    // The form becomes `model` (a form a document was applied to), shown.
    void ShowForm(const Recorder& model);

    // The settings the controls hold now, read as CALCULATE reads them but
    // silently, whatever the user changed without an event (a typed size).
    RecordingSettings ShownSettings();

    const Recorder& model() const { return model_; }
    const FormState& state() const { return model_.state(); }

private:
    // What the form said, then what changed (or, before anything was
    // shown, everything).
    void Present(const Notices& notices, bool everything = false);

    FormView& view_;
    Recorder model_;
    ShownForm presented_;  // what the view shows, as far as the form knows
    bool presenting_ = false;
};

}  // namespace mevrolt
