#pragma once
// Reads a stored best time (seconds). A value that is not a finite,
// non-negative number is logged and read as 0, so one bad entry never blocks
// later records.
#include <string_view>

namespace zuvo {

float readStoredTime(std::string_view key);

}  // namespace zuvo
