#pragma once
// One ice sheet of the frozen lake (kinematic, on the ground layer): the
// player's first touch tells the counter and dooms the sheet 4 s later;
// `delay` seconds after the touch the sheet stops carrying anything (its
// collider becomes a trigger), falls and, half the time, tumbles.
//
// Scene fields: achieveCounter, delay.
#include "platform/core/component.h"

namespace zuvo {

class Collider;
class IceCounterCS;
class Rigidbody;

class IceDropCS : public Component {
 public:
  static void describe(TypeBuilder<IceDropCS>& b);
  static constexpr float kGoneAfter = 4;

  bool timer = false;    // hit
  bool falling = false;
  float delay = 1.6f;    // seconds from the hit to the fall
  Ref<Rigidbody> rb;
  Ref<Collider> colli;
  int random = 0;        // spin factor, -1 or 0
  Ref<IceCounterCS> achieveCounter;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void fall();
};

}  // namespace zuvo
