// A request the program cannot run as asked: one line for standard error,
// exit status 2, nothing on standard output.
#pragma once

#include <stdexcept>
#include <string>

namespace mevrolt::cli {

class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& what) : std::runtime_error(what) {}
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitRefused = 3;

}  // namespace mevrolt::cli
