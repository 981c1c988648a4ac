#pragma once
// A large aeroplane rolling across its stage along its forward vector at
// `moveSpeed` units per second, again and again: once it is `maxDist` along
// z from its start it goes back there, stops and waits (still visible)
// `delay` + [0, 1] x `delayRandomFeed` seconds, plays its sound when it has
// one, and sets off again.
//
// Scene fields: moveSpeed, maxDist, delay, delayRandomFeed.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Rigidbody;
class Task;

class BigPlaneCtrl : public Component {
 public:
  static void describe(TypeBuilder<BigPlaneCtrl>& b);

  float moveSpeed = 99;
  Vec3 startPos;
  float maxDist = 1200;
  float delay = 6.3f, delayRandomFeed = 2.7f;
  bool hold = false;
  Ref<Rigidbody> rb;

  void Start() override;
  void Update() override;
  void OffStage();

 private:
  static Task waitOffStage(Ref<BigPlaneCtrl> self, float seconds);
};

}  // namespace zuvo
