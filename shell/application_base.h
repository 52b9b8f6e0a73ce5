// The base of the program's one global application object: the entry point
// asks it to initialise itself, and its name captions every message box
// that gives no caption of its own.
#pragma once

#include <string>

#include "shell/win32.h"

namespace mevrolt {

class DialogBase;

class ApplicationBase {
public:
    ApplicationBase();
    virtual ~ApplicationBase();
    ApplicationBase(const ApplicationBase&) = delete;
    ApplicationBase& operator=(const ApplicationBase&) = delete;

    // The object that the program's constructor registered; there is one.
    static ApplicationBase* Current();

    // What the entry point runs: InitInstance, then, only if it asked for
    // one, a message loop until WM_QUIT; then ExitInstance, whose result is
    // the exit status.
    int Run();

    // The program file's name without folder and extension ("Mevrolt" for
    // "C:\Tools\Mevrolt.exe").
    const std::wstring& Name() const { return name_; }

    // The window that owns the dialogs opened without a parent.
    DialogBase* mainWindow = nullptr;

protected:
    // FALSE ends the program instead of entering the message loop.
    virtual BOOL InitInstance() = 0;
    virtual int ExitInstance();

private:
    std::wstring name_;
};

}  // namespace mevrolt
