#pragma once
// A parked truck (a fuel tanker) that goes up when hit: like a parked car it
// waits kinematic until hit or blasted, then turns loose, leaves `rajahdys`
// at `explosionPoint`, carries `liekit` burning on it from there, and is
// thrown straight up. Every "Bump" sets it off again.
//
// Scene fields: rb, explosionPoint (its own position when unset), rajahdys,
// liekit. Message: "Bump".
#include "stage/car_exploder.h"

namespace zuvo {

class TruckExploder : public CarExploder {
 public:
  static void describe(TypeBuilder<TruckExploder>& b);

  ObjectRef explosionPoint, rajahdys, liekit;

 protected:
  void burst() override;
};

}  // namespace zuvo
