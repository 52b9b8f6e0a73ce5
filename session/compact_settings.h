// The compact settings document: the choices of a form as the fewest keys
// that lead a form back to them, for links and quote files. Written against
// the rule by which documents are read (a key left out keeps what the steps
// before it left), so the form the writer imagines is the very one the
// reader drives.
#pragma once

#include <optional>
#include <string>

#include "engine/recording_settings.h"

namespace mevrolt::session {

// A document that ParseSettingsDocument, applied to a fresh form, reads back
// as these choices: the model where it is not the first, the channel count
// and the ALL row where they differ from what the model leaves, each camera's
// keys where they differ from what the model and the ALL row leave (hidden
// rows included), and the disk keys that differ from a fresh form's ("{}"
// for a fresh form). A custom size text, when given, goes in as typed; a
// size without one must be finite, as every size the form reads is. The
// choices must be ones the form offers, as a form's own state always is.
std::string CompactSettingsDocument(const RecordingSettings& settings, const std::optional<std::wstring>& customText);

}  // namespace mevrolt::session
