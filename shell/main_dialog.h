// The main window: template 102 with the form behind it. The window adds
// its title, icons, About item, size and keyboard filter, and keeps every
// control within reach at any screen resolution and work area; every
// control event goes to the form's own routing table, every value through
// its view.
#pragma once

#include <array>

#include "form/main_form.h"
#include "form/user_events.h"
#include "shell/client_scroller.h"
#include "shell/dialog_base.h"
#include "shell/dpi_layout.h"
#include "shell/fit_to_controls.h"
#include "shell/win32_view.h"

namespace mevrolt {

class CMevroltDlg : public DialogBase {
public:
    CMevroltDlg();

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG& message) override;
    void AfterMessage() override;
    RouteResult Route(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Each answers false when the platform's default handling should run.
    bool OnSysCommand(UINT command, LPARAM lParam);
    bool OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnHelp();
    bool OnUserEvent(UserEvent event, int control);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    bool OnWheel(const MSG& message);

    // The window's size for what the controls need and the work area has;
    // it scrolls where the work area is too small.
    void FitWindow(const RECT& work, UINT flags);
    // The dialog's direct child that is or holds `window` (a combo box for
    // its edit field), or none.
    HWND ChildHolding(HWND window) const;
    void ScrollIntoView(HWND child);

    static const std::array<MessageRoute<CMevroltDlg>, 9> kRoutes;

    // Shared by the system; never released.
    HICON appIcon_;
    Win32View view_;
    MainForm form_{view_};
    DpiLayout layout_;
    ClientScroller scroller_;
    SIZE margin_{};
    // The focus as last seen, so that only a move of it scrolls.
    HWND lastFocus_ = nullptr;
};

}  // namespace mevrolt
