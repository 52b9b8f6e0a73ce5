// Counts every heap allocation of the benchmark program: the global
// operator new is replaced in bench/allocation_count.cpp.
#pragma once

#include <cstddef>

namespace mevrolt::bench {

// Allocations made by this process so far.
std::size_t AllocationCount();

}  // namespace mevrolt::bench
