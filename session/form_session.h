// The form of the window, run without one: the in-memory view and the main
// form, set as a user sets them, so that mevrolt-calc, the page and a quote
// give exactly the figures and texts the window gives.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "form/main_form.h"
#include "form/memory_view.h"
#include "session/result_document.h"
#include "session/settings_document.h"

namespace mevrolt::session {

class FormSession {
public:
    FormSession();
    // Drives a view the caller owns (the page's, which shows every change);
    // the view must outlive the session.
    explicit FormSession(InMemoryView& view);

    // Returns the session to the state of `fresh`, a session no step has
    // touched yet: as a new session, at a fraction of the cost of one.
    void ResetTo(const FormSession& fresh);

    // The steps a user takes. Each refuses what the form does not offer at
    // that point with an InputError that begins with `asked` (the key or
    // flag and its value) and says what is offered instead.
    void ChooseModel(int position, const std::string& asked);
    void ChooseChannelMode(int mode, const std::string& asked);
    void ChooseItem(int list, int position, const std::string& asked);
    void SetRecording(int camera, bool records, const std::string& asked);
    void ChooseDiskMode(int mode, const std::string& asked);
    void TypeCustomSize(std::wstring_view text);

    // Applies a document along the same path, each key given one step, in
    // the order a user works through the window: model (its rules run),
    // channel count, ALL row, each camera, disk. A key left out is no step.
    // The video standard is only checked: the form shows no choice of it.
    // Rows the channel count hides still take the document's positions, as
    // the window's own record holds all sixteen. Throws InputError naming the
    // first key whose value the form does not offer.
    void Apply(const SettingsDocument& document);

    // The choices the controls show now, read as CALCULATE reads them, with
    // the session's own state left as it was. A custom size that is no
    // number is met as CALCULATE meets it (the number request), and the
    // size read is then a fresh form's.
    RecordingSettings ShownSettings();

    // Clicks "CALCULATE" and reports what the form showed.
    CalculationOutcome Calculate();

    // The camera rows the chosen channel count shows.
    int ShownCameras() const;
    // The list's items as a quoted, comma-separated list, for messages.
    std::string ItemNames(int list) const;

    const FormState& state() const { return form_->state(); }
    const InMemoryView& view() const { return view_; }
    MainForm& form() { return *form_; }

private:
    void Start();

    std::unique_ptr<InMemoryView> ownView_;
    InMemoryView& view_;
    std::unique_ptr<MainForm> form_;
};

}  // namespace mevrolt::session
