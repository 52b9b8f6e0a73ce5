/*
 * Drives a recorder form one user step at a time and turns a step the form will not take into an
 * InputError. The step methods share a pattern: do nothing where the control already stands as
 * asked, check the value, then act on model_, whose state the following steps build on. Apply
 * plays a whole document through these same steps, in an order that matters because an early
 * choice can move later controls. Calculate then presses the button and hands back what came of
 * it.
 */
#include "session/form_session.h"

#include <array>
#include <vector>

#include "engine/number_text.h"
#include "io/input_error.h"
#include "io/utf8.h"
#include "session/settings_fields.h"

namespace mevrolt::session {

using io::InputError;
using io::ToUtf8;

namespace {

// The place of Radio::CustomSize in kDiskRadios; the two must change together.
constexpr int kCustomMode = 1;

// A button's place in its array is the number documents use, so channelMode 1 means Ch8.
// Reordering would change what existing documents say.
constexpr std::array<Radio, 3> kChannelRadios = {Radio::Ch4, Radio::Ch8, Radio::Ch16};
constexpr std::array<Radio, 2> kStandardRadios = {Radio::Ntsc, Radio::Pal};
constexpr std::array<Radio, 2> kDiskRadios = {Radio::PresetSize, Radio::CustomSize};
// The buttons' captions, as the window shows them.
constexpr std::array<const char*, 5> kRadioCaptions = {"4CH", "8CH", "16CH", "NTSC", "PAL"};

std::string Quoted(std::wstring_view text) {
    std::string quoted = "\"";
    quoted += ToUtf8(text);
    quoted += '"';
    return quoted;
}

// "8CH or 16CH", "4CH": the captions of the usable buttons of a group.
template <std::size_t N>
std::string Offered(const Recorder& model, const std::array<Radio, N>& buttons) {
    std::vector<std::string> names;
    for (const Radio button : buttons) {
        // The caption is looked up by the button's enum value, so only groups that have captions
        // may be passed; the disk radios have none.
        if (model.Usable(button)) names.emplace_back(kRadioCaptions[static_cast<std::size_t>(button)]);
    }
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first name gets no separator and the last gets " or ": three names give "4CH, 8CH or
        // 16CH", and a single name stands alone.
        out += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    }
    return out.empty() ? "nothing" : out;
}

std::string ModelName(const Recorder& model) {
    const std::wstring_view name = model.ModelName();
    return name.empty() ? "this model" : ToUtf8(name);
}

std::string Asked(const std::string& key, std::int32_t value) { return key + " " + std::to_string(value); }

}  // namespace

std::string FormSession::ItemNames(ListRef list) const {
    std::string out;
    for (const std::wstring_view item : model_.Items(list)) {
        if (!out.empty()) out += ", ";
        out += Quoted(item);
    }
    return out;
}

// Going through ChooseItem means that asking for the model already selected is no step, and the
// form is not told to choose it again.
void FormSession::ChooseModel(int position, const std::string& asked) {
    ChooseItem(ListRef::ModelList(), position, asked);
}

void FormSession::ChooseChannelMode(int mode, const std::string& asked) {
    const bool known = mode >= 0 && mode < static_cast<int>(kChannelRadios.size());
    if (known && model_.Checked(RadioGroup::Channels) == mode) return;
    // The test of `known` comes first and guards the index: mode 3 goes straight to the refusal
    // without reading past the array.
    if (!known || !model_.Click(kChannelRadios[static_cast<std::size_t>(mode)])) {
        throw InputError(asked + ": " + ModelName(model_) + " offers " + Offered(model_, kChannelRadios));
    }
}

void FormSession::ChooseItem(ListRef list, int position, const std::string& asked) {
    const int count = static_cast<int>(model_.Items(list).size());
    const bool held = position >= 0 && position < count;
    // Accepted before asking whether the list can be changed, so a document may repeat the value
    // of a list that is locked.
    if (held && model_.Selected(list) == position) return;
    if (!held) {
        throw InputError(asked + ": allowed: 0 to " + std::to_string(count - 1) + " (" + ItemNames(list) + ")");
    }
    // Row 0 is no camera's row; camera rows start at 1, so row 5 is camera index 4. The position
    // has passed the range check by now, so a hidden row is held to the same range as a shown one.
    if (list.kind == ListRef::Kind::Column && list.row > 0 && !model_.CameraUsable(list.row - 1)) {
        model_.PlaceHidden(list, position);  // a hidden row keeps what it is given
        return;
    }
    if (!model_.Choose(list, position)) {
        throw InputError(asked + ": the form does not let this list be changed now");
    }
}

void FormSession::SetRecording(int camera, bool records, const std::string& asked) {
    // ClickCamera is not told which state is wanted, so it may run only when the present one
    // differs. `camera` counts from 0 and indexes the array unchecked: the caller must keep it in
    // range.
    if ((model_.shown().cameraCheck[static_cast<std::size_t>(camera)] == 1) == records) return;
    if (!model_.CameraUsable(camera)) {
        model_.PlaceHiddenCheck(camera, records ? 1 : 0);  // a hidden row keeps what it is given
    } else if (!model_.ClickCamera(camera)) {
        throw InputError(asked + ": the form does not let this camera be switched now");
    }
}

void FormSession::ChooseDiskMode(int mode, const std::string& asked) {
    const bool known = mode >= 0 && mode < static_cast<int>(kDiskRadios.size());
    if (known && model_.Checked(RadioGroup::DiskSize) == mode) return;
    if (!known || !model_.Click(kDiskRadios[static_cast<std::size_t>(mode)])) {
        throw InputError(asked + ": allowed: 0 (preset size) or 1 (custom size)");
    }
}

void FormSession::TypeCustomSize(std::wstring_view text) {
    // The custom radio goes on before the text is typed; where it is on already, this call returns
    // at once.
    ChooseDiskMode(kCustomMode, "hddSizeMode 1");
    model_.TypeCustomSize(text);
}

// A refusal stops at the key that caused it and undoes nothing: the steps taken before it stay on
// the form.
void FormSession::Apply(const SettingsDocument& document) {
    const RecordingSettings& s = document.settings;
    const GivenKeys& given = document.given;

    // `given` decides, not the value, since the settings hold a number for keys the document left
    // out as well.
    if (given.head[kModelKey]) ChooseModel(s.model, Asked("model", s.model));
    if (given.head[kChannelModeKey]) ChooseChannelMode(s.channelMode, Asked("channelMode", s.channelMode));
    // Checked, never clicked: the radios are hidden, and a click on NTSC
    // would empty every frame-rate list.
    if (given.head[kVideoStandardKey] && s.videoStandard != model_.Checked(RadioGroup::Standard)) {
        throw InputError(Asked("videoStandard", s.videoStandard) + ": the form offers " +
                         Offered(model_, kStandardRadios) + "; it records NTSC (0)");
    }

    // Same order as kAllKeys, the head keys from kFirstAllKey on and the form's columns; one index
    // serves them all, so index 3 is the frame rate in each.
    const std::array<std::int32_t, kColumns> all = {s.allResolution, s.allQuality, s.allMotion, s.allFrameRate,
                                                    s.allAudio};
    // The ALL row goes before the cameras, so that a camera's own key has the last word over what
    // the ALL row left there.
    for (std::size_t c = 0; c < all.size(); ++c) {
        if (!given.head[kFirstAllKey + c]) continue;
        ChooseItem(ListRef::All(static_cast<int>(c)), all[c], Asked(kAllKeys[c], all[c]));
    }

    for (std::size_t i = 0; i < s.cameras.size(); ++i) {
        const CameraSettings& cam = s.cameras[i];
        const auto& keys = given.cameras[i];
        // Cameras count from 0 in messages, as in the document: "cameras[2].enabled 5".
        const std::string prefix = "cameras[" + std::to_string(i) + "].";
        const std::array<std::int32_t, kColumns> columns = {cam.resolution, cam.quality, cam.motion, cam.frameRate,
                                                            cam.audio};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (!keys[kFirstCameraColumnKey + c]) continue;
            ChooseItem(ListRef::Camera(static_cast<int>(c), static_cast<int>(i)), columns[c],
                       Asked(prefix + kCameraColumnKeys[c], columns[c]));
        }
        if (!keys[kCameraEnabledKey]) continue;
        // Checked while it is still a number: the comparison with 1 below would quietly turn a 2
        // into "off".
        if (cam.enabled != 0 && cam.enabled != 1) {
            throw InputError(Asked(prefix + "enabled", cam.enabled) + ": allowed: 0 (off) or 1 (on)");
        }
        SetRecording(static_cast<int>(i), cam.enabled == 1, Asked(prefix + "enabled", cam.enabled));
    }

    // The preset is chosen while its list is usable, the size typed while
    // its field is (which leaves the custom radio on, as for a user); then
    // the mode the document names.
    const bool modeGiven = given.tail[kHddSizeModeKey];
    // A mode that does not exist, such as 7, is sent on only to raise the refusal here, before any
    // disk control has moved.
    if (modeGiven && s.hddSizeMode != 0 && s.hddSizeMode != kCustomMode) {
        ChooseDiskMode(s.hddSizeMode, Asked("hddSizeMode", s.hddSizeMode));
    }
    // A preset equal to the selected one leaves the disk radio alone. A different one switches the
    // preset radio on first; CompactSettingsDocument counts on this when it decides whether to
    // write the mode.
    if (given.tail[kHddPresetKey] && s.hddPreset != model_.Selected(ListRef::PresetList())) {
        ChooseDiskMode(0, "hddSizeMode 0");
        ChooseItem(ListRef::PresetList(), s.hddPreset, Asked("hddPreset", s.hddPreset));
    }
    // The typed text wins over the number when both are there.
    if (document.customText) {
        TypeCustomSize(*document.customText);
    } else if (given.customSizeGb) {
        // What the field shows for the number, as the form's own push writes it.
        TypeCustomSize(FormatGeneral(s.customSizeGb, kFieldPrecision));
    }
    // Last, because the steps above move the radio: a custom size together with hddSizeMode 0
    // types the size and then ends on the preset.
    if (modeGiven) ChooseDiskMode(s.hddSizeMode, Asked("hddSizeMode", s.hddSizeMode));
}

// Raises no InputError of its own: a limit or a notice travels back in the outcome, with the
// messages in the order of the result's notices.
CalculationOutcome FormSession::Calculate() {
    const CalculateResult result = model_.Calculate();
    CalculationOutcome outcome;
    outcome.kind = result.kind;
    outcome.limitResult = result.limit;
    outcome.computed = result.computed();
    for (const Notice& notice : result.notices) outcome.messages.emplace_back(notice.text);
    return outcome;
}

}  // namespace mevrolt::session
