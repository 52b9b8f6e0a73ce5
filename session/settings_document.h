// The settings document: the choices of a form as JSON, keyed by the field
// names of the form's records. Read by mevrolt-calc --json, share links and
// quotes; written compactly for links.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "form/form_state.h"
#include "io/json_fwd.h"
#include "session/settings_fields.h"

namespace mevrolt::session {


// A number of days to size a disk for, from a document or a command line:
// a hundred years at most, so that every figure made of it stays finite.
inline constexpr int kMaxDayCount = 36500;
inline bool IsDayCount(double days) { return days > 0 && days <= kMaxDayCount; }
inline const std::string kDayCountAllowed =
    "a number of days greater than 0 and at most " + std::to_string(kMaxDayCount) + ", such as 30";

// The largest custom size a document or a command line may type, in GB: a
// million TB, far past any disk, and small enough that every figure made of
// it stays finite. The window keeps its own messages for what is typed into
// it.
inline constexpr double kMaxCustomSizeGb = 1e9;
// Throws InputError "<where>: ..." with what the size takes where `typed`
// (the text typed into the custom size field) reads, as the form reads it,
// as a size beyond kMaxCustomSizeGb; a text the form reads as no number is
// the form's to refuse.
void RefuseHugeCustomSize(std::wstring_view typed, const std::string& where);
// The same for a size given as a JSON number.
void RefuseHugeCustomSize(double size, const std::string& where);

// What a key left out of a document means. A key is a user's step; one left
// out is a step not taken, so the form keeps what the steps before it left
// (the model's camera defaults, the ALL row's choices). Links and quote files
// written before that rule meant a fresh form's value by every key left out,
// and are still read so.
enum class LeftOutKeys { KeepTheForm, FreshForm };

// The keys a document names, in the places of the field tables.
struct GivenKeys {
    std::array<bool, kHeadFields.size()> head{};
    std::array<std::array<bool, kCameraFields.size()>, kCameraCount> cameras{};
    std::array<bool, kTailFields.size()> tail{};
    bool customSizeGb = false;

    bool operator==(const GivenKeys&) const = default;
};

struct SettingsDocument {
    RecordingSettings settings;              // the values of the keys given; a fresh form's elsewhere
    GivenKeys given;                         // the steps the document asks for
    std::optional<std::wstring> customText;  // customSizeGb given as a string: typed as is
    std::optional<double> days;              // asks for the disk these days of recording fill
};

// Throws InputError for malformed JSON, an unknown key or a value of the wrong type.
SettingsDocument ParseSettingsDocument(std::string_view json, LeftOutKeys leftOut = LeftOutKeys::KeepTheForm);
// The same for a document already parsed (an object), such as a quote's recorder's.
SettingsDocument ReadSettingsDocument(const io::JsonValue& document, LeftOutKeys leftOut = LeftOutKeys::KeepTheForm);

}  // namespace mevrolt::session
