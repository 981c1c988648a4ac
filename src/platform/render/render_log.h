#pragma once
// Log helpers for per-frame checks: a fault in a frame description would
// otherwise log 60 lines a second. Each distinct key is reported once per run.
#include <string>
#include <string_view>

namespace zuvo::render {

// Warns the first time `key` is seen; later calls with the same key are silent.
void warnOnce(std::string_view key, std::string_view text);
// Forgets the keys seen so far (tests).
void resetWarnOnce();

}  // namespace zuvo::render
