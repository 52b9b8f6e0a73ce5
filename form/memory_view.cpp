/*
 * Keeps the state of each control in an array indexed by its number, so that the form can be
 * driven with no window. ChooseItem, Click and Type play the user: they return false for what a
 * hidden, disabled or wrong control would not take, otherwise change the control, and the first
 * two then raise an event. Connect leads that event to MainForm::OnUserEvent, which reads the new
 * values back and writes its answer through the FormView methods. Those throw on a wrong control
 * number instead.
 */
#include "form/memory_view.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "form/form_items.h"
#include "form/main_form.h"

namespace mevrolt {
namespace {

using enum ControlKind;

struct KindRun {
    int first;
    int last;
    ControlKind kind;
};

// 1001 and 1155 name no control.
constexpr std::array<KindRun, 10> kKinds = {{
    {ids::kModelList, ids::kModelList, List},
    {ids::k4Ch, ids::kPal, ControlKind::Radio},
    {ids::CameraCheck(0), ids::CameraCheck(15), CheckBox},
    {ids::kPresetList, ids::kPresetList, List},
    {ids::kPresetRadio, ids::kCustomRadio, ControlKind::Radio},
    {ids::kCustomSize, ids::kCustomSize, Edit},
    {ids::AllList(ids::kResolution), ids::CameraList(ids::kAudio, 15), List},
    {ids::kCalculate, ids::kCalculate, Button},
    {ids::kFirstHourText, ids::LegendText(4), Static},
    {ids::kVideoGroup, ids::kVideoGroup, GroupBox},
}};

struct Caption {
    int control;
    const wchar_t* text;
};

constexpr std::array<Caption, 7> kCaptions = {{
    {ids::k4Ch, L"4CH"},
    {ids::k8Ch, L"8CH"},
    {ids::k16Ch, L"16CH"},
    {ids::kNtsc, L"NTSC"},
    {ids::kPal, L"PAL"},
    {ids::kCalculate, L"CALCULATE"},
    {ids::kVideoGroup, L"Video"},
}};

constexpr std::array<std::span<const int>, 3> kRadioGroups = {
    std::span<const int>(ids::kChannelRadios), std::span<const int>(ids::kStandardRadios),
    std::span<const int>(ids::kDiskRadios)};

// A button outside the three groups gives an empty span, and Click would then change no check at
// all.
std::span<const int> GroupOf(int radio) {
    for (const std::span<const int> group : kRadioGroups) {
        if (std::find(group.begin(), group.end(), radio) != group.end()) return group;
    }
    return {};
}

std::vector<std::wstring> ToItems(items::Texts texts) { return {texts.begin(), texts.end()}; }

}  // namespace

InMemoryView::InMemoryView(std::wstring caption) : caption_(std::move(caption)) {
    for (const KindRun& run : kKinds) {
        for (int id = run.first; id <= run.last; ++id) {
            // Written straight into the array, since At refuses a slot whose kind is still None.
            // The captions and items below go through At, so the kinds must come first.
            controls_[static_cast<std::size_t>(id - ids::kFirstControl)].kind = run.kind;
        }
    }
    for (const Caption& c : kCaptions) At(c.control).text = c.text;
    for (int camera = 0; camera < kCameraCount; ++camera) At(ids::CameraCheck(camera)).text = items::CameraCaption(camera);

    At(ids::kModelList).items = ToItems(items::kTemplateModels);
    At(ids::kPresetList).items = ToItems(items::kTemplateDiskPresets);
    for (int column = 0; column < ids::kColumnCount; ++column) {
        // The bound is inclusive: one ALL list and 16 cameras make 17 lists a column.
        for (int k = 0; k <= kCameraCount; ++k) {
            At(ids::AllList(column) + k).items = ToItems(items::kTemplateColumns[column]);
        }
    }
}

// The sink keeps a reference to the form, so the form must be alive whenever a user action raises
// an event.
void InMemoryView::Connect(MainForm& form) {
    SetEventSink([&form](UserEvent event, int control) { form.OnUserEvent(event, control); });
}

// --- user actions ---------------------------------------------------------

bool InMemoryView::ChooseItem(int list, int position) {
    if (!Usable(list, List)) return false;
    ControlState& c = At(list);
    if (position < 0 || static_cast<std::size_t>(position) >= c.items.size()) return false;
    c.selection = position;
    // Focus moves before the event is raised, so that a rule which sends the focus to the custom
    // size field has the last word. The selection is stored earlier still, because the form reads
    // it during the event.
    MoveFocus(list, false);
    Raise(UserEvent::SelectionChange, list);
    return true;
}

bool InMemoryView::Click(int control) {
    if (Usable(control, ControlKind::Radio)) {
        // The whole group is settled before the event, as the form takes the first checked button
        // it finds for the group's position.
        for (const int button : GroupOf(control)) At(button).check = button == control ? 1 : 0;
    } else if (Usable(control, CheckBox)) {
        ControlState& box = At(control);
        box.check = box.check == 0 ? 1 : 0;
    } else if (!Usable(control, Button)) {
        return false;
    }
    MoveFocus(control, false);
    Raise(UserEvent::Click, control);
    return true;
}

// Replaces the whole text and raises no event. A connected MainForm picks the text up when it next
// reads the controls, at another control's event or in ShownSettings.
bool InMemoryView::Type(int edit, std::wstring_view text) {
    if (!Usable(edit, Edit)) return false;
    At(edit).text = text;
    MoveFocus(edit, false);
    return true;
}

const ControlState& InMemoryView::Control(int id) const { return At(id); }

std::wstring InMemoryView::SelectedText() const {
    return focusTextSelected_ ? Text(focus_) : std::wstring();
}

// --- FormView ---------------------------------------------------------------

void InMemoryView::SetItems(int list, items::Texts texts) {
    ControlState& c = At(list, List);
    c.items.assign(texts.begin(), texts.end());
    // The old position may lie past the new items: 9 is the last of the ten NTSC rates but names
    // nothing among the nine PAL ones, and Text indexes the items by the selection without a check
    // of its own.
    c.selection = -1;
}

void InMemoryView::SelectItem(int list, int position) {
    ControlState& c = At(list, List);
    // A position that names no item clears the selection, where ItemText throws for it.
    const bool names = position >= 0 && static_cast<std::size_t>(position) < c.items.size();
    c.selection = names ? position : -1;
}

int InMemoryView::SelectedItem(int list) const { return At(list, List).selection; }

std::wstring InMemoryView::ItemText(int list, int position) const {
    const ControlState& c = At(list, List);
    if (position < 0 || static_cast<std::size_t>(position) >= c.items.size()) {
        throw std::out_of_range("ItemText: the position names no item");
    }
    return c.items[static_cast<std::size_t>(position)];
}

void InMemoryView::ShowControl(int control, bool show) { At(control).visible = show; }
void InMemoryView::EnableControl(int control, bool enable) { At(control).enabled = enable; }

void InMemoryView::SetChecked(int button, int state) {
    ControlState& c = At(button);
    if (c.kind != ControlKind::Radio && c.kind != CheckBox) throw std::logic_error("SetChecked: not a button with a check");
    c.check = state;
}

int InMemoryView::Checked(int button) const {
    const ControlState& c = Control(button);
    if (c.kind != ControlKind::Radio && c.kind != CheckBox) throw std::logic_error("Checked: not a button with a check");
    return c.check;
}

void InMemoryView::SetText(int control, std::wstring_view text) {
    ControlState& c = At(control);
    if (c.kind == List) throw std::logic_error("SetText: a list shows only its items");
    c.text = text;
    // As in a real edit field, new text drops the selection.
    if (control == focus_) focusTextSelected_ = false;
}

std::wstring InMemoryView::Text(int control) const {
    const ControlState& c = Control(control);
    if (c.kind != List) return c.text;
    if (c.selection < 0) return {};
    return c.items[static_cast<std::size_t>(c.selection)];
}

void InMemoryView::ShowMessage(std::wstring_view text, MessageIcon icon) {
    // Nothing blocks here as a modal box would; the message is recorded and the form goes straight
    // on.
    messages_.push_back({std::wstring(text), caption_, icon});
}

void InMemoryView::FocusAndSelectAll(int control) {
    At(control);  // a number that names no control is the form's mistake
    MoveFocus(control, true);
}

// --- helpers ----------------------------------------------------------------

const ControlState* InMemoryView::Find(int id) const {
    const int slot = id - ids::kFirstControl;
    if (slot < 0 || static_cast<std::size_t>(slot) >= kSlots) return nullptr;
    const ControlState& c = controls_[static_cast<std::size_t>(slot)];
    // Numbers inside the range that no run in kKinds covers keep the kind None and count as
    // absent.
    return c.kind == None ? nullptr : &c;
}

const ControlState& InMemoryView::At(int id) const {
    const ControlState* c = Find(id);
    if (c == nullptr) throw std::out_of_range("no control has the number " + std::to_string(id));
    return *c;
}

// as_const selects the const overload, without which this one would call itself for ever. Casting
// the const away is sound because this overload runs only on a view that is not const.
ControlState& InMemoryView::At(int id) { return const_cast<ControlState&>(std::as_const(*this).At(id)); }

const ControlState& InMemoryView::At(int id, ControlKind kind) const {
    const ControlState& c = At(id);
    if (c.kind != kind) throw std::logic_error("control " + std::to_string(id) + " is of another kind");
    return c;
}

ControlState& InMemoryView::At(int id, ControlKind kind) {
    return const_cast<ControlState&>(std::as_const(*this).At(id, kind));
}

// Asks through Find rather than At, so an unknown number is a plain refusal for the user actions
// and not an exception.
bool InMemoryView::Usable(int id, ControlKind kind) const {
    const ControlState* c = Find(id);
    return c != nullptr && c->kind == kind && c->visible && c->enabled;
}

void InMemoryView::Raise(UserEvent event, int control) {
    // With no sink set, the control has still changed and the action still succeeds.
    if (sink_) sink_(event, control);
}

void InMemoryView::MoveFocus(int control, bool selectAll) {
    focus_ = control;
    focusTextSelected_ = selectAll;
}

}  // namespace mevrolt
