// The item texts of the form's lists: those the dialog template starts with,
// and those the form rules load later.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mevrolt::items {

using Texts = std::span<const std::wstring_view>;

inline constexpr std::array<std::wstring_view, 4> kModels = {
    L"SD(CIF/480): Corvane", L"SD(D1/480): Ilsen", L"HD(1080/60): Travik4",
    L"HD(1080/240): Travik16"};
// Each model's class and name, the two parts of its item either side of ": ".
inline constexpr std::array<std::wstring_view, 4> kModelClasses = {L"SD(CIF/480)", L"SD(D1/480)", L"HD(1080/60)",
                                                                   L"HD(1080/240)"};
inline constexpr std::array<std::wstring_view, 4> kModelNames = {L"Corvane", L"Ilsen", L"Travik4", L"Travik16"};
constexpr bool ModelItemsAgree() {
    for (std::size_t m = 0; m < kModels.size(); ++m) {
        if (kModels[m].size() != kModelClasses[m].size() + 2 + kModelNames[m].size() ||
            !kModels[m].starts_with(kModelClasses[m]) || !kModels[m].ends_with(kModelNames[m]) ||
            kModels[m].substr(kModelClasses[m].size(), 2) != L": ") {
            return false;
        }
    }
    return true;
}
static_assert(ModelItemsAgree());
inline constexpr std::array<std::wstring_view, 3> kDiskPresets = {L"1 TB", L"2 TB", L"3 TB"};
// Each preset's size in terabytes as sold, the number its item names.
inline constexpr std::array<int, 3> kDiskPresetTerabytes = {1, 2, 3};
constexpr bool PresetItemsAgree() {
    for (std::size_t p = 0; p < kDiskPresets.size(); ++p) {
        const int tb = kDiskPresetTerabytes[p];
        if (tb < 1 || tb > 9 || kDiskPresets[p].size() != 4 || kDiskPresets[p][0] != L'0' + tb ||
            kDiskPresets[p].substr(1) != L" TB") {
            return false;
        }
    }
    return true;
}
static_assert(PresetItemsAgree());

inline constexpr std::array<std::wstring_view, 3> kSdResolutions = {L"CIF", L"Half D1", L"D1"};
inline constexpr std::array<std::wstring_view, 3> kHdResolutions = {L"720P", L"1080P", L"1080I"};
inline constexpr std::array<std::wstring_view, 4> kQualities = {L"Highest", L"High", L"Normal", L"Low"};
inline constexpr std::array<std::wstring_view, 3> kMotions = {L"High", L"Normal", L"Low"};
inline constexpr std::array<std::wstring_view, 10> kNtscFrameRates = {
    L"30", L"15", L"10", L"7.5", L"6", L"5", L"4", L"3", L"2", L"1"};
inline constexpr std::array<std::wstring_view, 9> kPalFrameRates = {
    L"25", L"12.5", L"7.5", L"6", L"5", L"4", L"3", L"2", L"1"};
inline constexpr std::array<std::wstring_view, 2> kAudio = {L"ON", L"OFF"};

// The lists the dialog template fills before the form rules run; the model
// and disk-size lists are replaced at start-up, before the form is shown.
inline constexpr std::array<std::wstring_view, 6> kTemplateModels = {
    L"SD(CIF/480)", L"SD(D1/480)", L"HD(1080/30)", L"HD(1080/60)", L"HD(1080/120)", L"HD(1080/240)"};
inline constexpr std::array<std::wstring_view, 5> kTemplateDiskPresets = {
    L"250 GB", L"500GB", L"1 TB", L"2 TB", L"3 TB"};

// A camera's check box text: "CAM 01" .. "CAM 16".
inline std::wstring CameraCaption(int camera) {
    const int n = camera + 1;
    return std::wstring(L"CAM ") + static_cast<wchar_t>(L'0' + n / 10) + static_cast<wchar_t>(L'0' + n % 10);
}

// Items each column's 17 lists (ALL row and cameras) hold when the form opens.
inline constexpr std::array<Texts, 5> kTemplateColumns = {
    Texts(kSdResolutions), Texts(kQualities), Texts(kMotions), Texts(kNtscFrameRates), Texts(kAudio)};

// The sets of items a list can hold; a list is told which set, never a copy
// of its texts, so that a form is cheap to make and to copy.
enum class Set : std::uint8_t {
    TemplateModels,
    Models,
    TemplateDiskPresets,
    DiskPresets,
    SdResolutions,
    HdResolutions,
    Qualities,
    Motions,
    NtscFrameRates,
    PalFrameRates,
    Audio,
};

constexpr Texts TextsOf(Set set) {
    switch (set) {
        case Set::TemplateModels: return kTemplateModels;
        case Set::Models: return kModels;
        case Set::TemplateDiskPresets: return kTemplateDiskPresets;
        case Set::DiskPresets: return kDiskPresets;
        case Set::SdResolutions: return kSdResolutions;
        case Set::HdResolutions: return kHdResolutions;
        case Set::Qualities: return kQualities;
        case Set::Motions: return kMotions;
        case Set::NtscFrameRates: return kNtscFrameRates;
        case Set::PalFrameRates: return kPalFrameRates;
        case Set::Audio: return kAudio;
    }
    return {};
}

// What each column's 17 lists hold when the form opens.
inline constexpr std::array<Set, 5> kTemplateColumnSets = {Set::SdResolutions, Set::Qualities, Set::Motions,
                                                           Set::NtscFrameRates, Set::Audio};

}  // namespace mevrolt::items
