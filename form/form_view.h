// The toolkit-neutral control interface of the main form. The form rules and
// the calculate command reach the controls only through it, each control
// named by its number (form/control_ids.h). It includes no toolkit header.
#pragma once

#include <string>
#include <string_view>

#include "form/form_state.h"
#include "form/recorder.h"

namespace mevrolt {

class FormView {
public:
    virtual ~FormView() = default;

    // The state that UpdateData exchanges with the controls.
    void BindState(FormState& state) { state_ = &state; }

    // Pull (true): read every bound control into the state; push (false):
    // write the state to the controls. Every view shares the one exchange
    // routine; false when a pull stopped at a custom size that is no number.
    bool UpdateData(bool pull);

    virtual void ResetContent(int list) = 0;
    virtual void AddString(int list, std::wstring_view text) = 0;
    // -1, or a position past the last item, leaves nothing selected.
    virtual void SetCurSel(int list, int position) = 0;
    virtual int GetCurSel(int list) const = 0;
    // The position must name an item.
    virtual std::wstring GetLBText(int list, int position) const = 0;
    virtual void ShowWindow(int control, bool show) = 0;
    virtual void EnableWindow(int control, bool enable) = 0;
    // One button only; the others of a radio group keep their state.
    virtual void SetCheck(int button, int state) = 0;
    virtual void SetWindowText(int control, std::wstring_view text) = 0;
    virtual std::wstring GetWindowText(int control) const = 0;
    // GetWindowText into `text`, over its old content: a pull reads every
    // result text, and a view that copies into the buffer the field already
    // has spares an allocation per control.
    virtual void ReadWindowText(int control, std::wstring& text) const { text = GetWindowText(control); }
    // Modal, one OK button, captioned with the application's name.
    virtual void MessageBox(std::wstring_view text, MessageIcon icon) = 0;

    // What the exchange needs besides the operations above.
    virtual int GetCheck(int button) const = 0;
    virtual bool IsWindowEnabled(int control) const = 0;
    virtual void FocusAndSelectAll(int control) = 0;

private:
    FormState* state_ = nullptr;
};

}  // namespace mevrolt
