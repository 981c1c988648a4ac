#pragma once
// Heap allocations made by this process so far: the benchmark binary
// replaces the global operator new to count them (allocation_counter.cpp).
#include <cstdint>

namespace zuvo::bench {

uint64_t allocationCount();

}  // namespace zuvo::bench
