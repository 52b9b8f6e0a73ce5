// The item texts of the form's lists: those the dialog template starts with,
// and those the form rules load later.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace mevrolt::items {

using Texts = std::span<const std::wstring_view>;

inline constexpr std::array<std::wstring_view, 4> kModels = {
    L"SD(CIF/480): Corvane", L"SD(D1/480): Ilsen", L"HD(1080/60): Travik4",
    L"HD(1080/240): Travik16"};
inline constexpr std::array<std::wstring_view, 3> kDiskPresets = {L"1 TB", L"2 TB", L"3 TB"};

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

// Items each column's 17 lists (ALL row and cameras) hold when the form opens.
inline constexpr std::array<Texts, 5> kTemplateColumns = {
    Texts(kSdResolutions), Texts(kQualities), Texts(kMotions), Texts(kNtscFrameRates), Texts(kAudio)};

}  // namespace mevrolt::items
