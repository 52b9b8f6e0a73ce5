// A fault of the page's module itself: an exception the form did not expect
// (anything but an InputError, which the calls answer as bad input). Every
// exported call catches it, keeps one line for the status bar and answers
// as if nothing had been done, so that the module, and with it the page,
// goes on; the script fetches the line with mv_fault after each call.
#pragma once

#include <string>

namespace mevrolt::web {

// Within a catch block: keeps the exception being handled as the line the
// next mv_fault hands over ("Mevrolt met an internal error: ...; the page stays usable."), and
// answers that line.
const char* KeepFault();

}  // namespace mevrolt::web
