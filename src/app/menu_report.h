#pragma once
// What a menu run (no --stage) reports besides its scene and frames: the bank
// and every stage and vehicle the player owns.
#include <string>
#include <vector>

namespace zuvo {

class SettingsStore;

// Owned stage keys, then owned vehicle keys, in catalogue order. A product is
// owned as the progress store says (its record or its stored "Purchased"
// flag); read before the engine shuts down, since the store goes with it.
std::vector<std::string> ownedProducts(const SettingsStore& settings);

// ["mall", "CAR"] as JSON.
std::string jsonStringArray(const std::vector<std::string>& items);

}  // namespace zuvo
