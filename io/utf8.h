// UTF-8 at the edges of the form without a window: arguments, documents,
// reports and the page's texts are UTF-8, the form's texts are wide strings.
#pragma once

#include <string>
#include <string_view>

namespace mevrolt::session {

std::string ToUtf8(std::wstring_view text);
// Malformed sequences become U+FFFD, so a bad byte never passes as a digit.
std::wstring FromUtf8(std::string_view text);

}  // namespace mevrolt::session
