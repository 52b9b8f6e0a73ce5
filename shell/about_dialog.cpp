/*
 * Hands the template's id to DialogBase, which does the rest.
 */
#include "shell/about_dialog.h"

#include "res/resource_ids.h"

namespace mevrolt {

CAboutDlg::CAboutDlg() : DialogBase(IDD_ABOUTBOX) {}

}  // namespace mevrolt
