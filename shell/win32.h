// The one way the shell includes the Win32 headers. The wide-character
// API is chosen by the build (UNICODE); the three name macros undone at the
// end would otherwise rename FormView's operations of the same names in every
// file that sees both, so the shell calls the W functions by their full names.
#pragma once

#include <windows.h>
#include <commctrl.h>

#undef GetWindowText
#undef MessageBox
#undef SetWindowText
