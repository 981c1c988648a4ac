#pragma once
// Two more removal timers. DestroyDelay destroys its object `delay` seconds
// after it starts, leaving `explosionPrefab` (a menu meteor's burst).
// DestroyTimer puts its object away 2.8 s after every activation; putting it
// away sooner cancels the call, so each activation gets the full time.
//
// DestroyDelay scene fields: delay, explosionPrefab.
#include "platform/core/component.h"

namespace zuvo {

class DestroyDelay : public Component {
 public:
  static void describe(TypeBuilder<DestroyDelay>& b);

  float delay = 1;
  ObjectRef explosionPrefab;

  void Start() override;
  void DoDestroy();
};

class DestroyTimer : public Component {
 public:
  static void describe(TypeBuilder<DestroyTimer>& b);

  void OnEnable() override;
  void OnDisable() override;
  void Destroy();
};

}  // namespace zuvo
