/*
 * Keeps the state of the form's controls in a table indexed by control number and mirrors it to
 * the page through small JavaScript functions. Setters change the table first and then, unless
 * writing is muted, the element; getters read the table alone. A list's element may hold all items
 * or just the chosen one, and whole records which, so that SelectItem and Fill know what to write.
 * The constructor gives slots their kinds before anything goes through At, which rejects a slot
 * without one.
 */
#include "web/dom_view.h"

#include <emscripten/emscripten.h>

#include <stdexcept>
#include <string>

#include "io/utf8.h"

// The page's script (page.js) puts its element table on the module as
// Module.controls before the form starts. Texts cross as UTF-8.
EM_JS(void, dom_reset, (int id), { Module.controls.reset(id); });
// UTF8ToString builds the JavaScript string during the call, so callers may pass the buffer of a
// temporary.
EM_JS(void, dom_add, (int id, const char* text), { Module.controls.add(id, UTF8ToString(text)); });
// A list showing one item (null: none), and whether a list is to be whole.
EM_JS(void, dom_one, (int id, const char* text), { Module.controls.one(id, text ? UTF8ToString(text) : null); });
EM_JS(bool, dom_wants_all, (int id), { return Module.controls.wantsAll(id); });
EM_JS(void, dom_select, (int id, int position), { Module.controls.select(id, position); });
EM_JS(void, dom_show, (int id, bool show), { Module.controls.show(id, show); });
EM_JS(void, dom_enable, (int id, bool enable), { Module.controls.enable(id, enable); });
EM_JS(void, dom_check, (int id, int state), { Module.controls.check(id, state); });
EM_JS(void, dom_text, (int id, const char* text), { Module.controls.text(id, UTF8ToString(text)); });
EM_JS(void, dom_message, (const char* text), { Module.controls.message(UTF8ToString(text)); });
EM_JS(void, dom_focus, (int id), { Module.controls.focusAndSelect(id); });

namespace mevrolt::web {
namespace {

using io::ToUtf8;

}  // namespace

// The elements start as the dialog template's controls do.
DomView::DomView(bool pageShowsFreshForm) : writing_(!pageShowsFreshForm) {
    // Both ends of a range are included. Slot is used because At would throw for a slot whose kind
    // is still None.
    const auto kinds = [this](int first, int last, Kind kind) {
        for (int id = first; id <= last; ++id) Slot(id).kind = kind;
    };
    kinds(ids::kModelList, ids::kModelList, Kind::List);
    kinds(ids::k4Ch, ids::CameraCheck(kCameraCount - 1), Kind::Check);
    kinds(ids::kPresetList, ids::kPresetList, Kind::List);
    kinds(ids::kPresetRadio, ids::kCustomRadio, Kind::Check);
    kinds(ids::kCustomSize, ids::kCustomSize, Kind::Text);
    kinds(ids::AllList(0), ids::CameraList(kColumns - 1, kCameraCount - 1), Kind::List);
    kinds(ids::kCalculate, ids::kCalculate, Kind::Other);
    kinds(ids::kFirstHourText, ids::LegendText(4), Kind::Text);
    kinds(ids::kVideoGroup, ids::kVideoGroup, Kind::Other);
    // These template items go into the table only; writing them to the page is left to ShowAll or
    // to later changes.
    At(ids::kModelList).items = items::kTemplateModels;
    At(ids::kPresetList).items = items::kTemplateDiskPresets;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kColumnRows; ++row) {
            At(ids::AllList(column) + row).items = items::TextsOf(items::kTemplateColumnSets[static_cast<std::size_t>(column)]);
        }
    }
}

const DomView::Element& DomView::At(int control) const {
    // The range is tested before the array is indexed. kFirstControl maps to slot 0, and a number
    // within the range that belongs to no control still has Kind::None, so it throws too.
    const bool inRange = control >= ids::kFirstControl && control <= ids::kLastControl;
    if (!inRange || elements_[static_cast<std::size_t>(control - ids::kFirstControl)].kind == Kind::None) {
        throw std::out_of_range("no control has the number " + std::to_string(control));
    }
    return elements_[static_cast<std::size_t>(control - ids::kFirstControl)];
}

void DomView::WriteList(int list, Element& e) {
    if (dom_wants_all(list)) {
        dom_reset(list);
        for (const std::wstring_view item : e.items) dom_add(list, ToUtf8(item).c_str());
        // The selection comes last, since a position has meaning only once the items are there.
        dom_select(list, e.selection);
        e.whole = true;
    } else {
        // A selection of -1 leaves the element without an item. The temporary UTF-8 string lives
        // until the call has returned.
        dom_one(list, e.selection < 0 ? nullptr : ToUtf8(e.items[static_cast<std::size_t>(e.selection)]).c_str());
        e.whole = false;
    }
}

void DomView::Fill(int list) {
    Element& e = At(list);
    if (e.kind != Kind::List) throw std::out_of_range("control " + std::to_string(list) + " is no list");
    // A list that is already whole is left alone, so repeated focus or pointer events cost
    // nothing.
    if (!writing_ || e.whole) return;
    dom_reset(list);
    for (const std::wstring_view item : e.items) dom_add(list, ToUtf8(item).c_str());
    // The reset dropped the one item shown, so the choice is set again, now by its position in the
    // full list.
    dom_select(list, e.selection);
    e.whole = true;
}

void DomView::Show(int control) {
    Element& e = At(control);
    if (!writing_) return;
    dom_show(control, e.visible);
    dom_enable(control, e.enabled);
    switch (e.kind) {
        case Kind::List: WriteList(control, e); break;
        case Kind::Check: dom_check(control, e.check); break;
        case Kind::Text: dom_text(control, ToUtf8(e.text).c_str()); break;
        default: break;  // captions are part of the page
    }
}

void DomView::ShowAll() {
    // Numbers without a control are skipped here, because Show would throw for them.
    for (int id = ids::kFirstControl; id <= ids::kLastControl; ++id) {
        if (elements_[static_cast<std::size_t>(id - ids::kFirstControl)].kind != Kind::None) Show(id);
    }
}

// The elements always show what is held here (each user action is written
// back by Show), so the form's writes are passed on as they come: the
// presenter writes only what changed.

void DomView::SetItems(int list, items::Texts texts) {
    Element& e = At(list);
    e.items = texts;
    // Positions in the old list mean nothing in the new one, so the form has to select again after
    // setting items.
    e.selection = -1;
    if (writing_) WriteList(list, e);
}

void DomView::SelectItem(int list, int position) {
    Element& e = At(list);
    // A position outside the list becomes -1, no selection: with 3 items, 0 to 2 are kept, while 3
    // or -2 give -1.
    e.selection = position >= 0 && static_cast<std::size_t>(position) < e.items.size() ? position : -1;
    if (!writing_) return;
    // A whole list only needs its position moved. One that shows a single item has no other to
    // move to, so its content is written again.
    if (e.whole) {
        dom_select(list, e.selection);
    } else {
        WriteList(list, e);
    }
}

int DomView::SelectedItem(int list) const { return At(list).selection; }

std::wstring DomView::ItemText(int list, int position) const {
    // The position must be an existing index; -1 from SelectedItem is not one.
    return std::wstring(At(list).items[static_cast<std::size_t>(position)]);
}

void DomView::ShowControl(int control, bool show) {
    // At throws for an unknown number before the page is touched, and the table is updated even
    // while writing is muted.
    At(control).visible = show;
    if (writing_) dom_show(control, show);
}

void DomView::EnableControl(int control, bool enable) {
    At(control).enabled = enable;
    if (writing_) dom_enable(control, enable);
}

void DomView::SetChecked(int button, int state) {
    At(button).check = state;
    if (writing_) dom_check(button, state);
}

int DomView::Checked(int button) const { return At(button).check; }

void DomView::SetText(int control, std::wstring_view text) {
    Element& e = At(control);
    e.text = text;
    if (writing_) dom_text(control, ToUtf8(text).c_str());
}

std::wstring DomView::Text(int control) const { return At(control).text; }

// Messages are not held in the table and pass even while writing is muted. The icon is not used.
void DomView::ShowMessage(std::wstring_view text, MessageIcon) { dom_message(ToUtf8(text).c_str()); }

void DomView::FocusAndSelectAll(int control) { dom_focus(control); }

}  // namespace mevrolt::web
