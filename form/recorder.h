// The recorder's form as plain values, with no view and no control numbers:
// what each list offers and holds, which controls are shown and usable, the
// texts shown, and the rules that answer each step a user takes and
// CALCULATE. The window presents it (MainForm on a FormView); the command
// line, the quote and the page ask it directly.
//
// It keeps the two sides of a dialog apart, as the window always has: what
// the controls show (`shown`) and the form's own record (`state`), copied
// one way or the other only where the window's handlers do. So every step
// leaves exactly what the window leaves, down to a result text cleared in
// the record while its control still shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_items.h"
#include "form/form_state.h"

namespace mevrolt {

// The platform's own request for a number, shown when the custom size does
// not read as one.
inline constexpr std::wstring_view kNumberRequest = L"숫자를 입력하십시오.";

// Shown when the custom size reads as a number but holds nothing.
inline constexpr std::wstring_view kCustomSizeRefused =
    L"The custom HDD size must be a number greater than 0.\n Please input again.";

// The significant digits with which the custom size field shows its value;
// the field refuses whatever this precision could not write back.
inline constexpr int kFieldPrecision = 15;

enum class MessageIcon { None, Exclamation };

// Something the form says to the user as it answers a step: a message box,
// then (for the number request, while the field can take it) the focus on
// the custom size field with its text selected.
struct Notice {
    std::wstring_view text;
    MessageIcon icon = MessageIcon::None;
    bool focusCustomSize = false;

    bool operator==(const Notice&) const = default;
};
using Notices = std::vector<Notice>;

// The rows of a per-camera column: the ALL row, then cameras 1 to 16.
inline constexpr int kColumnRows = 1 + kCameraCount;
inline constexpr int kColumns = 5;  // resolution, quality, motion, frame rate, audio

// One of the form's lists.
struct ListRef {
    enum class Kind : std::uint8_t { Model, Preset, Column };
    Kind kind = Kind::Model;
    int column = 0;  // Column only: 0 resolution .. 4 audio
    int row = 0;     // Column only: 0 the ALL row, 1 .. 16 cameras 1 .. 16

    static constexpr ListRef ModelList() { return {Kind::Model, 0, 0}; }
    static constexpr ListRef PresetList() { return {Kind::Preset, 0, 0}; }
    static constexpr ListRef All(int column) { return {Kind::Column, column, 0}; }
    static constexpr ListRef Camera(int column, int camera) { return {Kind::Column, column, 1 + camera}; }
    bool operator==(const ListRef&) const = default;
};

// The radio buttons, in their groups' order.
enum class Radio : std::uint8_t { Ch4, Ch8, Ch16, Ntsc, Pal, PresetSize, CustomSize };
enum class RadioGroup : std::uint8_t { Channels, Standard, DiskSize };
RadioGroup GroupOf(Radio radio);
int PositionOf(Radio radio);  // within its group

// A list's items (as a set) and its selection, -1 for none.
struct ListShown {
    items::Set items = items::Set::TemplateModels;
    int selection = -1;
    bool operator==(const ListShown&) const = default;
};

struct ColumnShown {
    items::Set items = items::Set::SdResolutions;
    std::array<int, kColumnRows> selection{};
    bool operator==(const ColumnShown&) const = default;
};

// What the controls show. The dialog template's state is the value a
// default ShownForm holds before Start.
struct ShownForm {
    ListShown model{items::Set::TemplateModels, -1};
    // The checked button of each radio group, -1 for none.
    int channel = -1;
    int standard = -1;
    int diskMode = -1;
    std::array<bool, 5> radioEnabled{true, true, true, true, true};  // 4CH, 8CH, 16CH, NTSC, PAL
    bool standardShown = true;                                       // the video group and its radios
    std::array<ColumnShown, kColumns> columns{};
    std::array<std::int32_t, kCameraCount> cameraCheck{};
    std::array<bool, kCameraCount> rowShown{};  // a camera's check box, lists and figures
    ListShown preset{items::Set::TemplateDiskPresets, -1};
    bool presetEnabled = true;
    bool customEnabled = true;
    std::wstring customText;
    ReportTexts texts{};

    ShownForm();
    bool operator==(const ShownForm&) const = default;
};

// What CALCULATE answered.
enum class CalculateKind {
    Figures,           // figures shown (with a number request beside them in preset mode)
    NotANumber,        // custom mode: the typed size is no number
    SizeHoldsNothing,  // custom mode: the typed size holds nothing
    LimitRefused,      // the cameras ask beyond the model's recording performance
};

struct CalculateResult {
    CalculateKind kind = CalculateKind::Figures;
    std::int32_t limit = -1;  // LimitRefused: the index into LimitMessages
    Notices notices;          // every message shown, in order

    bool computed() const { return kind == CalculateKind::Figures; }
};

// A full-record time as the report shows it: the figure and its unit, or a
// dash where no camera records.
void ShowRecordTime(std::wstring& text, double value, std::wstring_view unit);

class Recorder {
public:
    // A form as the window opens it: the template, then its start-up.
    Recorder();

    // --- a user's steps. Each refuses (false, nothing changes) what the
    // control would not let a user do: a hidden or disabled control, or a
    // position that names no item. The rules run as in the window.
    bool Choose(ListRef list, int position);
    bool Click(Radio radio);
    bool ClickCamera(int camera);  // the camera's check box
    bool TypeCustomSize(std::wstring_view text);
    CalculateResult Calculate();

    // --- a row the channel count hides still holds its values, as the
    // window's record holds all sixteen: a document puts them in place
    // without a user's step, and no rule runs.
    void PlaceHidden(ListRef list, int position) { Select(list, position); }
    void PlaceHiddenCheck(int camera, std::int32_t check) {
        shown_.cameraCheck[static_cast<std::size_t>(camera)] = check;
    }

    // --- the same, for a presenter whose view has already taken the
    // user's change (and so allowed it): what the controls now hold where a
    // user can change them (selections, checks, the typed size), then the
    // rule the change raises.
    void TakeInputs(const ShownForm& view);
    void OnSelectionChange(ListRef list);
    void OnClick(Radio radio);

    // --- what a user sees.
    const ShownForm& shown() const { return shown_; }
    const FormState& state() const { return state_; }
    items::Texts Items(ListRef list) const;
    int Selected(ListRef list) const;
    bool Usable(ListRef list) const;
    bool Usable(Radio radio) const;
    bool CameraUsable(int camera) const { return shown_.rowShown[static_cast<std::size_t>(camera)]; }
    // The checked button's position in the group, -1 for none.
    int Checked(RadioGroup group) const;
    // The camera rows the checked channel count shows.
    int ShownCameras() const;
    // The chosen model's name ("Travik16"), or empty before a model is chosen.
    std::wstring_view ModelName() const;
    // The choices the controls show, read as CALCULATE reads them but
    // silently and into a record of their own: a custom size that is no
    // number leaves a fresh form's size.
    RecordingSettings ReadSettings() const;
    // The notices of the steps since the last call, in order.
    Notices TakeNotices();

private:
    void Start();
    void Select(ListRef list, int position);
    void Check(Radio radio);  // that button checked, the others of its group not

    // The dialog's exchange between the controls and the record: a pull
    // stops at a custom size that is no number, with the request.
    bool Pull(FormState& into, bool silent) const;
    bool Pull() { return Pull(state_, false); }
    void Push();

    // The handlers, as the window names them.
    void OnModelChange();
    void ResetForModel();
    void ShowCameraRows(int shown);
    void LoadColumn(int column, items::Set set, int selection = -1);
    void LoadNtscFrameRates();
    void LoadPalFrameRates();
    void ShowLegend(const std::array<const wchar_t*, 5>& legend);
    void OnAllResolution();
    void CopyAllSelection(int column);
    CalculateResult OnCalculate();

    ShownForm shown_;
    FormState state_;
    mutable Notices notices_;
};

}  // namespace mevrolt
