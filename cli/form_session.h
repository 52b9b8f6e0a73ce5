// The form of the window, run without one: the in-memory view and the main
// form, set as a user would set them, so that the command line gives exactly
// the figures and texts the window gives.
#pragma once

#include <memory>

#include "cli/json_document.h"
#include "cli/request.h"
#include "form/main_form.h"
#include "form/memory_view.h"

namespace mevrolt::cli {

class FormSession {
public:
    FormSession();
    // Drives a view the caller owns (the page's, which shows every change);
    // the view must outlive the session.
    explicit FormSession(InMemoryView& view);

    // Chooses, clicks and types what the request asks for, in the order a
    // user would: model first (its defaults apply), then channels, the ALL
    // row, single cameras and the disk. Throws InputError for an item text
    // the form does not offer or a control the form would not let a user use.
    void Apply(const Request& request);

    // Puts the document's positions into the controls, as the form's own
    // push does; a position outside its list leaves the list unselected.
    void Apply(const SettingsDocument& document);

    // Clicks "CALCULATE".
    CalculationOutcome Calculate();

    const FormState& state() const { return form_->state(); }
    const InMemoryView& view() const { return view_; }
    MainForm& form() { return *form_; }

private:
    void Start();
    int ResolveItem(int list, const std::string& text, const std::string& option) const;
    int ResolveModel(const std::string& text) const;
    void Choose(int list, int position, const std::string& option);

    std::unique_ptr<InMemoryView> ownView_;
    InMemoryView& view_;
    std::unique_ptr<MainForm> form_;
};

}  // namespace mevrolt::cli
