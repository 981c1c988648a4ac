/*
 * Recomputes a material colour each frame from the game time alone, so no blend state is carried
 * between frames.
 */
#include "vehicles/color_lerp.h"

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/math/vector_math.h"
#include "platform/render/mesh_renderer.h"

namespace zuvo {

void ColorLerp::describe(TypeBuilder<ColorLerp>& b) {
  b.name("ColorLerp")
      .field("colorFrom", &ColorLerp::colorFrom)
      .field("colorTo", &ColorLerp::colorTo)
      .field("rendi", &ColorLerp::rendi)
      .field("duration", &ColorLerp::duration);
}

float ColorLerp::blendAt(float t, float length) {
  // Written as a negated test so that NaN is caught along with zero and negatives, before the
  // division.
  if (!(length > 0)) return 0;
  // With length 0.6 and t 0.9, PingPong gives 0.3 and the blend is 0.5, on the way back.
  return PingPong(t, length) / length;
}

void ColorLerp::Start() {
  if (!rendi) rendi = Ref<MeshRenderer>(getComponent<MeshRenderer>());
  if (!(duration > 0)) log::warn("stage", gameObject().name() + ": ColorLerp duration must be above 0; colour held");
}

void ColorLerp::Update() {
  if (MeshRenderer* r = rendi.get()) r->material().color = Lerp(colorFrom, colorTo, blendAt(Time::time(), duration));
}

}  // namespace zuvo
