/*
 * Eases a part's local rotation toward a lean or steering angle. Start finds the vehicle root for
 * the key-driven kinds or notes the starting heading for the others. Update then turns keys or
 * heading change into -1, 0 or 1, scales that by tiltAngle and steps toward the result.
 */
#include "vehicles/tilt_cs.h"

#include "input/gamepad_manager.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "vehicles/car_ctrl_cs.h"

namespace zuvo {

namespace {
GameObject* objectOf(Transform* t) { return t ? &t->gameObject() : nullptr; }

bool holdsCarController(Transform* t) { return t && t->gameObject().getComponent<CarCtrlCS>(); }

float steeringKeys() {
  const GamepadManager* pad = GamepadManager::Instance.get();
  // No gamepad manager counts as no steering, so the part eases back to its neutral pose.
  if (!pad) return 0;
  if (pad->GameplayRight()) return 1;
  if (pad->GameplayLeft()) return -1;
  return 0;
}
}  // namespace

void TiltCS::describe(TypeBuilder<TiltCS>& b) {
  b.name("TiltCS")
      .field("tiltType", &TiltCS::tiltType, {"tilt", "AI", "tires", "auto"})
      .field("smooth", &TiltCS::smooth)
      .field("tiltAngle", &TiltCS::tiltAngle)
      .field("myRoot", &TiltCS::myRoot)
      .field("disabled", &TiltCS::disabled);
}

float TiltCS::leanFromTurn(float d) {
  // Changes of 0.5 degrees or less count as driving straight, and 20 or more as a jump rather than
  // a turn.
  if (d > 0.5f && d < 20) return 1;
  if (d < -0.5f && d > -20) return -1;
  return 0;
}

void TiltCS::Start() {
  Transform* parent = transform().parent();
  Transform* grandparent = parent ? parent->parent() : nullptr;
  switch (tiltType) {
    case TiltType::tilt:
      if (myRoot) break;
      // An ancestor that holds the car controller wins, the grandparent before the parent; failing
      // that, the farther of the two is used.
      if (holdsCarController(grandparent)) myRoot = objectOf(grandparent)->ref();
      else if (holdsCarController(parent)) myRoot = objectOf(parent)->ref();
      else if (grandparent) myRoot = objectOf(grandparent)->ref();
      else if (parent) myRoot = objectOf(parent)->ref();
      else Engine::current().destroy(this);  // nothing to lean with
      break;
    case TiltType::tires:
      if (myRoot) break;
      if (grandparent) myRoot = objectOf(grandparent)->ref();
      else if (parent) myRoot = objectOf(parent)->ref();
      else Engine::current().destroy(this);  // a lone tyre has no vehicle to read
      break;
    case TiltType::AI:
    case TiltType::auto_:
      prevRot = transform().eulerAngles();
      break;
  }
}

bool TiltCS::rootIsParked() const {
  const GameObject* root = myRoot.get();
  // A missing root counts as not parked.
  return root && root->compareTag("Parked");
}

void TiltCS::Update() {
  switch (tiltType) {
    case TiltType::tilt:
    case TiltType::tires:
      if (rootIsParked()) return;
      tilttaus = steeringKeys();
      tiltAroundZ = tilttaus * tiltAngle;
      target = tiltType == TiltType::tilt ? Euler(0, 0, tiltAroundZ) : Euler(0, tiltAroundZ, 0);
      break;
    case TiltType::AI:
    case TiltType::auto_: {
      if (disabled) return;
      const Vec3 now = transform().eulerAngles();
      // DeltaAngle handles the wrap at 360: from 359 to 1 is a turn of 2 degrees, not -358.
      deltaRot = DeltaAngle(prevRot.y, now.y);
      tilttaus = leanFromTurn(deltaRot);
      tiltAroundZ = tilttaus * tiltAngle;
      target = Euler(0, 0, tiltAroundZ);
      break;
    }
  }
  Transform& t = transform();
  t.setLocalRotation(Slerp(t.localRotation(), target, Time::deltaTime() * smooth));
  // Read after the lean is applied, so the part's own roll is not taken for a turn in the next
  // frame.
  if (tiltType == TiltType::AI || tiltType == TiltType::auto_) prevRot = t.eulerAngles();
}

}  // namespace zuvo
