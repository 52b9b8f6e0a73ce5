// Choosing a recorder model: every camera row goes back to the model's
// defaults, the resolution items follow the model's class, and the channel
// counts the model cannot record are made unavailable.
#include <array>
#include <optional>

#include "form/column_lists.h"
#include "form/control_ids.h"
#include "form/form_items.h"
#include "form/main_form.h"

namespace mevrolt {
namespace {

// 4CH, 8CH, 16CH, NTSC, PAL: the order in which their enabled state is set.
constexpr std::array<int, 5> kModelRadios = {ids::k4Ch, ids::k8Ch, ids::k16Ch, ids::kNtsc, ids::kPal};

struct ModelRule {
    void (MainForm::*loadResolutions)();
    ChannelMode channelMode;
    void (MainForm::*showRows)();
    bool reloadsNtscFrameRates;
    bool resetsStandard;
    std::int32_t resolution;  // ALL row and the cameras below
    std::int32_t frameRate;   // likewise
    int camerasSet;           // cameras 1..n take the two positions; the others keep theirs
    // Left as ResetForModel set them (all enabled) when empty.
    std::optional<std::array<bool, 5>> radiosEnabled;
};

const std::array<ModelRule, 4> kModelRules = {{
    {&MainForm::LoadSdResolutions, 2, &MainForm::On16Ch, true, true, 0, 0, 16, std::nullopt},
    {&MainForm::LoadSdResolutions, 2, &MainForm::On16Ch, true, true, 2, 0, 16, std::nullopt},
    {&MainForm::LoadHdResolutions, 0, &MainForm::On4Ch, true, false, 1, 1, 4,
     std::array{true, false, false, false, false}},
    {&MainForm::LoadHdResolutions, 2, &MainForm::On16Ch, false, false, 1, 1, 16,
     std::array{false, true, true, false, false}},
}};

}  // namespace

void MainForm::InitModelAndDiskLists() {
    // The standard radios stay hidden for the form's whole life: every model
    // records NTSC here.
    view_.ShowWindow(ids::kVideoGroup, false);
    view_.ShowWindow(ids::kNtsc, false);
    view_.ShowWindow(ids::kPal, false);

    view_.ResetContent(ids::kModelList);
    for (const std::wstring_view model : items::kModels) view_.AddString(ids::kModelList, model);
    view_.SetCurSel(ids::kModelList, 0);

    view_.ResetContent(ids::kPresetList);
    for (const std::wstring_view size : items::kDiskPresets) view_.AddString(ids::kPresetList, size);
    view_.SetCurSel(ids::kPresetList, 0);
}

void MainForm::OnModelChange() {
    view_.UpdateData(true);
    const RecorderModel model = state_.settings.model;
    if (model < 0 || model >= static_cast<RecorderModel>(kModelRules.size())) return;
    const ModelRule& rule = kModelRules[static_cast<std::size_t>(model)];

    ResetForModel();
    (this->*rule.loadResolutions)();
    RecordingSettings& settings = state_.settings;
    settings.model = model;
    settings.channelMode = rule.channelMode;
    (this->*rule.showRows)();
    if (rule.reloadsNtscFrameRates) LoadNtscFrameRates();

    if (rule.resetsStandard) settings.videoStandard = 0;
    settings.allResolution = rule.resolution;
    settings.allFrameRate = rule.frameRate;
    for (int i = 0; i < rule.camerasSet; ++i) {
        settings.cameras[i].resolution = rule.resolution;
        settings.cameras[i].frameRate = rule.frameRate;
    }
    view_.UpdateData(false);

    if (rule.radiosEnabled) {
        for (std::size_t k = 0; k < kModelRadios.size(); ++k) {
            view_.EnableWindow(kModelRadios[k], (*rule.radiosEnabled)[k]);
        }
    }
}

void MainForm::ResetForModel() {
    view_.UpdateData(true);
    for (const int radio : kModelRadios) view_.EnableWindow(radio, true);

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

    for (int i = 0; i < kCameraCount; ++i) {
        CameraSettings& camera = settings.cameras[i];
        camera.enabled = 1;
        camera.quality = 0;
        camera.motion = 0;
        camera.audio = 0;
        texts.hourTexts[i].clear();
        texts.dayTexts[i].clear();
    }
    view_.UpdateData(false);
}

// Both leave the lists without a selection; the push that ends the model
// change selects again.
void MainForm::LoadSdResolutions() { LoadColumnItems(view_, ids::kResolution, items::kSdResolutions); }
void MainForm::LoadHdResolutions() { LoadColumnItems(view_, ids::kResolution, items::kHdResolutions); }

}  // namespace mevrolt
