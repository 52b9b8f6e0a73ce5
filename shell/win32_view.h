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

    void ResetContent(int list) override;
    void AddString(int list, std::wstring_view text) override;
    void SetCurSel(int list, int position) override;
    int GetCurSel(int list) const override;
    std::wstring GetLBText(int list, int position) const override;
    void ShowWindow(int control, bool show) override;
    void EnableWindow(int control, bool enable) override;
    void SetCheck(int button, int state) override;
    void SetWindowText(int control, std::wstring_view text) override;
    std::wstring GetWindowText(int control) const override;
    void MessageBox(std::wstring_view text, MessageIcon icon) override;
    int GetCheck(int button) const override;
    bool IsWindowEnabled(int control) const override;
    void FocusAndSelectAll(int control) override;

private:
    HWND Item(int control) const { return GetDlgItem(dialog_, control); }
    LRESULT Send(int control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendDlgItemMessageW(dialog_, control, message, wParam, lParam);
    }

    HWND dialog_ = nullptr;
};

}  // namespace mevrolt
