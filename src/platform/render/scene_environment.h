#pragma once
// The look of a scene from its "settings" block: ambient light, fog, sky (or
// a plain clear colour) and the directional light used when the scene has no
// directional Light component. Keys this module does not know belong to other
// modules (gravity, navmesh) and are left alone; a bad value of a known key
// logs one line and keeps the default.
//
//   "ambient": [r, g, b] or "#RRGGBB",
//   "clearColor": colour            (the sky becomes this one colour)
//   "fog": "off" | "linear" | "exp" | "exp2"  or  {"mode", "color", "density", "start", "end"}
//   "fogColor", "fogDensity", "fogStart", "fogEnd"
//   "sky": {"mode": "gradient" | "cube" | "panorama", "top", "horizon", "bottom",
//           "faces": [6 texture names], "texture": panorama texture name}
//   "sun": {"direction": [x, y, z], "color", "intensity", "shadows", "shadowStrength"}
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/frame_description.h"

namespace zuvo {

struct SceneEnvironment {
  Color ambient{0.35f, 0.35f, 0.4f, 1};
  render::Fog fog;
  render::Sky sky;  // cube face handles are filled in by the module from cubeFaces
  std::array<std::string, 6> cubeFaces;  // texture names, +x -x +y -y +z -z
  std::string panorama;                  // texture name of a panorama sky
  std::optional<render::DirectionalLight> sun;
};

// `where` names the scene in log lines.
SceneEnvironment parseSceneEnvironment(std::string_view settingsJson, std::string_view where);

}  // namespace zuvo
