/*
 * Turns the axis and button names used by the game into enum values or small NamedButton records
 * by exact, case-sensitive comparison; an unknown name gives nullopt.
 */
#include "platform/input/named_axes.h"

#include <charconv>
#include <string>

namespace zuvo {

std::optional<NamedAxis> namedAxisFromName(std::string_view name) {
  if (name == "Horizontal") return NamedAxis::Horizontal;
  if (name == "Vertical") return NamedAxis::Vertical;
  if (name == "1_X axis") return NamedAxis::StickX;
  if (name == "1_5th axis") return NamedAxis::DpadX;
  return std::nullopt;
}

std::optional<NamedButton> namedButtonFromName(std::string_view name) {
  if (name == "Submit") return NamedButton{{Key::Return, Key::Enter, Key::Space}, 3, {0}, 1};
  if (name == "Cancel") return NamedButton{{Key::Escape}, 1, {1, 6}, 2};  // B and Back
  for (std::string_view prefix : {std::string_view("joystick 1 button "), std::string_view("joystick button ")}) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = name.substr(prefix.size());
    int n = -1;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // from_chars stops at the first character that is not part of the number, so end must reach
    // the end of the text: "joystick button 7" gives {7}, while "7x", an empty number, "-1" and
    // "20" give nullopt.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || n < 0 || n > 19)
      return std::nullopt;
    return NamedButton{{}, 0, {n}, 1};
  }
  return std::nullopt;
}

}  // namespace zuvo
