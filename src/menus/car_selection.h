#pragma once
// The vehicle screen's row of display models. The stage about to be played
// picks the set: the rally set on "rallycross", "lakeside" and "forest", the
// aftermath set on "aftermath", the basic set elsewhere. One model shows at a
// time; Forward and Backward step through the set (wrapping), select the
// vehicle in the round manager, store its price ("CurrentPrice") and whether
// it is a special vehicle ("CurrentSpecial"), and hand it to the round: the
// stored "PlayerCar" and the round manager's vehicle template (the vehicle's
// template from the game data, the CAR's when it has none).
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class CarSelection : public Component {
 public:
  static void describe(TypeBuilder<CarSelection>& b);

  std::vector<ObjectRef> currentCars;
  std::vector<ObjectRef> autot, rally, apo;
  int selected = 0;
  int oletus = 0;
  int setti = 0;

  void Start() override;
  void Update() override;
  void Selection();
  void Activate();
  void Forward();
  void Backward();
  void Click();

  // The vehicle set a stage plays with (0 basic, 1 rally, 2 aftermath).
  static int setForStage(const std::string& stage);

 private:
  int handedOver_ = -1;  // the index whose template the round manager holds
  int handedSet_ = -1;
};

}  // namespace zuvo
