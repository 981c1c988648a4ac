#pragma once
// The arithmetic of the wheel-physics vehicle controller (car_control.h),
// kept apart so each rule can be checked on its own numbers.
#include <string>

#include "platform/math/vector.h"

namespace zuvo::car_control {

// Motor torque of each wheel: friction x (accel - brake) x speed x wheelCount,
// halved when it pulls backwards (reversing is weaker than driving).
float motorTorque(float friction, float accel, float brake, float speed, int wheelCount);

// The player's throttle: eases toward full and snaps to exactly 1 once past 0.9.
float nextPlayerThrottle(float accel, float acceleration, float dt);

// Yaw rate in radians per second about the vehicle's up axis.
float yawRate(float tmpSteer, float turnSpeed, float velMag);

// Lean of the body in degrees about its local z axis; none below speed 15.
float leanDegrees(float velMag, float tmpSteer, float tiltAngle);

struct ContactFacts {
  bool roundOver = false;
  bool selfIsTank = false;   // own tag "Tank"
  std::string otherTag;
  std::string otherName;
  int otherLayer = 0;
  int contactCount = 0;
  Vec3 firstNormal;          // toward this vehicle
  Vec3 up;                   // the vehicle's up axis
};

// True when a contact wrecks the vehicle: anything but the ignored kinds
// (track borders, drivers, wrecks on layer 11, soft dressing on layer 14)
// that does not push from beneath (normal . up below 0.5). A contact without
// points says nothing about its direction and wrecks nothing.
bool contactWrecks(const ContactFacts& facts);

// Mass of a loose part after a wreck: the body part ("kori") takes 8/10 of the
// vehicle's mass, the others share 2/10 (divided among at least one).
float partMass(float vehicleMass, int partCount, bool isBodyPart);

}  // namespace zuvo::car_control
