#pragma once
// A post holding up a turning piece: when the player hits it, the post and
// the piece (`kiekko`, with its rotator and body) come loose: the rotator
// stops, both bodies stop being kinematic and the piece leaves its parent.
//
// Scene fields: kiekko (optional), a Rigidbody on the post.
#include "platform/core/component.h"

namespace zuvo {

class Rigidbody;

class FunnyCarTolppa : public Component {
 public:
  static void describe(TypeBuilder<FunnyCarTolppa>& b);

  Ref<Rigidbody> rb;
  ObjectRef kiekko;

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace zuvo
