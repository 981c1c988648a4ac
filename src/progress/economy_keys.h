#pragma once
// Stored settings of the credit displays, the purchases and the reward scene
// (the shared table is common/setting_keys.h). Never rename one.
#include <string_view>

namespace zuvo::keys {

inline constexpr std::string_view kCurrentPrice = "CurrentPrice";  // price of the shown stage or vehicle
inline constexpr std::string_view kMoneyCounter = "MoneyCounter";  // credits counted up on the game-over screen
inline constexpr std::string_view kFromLevel = "FromLevel";        // scene the reward scene returns to

}  // namespace zuvo::keys
