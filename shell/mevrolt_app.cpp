#include "shell/mevrolt_app.h"

#include "mevrolt_version.h"
#include "shell/main_dialog.h"

namespace mevrolt {

// Defined in this order in one file, so the texts come to life right after
// the application object and go before it.
CMevroltApp theApp;
const std::wstring TitleName = L"Mevrolt ";
const std::wstring TitleVersion = L" - Version " MEVROLT_VERSION;

BOOL CMevroltApp::InitInstance() {
    INITCOMMONCONTROLSEX controls{};
    static_assert(sizeof controls == 8);
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);

    // The program keeps no settings, so it needs no registry key of its own.
    CMevroltDlg dialog;
    mainWindow = &dialog;
    dialog.DoModal();
    mainWindow = nullptr;
    return FALSE;
}

}  // namespace mevrolt
