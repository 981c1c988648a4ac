#pragma once
// Which sky and which billboard texture each stage scene shows, and the two
// stored switches the dressing follows (the weather option, the Zuvocalypse
// mode; the camera mode is cameras/camera_mode.h). The sky index picks from SkyboxSelect's skies, the texture index from
// SetTexture's textures; the apocalypse sky and texture 4 serve the
// Zuvocalypse mode on every stage and "aftermath" in every mode.
#include <string_view>

namespace zuvo {

struct StageLook {
  int sky = 0;      // kApocalypseSky: the apocalypse sky
  int texture = 0;
};

inline constexpr int kApocalypseSky = -1;
inline constexpr int kApocalypseTexture = 4;

// The look of a scene by name in normal mode; any other scene gets sky 0 and texture 0.
StageLook stageLookFor(std::string_view sceneName);

// The Zuvocalypse mode is on ("Zuvocalypse" > 0).
bool zuvocalypseOn();
// The weather option is on ("WeatherChanges" > 0).
bool weatherOptionOn();

}  // namespace zuvo
