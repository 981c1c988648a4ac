#pragma once
// The lifetime of a pooled or spawned object: each activation (optionally
// with a fresh random scale) starts a full `lifespan`, after which the object
// puts itself away; it is put away at once by a contact with anything but
// the ground ("Ground", "Sand") and wrecks (layer 11), by the "Kill" message,
// and every frame outside the Zuvocalypse mode when `destroyImmediately` is
// set. Putting away leaves a copy of `explosion` (if set) where the object
// was, then deactivates the object, which returns it to its pool.
#include "platform/core/component.h"

namespace zuvo {

class ObjectDestroyer : public Component {
 public:
  static void describe(TypeBuilder<ObjectDestroyer>& b);

  float lifespan = 1.9f;           // seconds from activation
  bool randomize = false;          // uniform scale in [1.8, 4.0] on each activation
  ObjectRef explosion;             // effect template, not pooled
  bool destroyImmediately = false;  // the object exists only in the Zuvocalypse mode

  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnDisable() override;

  // Puts the object away now.
  void Destroy();
  // The same; the delay is ignored.
  void Kill(float delay);
};

}  // namespace zuvo
