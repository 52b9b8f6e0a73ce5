/*
 * Registers the application object in a file-local pointer while it is constructed, takes its name
 * from the program file, and runs it from start-up through the message loop to the exit status.
 */
#include "shell/application_base.h"

#include <array>

namespace mevrolt {
namespace {

ApplicationBase* current = nullptr;

std::wstring ProgramFileStem() {
    std::array<wchar_t, MAX_PATH> buffer{};
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    std::wstring path(buffer.data(), length);
    path.erase(0, path.find_last_of(L"\\/") + 1);  // npos + 1 keeps it whole
    const std::size_t dot = path.rfind(L'.');
    if (dot != std::wstring::npos && dot > 0) path.erase(dot);
    return path;
}

}  // namespace

ApplicationBase::ApplicationBase() : name_(ProgramFileStem()) { current = this; }

ApplicationBase::~ApplicationBase() {
    // Clears the pointer only if it still names this object, not a later one.
    if (current == this) current = nullptr;
}

ApplicationBase* ApplicationBase::Current() { return current; }

int ApplicationBase::Run() {
    if (InitInstance()) {
        MSG message;
        // WM_QUIT gives 0 and an error -1; both end the loop.
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return ExitInstance();
}

int ApplicationBase::ExitInstance() { return 0; }

}  // namespace mevrolt
