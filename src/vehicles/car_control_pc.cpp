/*
 * Keeps its own eased steering and overwrites the linked CarControl's steering and throttle each
 * frame; without a linked car it still eases but drives nothing.
 */
#include "vehicles/car_control_pc.h"

#include "platform/core/clock.h"
#include "platform/input/input_api.h"
#include "platform/math/mathf.h"
#include "vehicles/car_control.h"

namespace zuvo {

void PC::describe(TypeBuilder<PC>& b) {
  b.name("PC").field("carCtrl", &PC::carCtrl).field("steerSensibility", &PC::steerSensibility);
}

void PC::Update() {
  tmpSteer = Lerp(tmpSteer, input::getAxis("Horizontal"), steerSensibility * Time::deltaTime());
  if (CarControl* car = carCtrl.get()) {
    car->tmpSteer = tmpSteer;
    car->accel = 1;
  }
}

}  // namespace zuvo
