// The form's rules: the start-up, choosing a recorder model, the channel
// count and video standard, the ALL row and the disk size mode. Each handler
// pulls and pushes exactly where the window's does, so the record and the
// controls part and meet again as they do there.
#include <array>
#include <optional>

#include "form/recorder.h"

namespace mevrolt {
namespace {

// A model's rule: every camera row goes back to the model's defaults, the
// resolution items follow the model's class, and the channel counts the
// model cannot record are made unavailable.
struct ModelRule {
    items::Set resolutions;
    ChannelMode channelMode;
    int rowsShown;
    bool reloadsNtscFrameRates;
    bool resetsStandard;
    std::int32_t resolution;  // ALL row and the cameras below
    std::int32_t frameRate;   // likewise
    int camerasSet;           // cameras 1..n take the two positions; the others keep theirs
    // 4CH, 8CH, 16CH, NTSC, PAL; left as ResetForModel set them (all enabled) when empty.
    std::optional<std::array<bool, 5>> radiosEnabled;
};

const std::array<ModelRule, 4> kModelRules = {{
    {items::Set::SdResolutions, 2, 16, true, true, 0, 0, 16, std::nullopt},
    {items::Set::SdResolutions, 2, 16, true, true, 2, 0, 16, std::nullopt},
    {items::Set::HdResolutions, 0, 4, true, false, 1, 1, 4, std::array{true, false, false, false, false}},
    {items::Set::HdResolutions, 2, 16, false, false, 1, 1, 16, std::array{false, true, true, false, false}},
}};

constexpr std::array<int, 3> kChannelRows = {4, 8, 16};

}  // namespace

// The dialog's start-up: the defaults pushed onto the template, the custom
// size field disabled, then the model and disk-size lists replaced. The
// standard radios stay hidden for the form's whole life: every model
// records NTSC here.
void Recorder::Start() {
    Push();
    shown_.customEnabled = false;
    shown_.standardShown = false;
    shown_.model = {items::Set::Models, 0};
    shown_.preset = {items::Set::DiskPresets, 0};
}

void Recorder::OnModelChange() {
    Pull();
    const RecorderModel model = state_.settings.model;
    if (model < 0 || model >= static_cast<RecorderModel>(kModelRules.size())) return;
    const ModelRule& rule = kModelRules[static_cast<std::size_t>(model)];

    ResetForModel();
    LoadColumn(0, rule.resolutions);  // no selection until the push below
    RecordingSettings& settings = state_.settings;
    settings.model = model;
    settings.channelMode = rule.channelMode;
    ShowCameraRows(rule.rowsShown);
    if (rule.reloadsNtscFrameRates) LoadNtscFrameRates();

    if (rule.resetsStandard) settings.videoStandard = 0;
    settings.allResolution = rule.resolution;
    settings.allFrameRate = rule.frameRate;
    for (int i = 0; i < rule.camerasSet; ++i) {
        settings.cameras[static_cast<std::size_t>(i)].resolution = rule.resolution;
        settings.cameras[static_cast<std::size_t>(i)].frameRate = rule.frameRate;
    }
    Push();

    if (rule.radiosEnabled) shown_.radioEnabled = *rule.radiosEnabled;
}

void Recorder::ResetForModel() {
    Pull();
    shown_.radioEnabled.fill(true);

    RecordingSettings& settings = state_.settings;
    settings.allQuality = 0;
    settings.allMotion = 0;
    settings.allAudio = 0;

    ReportTexts& texts = state_.texts;
    texts.totalHourText.clear();
    texts.totalDayText.clear();
    texts.hddSizeText.clear();
    texts.fullRecordHoursText.clear();
    texts.fullRecordDaysText.clear();
    for (std::size_t row = 0; row < texts.legendTexts.size(); ++row) texts.legendTexts[row] = kNtscLegend[row];

    for (std::size_t i = 0; i < settings.cameras.size(); ++i) {
        CameraSettings& camera = settings.cameras[i];
        camera.enabled = 1;
        camera.quality = 0;
        camera.motion = 0;
        camera.audio = 0;
        texts.hourTexts[i].clear();
        texts.dayTexts[i].clear();
    }
    Push();
}

// Showing a row also checks its camera. The results are emptied only in the
// record: the controls keep showing them until a push, and a pull that
// comes first reads them back.
void Recorder::ShowCameraRows(int shown) {
    ReportTexts& texts = state_.texts;
    for (std::size_t camera = 0; camera < shown_.rowShown.size(); ++camera) {
        shown_.rowShown[camera] = static_cast<int>(camera) < shown;
        shown_.cameraCheck[camera] = 1;
        texts.hourTexts[camera].clear();
        texts.dayTexts[camera].clear();
    }
    texts.totalHourText.clear();
    texts.totalDayText.clear();
    texts.hddSizeText.clear();
    texts.fullRecordHoursText.clear();
    texts.fullRecordDaysText.clear();
}

// All 17 lists of the column take the items; each is left without a
// selection unless `selection` names one.
void Recorder::LoadColumn(int column, items::Set set, int selection) {
    ColumnShown& shown = shown_.columns[static_cast<std::size_t>(column)];
    shown.items = set;
    shown.selection.fill(selection);
}

void Recorder::LoadNtscFrameRates() {
    LoadColumn(3, items::Set::NtscFrameRates);
    ShowLegend(kNtscLegend);
}

void Recorder::LoadPalFrameRates() {
    LoadColumn(3, items::Set::PalFrameRates, 0);
    ShowLegend(kPalLegend);
}

void Recorder::ShowLegend(const std::array<const wchar_t*, 5>& legend) {
    for (std::size_t row = 0; row < legend.size(); ++row) {
        state_.texts.legendTexts[row] = legend[row];
        shown_.texts.legendTexts[row] = legend[row];
    }
}

// The ALL row sets one column for every camera, hidden rows included.
// Resolution goes through the record; the other columns copy the selection
// from list to list and reach the record at the next pull.
void Recorder::OnAllResolution() {
    Pull();
    RecordingSettings& settings = state_.settings;
    const bool modelChosen = settings.model >= 0 && settings.model <= 3;
    const bool resolutionChosen = settings.allResolution >= 0 && settings.allResolution <= 2;
    if (modelChosen && resolutionChosen) {
        for (CameraSettings& camera : settings.cameras) camera.resolution = settings.allResolution;
    }
    Push();
}

void Recorder::CopyAllSelection(int column) {
    ColumnShown& shown = shown_.columns[static_cast<std::size_t>(column)];
    for (std::size_t row = 1; row < shown.selection.size(); ++row) shown.selection[row] = shown.selection[0];
}

// The channel and standard radios neither pull nor push: the record follows
// them at the next pull. The disk-size radios enable the control that
// supplies the size.
void Recorder::OnClick(Radio radio) {
    switch (radio) {
        case Radio::Ch4:
        case Radio::Ch8:
        case Radio::Ch16: ShowCameraRows(kChannelRows[static_cast<std::size_t>(PositionOf(radio))]); break;
        case Radio::Ntsc: LoadNtscFrameRates(); break;
        case Radio::Pal: LoadPalFrameRates(); break;
        case Radio::PresetSize:
            shown_.presetEnabled = true;
            shown_.customEnabled = false;
            break;
        case Radio::CustomSize:
            shown_.presetEnabled = false;
            shown_.customEnabled = true;
            break;
    }
}

}  // namespace mevrolt
