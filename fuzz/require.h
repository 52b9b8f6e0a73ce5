// A property that failed is a finding like a crash: say which one, then
// abort so that libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#define FUZZ_REQUIRE(condition)                                                            \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)

// Every refusal is one line: the command line prints it as it is, and the
// page shows it in its status line.
inline bool IsOneLine(const std::exception& e) {
    return std::string_view(e.what()).find('\n') == std::string_view::npos;
}
