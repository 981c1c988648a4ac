#pragma once
// The spawn point of a stage: when the stage loads it creates the chosen
// vehicle (the round manager's playerPrefab) here, raised by heightOffset,
// names it "PELAAJA_" + its name, registers it as the player and points the
// classic camera rig ("mainCamRoot") at it. Without a chosen template the
// stored selection's vehicle is used, and "CAR" when that has none.
#include "platform/core/component.h"

namespace zuvo {

class PlayerSpawn : public Component {
 public:
  static void describe(TypeBuilder<PlayerSpawn>& b);

  int selected = 0;          // stored "PlayerCar"
  float heightOffset = 0;    // scene
  ObjectRef spawned;         // the vehicle made here

  void Awake() override;
};

}  // namespace zuvo
