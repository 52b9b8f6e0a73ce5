// The one rule every reader of a document applies to its bytes (files,
// standard input, the page's Open and links): how many it takes, which text
// it accepts, and what a C1 control in a text becomes. Nothing here parses
// JSON (io/json_reader.h) or knows what a document means.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mevrolt::io {

// Ten times what a hundred recorders with every setting given take: a
// document beyond it is none of ours, and a reader stops one byte past it.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{1} << 20;

// Why a document past kMaxDocumentBytes is refused, for every reader alike:
// "more than 1048576 bytes (1 MiB), the most a document holds".
std::string TooLargeReason();

// The length of the well-formed UTF-8 sequence at the start of `text`, 0
// where there is none (a stray or overlong byte, a surrogate, beyond
// U+10FFFF, or a sequence cut short).
std::size_t Utf8SequenceLength(std::string_view text);

// Throws InputError where `text` (a document after its UTF-16 conversion)
// is not UTF-8 or holds a zero byte: no editor writes either into a JSON
// text, and a C string would end at the zero, reading less than was given.
// Characters count from 1, a leading byte order mark not among them; the
// message names the document as given ("quote document").
void CheckDocumentText(std::string_view text, const char* documentName);

// A C1 control (U+0080 to U+009F) at the start of `text`: a terminal obeys
// one (CSI, OSC) as it obeys ESC.
bool StartsWithC1Control(std::string_view text);

// `text` with every C1 control replaced by U+FFFD; answers how many were.
std::size_t ReplaceC1Controls(std::string& text);

}  // namespace mevrolt::io
