#pragma once
// Ground that gives way. Each new contact with anything off the ground layer
// adds 8 to `timer`; every physics contact of the player adds the step time.
// Once `timer` passes 3 the ground breaks: it leaves `exploPrefab` and
// switches itself off. Because the player's own first contact adds 8, a car
// driving onto it breaks it in the next frame.
//
// Scene fields: exploPrefab.
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class Collider;
class Rigidbody;

class LandFall : public Component {
 public:
  static void describe(TypeBuilder<LandFall>& b);

  std::string currentCol;  // name of the root object last touching it
  Ref<Rigidbody> rb;
  Ref<Collider> colli;
  float timer = 0;
  ObjectRef exploPrefab;
  bool broken = false;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
};

}  // namespace zuvo
