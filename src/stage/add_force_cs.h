#pragma once
// A launched body (a can out of a vending machine, a mailbox lid): each
// physics step it is pushed along its forward axis by `thrust`, and `thrust`
// eases toward nothing (to nine tenths per 0.02 s step), then stops. Without
// a body it does nothing.
//
// Scene fields: thrust, rb (its own body when unset).
#include "platform/core/component.h"

namespace zuvo {

class Rigidbody;

class AddForceCS : public Component {
 public:
  static void describe(TypeBuilder<AddForceCS>& b);

  float thrust = 9000;
  Ref<Rigidbody> rb;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace zuvo
