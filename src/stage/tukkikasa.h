#pragma once
// A log pile. When anything off the ground layer runs into it, the pile's own
// collider turns into a trigger (it no longer blocks); a player or a pursuer
// also sets the logs rolling: their colliders turn solid and their bodies
// loose. A log without a collider still rolls; a pile without logs ignores
// every contact.
//
// Scene fields: tukit (the logs' bodies).
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class Collider;
class Rigidbody;

class Tukkikasa : public Component {
 public:
  static void describe(TypeBuilder<Tukkikasa>& b);

  std::vector<Ref<Rigidbody>> tukit;
  std::vector<Ref<Collider>> tukkienCollit;  // one per log, empty where a log has none
  Ref<Collider> colli;

  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace zuvo
