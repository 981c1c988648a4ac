#pragma once
// A moving pusher (the player's plough on the ice): what it touches on the
// wreck layer with a body that is not kinematic gets an impulse of
// pushPower x its movement of the last frame.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Rigidbody;

class PushCS : public Component {
 public:
  static void describe(TypeBuilder<PushCS>& b);

  Vec3 myDir;  // movement in the last frame (not a speed)
  Vec3 prevPos;
  Ref<Rigidbody> body;
  float pushPower = 24;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override { push(collision); }
  void OnCollisionStay(const Collision& collision) override { push(collision); }

 private:
  void push(const Collision& collision);
};

}  // namespace zuvo
