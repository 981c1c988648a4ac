#pragma once
// The ranges the game itself writes under its stored keys. A value outside
// came from a damaged or hand-edited settings file; reads through here clamp
// it into the range (with a log line) so no sum, timer or speed works with it.
// Keys without a range read as they are.
#include <string_view>

namespace zuvo {

class SettingsStore;

// The stored int under `key` (`def` when missing or of another type), clamped.
int readStoredInt(const SettingsStore& settings, std::string_view key, int def = 0);
// The stored float under `key`, clamped; NaN reads as `def`.
float readStoredFloat(const SettingsStore& settings, std::string_view key, float def = 0);

// `value`, read under `key` some other way, clamped into the key's range.
int clampStoredInt(std::string_view key, int value);
float clampStoredFloat(std::string_view key, float value);

}  // namespace zuvo
