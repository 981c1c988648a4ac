/*
 * Looks a tag up in a fixed table by exact comparison, which is why Breakable and breakable are
 * both listed.
 */
#include "platform/core/tags.h"

#include <array>

namespace zuvo {

bool isKnownTag(std::string_view tag) {
  // Keep the size equal to the list; spare entries would be empty and make an empty tag known.
  static constexpr std::array<std::string_view, 27> kTags = {
      "Untagged", "MainCamera", "Player",     "Enemy",      "Civilian", "Waypoint", "Score",
      "Breakable", "breakable", "Explodable", "Tank",       "Ground",   "Sand",     "Snow",
      "Parked",   "Bullet",     "Button",     "Checkpoint", "TrackBorder", "Audio", "Ambient",
      "Respawn",  "Finish",     "EditorOnly", "GameController", "Zombie", "Bird"};
  for (auto t : kTags)
    if (t == tag) return true;
  return false;
}

}  // namespace zuvo
