#pragma once
// The keys the game reads, by physical position (scancode), with their names
// in data files and scripts ("up", "space", "enter" = keypad enter, ...).
// Name lookups are a short linear scan. Stateless.
#include <cstddef>
#include <optional>
#include <string_view>

namespace zuvo {

enum class Key {
  Up, Down, Left, Right,
  W, A, S, D,
  Space, Return, Escape, P,
  Enter,      // keypad enter
  Backspace, Tab,
  Count
};
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

std::optional<Key> keyFromName(std::string_view name);  // exact, lower case
std::string_view keyName(Key key);

}  // namespace zuvo
