/*
 * Each physics step pushes with the current `thrust` and only then shrinks it, so the first push
 * has the full value.
 */
#include "stage/add_force_cs.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace {
constexpr float kSpentThrust = 0.1f;
constexpr float kThrustEase = 5;
}  // namespace

void AddForceCS::describe(TypeBuilder<AddForceCS>& b) {
  b.name("AddForceCS").field("thrust", &AddForceCS::thrust).field("rb", &AddForceCS::rb);
}

void AddForceCS::Start() {
  if (!rb) rb = getComponent<Rigidbody>();
}

void AddForceCS::FixedUpdate() {
  Rigidbody* body = rb.get();
  if (!body || thrust <= kSpentThrust) return;
  body->addForce(transform().forward() * thrust, ForceMode::Force);
  // The clamp keeps a step longer than 0.2 s from carrying the thrust past zero.
  thrust = Lerp(thrust, 0.0f, std::clamp(kThrustEase * Time::deltaTime(), 0.0f, 1.0f));
  // Easing by a fraction would only creep toward zero; this ends it.
  if (thrust <= kSpentThrust) thrust = 0;
}

}  // namespace zuvo
