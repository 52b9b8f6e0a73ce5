// A settings document is applied as a user applies it: what the form does
// not offer at that point is refused with the key and what is offered.
#include <gtest/gtest.h>

#include <string>

#include "form/control_ids.h"
#include "io/input_error.h"
#include "io/utf8.h"
#include "session/form_session.h"
#include "session/compact_settings.h"
#include "session/settings_document.h"
#include "session/text_report.h"

namespace mevrolt::session {

using io::InputError;
using io::ToUtf8;

namespace {

std::string Refusal(const std::string& json) {
    FormSession session;
    try {
        session.Apply(ParseSettingsDocument(json));
    } catch (const InputError& e) {
        return e.what();
    }
    return "";
}

TEST(ApplySettingsDocument, RefusesWhatTheFormDoesNotOffer) {
    struct Case {
        const char* json;
        const char* line;
    };
    const Case cases[] = {
        {R"({"model": 3, "channelMode": 0})", "channelMode 0: Travik16 offers 8CH or 16CH"},
        {R"({"model": 2, "channelMode": 2})", "channelMode 2: Travik4 offers 4CH"},
        {R"({"channelMode": 7})", "channelMode 7: Corvane offers 4CH, 8CH or 16CH"},
        {R"({"videoStandard": 1})", "videoStandard 1: the form offers nothing; it records NTSC (0)"},
        {R"({"model": 2, "videoStandard": 1})", "videoStandard 1: the form offers nothing; it records NTSC (0)"},
        {R"({"model": -1})", "model -1: allowed: 0 to 3 (\"SD(CIF/480): Corvane\", \"SD(D1/480): Ilsen\", "
                             "\"HD(1080/60): Travik4\", \"HD(1080/240): Travik16\")"},
        {R"({"model": 4})", "model 4: allowed: 0 to 3"},
        {R"({"allQuality": 4})", "allQuality 4: allowed: 0 to 3 (\"Highest\", \"High\", \"Normal\", \"Low\")"},
        {R"({"cameras": [{}, {"resolution": -1}]})", "cameras[1].resolution -1: allowed: 0 to 2 (\"CIF\", \"Half D1\", \"D1\")"},
        {R"({"channelMode": 0, "cameras": [{}, {}, {}, {}, {}, {"frameRate": 10}]})",
         "cameras[5].frameRate 10: allowed: 0 to 9"},
        {R"({"cameras": [{"enabled": 2}]})", "cameras[0].enabled 2: allowed: 0 (off) or 1 (on)"},
        {R"({"hddSizeMode": 2})", "hddSizeMode 2: allowed: 0 (preset size) or 1 (custom size)"},
        {R"({"hddPreset": 3})", "hddPreset 3: allowed: 0 to 2 (\"1 TB\", \"2 TB\", \"3 TB\")"},
    };
    // NTSC is what the form records: saying so changes nothing.
    EXPECT_EQ(Refusal(R"({"model": 3, "videoStandard": 0})"), "");
    for (const Case& c : cases) {
        const std::string line = Refusal(c.json);
        EXPECT_TRUE(line.starts_with(c.line)) << c.json << "\n  got: " << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

TEST(ApplySettingsDocument, OfferedStatesAreTakenAsGiven) {
    // Hidden rows keep what the document gives them; a preset chosen and a
    // size typed before the mode the document names.
    const SettingsDocument doc = ParseSettingsDocument(
        R"({"model": 1, "channelMode": 0, "allQuality": 2,
            "cameras": [{"enabled": 0}, {}, {}, {}, {}, {}, {}, {}, {"resolution": 1, "enabled": 0, "audio": 1}],
            "hddPreset": 2, "customSizeGb": "750 GB", "hddSizeMode": 0})");
    FormSession session;
    session.Apply(doc);
    const CalculationOutcome outcome = session.Calculate();
    EXPECT_TRUE(outcome.computed);
    // The model's D1 and the ALL row's quality on every camera, hidden rows
    // included; then each camera's own keys over them.
    RecordingSettings expected;
    expected.model = 1;
    expected.channelMode = 0;
    expected.allResolution = 2;
    expected.allQuality = 2;
    for (CameraSettings& camera : expected.cameras) {
        camera.resolution = 2;
        camera.quality = 2;
    }
    expected.cameras[0].enabled = 0;
    expected.cameras[8].resolution = 1;
    expected.cameras[8].enabled = 0;
    expected.cameras[8].audio = 1;
    expected.hddPreset = 2;
    expected.customSizeGb = 750;
    EXPECT_EQ(session.state().settings, expected);
    EXPECT_EQ(ToUtf8(session.model().shown().customText), "750");
    EXPECT_EQ(ToUtf8(session.state().texts.hddSizeText), "3 TB");
}

// The compact document of a state a user reached reads back as that state.
TEST(ApplySettingsDocument, CompactDocumentReadsBackAsTheSameSettings) {
    FormSession user;
    user.ChooseModel(3, "model");
    user.ChooseChannelMode(1, "channels");
    user.ChooseItem(ListRef::All(ids::kQuality), 2, "quality");
    user.ChooseItem(ListRef::Camera(ids::kQuality, 3), 0, "camera quality");
    user.SetRecording(5, false, "camera");
    user.TypeCustomSize(L"2500");
    ASSERT_TRUE(user.Calculate().computed);

    FormSession reader;
    reader.Apply(ParseSettingsDocument(CompactSettingsDocument(user.state().settings, std::nullopt)));
    ASSERT_TRUE(reader.Calculate().computed);
    EXPECT_EQ(reader.state().settings, user.state().settings);
    EXPECT_EQ(reader.state().texts, user.state().texts);
}

}  // namespace
}  // namespace mevrolt::session
