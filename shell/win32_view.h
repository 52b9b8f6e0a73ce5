// FormView on the real controls of a dialog: each control found by its
// number, each operation one or two control messages. No figure is made
// here; the form rules decide everything.
#pragma once

#include "form/form_view.h"
#include "shell/win32.h"

namespace mevrolt {

class Win32View final : public FormView {
public:
    void Attach(HWND dialog) { dialog_ = dialog; }

    void SetItems(int list, items::Texts texts) override;
    void SelectItem(int list, int position) override;
    int SelectedItem(int list) const override;
    std::wstring ItemText(int list, int position) const override;
    void ShowControl(int control, bool show) override;
    void EnableControl(int control, bool enable) override;
    void SetChecked(int button, int state) override;
    int Checked(int button) const override;
    void SetText(int control, std::wstring_view text) override;
    std::wstring Text(int control) const override;
    void ShowMessage(std::wstring_view text, MessageIcon icon) override;
    void FocusAndSelectAll(int control) override;

private:
    HWND Item(int control) const { return GetDlgItem(dialog_, control); }
    LRESULT Send(int control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendDlgItemMessageW(dialog_, control, message, wParam, lParam);
    }

    HWND dialog_ = nullptr;
};

}  // namespace mevrolt
