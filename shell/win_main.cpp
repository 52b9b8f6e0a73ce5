// The entry point of Mevrolt.exe: everything happens in the application
// object, which exists before this runs.
#include "shell/mevrolt_app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return mevrolt::theApp.Run(); }
