#pragma once
// The player car's grip and drift model, as plain functions of the car's
// state: how grip eases between its straight-line and steering values, how
// the travel vector eases toward the heading, how the car regains its top
// speed, and when the tyres leave marks. Lerp steps clamp t to [0, 1].
#include "platform/math/vector.h"

namespace zuvo::grip {

struct GripRates {
  float initFriction = 1;   // straight-line grip
  float sideFriction = 0.99f;  // grip while steering
  float acceleration = 1.1f;   // rate back toward straight-line grip
  float deceleration = 0.1f;   // rate toward steering grip
  float angleLimit = 81;       // degrees of drift below which steering grip applies
};

// The angle between the travel vector and the heading, 0..180 degrees; 0 when
// the product of their lengths is below 1e-15.
float driftAngle(Vec3 travel, Vec3 forward);

// This frame's grip: toward steering grip while a steering input is held, the
// car is not blocked and it drifts less than angleLimit; toward straight-line
// grip otherwise.
float nextFriction(float friction, const GripRates& rates, bool steeringHeld, bool blocked, Vec3 travel, Vec3 forward,
                   float dt);

// The travel vector eased toward forward x friction at rate friction^2.
Vec3 nextTravel(Vec3 travel, Vec3 forward, float friction, float dt);

// The speed factor eased toward the top speed, snapping to it once within 0.1.
float regainSpeed(float speed, float topSpeed, float acceleration, float dt);

// Hard-ground tyre marks: sharp steering, or travelling slower than 0.8 x grip.
bool marksTheGround(float steer, Vec3 travel, float friction);

}  // namespace zuvo::grip
