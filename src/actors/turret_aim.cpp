/*
 * Aims turrets and launches shells for callers that keep their own timing and targets; nothing is
 * stored here between calls.
 */
#include "actors/turret_aim.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_api.h"

namespace zuvo::turret_aim {

void turnTowards(Transform& turret, Vec3 target, Vec3 up, float t) {
  const Vec3 along = ProjectOnPlane(target - turret.position(), up);
  // A direction shorter than 0.0001 is too small to define a heading, so the turret keeps its
  // rotation.
  if (along.sqrMagnitude() < 1e-8f) return;
  turret.setRotation(Slerp(turret.rotation(), LookRotation(along, up), t));
}

GameObject* fire(const GameObject& shell, const Transform& muzzle, const Transform& turret, Collider* shooter) {
  InstantiateOptions at;
  at.position = muzzle.position();
  at.rotation = turret.rotation();
  GameObject* copy = Engine::current().instantiate(shell, at);
  if (!copy || !shooter) return copy;
  // Every collider of the shell, so a shell made of several parts still
  // leaves the barrel.
  for (Collider* c : copy->getComponentsInChildren<Collider>()) Physics::ignoreCollision(c, shooter);
  return copy;
}

}  // namespace zuvo::turret_aim
