// The page's view of the form. Every control is an element of the page, found
// by its number; each change the form makes to a control is written to its
// element. The controls' state is also held here, as in the in-memory view,
// so that a read never crosses into JavaScript and the report and the share
// link read exactly what the page shows.
#pragma once

#include <string_view>

#include "form/memory_view.h"

namespace mevrolt::web {

class DomView : public InMemoryView {
public:
    // `pageShowsFreshForm`: the elements already hold the state a fresh form
    // starts in (the markup written at build time), so the form's start
    // writes nothing to them until Unmute.
    explicit DomView(bool pageShowsFreshForm = false) : writing_(!pageShowsFreshForm) {}
    void Unmute() { writing_ = true; }

    // Writes the whole state of every control to its element (a page that
    // has just been built holds the template's state only in here).
    void ShowAll() const;
    // Writes one control's state again, after the user changed its element.
    void Show(int control) const;

    // While quiet, message boxes and focus moves are dropped: a read of the
    // controls for the share link must not speak to the user.
    void SetQuiet(bool quiet) { quiet_ = quiet; }

    void ResetContent(int list) override;
    void AddString(int list, std::wstring_view text) override;
    void SetCurSel(int list, int position) override;
    void ShowWindow(int control, bool show) override;
    void EnableWindow(int control, bool enable) override;
    void SetCheck(int button, int state) override;
    void SetWindowText(int control, std::wstring_view text) override;
    void MessageBox(std::wstring_view text, MessageIcon icon) override;
    void FocusAndSelectAll(int control) override;

private:
    bool quiet_ = false;
    bool writing_;
};

}  // namespace mevrolt::web
