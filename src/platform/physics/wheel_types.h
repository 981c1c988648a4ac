#pragma once
// Settings and readings of one raycast wheel. Units: metres, newtons, N/m for
// the spring, N*s/m for the damper, N*m for torques, degrees for steering
// (positive turns right), slips are dimensionless speed ratios.
#include "platform/math/vector.h"
#include "platform/physics/physics_ids.h"

namespace zuvo::physics {

// Grip as a function of slip. Up to the extremum the tyre holds (full grip,
// extremumValue); past it the grip falls linearly to asymptoteValue at
// asymptoteSlip and stays there. Stiffness scales the whole curve.
struct FrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;

  // Friction coefficient (force limit / normal load) at |slip|.
  float gripAt(float slip) const {
    const float s = slip < 0 ? -slip : slip;
    float g;
    if (s <= extremumSlip) {
      g = extremumValue;
    } else if (s >= asymptoteSlip || asymptoteSlip <= extremumSlip) {
      g = asymptoteValue;
    } else {
      const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
      g = extremumValue + (asymptoteValue - extremumValue) * t;
    }
    const float limit = g * stiffness;
    return limit > 0 ? limit : 0;
  }
};

struct WheelSettings {
  Vec3 centre;                   // body-local, the top of the suspension travel
  float radius = 0.5f;
  float suspensionDistance = 0.3f;
  float spring = 35000.0f;
  float damper = 4500.0f;
  float targetPosition = 0.5f;   // 0 = rest at full extension, 1 = fully compressed
  float mass = 20.0f;            // for the wheel's spin inertia, 0.5 * mass * radius^2
  FrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  FrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float motorTorque = 0.0f;
  float brakeTorque = 0.0f;      // >= 0
  float steerAngle = 0.0f;
};

struct WheelHit {
  Vec3 point;
  Vec3 normal;
  Vec3 forwardDir;       // the wheel's forward direction along the ground
  Vec3 sidewaysDir;      // its right-hand direction along the ground
  ColliderId collider;
  BodyId body;           // null when the ground is static
  float force = 0;       // suspension force, newtons
  float forwardSlip = 0; // (surface speed - ground speed) / max(|ground speed|, 1)
  float sidewaysSlip = 0;// lateral speed / max(|forward speed|, 1); 0.4 means sliding
};

struct WheelState {
  bool grounded = false;
  WheelHit hit;          // valid when grounded
  float rpm = 0;
  float extension = 0;   // how far the wheel hangs below its centre, 0..suspensionDistance
  Vec3 position;         // world pose of the visual wheel
  Quat rotation;         // body rotation, then steer, then spin
};

}  // namespace zuvo::physics
