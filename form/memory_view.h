// A FormView without windows: every control of the main form held in memory,
// with helpers that act as a user would and raise the same user events the
// real controls raise. Tests, the command line and the fuzzers drive the form
// through it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/control_ids.h"
#include "form/form_view.h"
#include "form/user_events.h"

namespace mevrolt {

class MainForm;

enum class ControlKind { None, List, Radio, CheckBox, Edit, Button, Static, GroupBox };

struct ControlState {
    ControlKind kind = ControlKind::None;
    std::vector<std::wstring> items;  // lists only
    int selection = -1;               // lists only
    int check = 0;                    // radios and check boxes
    bool visible = true;
    bool enabled = true;
    std::wstring text;  // caption or shown text; a list shows its selected item instead
};

struct ShownMessage {
    std::wstring text;
    std::wstring caption;
    MessageIcon icon;
};

class InMemoryView : public FormView {
public:
    using EventSink = std::function<void(UserEvent, int control)>;

    // Starts as the dialog template does: every control visible and enabled,
    // captions set, the lists holding the template's items, none selected.
    explicit InMemoryView(std::wstring caption = L"Mevrolt");

    // Where the user helpers send their events.
    void SetEventSink(EventSink sink) { sink_ = std::move(sink); }
    // Reports every event to the form; the form must outlive the view's use.
    void Connect(MainForm& form);

    // User actions. Each refuses (false, nothing changes, no event) what the
    // real control would not let a user do: a hidden or disabled control, a
    // control of another kind, or a position that names no item.
    bool ChooseItem(int list, int position);
    bool Click(int control);  // radio, check box or push button
    bool Type(int edit, std::wstring_view text);

    const ControlState& Control(int id) const;
    // Whether the number names a control (a few in the range name none).
    bool HasControl(int id) const { return Find(id) != nullptr; }
    const std::vector<ShownMessage>& Messages() const { return messages_; }
    void ClearMessages() { messages_.clear(); }
    // 0 until a user action or the form moves the focus.
    int FocusedControl() const { return focus_; }
    // The selected part of the focused field's text: all of it right after
    // FocusAndSelectAll, nothing once it is typed over or rewritten.
    std::wstring SelectedText() const;

    // FormView
    void SetItems(int list, items::Texts texts) override;
    void SelectItem(int list, int position) override;
    int SelectedItem(int list) const override;
    std::wstring ItemText(int list, int position) const override;
    void ShowControl(int control, bool show) override;
    void EnableControl(int control, bool enable) override;
    void SetChecked(int button, int state) override;
    int Checked(int button) const override;
    void SetText(int control, std::wstring_view text) override;
    std::wstring Text(int control) const override;
    void ShowMessage(std::wstring_view text, MessageIcon icon) override;
    void FocusAndSelectAll(int control) override;

private:
    static constexpr std::size_t kSlots = ids::kLastControl - ids::kFirstControl + 1;

    // Null for a number that names no control.
    const ControlState* Find(int id) const;
    // Misuse by the form (a number that names no control, an operation of
    // another kind of control) throws, so that a test sees it at once.
    const ControlState& At(int id) const;
    ControlState& At(int id);
    const ControlState& At(int id, ControlKind kind) const;
    ControlState& At(int id, ControlKind kind);
    bool Usable(int id, ControlKind kind) const;
    void Raise(UserEvent event, int control);
    void MoveFocus(int control, bool selectAll);

    std::array<ControlState, kSlots> controls_{};
    std::wstring caption_;
    std::vector<ShownMessage> messages_;
    EventSink sink_;
    int focus_ = 0;
    bool focusTextSelected_ = false;
};

}  // namespace mevrolt
