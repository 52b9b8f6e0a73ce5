// The toolkit-neutral control interface of the main form, in the form's own
// words: the presenter (MainForm) shows the recorder's form through it and
// reads through it only what the user changed. Each control is named by its
// number (form/control_ids.h). It includes no toolkit header.
#pragma once

#include <string>
#include <string_view>

#include "form/form_items.h"
#include "form/recorder.h"

namespace mevrolt {

class FormView {
public:
    virtual ~FormView() = default;

    // The list holds these items instead of its own, none selected.
    virtual void SetItems(int list, items::Texts texts) = 0;
    // -1 leaves nothing selected.
    virtual void SelectItem(int list, int position) = 0;
    virtual int SelectedItem(int list) const = 0;
    // The position must name an item.
    virtual std::wstring ItemText(int list, int position) const = 0;
    virtual void ShowControl(int control, bool show) = 0;
    virtual void EnableControl(int control, bool enable) = 0;
    // One button only; the others of a radio group keep their state.
    virtual void SetChecked(int button, int state) = 0;
    virtual int Checked(int button) const = 0;
    virtual void SetText(int control, std::wstring_view text) = 0;
    virtual std::wstring Text(int control) const = 0;
    // Modal, one OK button, captioned with the application's name.
    virtual void ShowMessage(std::wstring_view text, MessageIcon icon) = 0;
    // The focus on a field, its whole text selected.
    virtual void FocusAndSelectAll(int control) = 0;
};

}  // namespace mevrolt
