// The form's steps and its exchange between what the controls show and the
// form's record. The rules themselves are in recorder_rules.cpp and
// recorder_calculate.cpp.
#include "form/recorder.h"

#include <optional>

#include "engine/number_text.h"
#include "engine/rate_tables.h"

namespace mevrolt {
namespace {

// Keeps the form's values twice, in shown_ for the controls and in state_ for the record, and
// moves them between the two. A user's step is first checked against what is shown as usable, then
// written to shown_, and where a rule answers it, the handler runs last. A presenter whose view
// already holds the change enters later, with TakeInputs and then OnSelectionChange or OnClick, so
// those make no usability check. Pull reads shown_ into a record, and Push writes state_ back,
// dropping positions that the current lists and groups don't have.
struct RadioPlace {
    RadioGroup group;
    int position;
};

// Indexed by the numeric value of Radio, so the rows must stay in the enum's order: Radio::Pal is
// 4 and finds {Standard, 1}.
constexpr std::array<RadioPlace, 7> kRadioPlaces = {{
    {RadioGroup::Channels, 0},
    {RadioGroup::Channels, 1},
    {RadioGroup::Channels, 2},
    {RadioGroup::Standard, 0},
    {RadioGroup::Standard, 1},
    {RadioGroup::DiskSize, 0},
    {RadioGroup::DiskSize, 1},
}};

// Indexed by RadioGroup; each size must match the number of rows the group has in kRadioPlaces.
constexpr std::array<int, 3> kGroupSizes = {3, 2, 2};

int GroupSize(RadioGroup group) { return kGroupSizes[static_cast<std::size_t>(group)]; }

// A list shows nothing selected for a position that names no item.
int Clamped(items::Set set, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < items::TextsOf(set).size() ? position : -1;
}

// A radio group shows no button checked for a position beyond its buttons.
int ClampedRadio(RadioGroup group, int position) {
    // Position 2 stands in the Channels group, which has three buttons, but becomes -1 in
    // Standard, which has two.
    return position >= 0 && position < GroupSize(group) ? position : -1;
}

}  // namespace

RadioGroup GroupOf(Radio radio) { return kRadioPlaces[static_cast<std::size_t>(radio)].group; }
int PositionOf(Radio radio) { return kRadioPlaces[static_cast<std::size_t>(radio)].position; }

ShownForm::ShownForm() {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        columns[c].items = items::kTemplateColumnSets[c];
        // Without this fill the value-initialised array would hold 0 in every row, which means the
        // first item is selected rather than none.
        columns[c].selection.fill(-1);
    }
    rowShown.fill(true);
    // The template's statics are empty until the start-up writes them.
    for (std::wstring& legend : texts.legendTexts) legend.clear();
}

Recorder::Recorder() { Start(); }

// --- a user's steps ------------------------------------------------------------

bool Recorder::Choose(ListRef list, int position) {
    // The position is tested here because Select wouldn't refuse a bad one: it would store -1 and
    // lose the selection.
    if (!Usable(list) || position < 0 || static_cast<std::size_t>(position) >= Items(list).size()) return false;
    Select(list, position);
    // Runs even when the chosen item was already selected, since nothing compares the old position
    // with the new one.
    OnSelectionChange(list);
    return true;
}

bool Recorder::Click(Radio radio) {
    if (!Usable(radio)) return false;
    // Checked before the handler runs, so that the rule finds the new button in shown_.
    Check(radio);
    OnClick(radio);
    return true;
}

bool Recorder::ClickCamera(int camera) {
    if (camera < 0 || camera >= kCameraCount || !CameraUsable(camera)) return false;
    std::int32_t& check = shown_.cameraCheck[static_cast<std::size_t>(camera)];
    // Any nonzero check turns to 0. No rule runs, so the record learns of the change at the next
    // pull.
    check = check == 0 ? 1 : 0;
    return true;
}

bool Recorder::TypeCustomSize(std::wstring_view text) {
    if (!shown_.customEnabled) return false;
    // Stored as typed, even if it is no number; parsing waits for Pull.
    shown_.customText = text;
    return true;
}

CalculateResult Recorder::Calculate() { return OnCalculate(); }

// --- changes a view has taken already ----------------------------------------

void Recorder::TakeInputs(const ShownForm& view) {
    // Selections are taken as the view reports them, without Clamped. Item sets, enabled flags and
    // result texts stay the recorder's own.
    shown_.model.selection = view.model.selection;
    shown_.preset.selection = view.preset.selection;
    for (std::size_t c = 0; c < shown_.columns.size(); ++c) shown_.columns[c].selection = view.columns[c].selection;
    shown_.channel = view.channel;
    shown_.standard = view.standard;
    shown_.diskMode = view.diskMode;
    shown_.cameraCheck = view.cameraCheck;
    shown_.customText = view.customText;
}

void Recorder::Select(ListRef list, int position) {
    // Makes no usability check, which is what lets PlaceHidden fill rows that are not shown. The
    // column and row index the arrays directly, so they must be in range.
    if (list.kind == ListRef::Kind::Column) {
        ColumnShown& column = shown_.columns[static_cast<std::size_t>(list.column)];
        column.selection[static_cast<std::size_t>(list.row)] = Clamped(column.items, position);
        return;
    }
    ListShown& shown = list.kind == ListRef::Kind::Preset ? shown_.preset : shown_.model;
    shown.selection = Clamped(shown.items, position);
}

void Recorder::OnSelectionChange(ListRef list) {
    // The preset list and a single camera's lists match no branch: their new selection just stays
    // in shown_ until a pull reads it.
    if (list.kind == ListRef::Kind::Model) {
        OnModelChange();
    } else if (list.kind == ListRef::Kind::Column && list.row == 0) {
        if (list.column == 0) {
            OnAllResolution();
        } else {
            CopyAllSelection(list.column);
        }
    }
}

void Recorder::Check(Radio radio) {
    const int position = PositionOf(radio);
    switch (GroupOf(radio)) {
        case RadioGroup::Channels: shown_.channel = position; break;
        case RadioGroup::Standard: shown_.standard = position; break;
        case RadioGroup::DiskSize: shown_.diskMode = position; break;
    }
}

// --- what a user sees ----------------------------------------------------------

items::Texts Recorder::Items(ListRef list) const {
    if (list.kind == ListRef::Kind::Column) return items::TextsOf(shown_.columns[static_cast<std::size_t>(list.column)].items);
    return items::TextsOf(list.kind == ListRef::Kind::Preset ? shown_.preset.items : shown_.model.items);
}

int Recorder::Selected(ListRef list) const {
    if (list.kind == ListRef::Kind::Column) {
        return shown_.columns[static_cast<std::size_t>(list.column)].selection[static_cast<std::size_t>(list.row)];
    }
    return list.kind == ListRef::Kind::Preset ? shown_.preset.selection : shown_.model.selection;
}

bool Recorder::Usable(ListRef list) const {
    switch (list.kind) {
        case ListRef::Kind::Model: return true;
        case ListRef::Kind::Preset: return shown_.presetEnabled;
        // Row 0 is the ALL row and stays usable; row 3 is camera 3, whose index in rowShown is 2.
        case ListRef::Kind::Column: return list.row == 0 || CameraUsable(list.row - 1);
    }
    return false;
}

bool Recorder::Usable(Radio radio) const {
    switch (GroupOf(radio)) {
        // radioEnabled has entries for the first five Radio values only, so the disk size buttons
        // must be answered without indexing it.
        case RadioGroup::Channels: return shown_.radioEnabled[static_cast<std::size_t>(radio)];
        case RadioGroup::Standard: return shown_.standardShown && shown_.radioEnabled[static_cast<std::size_t>(radio)];
        case RadioGroup::DiskSize: return true;
    }
    return false;
}

int Recorder::Checked(RadioGroup group) const {
    switch (group) {
        case RadioGroup::Channels: return shown_.channel;
        case RadioGroup::Standard: return shown_.standard;
        case RadioGroup::DiskSize: return shown_.diskMode;
    }
    return -1;
}

// No checked button means no rows, decided before the channel mode is used for the count.
int Recorder::ShownCameras() const { return shown_.channel < 0 ? 0 : CameraCountForChannelMode(shown_.channel); }

std::wstring_view Recorder::ModelName() const {
    // While the list still holds the template's items, a selection there is no index into
    // kModelNames.
    if (shown_.model.items != items::Set::Models || shown_.model.selection < 0) return {};
    return items::kModelNames[static_cast<std::size_t>(shown_.model.selection)];
}

RecordingSettings Recorder::ReadSettings() const {
    // A fresh record keeps state_ untouched, and the silent pull adds no notice.
    FormState scratch;
    Pull(scratch, true);
    return scratch.settings;
}

Notices Recorder::TakeNotices() {
    Notices taken;
    // The swap leaves notices_ empty, so each notice is handed out once.
    taken.swap(notices_);
    return taken;
}

// --- the exchange ----------------------------------------------------------------

// In the order of the dialog's own exchange: everything the limit check and
// the rules read comes before the custom size, so a pull that stops there
// has read them all, and leaves the result texts as the record holds them.
bool Recorder::Pull(FormState& into, bool silent) const {
    RecordingSettings& s = into.settings;
    s.model = shown_.model.selection;
    s.channelMode = shown_.channel;
    s.videoStandard = shown_.standard;
    s.allResolution = shown_.columns[0].selection[0];
    s.allQuality = shown_.columns[1].selection[0];
    s.allMotion = shown_.columns[2].selection[0];
    s.allFrameRate = shown_.columns[3].selection[0];
    s.allAudio = shown_.columns[4].selection[0];
    for (std::size_t i = 0; i < s.cameras.size(); ++i) {
        CameraSettings& camera = s.cameras[i];
        camera.enabled = shown_.cameraCheck[i];
        // Row 0 belongs to the ALL row, so camera index i sits in row i + 1 of every column.
        camera.resolution = shown_.columns[0].selection[i + 1];
        camera.quality = shown_.columns[1].selection[i + 1];
        camera.motion = shown_.columns[2].selection[i + 1];
        camera.frameRate = shown_.columns[3].selection[i + 1];
        camera.audio = shown_.columns[4].selection[i + 1];
    }
    s.hddSizeMode = shown_.diskMode;
    s.hddPreset = shown_.preset.selection;
    const std::optional<double> size = ParseLeadingDecimal(shown_.customText);
    // By now the choices above are already written to the record; only the size and the texts keep
    // their earlier values.
    if (!size) {
        if (!silent) notices_.push_back({kNumberRequest, MessageIcon::Exclamation, shown_.customEnabled});
        return false;
    }
    s.customSizeGb = *size;
    // A text cleared in the record alone comes back here if its control still shows it, so a
    // clearing lasts only if a push follows before the next complete pull.
    into.texts = shown_.texts;
    return true;
}

void Recorder::Push() {
    const RecordingSettings& s = state_.settings;
    // Clamped against the items loaded now, so a handler that changes a list's set must do so
    // before it pushes. The record keeps its own value, but the next pull would replace it with
    // the -1 shown.
    shown_.model.selection = Clamped(shown_.model.items, s.model);
    shown_.channel = ClampedRadio(RadioGroup::Channels, s.channelMode);
    shown_.standard = ClampedRadio(RadioGroup::Standard, s.videoStandard);
    // The order must be that of the columns, 0 resolution to 4 audio, as Pull reads them.
    const std::array<std::int32_t, kColumns> all = {s.allResolution, s.allQuality, s.allMotion, s.allFrameRate,
                                                    s.allAudio};
    for (std::size_t c = 0; c < all.size(); ++c) {
        ColumnShown& column = shown_.columns[c];
        column.selection[0] = Clamped(column.items, all[c]);
    }
    for (std::size_t i = 0; i < s.cameras.size(); ++i) {
        const CameraSettings& camera = s.cameras[i];
        shown_.cameraCheck[i] = camera.enabled;
        const std::array<std::int32_t, kColumns> values = {camera.resolution, camera.quality, camera.motion,
                                                           camera.frameRate, camera.audio};
        for (std::size_t c = 0; c < values.size(); ++c) {
            ColumnShown& column = shown_.columns[c];
            column.selection[i + 1] = Clamped(column.items, values[c]);
        }
    }
    shown_.diskMode = ClampedRadio(RadioGroup::DiskSize, s.hddSizeMode);
    shown_.preset.selection = Clamped(shown_.preset.items, s.hddPreset);
    // Replaces whatever was typed with the record's size. After a pull that failed on the text, a
    // push therefore shows the last size that was read.
    shown_.customText = FormatGeneral(s.customSizeGb, kFieldPrecision);
    shown_.texts = state_.texts;
}

}  // namespace mevrolt
