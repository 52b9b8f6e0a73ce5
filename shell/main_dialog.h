// The main window: template 102 with the form behind it. The window adds
// its title, icons, About item, size and keyboard filter; every control
// event goes to the form's own routing table, every value through its view.
#pragma once

#include <array>

#include "form/main_form.h"
#include "form/user_events.h"
#include "shell/dialog_base.h"
#include "shell/win32_view.h"

namespace mevrolt {

class CMevroltDlg : public DialogBase {
public:
    CMevroltDlg();

protected:
    BOOL OnInitDialog() override;
    bool DoDataExchange(bool pull) override;
    BOOL PreTranslateMessage(MSG& message) override;
    RouteResult Route(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Each answers false when the platform's default handling should run.
    bool OnSysCommand(UINT command, LPARAM lParam);
    bool OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnHelp();
    bool OnUserEvent(UserEvent event, int control);

    static const std::array<MessageRoute<CMevroltDlg>, 6> kRoutes;

    // Shared by the system; never released.
    HICON appIcon_;
    Win32View view_;
    MainForm form_{view_};
};

}  // namespace mevrolt
