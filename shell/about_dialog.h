// The About box: the icon, the name with the version, one more line and
// the button, all from template 100. It binds nothing and handles nothing
// of its own; Enter and Escape close it as in any dialog.
#pragma once

#include "shell/dialog_base.h"

namespace mevrolt {

class CAboutDlg : public DialogBase {
public:
    CAboutDlg();
};

}  // namespace mevrolt
