#pragma once
// Per-scene navigation settings from the "navmesh" member of a scene's
// "settings" block:
//
//   "navmesh": { "walkableLayers": [8], "cellSize": 0.4, "cellHeight": 0.2,
//                "agentHeight": 2, "agentRadius": 0.5, "agentMaxClimb": 0.9,
//                "maxSlope": 45, "tileSize": 48, "maxSimplificationError": 1.3 }
//
// Every key is optional; a missing one keeps the caller's default. A value of
// the wrong kind, a layer outside 0..31 or an unknown key logs one line and is
// skipped; a combination the bake cannot use (settingsProblem) logs one line
// and falls back to the defaults' bake settings.
#include <cstdint>
#include <string_view>

#include "platform/navigation/nav_geometry.h"

namespace zuvo::nav {

// The layer the game's floors are on (ground probes use the same one).
constexpr int kDefaultWalkableLayer = 8;

struct NavSceneSettings {
  uint32_t walkableLayers = 1u << kDefaultWalkableLayer;  // bit n = layer n
  BakeSettings bake;
};

// `settingsJson` is the whole settings block as text; `where` names the scene
// in log lines.
NavSceneSettings readNavSceneSettings(std::string_view settingsJson, const NavSceneSettings& defaults,
                                      std::string_view where);

}  // namespace zuvo::nav
