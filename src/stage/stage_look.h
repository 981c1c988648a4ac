#pragma once
// Which sky and which billboard texture each stage scene shows (the stored
// switches the dressing follows are common/stored_switches.h; the camera
// mode is cameras/camera_mode.h). The sky index picks from SkyboxSelect's skies, the texture index from
// SetTexture's textures; the apocalypse sky and texture 4 serve the
// Zuvocalypse mode on every stage and "aftermath" in every mode.
#include <string_view>

#include "common/stored_switches.h"

namespace zuvo {

struct StageLook {
  int sky = 0;      // kApocalypseSky: the apocalypse sky
  int texture = 0;
};

inline constexpr int kApocalypseSky = -1;
inline constexpr int kApocalypseTexture = 4;

// The look of a scene by name in normal mode; any other scene gets sky 0 and texture 0.
StageLook stageLookFor(std::string_view sceneName);

}  // namespace zuvo
