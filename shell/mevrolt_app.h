// The application object of Mevrolt.exe and the two global texts that make
// the main window's title.
#pragma once

#include <string>

#include "shell/application_base.h"

namespace mevrolt {

class CMevroltApp : public ApplicationBase {
protected:
    // Prepares the common controls and runs the main dialog modally; FALSE,
    // so that the program ends when the dialog closes.
    BOOL InitInstance() override;
};

extern CMevroltApp theApp;

// The title is these two joined: "Mevrolt  - Version " and the version,
// two blanks before the hyphen.
extern const std::wstring TitleName;
extern const std::wstring TitleVersion;

}  // namespace mevrolt
