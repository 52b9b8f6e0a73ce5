#include "session/form_session.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/limit_check.h"
#include "engine/number_text.h"
#include "engine/rate_tables.h"
#include "form/control_ids.h"
#include "form/exchange.h"
#include "io/input_error.h"
#include "io/utf8.h"
#include "session/settings_fields.h"

namespace mevrolt::session {

using io::InputError;
using io::ToUtf8;

namespace {

constexpr int kCustomMode = 1;

std::string Quoted(std::wstring_view text) {
    std::string quoted = "\"";
    quoted += ToUtf8(text);
    quoted += '"';
    return quoted;
}

// "8CH or 16CH", "4CH": the captions of the usable buttons of a group.
std::string Offered(const InMemoryView& view, std::span<const int> buttons) {
    std::vector<std::string> names;
    for (const int button : buttons) {
        const ControlState& c = view.Control(button);
        if (c.visible && c.enabled) names.push_back(ToUtf8(c.text));
    }
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    }
    return out.empty() ? "nothing" : out;
}

// The part of the model's item after its colon: "Travik16".
std::string ModelName(const InMemoryView& view) {
    const int model = view.GetCurSel(ids::kModelList);
    if (model < 0) return "this model";
    const std::wstring item = view.GetLBText(ids::kModelList, model);
    const auto colon = item.find(L": ");
    return ToUtf8(colon == std::wstring::npos ? item : item.substr(colon + 2));
}

int CheckedPosition(const InMemoryView& view, std::span<const int> radios) {
    for (std::size_t k = 0; k < radios.size(); ++k) {
        if (view.GetCheck(radios[k]) == 1) return static_cast<int>(k);
    }
    return -1;
}

bool IsLimitMessage(std::wstring_view text, std::int32_t& index) {
    for (std::size_t k = 0; k < LimitMessages.size(); ++k) {
        if (!LimitMessages[k].empty() && LimitMessages[k] == text) {
            index = static_cast<std::int32_t>(k);
            return true;
        }
    }
    return false;
}

}  // namespace

FormSession::FormSession() : ownView_(std::make_unique<InMemoryView>()), view_(*ownView_) { Start(); }

FormSession::FormSession(InMemoryView& view) : view_(view) { Start(); }

void FormSession::Start() {
    form_ = std::make_unique<MainForm>(view_);
    view_.Connect(*form_);
    form_->Start();
}

void FormSession::ResetTo(const FormSession& fresh) {
    view_.AssignState(fresh.view_);
    form_->state() = fresh.state();
}

std::string FormSession::ItemNames(int list) const {
    std::string out;
    for (const std::wstring& item : view_.Control(list).items) {
        if (!out.empty()) out += ", ";
        out += Quoted(item);
    }
    return out;
}

int FormSession::ShownCameras() const {
    const int mode = CheckedPosition(view_, ids::kChannelRadios);
    return mode < 0 ? 0 : CameraCountForChannelMode(mode);
}

void FormSession::ChooseModel(int position, const std::string& asked) {
    ChooseItem(ids::kModelList, position, asked);
}

void FormSession::ChooseChannelMode(int mode, const std::string& asked) {
    const bool known = mode >= 0 && mode < static_cast<int>(ids::kChannelRadios.size());
    if (known && CheckedPosition(view_, ids::kChannelRadios) == mode) return;
    if (!known || !view_.Click(ids::kChannelRadios[static_cast<std::size_t>(mode)])) {
        throw InputError(asked + ": " + ModelName(view_) + " offers " + Offered(view_, ids::kChannelRadios));
    }
}

void FormSession::ChooseItem(int list, int position, const std::string& asked) {
    const ControlState& c = view_.Control(list);
    const bool held = position >= 0 && position < static_cast<int>(c.items.size());
    if (held && c.selection == position) return;
    if (held && !c.visible) {
        view_.SetCurSel(list, position);  // a hidden row keeps what it is given
        return;
    }
    if (!held) {
        throw InputError(asked + ": allowed: 0 to " + std::to_string(static_cast<int>(c.items.size()) - 1) + " (" +
                         ItemNames(list) + ")");
    }
    if (!view_.ChooseItem(list, position)) {
        throw InputError(asked + ": the form does not let this list be changed now");
    }
}

void FormSession::SetRecording(int camera, bool records, const std::string& asked) {
    const int check = ids::CameraCheck(camera);
    if ((view_.GetCheck(check) == 1) == records) return;
    if (!view_.Control(check).visible) {
        view_.SetCheck(check, records ? 1 : 0);
    } else if (!view_.Click(check)) {
        throw InputError(asked + ": the form does not let this camera be switched now");
    }
}

void FormSession::ChooseDiskMode(int mode, const std::string& asked) {
    const bool known = mode >= 0 && mode < static_cast<int>(ids::kDiskRadios.size());
    if (known && CheckedPosition(view_, ids::kDiskRadios) == mode) return;
    if (!known || !view_.Click(ids::kDiskRadios[static_cast<std::size_t>(mode)])) {
        throw InputError(asked + ": allowed: 0 (preset size) or 1 (custom size)");
    }
}

void FormSession::TypeCustomSize(std::wstring_view text) {
    ChooseDiskMode(kCustomMode, "hddSizeMode 1");
    view_.Type(ids::kCustomSize, text);
}

namespace {

std::string Asked(const std::string& key, std::int32_t value) { return key + " " + std::to_string(value); }

}  // namespace

void FormSession::Apply(const SettingsDocument& document) {
    const RecordingSettings& s = document.settings;
    const GivenKeys& given = document.given;

    if (given.head[kModelKey]) ChooseModel(s.model, Asked("model", s.model));
    if (given.head[kChannelModeKey]) ChooseChannelMode(s.channelMode, Asked("channelMode", s.channelMode));
    // Checked, never clicked: the radios are hidden, and a click on NTSC
    // would empty every frame-rate list.
    if (given.head[kVideoStandardKey] && s.videoStandard != CheckedPosition(view_, ids::kStandardRadios)) {
        throw InputError(Asked("videoStandard", s.videoStandard) + ": the form offers " +
                         Offered(view_, ids::kStandardRadios) + "; it records NTSC (0)");
    }

    const std::array<std::int32_t, ids::kColumnCount> all = {s.allResolution, s.allQuality, s.allMotion,
                                                             s.allFrameRate, s.allAudio};
    for (std::size_t c = 0; c < all.size(); ++c) {
        if (!given.head[kFirstAllKey + c]) continue;
        ChooseItem(ids::AllList(static_cast<int>(c)), all[c], Asked(kAllKeys[c], all[c]));
    }

    for (std::size_t i = 0; i < s.cameras.size(); ++i) {
        const CameraSettings& cam = s.cameras[i];
        const auto& keys = given.cameras[i];
        const std::string prefix = "cameras[" + std::to_string(i) + "].";
        const std::array<std::int32_t, ids::kColumnCount> columns = {cam.resolution, cam.quality, cam.motion,
                                                                     cam.frameRate, cam.audio};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (!keys[kFirstCameraColumnKey + c]) continue;
            ChooseItem(ids::CameraList(static_cast<int>(c), static_cast<int>(i)), columns[c],
                       Asked(prefix + kCameraColumnKeys[c], columns[c]));
        }
        if (!keys[kCameraEnabledKey]) continue;
        if (cam.enabled != 0 && cam.enabled != 1) {
            throw InputError(Asked(prefix + "enabled", cam.enabled) + ": allowed: 0 (off) or 1 (on)");
        }
        SetRecording(static_cast<int>(i), cam.enabled == 1, Asked(prefix + "enabled", cam.enabled));
    }

    // The preset is chosen while its list is usable, the size typed while
    // its field is (which leaves the custom radio on, as for a user); then
    // the mode the document names.
    const bool modeGiven = given.tail[kHddSizeModeKey];
    if (modeGiven && s.hddSizeMode != 0 && s.hddSizeMode != kCustomMode) {
        ChooseDiskMode(s.hddSizeMode, Asked("hddSizeMode", s.hddSizeMode));
    }
    if (given.tail[kHddPresetKey] && s.hddPreset != view_.GetCurSel(ids::kPresetList)) {
        ChooseDiskMode(0, "hddSizeMode 0");
        ChooseItem(ids::kPresetList, s.hddPreset, Asked("hddPreset", s.hddPreset));
    }
    if (document.customText) {
        TypeCustomSize(*document.customText);
    } else if (given.customSizeGb) {
        // What the field shows for the number, as the form's own push writes it.
        TypeCustomSize(FormatGeneral(s.customSizeGb, kFieldPrecision));
    }
    if (modeGiven) ChooseDiskMode(s.hddSizeMode, Asked("hddSizeMode", s.hddSizeMode));
}

RecordingSettings FormSession::ShownSettings() {
    FormState scratch;
    view_.BindState(scratch);
    view_.UpdateData(true);
    view_.BindState(form_->state());
    return scratch.settings;
}

CalculationOutcome FormSession::Calculate() {
    view_.ClearMessages();
    view_.Click(ids::kCalculate);
    CalculationOutcome outcome;
    for (const ShownMessage& m : view_.Messages()) {
        outcome.messages.push_back(m.text);
        IsLimitMessage(m.text, outcome.limitResult);
    }
    // In custom mode any message ends the command before figures are shown
    // (the number request, a size that holds nothing); in preset mode the
    // number request for the unused field is shown and the figures follow.
    const bool custom = view_.GetCheck(ids::kCustomRadio) == 1;
    outcome.computed = outcome.limitResult == -1 && !(custom && !outcome.messages.empty());
    return outcome;
}

}  // namespace mevrolt::session
