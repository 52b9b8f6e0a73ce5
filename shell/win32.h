// The one way the shell includes the Win32 headers. The wide-character
// API is chosen by the build (UNICODE); the shell calls the W functions by
// their full names all the same.
#pragma once

#include <windows.h>
#include <commctrl.h>
