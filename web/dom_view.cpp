#include "web/dom_view.h"

#include <emscripten/emscripten.h>

#include <string>

#include "io/utf8.h"
#include "form/control_ids.h"

// The page's script (page.js) puts its element table on the module as
// Module.controls before the form starts. Texts cross as UTF-8.
EM_JS(void, dom_reset, (int id), { Module.controls.reset(id); });
EM_JS(void, dom_add, (int id, const char* text), { Module.controls.add(id, UTF8ToString(text)); });
EM_JS(void, dom_select, (int id, int position), { Module.controls.select(id, position); });
EM_JS(void, dom_show, (int id, bool show), { Module.controls.show(id, show); });
EM_JS(void, dom_enable, (int id, bool enable), { Module.controls.enable(id, enable); });
EM_JS(void, dom_check, (int id, int state), { Module.controls.check(id, state); });
EM_JS(void, dom_text, (int id, const char* text), { Module.controls.text(id, UTF8ToString(text)); });
EM_JS(void, dom_message, (const char* text), { Module.controls.message(UTF8ToString(text)); });
EM_JS(void, dom_focus, (int id), { Module.controls.focusAndSelect(id); });


namespace mevrolt::web {

void DomView::Show(int control) const {
    if (!writing_) return;
    const ControlState& c = Control(control);
    dom_show(control, c.visible);
    dom_enable(control, c.enabled);
    switch (c.kind) {
        case ControlKind::List:
            dom_reset(control);
            for (const std::wstring& item : c.items) dom_add(control, io::ToUtf8(item).c_str());
            dom_select(control, c.selection);
            break;
        case ControlKind::Radio:
        case ControlKind::CheckBox: dom_check(control, c.check); break;
        case ControlKind::Edit:
        case ControlKind::Static: dom_text(control, io::ToUtf8(c.text).c_str()); break;
        default: break;  // captions are part of the page
    }
}

void DomView::ShowAll() const {
    for (int id = ids::kFirstControl; id <= ids::kLastControl; ++id) {
        if (HasControl(id)) Show(id);
    }
}

void DomView::ResetContent(int list) {
    InMemoryView::ResetContent(list);
    if (writing_) dom_reset(list);
}

void DomView::AddString(int list, std::wstring_view text) {
    InMemoryView::AddString(list, text);
    if (writing_) dom_add(list, io::ToUtf8(text).c_str());
}

// The elements always show what the controls here hold (each user action
// is written back by Show), so a write that changes nothing is not passed
// on: a calculation's push rewrites every control, and most stay as they are.

void DomView::SetCurSel(int list, int position) {
    const int before = GetCurSel(list);
    InMemoryView::SetCurSel(list, position);
    if (writing_ && GetCurSel(list) != before) dom_select(list, GetCurSel(list));
}

void DomView::ShowWindow(int control, bool show) {
    const bool before = Control(control).visible;
    InMemoryView::ShowWindow(control, show);
    if (writing_ && show != before) dom_show(control, show);
}

void DomView::EnableWindow(int control, bool enable) {
    const bool before = Control(control).enabled;
    InMemoryView::EnableWindow(control, enable);
    if (writing_ && enable != before) dom_enable(control, enable);
}

void DomView::SetCheck(int button, int state) {
    const int before = Control(button).check;
    InMemoryView::SetCheck(button, state);
    if (writing_ && state != before) dom_check(button, state);
}

void DomView::SetWindowText(int control, std::wstring_view text) {
    const bool same = Control(control).text == text;
    InMemoryView::SetWindowText(control, text);
    if (writing_ && !same) dom_text(control, io::ToUtf8(text).c_str());
}

void DomView::MessageBox(std::wstring_view text, MessageIcon icon) {
    if (quiet_) return;
    InMemoryView::MessageBox(text, icon);
    dom_message(io::ToUtf8(text).c_str());
}

void DomView::FocusAndSelectAll(int control) {
    if (quiet_) return;
    InMemoryView::FocusAndSelectAll(control);
    dom_focus(control);
}

}  // namespace mevrolt::web
