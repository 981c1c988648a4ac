#pragma once
// A rapid-fire emitter: every `fireTime` seconds (first after `fireTime`) it
// takes a bullet from the scene's ObjectPooler, gives it the emitter's
// position and rotation and switches it on. An empty pool skips the shot; a
// scene without a pooler fires nothing (logged once).
//
// Scene field: fireTime. Named call: Fire.
#include "platform/core/component.h"

namespace zuvo {

class BulletFireScript : public Component {
 public:
  static void describe(TypeBuilder<BulletFireScript>& b);

  float fireTime = 0.05f;

  void Start() override;
  void Fire();

 private:
  bool reportedNoPooler_ = false;
};

}  // namespace zuvo
