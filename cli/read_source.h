// Where mevrolt-calc reads a document from: a file or standard input, taken
// up to the most a document holds and one byte more, never to its end.
#pragma once

#include <string>

namespace mevrolt::cli {

// The bytes of `source` ("-" for standard input) for `option` ("--quote").
// Throws InputError with one line for a source that is too large (it stops
// reading one byte past kMaxDocumentBytes, whatever the source holds), a
// folder, a file that is missing or may not be read, and a read that fails.
std::string ReadSource(const std::string& source, const char* option);

}  // namespace mevrolt::cli
