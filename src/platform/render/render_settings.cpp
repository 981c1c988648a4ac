/*
 * Repairs render settings and converts between window and render pixels. The functions keep no
 * state: sanitizeSettings works on a copy, and the size from capRenderSize can serve as the render
 * argument of windowToRenderPoint.
 */
#include "platform/render/render_settings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"

namespace zuvo::render {

RenderSettings sanitizeSettings(const RenderSettings& in) {
  RenderSettings s = in;
  if (s.qualityLevel != 0 && s.qualityLevel != 1) {
    log::warn("render", "quality level " + std::to_string(s.qualityLevel) + " is not 0 or 1; clamped");
    s.qualityLevel = s.qualityLevel < 0 ? 0 : 1;
  }
  if (s.shadowMapSize != 1024 && s.shadowMapSize != 2048) {
    log::warn("render", "shadow map size " + std::to_string(s.shadowMapSize) + " is not 1024 or 2048; using " +
                            (s.shadowMapSize > 1536 ? "2048" : "1024"));
    // 1536 is the midpoint and goes down: 1536 gives 1024, 1537 and 4096 give 2048.
    s.shadowMapSize = s.shadowMapSize > 1536 ? 2048 : 1024;
  }
  if (s.antialiasing != 0 && s.antialiasing != 2 && s.antialiasing != 4 && s.antialiasing != 8) {
    // Rounds up to the next allowed count, except that 1 means off: 3 gives 4, 6 gives 8, 16 gives
    // 8 and -1 gives 0.
    int fixed = s.antialiasing <= 1 ? 0 : s.antialiasing <= 2 ? 2 : s.antialiasing <= 4 ? 4 : 8;
    log::warn("render", "antialiasing " + std::to_string(s.antialiasing) + " is not 0/2/4/8; using " +
                            std::to_string(fixed));
    s.antialiasing = fixed;
  }
  if (s.resolutionCap < 0) {
    log::warn("render", "negative resolution cap; drawing at window size");
    s.resolutionCap = 0;
  }
  // The negated test also catches NaN, which fails every comparison; isfinite catches infinity.
  if (!(s.shadowDistance > 0) || !std::isfinite(s.shadowDistance)) {
    log::warn("render", "shadow distance must be positive; using 80");
    s.shadowDistance = 80;
  }
  return s;
}

RenderSize capRenderSize(int w, int h, int cap) {
  w = std::max(1, w);
  h = std::max(1, h);
  const int longSide = std::max(w, h);
  if (cap <= 0 || longSide <= cap) return {w, h};
  const double scale = static_cast<double>(cap) / longSide;
  // With a cap of 1280, 1920x1080 becomes 1280x720. The minimum of 1 matters for extreme shapes:
  // 3000x1 would otherwise round to a height of 0.
  return {std::max(1, static_cast<int>(std::nearbyint(w * scale))),
          std::max(1, static_cast<int>(std::nearbyint(h * scale)))};
}

Vec2 windowToRenderPoint(Vec2 p, RenderSize window, RenderSize render) {
  const float sx = static_cast<float>(render.width) / static_cast<float>(std::max(1, window.width));
  const float sy = static_cast<float>(render.height) / static_cast<float>(std::max(1, window.height));
  // Subtracting from the window height flips y. For a 2560x1440 window drawn at 1280x720, (0, 0)
  // maps to (0, 720) and (2560, 1440) to (1280, 0).
  return {p.x * sx, (static_cast<float>(window.height) - p.y) * sy};
}

}  // namespace zuvo::render
