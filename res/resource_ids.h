// Numbers of the program's own resources, shared by the resource script and
// the shell. Plain preprocessor definitions, because the resource compiler
// reads this file too.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MEVROLT_DIALOG 102
#define IDR_MAINFRAME 128

// The About item of the system menu. System commands use the low four bits
// themselves, so the item's number is a multiple of 16 below 0xF000.
#define IDM_ABOUTBOX 0x0010

// Dialog-initialisation data: initial list items of a dialog template, filed
// under the template's number with this resource type.
#define RT_DIALOG_INIT 240
