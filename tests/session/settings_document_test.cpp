#include <gtest/gtest.h>

#include <optional>

#include "form/control_ids.h"
#include "io/input_error.h"
#include "io/utf8.h"
#include "session/compact_settings.h"
#include "session/form_session.h"
#include "session/settings_document.h"

namespace mevrolt::session {

using io::FromUtf8;
using io::InputError;
using io::ToUtf8;

namespace {

TEST(ParseSettingsDocument, NamesTheKeysGivenAndHoldsAFreshFormsValuesElsewhere) {
    const SettingsDocument doc = ParseSettingsDocument(
        R"({"model": 3, "cameras": [{}, {"enabled": 0, "audio": 1}], "customSizeGb": 2.5, "days": 0.5})");
    RecordingSettings expected;
    expected.model = 3;
    expected.cameras[1].enabled = 0;
    expected.cameras[1].audio = 1;
    expected.customSizeGb = 2.5;
    EXPECT_EQ(doc.settings, expected);
    GivenKeys given;
    given.head[kModelKey] = true;
    given.cameras[1][kCameraEnabledKey] = true;
    given.cameras[1][kFirstCameraColumnKey + ids::kAudio] = true;
    given.customSizeGb = true;
    EXPECT_EQ(doc.given, given);
    EXPECT_FALSE(doc.customText.has_value());
    EXPECT_EQ(doc.days, 0.5);
    EXPECT_FALSE(ParseSettingsDocument("{}").days.has_value());
    EXPECT_EQ(ParseSettingsDocument("{}").given, GivenKeys{});
}

// Documents written before a key left out kept the form's choices: every key
// a step, and a size typed only where it differs from a fresh form's.
TEST(ParseSettingsDocument, AnOldDocumentGivesEveryKey) {
    const SettingsDocument typed = ParseSettingsDocument(R"({"model": 1})", LeftOutKeys::FreshForm);
    EXPECT_EQ(typed.settings.model, 1);
    EXPECT_EQ(typed.settings.allResolution, 0);
    for (const bool g : typed.given.head) EXPECT_TRUE(g);
    for (const bool g : typed.given.tail) EXPECT_TRUE(g);
    for (const auto& camera : typed.given.cameras) {
        for (const bool g : camera) EXPECT_TRUE(g);
    }
    EXPECT_FALSE(typed.given.customSizeGb);
    EXPECT_TRUE(ParseSettingsDocument(R"({"customSizeGb": 1024.5})", LeftOutKeys::FreshForm).given.customSizeGb);
    EXPECT_TRUE(ParseSettingsDocument(R"({"customSizeGb": "1024"})", LeftOutKeys::FreshForm).given.customSizeGb);
}

TEST(ParseSettingsDocument, CustomSizeAsTextIsKeptAsTyped) {
    const SettingsDocument doc = ParseSettingsDocument(R"({"customSizeGb": " 1.5e2 GB"})");
    EXPECT_EQ(doc.customText, std::wstring(L" 1.5e2 GB"));
    EXPECT_EQ(doc.settings.customSizeGb, 1024.0);
}

TEST(ParseSettingsDocument, RefusesWhatItCannotTake) {
    const char* bad[] = {
        "[1, 2]", "{\"model\": 1.5}", "{\"model\": 4294967296}", "{\"cameras\": {}}",
        "{\"cameras\": [1]}", "{\"cameras\": [{\"zoom\": 1}]}",
        "{\"customSizeGb\": null}", "{\"channelMode\": 1,}", "", "{\"customSizeGb\": 1e400}",
        "{\"days\": 0}", "{\"days\": -1}", "{\"days\": null}", "{\"days\": \"7\"}", "{\"days\": 1e999}",
        R"({"cameras": [{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}]})",
    };
    for (const char* text : bad) EXPECT_THROW(ParseSettingsDocument(text), InputError) << text;
}

// A compact document holds what differs from what its own earlier keys
// leave, and a fresh form that reads it shows the very choices written.
TEST(CompactSettingsDocument, HoldsOnlyWhatDiffersAndReadsBackTheSame) {
    RecordingSettings lastCamera;
    lastCamera.cameras[15].audio = 1;
    // Ilsen at 4CH: the model's D1 on every camera, hidden rows included.
    RecordingSettings ilsen;
    ilsen.model = 1;
    ilsen.channelMode = 0;
    ilsen.allResolution = 2;
    for (CameraSettings& camera : ilsen.cameras) camera.resolution = 2;
    ilsen.cameras[0].enabled = 0;
    ilsen.cameras[2].frameRate = 9;
    ilsen.hddSizeMode = 1;
    ilsen.customSizeGb = 0.1;
    // The ALL row chosen, then one camera changed back; the preset and a
    // size both set, the preset in use.
    RecordingSettings travik = ilsen;
    travik.model = 3;
    travik.channelMode = 1;
    travik.allResolution = 0;
    travik.allQuality = 3;
    travik.allFrameRate = 1;
    for (CameraSettings& camera : travik.cameras) {
        camera = CameraSettings{};
        camera.quality = 3;
        camera.frameRate = 1;
    }
    travik.cameras[9].quality = 0;
    travik.hddSizeMode = 0;
    travik.hddPreset = 2;
    travik.customSizeGb = 750;
    // Travik4 leaves the hidden rows as the fresh form had them.
    RecordingSettings travik4;
    travik4.model = 2;
    travik4.channelMode = 0;
    travik4.allResolution = 1;
    travik4.allFrameRate = 1;
    for (int i = 0; i < 4; ++i) {
        travik4.cameras[static_cast<std::size_t>(i)].resolution = 1;
        travik4.cameras[static_cast<std::size_t>(i)].frameRate = 1;
    }
    travik4.cameras[7].audio = 1;

    const struct {
        RecordingSettings settings;
        std::optional<std::wstring> customText;
        const char* json;
    } cases[] = {
        {RecordingSettings{}, std::nullopt, "{}"},
        {lastCamera, std::nullopt, R"({"cameras":[{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{"audio":1}]})"},
        {ilsen, std::nullopt, R"({"model":1,"channelMode":0,"cameras":[{"enabled":0},{},{"frameRate":9}],)"
                              R"("customSizeGb":0.1})"},
        {travik, std::nullopt,
         R"({"model":3,"channelMode":1,"allResolution":0,"allQuality":3,)"
         R"("cameras":[{},{},{},{},{},{},{},{},{},{"quality":0}],"hddPreset":2,"customSizeGb":750.0,"hddSizeMode":0})"},
        {travik4, std::nullopt, R"({"model":2,"cameras":[{},{},{},{},{},{},{},{"audio":1}]})"},
        {RecordingSettings{}, L"칠백 <b>", R"({"customSizeGb":"칠백 <b>","hddSizeMode":0})"},
    };
    for (const auto& c : cases) {
        const std::string json = CompactSettingsDocument(c.settings, c.customText);
        EXPECT_EQ(json, c.json);
        const SettingsDocument back = ParseSettingsDocument(json);
        EXPECT_EQ(back.customText, c.customText) << json;
        FormSession reader;
        reader.Apply(back);
        // A text that is no number stays the field's own; the positions come before it.
        RecordingSettings positions = reader.ShownSettings();
        if (c.customText) positions.customSizeGb = c.settings.customSizeGb;
        EXPECT_EQ(positions, c.settings) << json;
    }
}

TEST(Utf8, RoundTripAndMalformedBytes) {
    const std::wstring korean = L"숫자를 입력하십시오.";
    EXPECT_EQ(FromUtf8(ToUtf8(korean)), korean);
    EXPECT_EQ(ToUtf8(L"\U0001F4BE"), "\xF0\x9F\x92\xBE");
    EXPECT_EQ(FromUtf8(std::string("7\xC0\xAF") + "5"), L"7\uFFFD\uFFFD5");  // an overlong "/" is no character
    EXPECT_EQ(FromUtf8("\xE2\x82"), L"\uFFFD\uFFFD");
}

}  // namespace
}  // namespace mevrolt::session
