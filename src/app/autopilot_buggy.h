#pragma once
// What the built-in driver knows of the moon buggy, a physics vehicle on
// wheels: its motion is read from its body and put in the terms of the
// driver's grip model (autopilot_vehicle.h), with a turning strength worked
// out from its steering lock, wheelbase and tyre grip at the speed it goes.
#include "app/autopilot_vehicle.h"

namespace zuvo {

class MoonCarCtrl;

// Fills the handling and state of `v` for the buggy `buggy` on `root`.
void readBuggy(const MoonCarCtrl& buggy, Transform& root, AutopilotVehicle& v);

// Yaw rate (radians per second) of a car with this wheelbase at `speed`
// under full lock `lockDegrees`, held to what `lateralGrip` (m/s^2) allows.
float buggyYawRate(float speed, float lockDegrees, float wheelbase, float lateralGrip);

}  // namespace zuvo
