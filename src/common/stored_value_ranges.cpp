/*
 * Limits numbers read from the settings store to a range per key. The read functions fetch a value
 * and pass it to the matching clamp function, which looks the key up in one table, logs a warning
 * if the value is outside and returns the nearer limit. Nothing is written back, so a bad stored
 * value is clamped and logged again at each read.
 */
#include "common/stored_value_ranges.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "common/setting_keys.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "platform/text/number_text.h"
#include "progress/credit_math.h"

namespace zuvo {
namespace {

// Both limits are inclusive. They are doubles so that INT_MAX is held exactly and one table serves
// int and float reads.
struct StoredRange {
  std::string_view key;
  double min, max;
};

// Twice the fastest pursuer speed a new game stores.
constexpr double kMaxStoredPursuerSpeed = 40;

constexpr std::array kStoredRanges = {
    StoredRange{keys::kTotalMoney, 0, kMaxBank},
    StoredRange{keys::kPlusMoney, 0, kMaxBank},
    StoredRange{keys::kESpeed, 0, kMaxStoredPursuerSpeed},
    StoredRange{keys::kWreckedCarCount, 0, INT_MAX},
    StoredRange{keys::kZombieKillCount, 0, INT_MAX},
    StoredRange{keys::kStolenCars, 0, INT_MAX},
    StoredRange{keys::kStartNumber, 0, INT_MAX},
    StoredRange{keys::kNagTime, 0, INT_MAX},
    StoredRange{keys::kShadows, 0, 1},
};

const StoredRange* rangeOf(std::string_view key) {
  for (const StoredRange& r : kStoredRanges) {
    if (r.key == key) return &r;
  }
  return nullptr;
}

void logClamped(std::string_view key, const std::string& value, const std::string& used) {
  log::warn("settings", "stored \"" + std::string(key) + "\" " + value + " is outside what the game stores; using " + used);
}

}  // namespace

int clampStoredInt(std::string_view key, int value) {
  const StoredRange* r = rangeOf(key);
  if (!r || (value >= r->min && value <= r->max)) return value;
  // For kShadows, with range 0 to 1, a stored 5 becomes 1 and -3 becomes 0. The casts need limits
  // that fit an int.
  const int clamped = value < r->min ? static_cast<int>(r->min) : static_cast<int>(r->max);
  logClamped(key, std::to_string(value), std::to_string(clamped));
  return clamped;
}

float clampStoredFloat(std::string_view key, float value) {
  const StoredRange* r = rangeOf(key);
  // NaN fails every comparison and would end up as the maximum below, so it is passed through for
  // readStoredFloat to replace.
  if (!r || std::isnan(value) || (value >= r->min && value <= r->max)) return value;
  const float clamped = static_cast<float>(value < r->min ? r->min : r->max);
  logClamped(key, formatFloat(value), formatFloat(clamped));
  return clamped;
}

int readStoredInt(const SettingsStore& settings, std::string_view key, int def) {
  // The default goes through the clamp too, so a `def` outside the key's range is changed and
  // logged.
  return clampStoredInt(key, settings.getInt(key, def));
}

float readStoredFloat(const SettingsStore& settings, std::string_view key, float def) {
  const float value = clampStoredFloat(key, settings.getFloat(key, def));
  return std::isnan(value) ? def : value;
}

}  // namespace zuvo
