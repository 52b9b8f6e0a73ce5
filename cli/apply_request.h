// The command line's choices, put into the form along the session's user
// steps: item texts resolve against the lists as they stand at that point.
#pragma once

#include "cli/request.h"
#include "session/form_session.h"

namespace mevrolt::cli {

// Throws io::InputError naming the flag for a text the list does not
// hold or a choice the form does not offer then.
void ApplyRequest(session::FormSession& session, const Request& request);

}  // namespace mevrolt::cli
