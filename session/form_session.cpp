#include "session/form_session.h"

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
    const RecordingSettings fresh;

    if (s.model != view_.GetCurSel(ids::kModelList)) ChooseModel(s.model, Asked("model", s.model));
    ChooseChannelMode(s.channelMode, Asked("channelMode", s.channelMode));
    if (s.videoStandard != CheckedPosition(view_, ids::kStandardRadios)) {
        const bool known = s.videoStandard >= 0 && s.videoStandard < static_cast<int>(ids::kStandardRadios.size());
        if (!known || !view_.Click(ids::kStandardRadios[static_cast<std::size_t>(s.videoStandard)])) {
            throw InputError(Asked("videoStandard", s.videoStandard) + ": the form offers " +
                             Offered(view_, ids::kStandardRadios) + "; it records NTSC (0)");
        }
    }

    const std::array<std::int32_t, ids::kColumnCount> all = {s.allResolution, s.allQuality, s.allMotion,
                                                             s.allFrameRate, s.allAudio};
    for (int c = 0; c < ids::kColumnCount; ++c) {
        const std::int32_t position = all[static_cast<std::size_t>(c)];
        ChooseItem(ids::AllList(c), position, Asked(kAllKeys[static_cast<std::size_t>(c)], position));
    }

    for (int i = 0; i < kCameraCount; ++i) {
        const CameraSettings& cam = s.cameras[static_cast<std::size_t>(i)];
        const std::string prefix = "cameras[" + std::to_string(i) + "].";
        const std::array<std::int32_t, ids::kColumnCount> columns = {cam.resolution, cam.quality, cam.motion,
                                                                     cam.frameRate, cam.audio};
        for (int c = 0; c < ids::kColumnCount; ++c) {
            const std::int32_t position = columns[static_cast<std::size_t>(c)];
            ChooseItem(ids::CameraList(c, i), position,
                       Asked(prefix + kCameraColumnKeys[static_cast<std::size_t>(c)], position));
        }
        if (cam.enabled != 0 && cam.enabled != 1) {
            throw InputError(Asked(prefix + "enabled", cam.enabled) + ": allowed: 0 (off) or 1 (on)");
        }
        SetRecording(i, cam.enabled == 1, Asked(prefix + "enabled", cam.enabled));
    }

    // The preset is chosen while its list is usable, the size typed while
    // its field is; then the mode the document names.
    if (s.hddSizeMode != 0 && s.hddSizeMode != kCustomMode) {
        ChooseDiskMode(s.hddSizeMode, Asked("hddSizeMode", s.hddSizeMode));
    }
    if (s.hddPreset != view_.GetCurSel(ids::kPresetList)) {
        ChooseDiskMode(0, "hddSizeMode 0");
        ChooseItem(ids::kPresetList, s.hddPreset, Asked("hddPreset", s.hddPreset));
    }
    if (document.customText) {
        TypeCustomSize(*document.customText);
    } else if (s.customSizeGb != fresh.customSizeGb || std::signbit(s.customSizeGb)) {
        // What the field shows for the number, as the form's own push writes it.
        TypeCustomSize(FormatGeneral(s.customSizeGb, kFieldPrecision));
    }
    ChooseDiskMode(s.hddSizeMode, Asked("hddSizeMode", s.hddSizeMode));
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
