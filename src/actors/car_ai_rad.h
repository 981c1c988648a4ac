#pragma once
// The rammer (road warriors, pickup rammers, raiders): a sliding car that
// chases the player, or drives a loop of waypoints, and wrecks on whatever it
// touches. Every wreck scores a point and a crash and counts the car off;
// its wreck body is painted with `myPaint`. Skid smoke shows while it steers
// hard or lags its heading.
#include "actors/sliding_car.h"

namespace zuvo {

class CarAIRad : public SlidingCar {
 public:
  static void describe(TypeBuilder<CarAIRad>& b);

  bool noSkidmarks = false;  // scene: never show skid smoke

 protected:
  void countStart() override;
  void reportComebackWreck() override;
  void reportFinalWreck() override;
  void paintWreckBody(GameObject& body) override;
  void touchExplodable(GameObject& other) override;
  void updateSkids(bool lagging, bool roundOver) override;
  void stopSkidsForGood() override;

 private:
  void countWreck();
};

}  // namespace zuvo
