// The page's view of the form. Every control is an element of the page, found
// by its number; each change the form makes to a control is written to its
// element. What the elements show is also held here, so that a read never
// crosses into JavaScript.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "form/control_ids.h"
#include "form/form_view.h"

namespace mevrolt::web {

class DomView : public FormView {
public:
    // `pageShowsFreshForm`: the elements already hold the state a fresh form
    // starts in (the markup written at build time), so nothing is written to
    // them until Unmute.
    explicit DomView(bool pageShowsFreshForm = false);
    void Unmute() { writing_ = true; }

    // Writes what every control shows to its element.
    void ShowAll();
    // Writes one control again, after the user changed its element.
    void Show(int control);
    // Writes every item of a list whose element holds its chosen item alone,
    // as the list gets the focus or a pointer: it is whole before any key or
    // choice reaches it.
    void Fill(int list);
    // What the user typed into a field, which its element shows already.
    void Typed(int edit, std::wstring_view text) { At(edit).text = text; }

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
    // What an element shows, in the form's terms.
    enum class Kind { None, List, Check, Text, Other };
    struct Element {
        Kind kind = Kind::None;
        items::Texts items;
        int selection = -1;
        int check = 0;
        bool visible = true;
        bool enabled = true;
        std::wstring text;
        // The element holds every item, not just the chosen one.
        bool whole = true;
    };
    // A list's items as its element shows them: all of them where the
    // element has the focus (or the page asks for all), else the chosen one
    // alone, which is all a closed list shows; writing a hundred lists' items
    // one by one was most of a link's opening.
    void WriteList(int list, Element& e);
    static constexpr std::size_t kSlots = ids::kLastControl - ids::kFirstControl + 1;
    // A number that names no control is a fault of the caller's: it throws.
    Element& At(int control) { return const_cast<Element&>(std::as_const(*this).At(control)); }
    const Element& At(int control) const;
    Element& Slot(int control) { return elements_[static_cast<std::size_t>(control - ids::kFirstControl)]; }

    std::array<Element, kSlots> elements_{};
    bool writing_;
};

}  // namespace mevrolt::web
