/*
 * Turns one bone a little further toward its target every frame. Rise stores the target and sets
 * activated; Update then steps from the current pose until Deactivate clears the flag.
 */
#include "vehicles/ragdoll_rise_cs.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/math/vector_math.h"
#include "platform/math/quaternion.h"

namespace zuvo {

namespace {
constexpr float kStandingRootHeight = 1.27f;
bool isBoneRoot(const GameObject& bone) { return bone.name() == "Armature"; }
}  // namespace

void RagdollRiseCS::describe(TypeBuilder<RagdollRiseCS>& b) {
  b.name("RagdollRiseCS")
      .field("posSpeed", &RagdollRiseCS::posSpeed)
      .field("rotSpeed", &RagdollRiseCS::rotSpeed)
      .validate([](const RagdollRiseCS& r, std::vector<std::string>& errors) {
        if (!std::isfinite(r.posSpeed) || !std::isfinite(r.rotSpeed)) errors.push_back("posSpeed and rotSpeed must be numbers");
      });
}

Quat blendRotationToward(Quat current, Quat target, float t) {
  // For unit inputs the dot product is now at least 0, so the mix is never shorter than about 0.7
  // and can be normalized.
  if (Dot(current, target) < 0) target = Quat{-target.x, -target.y, -target.z, -target.w};
  const float k = Clamp01(t);
  const Quat mixed{current.x + (target.x - current.x) * k, current.y + (target.y - current.y) * k,
                   current.z + (target.z - current.z) * k, current.w + (target.w - current.w) * k};
  return Normalize(mixed);
}

void RagdollRiseCS::Rise(Vec3 position, Quat rotation) {
  destPos = position;
  destRot = rotation;
  if (isBoneRoot(gameObject())) {
    if (const Transform* hips = transform().find("hips")) {
      // Read once, not every frame: moving the root carries the hips along, so a target that
      // followed them would shift with each step.
      const Vec3 h = hips->position();
      destPos = {h.x, kStandingRootHeight, h.z};
    } else {
      const Vec3 own = transform().position();
      destPos = {own.x, kStandingRootHeight, own.z};
    }
  }
  activated = true;
}

void RagdollRiseCS::Update() {
  if (!activated) return;
  const float dt = Time::deltaTime();
  Transform& t = transform();
  if (isBoneRoot(gameObject())) t.setPosition(Lerp(t.position(), destPos, posSpeed * dt));
  // Each step covers a share of what is left: at rotSpeed 2 and 60 frames per second about 1/30,
  // so the turn slows as it nears the target.
  t.setRotation(blendRotationToward(t.rotation(), destRot, rotSpeed * dt));
}

}  // namespace zuvo
