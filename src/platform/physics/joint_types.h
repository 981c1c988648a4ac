#pragma once
// Description of a joint between a body and a connected body (or the world).
// Anchors and axes are given in the first body's local frame; the connected
// body is held where it is at creation. Angles in degrees.
#include "platform/math/vector.h"
#include "platform/physics/physics_ids.h"

namespace zuvo::physics {

enum class JointType : uint8_t {
  Fixed,      // no relative motion
  Hinge,      // rotation about `axis` only
  ConeTwist,  // ball joint: swing within a cone around `axis`, limited twist about it
};

struct JointDesc {
  JointType type = JointType::Fixed;
  BodyId body;
  BodyId connectedBody;       // null: attached to the world
  Vec3 anchor;                // body-local
  Vec3 axis{1, 0, 0};         // body-local, need not be unit
  bool useLimits = false;     // hinge
  float lowerAngle = -45.0f;  // hinge
  float upperAngle = 45.0f;   // hinge
  float swingSpan1 = 45.0f;   // cone twist
  float swingSpan2 = 45.0f;   // cone twist
  float twistSpan = 45.0f;    // cone twist
  bool enableCollision = false;  // between the two bodies
};

}  // namespace zuvo::physics
