#pragma once
// A straight-line bystander (a walker or a simple car): it moves along its
// forward direction until it leaves the stage's bounds or is wrecked. Any
// contact but the ground and the wreck layer wrecks it: an explosion, a
// tumble with gravity on, and 6.5 s later it is switched off. A wreck adds
// one to the round's civilian tally; it and a removal each take one off the
// live-civilian count. Touching an "Explodable" prop also blows the prop up.
//
// Each activation resets the body (mass, velocities, gravity off and the
// template's constraints), so a pooled bystander reused after a wreck walks
// like a fresh one.
//
// Scene fields: exploPrefab, moveSpeed, hold, rb.
// Messages: "Hold", "Remove", "Bump" (a blast: wreck now).
#include "platform/core/component.h"
#include "platform/core/sequence.h"
#include "platform/math/vector.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

class CivilianAI : public Component {
 public:
  static void describe(TypeBuilder<CivilianAI>& b);

  bool bump = false;          // a crash is pending, handled in the next frame
  ObjectRef exploPrefab;      // scene: the effect of its wreck
  float moveSpeed = 12;
  bool hold = false;          // stands still while set
  ObjectRef endPoint;         // handed over by SetTarget; not used for movement
  Ref<Rigidbody> rb;          // scene, else own
  Vec3 cPoint;                // unit vector toward the last thing it hit
  bool romutettu = false;     // wrecked

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  void Hold() { hold = !hold; }
  void SetTarget(Transform* t);
  void Remove();
  // A blast: wreck in the next frame, unless already wrecked.
  void Bump();

  // Outside the stage's bounds (z above top or below bottom, x below left or above right).
  static bool outsideBounds(Vec3 p, int top, int bottom, int left, int right);

 private:
  void wreck();
  static Task delayedRemove(Ref<CivilianAI> self);
  RigidbodyConstraints authoredConstraints_ = RigidbodyConstraints::None;
};

}  // namespace zuvo
