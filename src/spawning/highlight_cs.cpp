/*
 * Blends two colours by game time and writes the result to a renderer's material on each update.
 * The phase comes from the clock alone, not from the moment of enabling, so objects with equal
 * settings pulse in step.
 */
#include "spawning/highlight_cs.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/math/mathf.h"
#include "platform/render/mesh_renderer.h"

namespace zuvo {

namespace {
constexpr float kToggledDuration = 2;
}

void HighlightCS::describe(TypeBuilder<HighlightCS>& b) {
  b.name("HighlightCS")
      .field("duration", &HighlightCS::duration)
      .field("fromColor", &HighlightCS::fromColor)
      .field("toColor", &HighlightCS::toColor)
      .field("obuRendi", &HighlightCS::obuRendi);
}

void HighlightCS::OnEnable() {
  duration = kToggledDuration;
  if (!obuRendi) obuRendi = getComponent<MeshRenderer>();
}

void HighlightCS::OnDisable() { duration = kToggledDuration; }

Color HighlightCS::colorAt(float t) const {
  // With duration 2, t = 1 gives 0.5 on the way out and t = 3 gives 0.5 on the way back. A
  // duration of zero or less gives 0, which avoids the division and holds fromColor.
  const float k = duration > 0 ? std::clamp(PingPong(t, duration) / duration, 0.0f, 1.0f) : 0.0f;
  return {fromColor.r + (toColor.r - fromColor.r) * k, fromColor.g + (toColor.g - fromColor.g) * k,
          fromColor.b + (toColor.b - fromColor.b) * k, fromColor.a + (toColor.a - fromColor.a) * k};
}

void HighlightCS::Update() {
  lerpedColor = colorAt(Time::time());
  if (MeshRenderer* r = obuRendi.get()) r->material().color = lerpedColor;
}

}  // namespace zuvo
