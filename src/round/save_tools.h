#pragma once
// AutoSave writes the progress record when its scene starts and lets the
// game services compare it with the cloud copy. ResetAll (a debug tool)
// deletes every stored setting and starts over from the splash; the managers
// in memory keep their state, so a later save writes their progress back.
#include "platform/core/component.h"
#include "common/service_slot.h"

namespace zuvo {

// The cloud save check of the game-services manager: compares the saved
// progress with the cloud copy and uploads or offers it.
class CloudSaveCheck {
 public:
  virtual ~CloudSaveCheck() = default;
  virtual void CheckCloudSave() = 0;
};

class AutoSave : public Component {
 public:
  static void describe(TypeBuilder<AutoSave>& b) { b.name("AutoSave"); }
  void Start() override;
};

class ResetAll : public Component {
 public:
  static void describe(TypeBuilder<ResetAll>& b) { b.name("ResetAll"); }
  void Start() override;
};

}  // namespace zuvo
