#pragma once
// The desert racer: a sliding car tuned for long sweeping turns that drives a
// loop of waypoints (the player when it has none), painted in one of seven
// liveries through its DesertNPCTexture, as is its wreck body. Its wrecks
// neither score nor count; it blows up through the round manager. Skid smoke
// starts while it steers hard or lags its heading and is never paused.
#include "actors/sliding_car.h"

namespace zuvo {

class DesertNPCCtrl : public SlidingCar {
 public:
  static void describe(TypeBuilder<DesertNPCCtrl>& b);

  DesertNPCCtrl();

  int sight = 2;  // length of the unused look-ahead ray

  static constexpr int kLiveries = 7;

 protected:
  void takeParts() override;
  void reportComebackWreck() override;
  void reportFinalWreck() override;
  void paintWreckBody(GameObject& body) override;
  void touchExplodable(GameObject& other) override;
  void updateSkids(bool lagging, bool roundOver) override;
  void stopSkidsForGood() override;
};

}  // namespace zuvo
