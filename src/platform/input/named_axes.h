#pragma once
// The named axes and buttons the game asks for, and what feeds each.
//   Axes:    "Horizontal", "Vertical" (keys eased, stick, D-pad; up positive),
//            "1_X axis" (left stick x), "1_5th axis" (D-pad x).
//   Buttons: "Submit" (return, keypad enter, space, joystick button 0),
//            "Cancel" (escape, joystick button 1),
//            "joystick 1 button N" and "joystick button N", N = 0..19.
// Cost: a string compare or two per lookup. Stateless.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/input/key.h"

namespace zuvo {

enum class NamedAxis { Horizontal, Vertical, StickX, DpadX };

std::optional<NamedAxis> namedAxisFromName(std::string_view name);

// What feeds one named button: up to three keys and two joystick buttons,
// held in place so a lookup allocates nothing.
struct NamedButton {
  std::array<Key, 3> keyList{};
  size_t keyCount = 0;
  std::array<int, 2> buttonList{};
  size_t buttonCount = 0;

  std::span<const Key> keys() const { return {keyList.data(), keyCount}; }
  std::span<const int> joystickButtons() const { return {buttonList.data(), buttonCount}; }
};

std::optional<NamedButton> namedButtonFromName(std::string_view name);

// Dead zone of the analogue sources of the named axes.
inline constexpr float kStickDeadZone = 0.19f;

}  // namespace zuvo
