#include <gtest/gtest.h>

#include <optional>

#include "io/input_error.h"
#include "io/utf8.h"
#include "session/settings_document.h"

namespace mevrolt::session {
namespace {

TEST(ParseSettingsDocument, MissingKeysKeepTheDefaults) {
    const SettingsDocument doc = ParseSettingsDocument(
        R"({"model": 3, "cameras": [{}, {"enabled": 0, "audio": 1}], "customSizeGb": 2.5, "days": 0.5})");
    RecordingSettings expected;
    expected.model = 3;
    expected.cameras[1].enabled = 0;
    expected.cameras[1].audio = 1;
    expected.customSizeGb = 2.5;
    EXPECT_EQ(doc.settings, expected);
    EXPECT_FALSE(doc.customText.has_value());
    EXPECT_EQ(doc.days, 0.5);
    EXPECT_FALSE(ParseSettingsDocument("{}").days.has_value());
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

TEST(CompactSettingsDocument, HoldsOnlyWhatDiffersAndReadsBackTheSame) {
    RecordingSettings lastCamera;
    lastCamera.cameras[15].audio = 1;
    RecordingSettings many;
    many.model = 1;
    many.channelMode = 0;
    many.allResolution = 2;
    many.cameras[0].enabled = 0;
    many.cameras[2].frameRate = 9;
    many.hddSizeMode = 1;
    many.hddPreset = -1;
    many.customSizeGb = 0.1;
    const struct {
        RecordingSettings settings;
        std::optional<std::wstring> customText;
        const char* json;
    } cases[] = {
        {RecordingSettings{}, std::nullopt, "{}"},
        {lastCamera, std::nullopt,
         R"({"cameras":[{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{"audio":1}]})"},
        {many, std::nullopt,
         R"({"model":1,"channelMode":0,"allResolution":2,"cameras":[{"enabled":0},{},{"frameRate":9}],)"
         R"("hddSizeMode":1,"hddPreset":-1,"customSizeGb":0.1})"},
        {RecordingSettings{}, L"칠백 <b>", R"({"customSizeGb":"칠백 <b>"})"},
    };
    for (const auto& c : cases) {
        const std::string json = CompactSettingsDocument(c.settings, c.customText);
        EXPECT_EQ(json, c.json);
        const SettingsDocument back = ParseSettingsDocument(json);
        EXPECT_EQ(back.customText, c.customText) << json;
        EXPECT_EQ(back.settings, c.settings) << json;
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
