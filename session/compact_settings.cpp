#include "session/compact_settings.h"

#include <array>
#include <cstring>

#include "session/form_session.h"
#include "io/json_writer.h"
#include "session/settings_fields.h"
#include "io/utf8.h"

namespace mevrolt::session {

using io::JsonWriter;
using io::ToUtf8;

namespace {

using AllRow = std::array<std::int32_t, kColumns>;

AllRow AllRowOf(const RecordingSettings& s) {
    return {s.allResolution, s.allQuality, s.allMotion, s.allFrameRate, s.allAudio};
}

// What the document's steps before its cameras leave on a fresh form: the
// model, the channel count and the ALL row as the writer writes them. The
// form is asked, not imitated, so that a rule of the form is never restated
// here. The last answer is kept: a page writes the same form's document
// again after every change.
class HeadSteps {
public:
    struct Steps {
        std::optional<std::int32_t> model;
        std::optional<std::int32_t> channelMode;
        std::array<std::optional<std::int32_t>, kColumns> all;
    };

    const Steps& StepsFor(const RecordingSettings& s) {
        if (known_ && s.model == asked_.model && s.channelMode == asked_.channelMode &&
            AllRowOf(s) == AllRowOf(asked_)) {
            return steps_;
        }
        steps_ = {};
        FormSession work;
        if (s.model != RecordingSettings{}.model) {
            steps_.model = s.model;
            work.ChooseModel(s.model, "model");
        }
        const RecordingSettings afterModel = work.ShownSettings();
        if (s.channelMode != afterModel.channelMode) {
            steps_.channelMode = s.channelMode;
            work.ChooseChannelMode(s.channelMode, "channelMode");
        }
        const AllRow wanted = AllRowOf(s);
        const AllRow left = AllRowOf(afterModel);
        for (std::size_t c = 0; c < wanted.size(); ++c) {
            if (wanted[c] == left[c]) continue;
            steps_.all[c] = wanted[c];
            work.ChooseItem(ListRef::All(static_cast<int>(c)), wanted[c], kAllKeys[c]);
        }
        after_ = work.ShownSettings();
        asked_ = s;
        known_ = true;
        return steps_;
    }

    // The cameras as those steps leave them.
    const RecordingSettings& After() const { return after_; }

private:
    bool known_ = false;
    RecordingSettings asked_;
    Steps steps_;
    RecordingSettings after_;
};

}  // namespace

std::string CompactSettingsDocument(const RecordingSettings& s, const std::optional<std::wstring>& customText) {
    thread_local HeadSteps head;
    const HeadSteps::Steps& steps = head.StepsFor(s);
    const RecordingSettings& left = head.After();
    const RecordingSettings fresh;

    JsonWriter out;
    out.StartObject();
    if (steps.model) out.Key(kHeadFields[kModelKey].key).Int(*steps.model);
    if (steps.channelMode) out.Key(kHeadFields[kChannelModeKey].key).Int(*steps.channelMode);
    // The form shows no choice of standard: a state that holds another is written so that reading it refuses.
    if (s.videoStandard != fresh.videoStandard) out.Key(kHeadFields[kVideoStandardKey].key).Int(s.videoStandard);
    for (std::size_t c = 0; c < steps.all.size(); ++c) {
        if (steps.all[c]) out.Key(kAllKeys[c]).Int(*steps.all[c]);
    }
    // Cameras up to the last one that differs; the rest keep what the steps left.
    std::size_t count = s.cameras.size();
    while (count > 0 && s.cameras[count - 1] == left.cameras[count - 1]) --count;
    if (count > 0) {
        out.Key("cameras").StartArray();
        for (std::size_t i = 0; i < count; ++i) {
            out.StartObject();
            for (const auto& f : kCameraFields) {
                if (s.cameras[i].*f.member != left.cameras[i].*f.member) out.Key(f.key).Int(s.cameras[i].*f.member);
            }
            out.EndObject();
        }
        out.EndArray();
    }

    // The disk's steps: a preset chosen leaves the preset radio on, a size
    // typed the custom one; the mode is written where it differs from that.
    std::int32_t modeLeft = fresh.hddSizeMode;
    if (s.hddPreset != fresh.hddPreset) {
        out.Key(kTailFields[kHddPresetKey].key).Int(s.hddPreset);
        modeLeft = 0;
    }
    const double size = s.customSizeGb;
    if (customText) {
        out.Key("customSizeGb").String(ToUtf8(*customText));
        modeLeft = 1;
    } else if (std::memcmp(&size, &fresh.customSizeGb, sizeof size) != 0) {
        out.Key("customSizeGb").Number(size);  // finite: the form reads no other
        modeLeft = 1;
    }
    if (s.hddSizeMode != modeLeft) out.Key(kTailFields[kHddSizeModeKey].key).Int(s.hddSizeMode);
    out.EndObject();
    return out.Text();
}

}  // namespace mevrolt::session
