// mevrolt-calc's exit statuses, the same for flags and for --json.
#pragma once

namespace mevrolt::cli {

inline constexpr int kExitOk = 0;        // computed
inline constexpr int kExitInternal = 1;  // a fault of the program's own: "internal error" on standard error
inline constexpr int kExitBadInput = 2;  // one line on standard error, nothing on standard output
inline constexpr int kExitRefused = 3;   // beyond the recorder's recording performance

}  // namespace mevrolt::cli
