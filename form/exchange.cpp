/*
 * Moves values between the controls of a FormView and a ShownForm by walking one constant table,
 * whose rows tie a run of consecutive control numbers to the fields behind it. Show goes from the
 * form to the view and skips what equals `before`; Read goes back and touches the input rows
 * alone. MainForm has Read fill the copy it then passes as `before`, so the Show that follows
 * sends just what the rule changed beyond the user's own act.
 */
#include "form/exchange.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "form/control_ids.h"

namespace mevrolt {
namespace {

// The kind fixes which alternative of Field a binding must hold: List a ListField, Buttons and
// Check a PositionField, Visible and Enabled a FlagField, Text a TextField. A mismatched row still
// compiles, and std::get throws when Show reaches it.
enum class Kind { List, Buttons, Check, Visible, Enabled, Text };

// A list's items (shared by the 17 lists of a column) and its selection.
struct ListSlot {
    items::Set* items;
    int* selection;
};

// A field of the form as shown, reached by the index of the control within
// its run (always 0 for a radio group: the whole group shows one position).
using ListField = ListSlot (*)(ShownForm&, int);
using PositionField = std::int32_t& (*)(ShownForm&, int);
using FlagField = bool& (*)(ShownForm&, int);
using TextField = std::wstring& (*)(ShownForm&, int);
using Field = std::variant<ListField, PositionField, FlagField, TextField>;

struct Binding {
    Kind kind;
    int firstControl;
    int count;  // controls of the run, one field each; or the buttons of one radio group
    Field field;
    bool input = false;  // the user changes it; the others only the form
};

ListSlot ModelList(ShownForm& s, int) { return {&s.model.items, &s.model.selection}; }
ListSlot PresetList(ShownForm& s, int) { return {&s.preset.items, &s.preset.selection}; }
// Row 0 is the ALL list, as the run starts at AllList, and the cameras follow. Rows have their own
// selection but share one set of items, so a change of set reaches each list of the column.
template <int C>
ListSlot ColumnList(ShownForm& s, int row) {
    ColumnShown& column = s.columns[C];
    return {&column.items, &column.selection[static_cast<std::size_t>(row)]};
}

template <int ShownForm::*F>
std::int32_t& Position(ShownForm& s, int) { return s.*F; }
std::int32_t& CheckOf(ShownForm& s, int i) { return s.cameraCheck[static_cast<std::size_t>(i)]; }

bool& RowShown(ShownForm& s, int i) { return s.rowShown[static_cast<std::size_t>(i)]; }
bool& StandardShown(ShownForm& s, int) { return s.standardShown; }
bool& RadioEnabled(ShownForm& s, int i) { return s.radioEnabled[static_cast<std::size_t>(i)]; }
bool& PresetEnabled(ShownForm& s, int) { return s.presetEnabled; }
bool& CustomEnabled(ShownForm& s, int) { return s.customEnabled; }

std::wstring& CustomText(ShownForm& s, int) { return s.customText; }
template <std::wstring ReportTexts::*F>
std::wstring& Report(ShownForm& s, int) { return s.texts.*F; }
template <auto ReportTexts::*F>
std::wstring& ReportColumn(ShownForm& s, int i) { return (s.texts.*F)[static_cast<std::size_t>(i)]; }

// Radio rows address their group as a run of numbers.
static_assert(ids::kChannelRadios[2] == ids::kChannelRadios[0] + 2);
static_assert(ids::kStandardRadios[1] == ids::kStandardRadios[0] + 1);
static_assert(ids::kDiskRadios[1] == ids::kDiskRadios[0] + 1);
// The RadioEnabled row counts five buttons from k4Ch across both groups, which holds only while
// the numbers run on to kPal.
static_assert(ids::kPal == ids::k4Ch + 4);

using enum Kind;
using namespace ids;
using RT = ReportTexts;
constexpr int kCams = kCameraCount;

// Lists before their selections' neighbours, items before selection within
// one binding; a row's controls are shown and hidden together.
constexpr std::array<Binding, 33> kBindings = {{
    {List, kModelList, 1, &ModelList, true},
    {Buttons, kChannelRadios[0], 3, &Position<&ShownForm::channel>, true},
    {Buttons, kStandardRadios[0], 2, &Position<&ShownForm::standard>, true},
    {Enabled, k4Ch, 5, &RadioEnabled},
    {Visible, kVideoGroup, 1, &StandardShown},
    {Visible, kNtsc, 2, &StandardShown},
    {List, AllList(kResolution), kColumnRows, &ColumnList<kResolution>, true},
    {List, AllList(kQuality), kColumnRows, &ColumnList<kQuality>, true},
    {List, AllList(kMotion), kColumnRows, &ColumnList<kMotion>, true},
    {List, AllList(kFrameRate), kColumnRows, &ColumnList<kFrameRate>, true},
    {List, AllList(kAudio), kColumnRows, &ColumnList<kAudio>, true},
    {Check, CameraCheck(0), kCams, &CheckOf, true},
    {Visible, CameraCheck(0), kCams, &RowShown},
    {Visible, CameraList(kResolution, 0), kCams, &RowShown},
    {Visible, CameraList(kQuality, 0), kCams, &RowShown},
    {Visible, CameraList(kMotion, 0), kCams, &RowShown},
    {Visible, CameraList(kFrameRate, 0), kCams, &RowShown},
    {Visible, CameraList(kAudio, 0), kCams, &RowShown},
    {Visible, kFirstHourText, kCams, &RowShown},
    {Visible, kFirstDayText, kCams, &RowShown},
    {Buttons, kDiskRadios[0], 2, &Position<&ShownForm::diskMode>, true},
    {List, kPresetList, 1, &PresetList, true},
    {Enabled, kPresetList, 1, &PresetEnabled},
    {Text, kCustomSize, 1, &CustomText, true},
    {Enabled, kCustomSize, 1, &CustomEnabled},
    {Text, kFirstHourText, kCams, &ReportColumn<&RT::hourTexts>},
    {Text, kFirstDayText, kCams, &ReportColumn<&RT::dayTexts>},
    {Text, kTotalHourText, 1, &Report<&RT::totalHourText>},
    {Text, kTotalDayText, 1, &Report<&RT::totalDayText>},
    {Text, kHddSizeText, 1, &Report<&RT::hddSizeText>},
    {Text, kFullRecordHoursText, 1, &Report<&RT::fullRecordHoursText>},
    {Text, kFullRecordDaysText, 1, &Report<&RT::fullRecordDaysText>},
    {Text, kFirstLegendText, 5, &ReportColumn<&RT::legendTexts>},
}};

// Writes one control, or one whole radio group, if its value differs between `shown` and `before`.
// Nothing is read back from the view, so a change the view made itself is undone only if `before`
// already records it.
void Show(FormView& view, const Binding& b, ShownForm& shown, const ShownForm* before, int i) {
    // Read only: the accessors serve both sides. With nothing known of the
    // view, every value is written.
    const bool all = before == nullptr;
    // With no `before`, `was` names `shown` itself and the comparisons find no difference, so
    // `all` has to be tested beside each of them.
    auto& was = const_cast<ShownForm&>(all ? shown : *before);
    const int id = b.firstControl + i;
    switch (b.kind) {
        case List: {
            const ListSlot now = std::get<ListField>(b.field)(shown, i);
            const ListSlot old = std::get<ListField>(b.field)(was, i);
            // SetItems drops the selection, so it is sent again even if the position stayed the
            // same: at position 0, a list going from the NTSC to the PAL rates shows 25 only after
            // SelectItem(id, 0).
            if (all || *now.items != *old.items) {
                view.SetItems(id, items::TextsOf(*now.items));
                if (*now.selection >= 0) view.SelectItem(id, *now.selection);
            } else if (*now.selection != *old.selection) {
                // Here -1 is passed on, because the list still holds its old selection and must be
                // told to clear it; after SetItems that call is not needed.
                view.SelectItem(id, *now.selection);
            }
            break;
        }
        case Buttons: {
            const std::int32_t now = std::get<PositionField>(b.field)(shown, i);
            if (!all && now == std::get<PositionField>(b.field)(was, i)) break;
            // SetChecked leaves the rest of the group alone, so each button is written: position 1
            // of 3 sends 0, 1, 0, and -1 clears them all.
            for (int k = 0; k < b.count; ++k) view.SetChecked(b.firstControl + k, k == now ? 1 : 0);
            break;
        }
        case Check: {
            const std::int32_t now = std::get<PositionField>(b.field)(shown, i);
            if (all || now != std::get<PositionField>(b.field)(was, i)) view.SetChecked(id, now);
            break;
        }
        case Visible:
        case Enabled: {
            const bool now = std::get<FlagField>(b.field)(shown, i);
            if (!all && now == std::get<FlagField>(b.field)(was, i)) break;
            if (b.kind == Visible) {
                view.ShowControl(id, now);
            } else {
                view.EnableControl(id, now);
            }
            break;
        }
        case Text: {
            const std::wstring& now = std::get<TextField>(b.field)(shown, i);
            if (all || now != std::get<TextField>(b.field)(was, i)) view.SetText(id, now);
            break;
        }
    }
}

// What the user changed: a list's selection, a button's check, the field's text.
void Read(const FormView& view, const Binding& b, ShownForm& shown, int i) {
    const int id = b.firstControl + i;
    switch (b.kind) {
        case List: *std::get<ListField>(b.field)(shown, i).selection = view.SelectedItem(id); break;
        case Buttons: {
            std::int32_t& position = std::get<PositionField>(b.field)(shown, i);
            // -1 stands for no button checked, and it keeps the loop running up to the first
            // checked one: states 0, 0, 1 give position 2.
            position = -1;
            for (int k = 0; k < b.count && position < 0; ++k) {
                if (view.Checked(b.firstControl + k) != 0) position = k;
            }
            break;
        }
        case Check: std::get<PositionField>(b.field)(shown, i) = view.Checked(id); break;
        case Text: std::get<TextField>(b.field)(shown, i) = view.Text(id); break;
        case Visible:
        case Enabled: break;
    }
}

}  // namespace

// Show returns false, and Read ignores `before`. Read takes in each input row whatever `control`
// is, since a view can hold a change it raised no event for; `control` affects the return value
// alone.
bool ExchangeForm(FormView& view, ShownForm& shown, const ShownForm* before, Direction direction, int control) {
    bool named = false;
    for (const Binding& b : kBindings) {
        if (direction == Direction::Read) {
            if (!b.input) continue;
            // Tested over the full count even for a radio group, so a click on its second or third
            // button counts as input too. The walk goes on after a match because the later rows
            // still have to be read.
            named = named || (control >= b.firstControl && control < b.firstControl + b.count);
            for (int i = 0; i < (b.kind == Buttons ? 1 : b.count); ++i) Read(view, b, shown, i);
            continue;
        }
        for (int i = 0; i < (b.kind == Buttons ? 1 : b.count); ++i) Show(view, b, shown, before, i);
    }
    return named;
}

}  // namespace mevrolt
