// mevrolt-calc --list NAME: the items a list of the form offers, read from
// the form itself after it has filled them, so that they are always the
// items the other options and a settings document accept.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "session/form_session.h"

namespace mevrolt::cli {

// The --list names, in the order the help gives them.
inline constexpr std::array<const char*, 8> kListNames = {"models", "channels", "resolutions", "qualities",
                                                          "motions", "fps",     "audio",       "disks"};

// Writes the items of the named list (one of kListNames), one a line as
// "POSITION  TEXT": for channels, the channel counts the model lets a user
// choose, at their positions in the group (a settings document's
// channelMode). A list whose items change with the model is given under a
// heading per model, unless the session's model was chosen by the caller
// (`modelChosen`): then only that model's items are written.
void PrintChoices(std::ostream& out, session::FormSession& session, const std::string& name, bool modelChosen);

}  // namespace mevrolt::cli
