// Windows: text for a console goes through the console's wide-character
// API, so that Korean (and any other) text shows right whatever the
// console's code page. Standard output or error that is a pipe or a file
// gets the program's UTF-8 bytes unchanged, the same as on Linux.
#pragma once

namespace mevrolt::cli {

// Points std::cout and std::cerr at the console where their handle is one.
// Call once, before anything is written.
void UseWideConsole();

}  // namespace mevrolt::cli
