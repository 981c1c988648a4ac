#pragma once
// Quality switches the game changes at run time, and the render resolution
// rule: the frame is drawn at most `resolutionCap` pixels on its long side and
// scaled up to the window. Applied on the next frame after a change.
#include "platform/math/vector.h"

namespace zuvo::render {

struct RenderSettings {
  int qualityLevel = 1;       // 0 = no shadows, 1 = shadows from the directional light
  int shadowMapSize = 2048;   // 1024 or 2048 texels per side
  int antialiasing = 0;       // multisample count: 0 (off), 2, 4 or 8 (clamped to the GPU's limit)
  int resolutionCap = 1280;   // long side in pixels; 0 = draw at window size
  float shadowDistance = 80;  // metres in front of the shadow camera covered by the shadow map
  constexpr bool operator==(const RenderSettings&) const = default;
};

// Snaps each field to an allowed value, with a warning line for each fix.
RenderSettings sanitizeSettings(const RenderSettings& s);

struct RenderSize {
  int width = 0, height = 0;
  constexpr bool operator==(const RenderSize&) const = default;
};

// The drawing size for a window size: scaled so the long side is at most
// `cap`, rounded half to even, at least 1x1 (2560x1441 gives 1280x720).
RenderSize capRenderSize(int windowWidth, int windowHeight, int cap);

// A window point as SDL reports it (Window::windowSize units, top-left
// origin) in render pixels with the bottom-left origin the cameras use. The
// window corners map to the render corners (linear, sub-pixel kept).
Vec2 windowToRenderPoint(Vec2 windowPoint, RenderSize window, RenderSize render);

}  // namespace zuvo::render
