#pragma once
// What the built-in driver knows of the vehicle it drives: its footprint
// (the collider's box), its handling (the player controller's tuned values
// and the steering's easing) and its state this frame, and how that state
// moves on under a held key, by the same grip model the controller uses.
#include "platform/math/vector.h"

namespace zuvo {

class Rigidbody;
class Transform;

struct AutopilotHandling {
  float topSpeed = 11.3f;       // the controller's speed factor at full speed
  float straightGrip = 2;       // grip driving straight (also the travel vector's length)
  float sideGrip = 0.95f;       // grip while steering
  float acceleration = 1.1f;
  float deceleration = 0.14f;
  float angleLimit = 185;
  float turnSpeed = 4.65f;      // yaw per unit of steering
  float steerSpeed = 4.65f;     // easing rate of the steering value
  bool directSteer = false;     // the steering value jumps to the key's direction
  float deadZone = 0.1f;        // of the "Horizontal" axis, which keeps steering a moment after a key is let go
  // A wheel-physics vehicle (CarControl): the velocity is pulled toward the
  // facing times grip x topSpeed (its motor per unit of grip), the yaw rate
  // comes straight from its own eased steering, and steerSpeed/turnSpeed are
  // its turnSpeed. `travel` is then the velocity itself and `speed` 1.
  bool wheelPhysics = false;
  Vec3 halfExtents{0.95f, 0.75f, 2.15f};  // of the collider box, in the vehicle's frame
  Vec3 centre{0, 0.75f, 0};               // the box's centre in the vehicle's frame
};

struct AutopilotState {
  Vec3 position;
  float yaw = 0;   // radians about +y; 0 faces +z
  Vec3 travel;     // the controller's travel vector (direction times grip)
  float speed = 0;
  float grip = 2;
  float steer = 0;
  float axis = 0;  // the arrow keys' eased "Horizontal" axis
  float wheelSteer = 0;  // a wheel-physics vehicle's own eased steering
  Vec3 pull;             // and the velocity it pulls toward
};

struct AutopilotVehicle {
  AutopilotHandling handling;
  AutopilotState state;
  const Rigidbody* body = nullptr;  // its own body, left out of the probes
};

// Reads the vehicle under `root`: the player controller and the steering when
// present, else the default handling moving at full speed; the footprint from
// its box collider, else from its collider's bounds.
AutopilotVehicle readAutopilotVehicle(Transform& root);

// `key` is -1 (left), 0 or +1 (right), held for `dt` seconds. The steering
// follows the key and the keys' eased axis as the steering input does.
void advance(AutopilotState& s, const AutopilotHandling& h, int key, float dt);

Vec3 headingOf(float yaw);

}  // namespace zuvo
