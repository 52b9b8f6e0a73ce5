// UTF-8 at the edges of the form without a window: arguments, documents,
// reports and the page's texts are UTF-8, the form's texts are wide strings.
#pragma once

#include <string>
#include <string_view>

namespace mevrolt::io {

std::string ToUtf8(std::wstring_view text);
// Malformed sequences become U+FFFD, so a bad byte never passes as a digit.
std::wstring FromUtf8(std::string_view text);

// A document's text as a file or standard input holds it, ready for the JSON
// reader: UTF-8 as it is, and UTF-16 that starts with its byte order mark
// (FF FE or FE FF: what Notepad's "Unicode" and PowerShell 5's > write)
// converted to UTF-8 without the mark. Answers a view of `bytes`, or of
// `converted` where it converted. Throws InputError, naming the document
// ("settings document"), for UTF-16 that ends in the middle of a code unit
// or holds a surrogate without its partner (at character N, counted from 1
// after the mark), for UTF-32, and for text without a mark that has a zero
// byte among its first four (UTF-16 without one), which no JSON text has:
// those are told to save the file as UTF-8. Then the text rule
// (CheckDocumentText in io/text_rule.h): UTF-8 without a zero byte.
std::string_view DocumentText(std::string_view bytes, std::string& converted, const char* documentName);

}  // namespace mevrolt::io
