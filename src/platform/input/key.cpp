/*
 * Translates keys to and from their text names through one table, where a key's enumerator value
 * is its index.
 */
#include "platform/input/key.h"

#include <array>

namespace zuvo {
namespace {
// Must follow the order of the Key enumerators, or both lookups give wrong answers.
constexpr std::array<std::string_view, kKeyCount> kNames{
    "up", "down", "left", "right", "w", "a", "s", "d", "space", "return", "escape", "p", "enter", "backspace", "tab"};
}

std::optional<Key> keyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

std::string_view keyName(Key key) {
  const auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : "?";
}

}  // namespace zuvo
