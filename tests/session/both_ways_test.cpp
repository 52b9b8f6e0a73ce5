// Every settings document applied both ways: straight to the recorder's
// form (as mevrolt-calc, the quote and the page apply it), and as a user's
// clicks on the window's form through its in-memory view. Both must refuse
// alike and show the very same figures, texts and messages.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <optional>
#include <vector>

#include "form/control_ids.h"
#include "form/main_form.h"
#include "form/memory_view.h"
#include "io/input_error.h"
#include "io/json_reader.h"
#include "session/form_session.h"
#include "session/settings_document.h"
#include "session/settings_fields.h"
#include "session/text_report.h"
#include "engine/number_text.h"

namespace mevrolt::session {

using io::InputError;
using io::JsonDocument;
using io::JsonDump;
using io::JsonValue;
using io::ParseJsonObject;
namespace {

// The window's form, clicked as a user clicks it.
struct Window {
    // The view must be declared before the form: members are initialised in this order, and the
    // form is built on the view.
    InMemoryView view;
    MainForm form{view};
    Window() {
        // The view is connected before the form starts, so whatever Start does to the controls
        // finds the form already in place.
        view.Connect(form);
        form.Start();
    }

    int CheckedOf(const std::array<int, 3>& radios) const {
        for (std::size_t k = 0; k < radios.size(); ++k) {
            if (view.Checked(radios[k]) == 1) return static_cast<int>(k);
        }
        return -1;
    }
    // The position comes straight from a document, so it is checked before it indexes the array. A
    // button that is already checked counts as success without a click; otherwise the view decides
    // whether the click is allowed.
    template <std::size_t N>
    bool Press(const std::array<int, N>& radios, int position) {
        if (position < 0 || position >= static_cast<int>(N)) return false;
        if (view.Checked(radios[static_cast<std::size_t>(position)]) == 1) return true;
        return view.Click(radios[static_cast<std::size_t>(position)]);
    }
    // The position is checked against the items the list holds at this moment, so what is accepted
    // can depend on the steps taken before.
    bool Choose(int list, int position) {
        const ControlState& c = view.Control(list);
        if (position < 0 || position >= static_cast<int>(c.items.size())) return false;
        if (c.selection == position) return true;
        if (!c.visible) {
            view.SelectItem(list, position);  // a hidden row keeps what it is given
            return true;
        }
        return view.ChooseItem(list, position);
    }

    // The document's steps in the window's order; false where the window
    // does not let a user take one.
    bool Apply(const SettingsDocument& d) {
        const RecordingSettings& s = d.settings;
        const GivenKeys& given = d.given;
        // Only keys the document gives cause a step. The steps run from the model through
        // channels, video standard, ALL row and cameras to the disk, each judged against the state
        // the earlier ones left, so moving one can change what is refused.
        if (given.head[kModelKey] && !Choose(ids::kModelList, s.model)) return false;
        if (given.head[kChannelModeKey] && !Press(ids::kChannelRadios, s.channelMode)) return false;
        // The standard is compared, not clicked: the document may only repeat what the form shows.
        // With the first button checked, 0 passes and 1 is refused.
        if (given.head[kVideoStandardKey] && view.Checked(ids::kStandardRadios[0]) != (s.videoStandard == 0 ? 1 : 0)) {
            return false;
        }
        // The order of these values must match the column numbers used by ids::AllList and by the
        // keys from kFirstAllKey on. The camera columns below follow the same order.
        const std::array<std::int32_t, 5> all = {s.allResolution, s.allQuality, s.allMotion, s.allFrameRate, s.allAudio};
        for (int c = 0; c < 5; ++c) {
            if (given.head[kFirstAllKey + static_cast<std::size_t>(c)] && !Choose(ids::AllList(c), all[static_cast<std::size_t>(c)])) {
                return false;
            }
        }
        // Cameras come after the ALL row so that their own keys win: with allQuality 2 and quality
        // 0 on one camera, that camera ends at 0.
        for (int i = 0; i < kCameraCount; ++i) {
            const CameraSettings& cam = s.cameras[static_cast<std::size_t>(i)];
            const auto& keys = given.cameras[static_cast<std::size_t>(i)];
            const std::array<std::int32_t, 5> columns = {cam.resolution, cam.quality, cam.motion, cam.frameRate, cam.audio};
            for (int c = 0; c < 5; ++c) {
                if (keys[kFirstCameraColumnKey + static_cast<std::size_t>(c)] &&
                    !Choose(ids::CameraList(c, i), columns[static_cast<std::size_t>(c)])) {
                    return false;
                }
            }
            if (!keys[kCameraEnabledKey]) continue;
            // Checked before the comparison below, as a value such as 2 would never equal the
            // state of the box and would lead to a click.
            if (cam.enabled != 0 && cam.enabled != 1) return false;
            const int box = ids::CameraCheck(i);
            // A click toggles the box, so one that already has the wanted state must be left
            // alone.
            if (view.Checked(box) == cam.enabled) continue;
            // A user cannot click a hidden box, so its state is set directly, as Choose does for
            // hidden lists.
            if (!view.Control(box).visible) {
                view.SetChecked(box, cam.enabled);
            } else if (!view.Click(box)) {
                return false;
            }
        }
        const bool modeGiven = given.tail[kHddSizeModeKey];
        if (modeGiven && s.hddSizeMode != 0 && s.hddSizeMode != 1) return false;
        // A preset that is already selected is skipped, which also leaves the disk buttons where
        // they are.
        if (given.tail[kHddPresetKey] && s.hddPreset != view.SelectedItem(ids::kPresetList)) {
            if (!Press(ids::kDiskRadios, 0) || !Choose(ids::kPresetList, s.hddPreset)) return false;
        }
        // The text given in the document goes before the number; a bare number is first formatted
        // as the text a user would type into the field.
        std::optional<std::wstring> typed = d.customText;
        if (!typed && given.customSizeGb) typed = FormatGeneral(s.customSizeGb, kFieldPrecision);
        if (typed && (!Press(ids::kDiskRadios, 1) || !view.Type(ids::kCustomSize, *typed))) return false;
        // The mode comes last because the steps above move the disk buttons themselves. With
        // hddPreset 2, customSizeGb 750 and hddSizeMode 0, the preset is chosen, the custom size
        // typed, and this press returns to the preset while the typed size stays.
        return !modeGiven || Press(ids::kDiskRadios, s.hddSizeMode);
    }
};

// Compares bytes, not values: 0.0 and -0.0 count as different, and a NaN matches one with the same
// bits.
void ExpectSameBits(const RecordingEstimate& a, const RecordingEstimate& b) {
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

void CheckBothWays(const std::string& json) {
    SCOPED_TRACE(json);
    SettingsDocument document;
    try {
        document = ParseSettingsDocument(json);
    } catch (const InputError&) {
        return;  // not a document: neither way reads it
    }
    FormSession session;
    // The session refuses by throwing and the window by returning false; both are reduced to a
    // bool so they can be compared.
    bool sessionTook = true;
    try {
        session.Apply(document);
    } catch (const InputError&) {
        sessionTook = false;
    }
    Window window;
    // A failed ASSERT returns from this function only, so the caller goes on to the next document.
    ASSERT_EQ(window.Apply(document), sessionTook);
    // Window::Apply stops at the refused step and keeps the earlier ones, so after a refusal there
    // is no finished state to compare.
    if (!sessionTook) return;

    // Drops messages shown while the document was applied, since outcome.messages is to be
    // compared with those of the calculation alone.
    window.view.ClearMessages();
    const CalculationOutcome outcome = session.Calculate();
    ASSERT_TRUE(window.view.Click(ids::kCalculate));
    std::vector<std::wstring> shown;
    for (const ShownMessage& m : window.view.Messages()) shown.push_back(m.text);
    EXPECT_EQ(outcome.messages, shown);
    EXPECT_EQ(session.state().settings, window.form.state().settings);
    EXPECT_EQ(session.state().texts, window.form.state().texts);
    ExpectSameBits(session.state().estimate, window.form.state().estimate);
    EXPECT_EQ(ReportText(session.model()), ReportText(window.form.model()));
    EXPECT_EQ(session.model().shown(), window.form.model().shown());
    // What the window's controls show is what the form shows.
    for (int camera = 0; camera < kCameraCount; ++camera) {
        // Reads the controls themselves and compares them with the session, which catches a text
        // the window's form holds but did not put on screen.
        EXPECT_EQ(window.view.Text(ids::HourText(camera)), session.state().texts.hourTexts[static_cast<std::size_t>(camera)]);
    }
    EXPECT_EQ(window.view.Text(ids::kFullRecordDaysText), session.model().shown().texts.fullRecordDaysText);
    EXPECT_EQ(window.view.Text(ids::kCustomSize), session.model().shown().customText);
}

// The documents of the suites: those written here, the fuzz corpora's and
// the example files.
const char* const kDocuments[] = {
    R"({})",
    R"({"model":3,"channelMode":1,"cameras":[{"resolution":2},{"enabled":0}]})",
    R"({"model":1,"channelMode":2,"allFrameRate":3})",
    R"({"model":2,"channelMode":5})",
    R"({"model":2,"channelMode":0,"cameras":[{},{},{},{},{"resolution":2,"enabled":0}]})",
    R"({"model":3,"channelMode":1,"allResolution":2,"allFrameRate":0})",
    R"({"model":3,"allResolution":0,"allFrameRate":0,"channelMode":2})",
    R"({"hddSizeMode":1,"customSizeGb":"x"})",
    R"({"hddSizeMode":0,"customSizeGb":"x"})",
    R"({"hddSizeMode":1,"customSizeGb":"-5"})",
    R"({"hddSizeMode":1,"customSizeGb":"1,000"})",
    R"({"channelMode":0,"hddSizeMode":1,"customSizeGb":750})",
    R"({"hddPreset":2,"hddSizeMode":1,"customSizeGb":0.1234567890123456789})",
    R"({"videoStandard":1})",
    R"({"videoStandard":0,"allQuality":3,"allMotion":2,"allAudio":1})",
    R"({"cameras":[{"quality":9}]})",
    R"({"cameras":[{"enabled":2}]})",
    R"({"hddSizeMode":3})",
    R"({"model":0,"cameras":[{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0},{"frameRate":0}],"allResolution":2})",
};

TEST(BothWays, DocumentsOfTheSuites) {
    for (const char* json : kDocuments) CheckBothWays(json);
}

#ifdef MEVROLT_SOURCE_DIR
std::string FileText(const std::filesystem::path& path) {
    // Binary mode hands the parser the file's bytes without line end translation.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BothWays, DocumentsOfTheCorporaAndExamples) {
    // A missing corpus directory makes directory_iterator throw, which fails the test.
    const std::filesystem::path root = MEVROLT_SOURCE_DIR;
    int documents = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "fuzz/corpus/settings_document")) {
        CheckBothWays(FileText(entry.path()));
        ++documents;
    }
    CheckBothWays(FileText(root / "packaging/examples/settings.json"));
    // Each recorder's settings of the quote corpora and the example site.
    std::vector<std::filesystem::path> quotes = {root / "packaging/examples/site.json"};
    for (const auto& entry : std::filesystem::directory_iterator(root / "fuzz/corpus/quote_document")) {
        quotes.push_back(entry.path());
    }
    for (const auto& path : quotes) {
        const std::string text = FileText(path);
        // Kept outside the try block because the values found in it are used afterwards.
        std::optional<JsonDocument> quote;
        try {
            quote.emplace(ParseJsonObject(text, "quote document"));
        } catch (const InputError&) {
            // Corpus files need not be valid JSON objects; those that are not have no settings to
            // try.
            continue;
        }
        const std::optional<JsonValue> recorders = quote->Find("recorders");
        if (!recorders || !recorders->IsArray()) continue;
        for (std::size_t i = 0; i < recorders->Size(); ++i) {
            const JsonValue recorder = (*recorders)[i];
            // The corpora may hold recorders of any JSON type, so Find is asked only of objects.
            const std::optional<JsonValue> settings = recorder.IsObject() ? recorder.Find("settings") : std::nullopt;
            if (!settings) continue;
            // Writing the settings back to text sends them through the same parser as a document
            // of their own.
            CheckBothWays(JsonDump(*settings));
            ++documents;
        }
    }
    // Without this count, nearly empty corpora would pass with hardly anything compared.
    EXPECT_GT(documents, 20);
}
#endif

}  // namespace
}  // namespace mevrolt::session
