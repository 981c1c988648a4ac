#include "vehicles/driver_parked.h"

#include "platform/core/game_object.h"
#include "vehicles/car_ctrl_cs.h"

namespace zuvo {

void DriverParked::describe(TypeBuilder<DriverParked>& b) {
  b.name("DriverParked").field("carCtrl", &DriverParked::carCtrl).field("driver", &DriverParked::driver);
}

void DriverParked::Start() {
  if (!carCtrl) carCtrl = getComponentInParent<CarCtrlCS>();
  const CarCtrlCS* car = carCtrl.get();
  if (GameObject* d = driver.get(); d && car && car->parked) d->setActive(false);
}

void DriverParked::Update() {
  if (isDone) return;
  const CarCtrlCS* car = carCtrl.get();
  // A car broken up before anyone took it has no driver to show.
  if (!car) {
    isDone = true;
    return;
  }
  if (car->parked) return;
  if (GameObject* d = driver.get()) d->setActive(true);
  isDone = true;
}

}  // namespace zuvo
