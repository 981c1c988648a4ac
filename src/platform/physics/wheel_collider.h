#pragma once
// A raycast wheel on the nearest Rigidbody at or above its object (the
// vehicle). The wheel model is the world's own (physics/wheel_types.h):
// a ray from the wheel centre down the body over suspensionDistance + radius,
// a spring-damper, and friction curves for the tyre.
//
// - The wheel exists while its object is active, the component is enabled and
//   a body is found; it moves to another body when bodies come and go, and it
//   dies with its body (readings then say not grounded, rpm 0).
// - `center` is in the wheel object's local space; a moved wheel object is
//   picked up at the next step or query.
// - Settings apply at once. Bad values are logged and the previous ones kept.
//   Steering is in degrees, positive turns right.
//
// Scene fields: center, radius (0.5), suspensionDistance (0.3), mass (20),
// spring (35000), damper (4500), targetPosition (0.5), forwardExtremumSlip,
// forwardExtremumValue, forwardAsymptoteSlip, forwardAsymptoteValue,
// forwardStiffness (0.4, 1, 0.8, 0.5, 1), the same five with "sideways"
// (0.2, 1, 0.5, 0.75, 1), motorTorque, brakeTorque, steerAngle (0).
#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "platform/physics/physics_link.h"
#include "platform/physics/wheel_types.h"

namespace zuvo {

class Collider;
class Rigidbody;

using WheelFrictionCurve = physics::FrictionCurve;

struct JointSpring {
  float spring = 35000.0f;      // N/m
  float damper = 4500.0f;       // N*s/m
  float targetPosition = 0.5f;  // 0 = rest at full extension, 1 = fully compressed
};

// The wheel's contact with the ground in the last step.
struct WheelHit {
  Vec3 point;
  Vec3 normal;
  Vec3 forwardDir;
  Vec3 sidewaysDir;
  float force = 0;         // suspension force, N
  float forwardSlip = 0;
  float sidewaysSlip = 0;  // 0.4 means sliding
  Collider* collider = nullptr;  // resolved for this call; null for colliders outside the object model
};

class WheelCollider : public Component {
 public:
  static void describe(TypeBuilder<WheelCollider>& b);

  void OnEnable() override;
  void OnDisable() override;
  void onDoom() override;

  // --- Settings ----------------------------------------------------------------------
  Vec3 center() const { return center_; }
  void setCenter(Vec3 local);
  float radius() const { return radius_; }
  void setRadius(float radius);  // > 0
  float suspensionDistance() const { return suspensionDistance_; }
  void setSuspensionDistance(float distance);  // >= 0
  float mass() const { return mass_; }
  void setMass(float kg);  // > 0
  JointSpring suspensionSpring() const { return {spring_, damper_, targetPosition_}; }
  void setSuspensionSpring(JointSpring spring);
  WheelFrictionCurve forwardFriction() const;
  void setForwardFriction(WheelFrictionCurve curve);
  WheelFrictionCurve sidewaysFriction() const;
  void setSidewaysFriction(WheelFrictionCurve curve);

  float motorTorque() const { return motorTorque_; }
  void setMotorTorque(float torque);
  float brakeTorque() const { return brakeTorque_; }
  void setBrakeTorque(float torque);  // >= 0
  float steerAngle() const { return steerAngle_; }
  void setSteerAngle(float degrees);

  // --- Readings of the last step -----------------------------------------------------------
  bool isGrounded() const;
  // False (and `hit` untouched) when the wheel is not on the ground.
  bool getGroundHit(WheelHit& hit) const;
  float rpm() const;
  // The visual wheel's world pose: centre down the suspension, rotated by the
  // body, the steering and the spin. Without a wheel in the world: the
  // wheel centre with the object's rotation.
  void getWorldPose(Vec3& position, Quat& rotation) const;
  Rigidbody* attachedRigidbody() const;

  // --- For the physics module and tests --------------------------------------------
  bool inWorld() const;
  physics::WheelId wheelId() const;
  // Finds the body again when the parent chain changed (or when asked) and
  // keeps the wheel's body-local centre in step with its object.
  void syncPlacement(bool rebind = false);

 private:
  physics::PhysicsWorld* world() const;
  physics::WheelSettings settings(Vec3 bodyLocalCentre) const;
  Vec3 bodyLocalCentre(const Rigidbody& body) const;
  void create();
  void release();
  void pushSettings();

  Vec3 center_;
  float radius_ = 0.5f;
  float suspensionDistance_ = 0.3f;
  float mass_ = 20.0f;
  float spring_ = 35000.0f;
  float damper_ = 4500.0f;
  float targetPosition_ = 0.5f;
  // The friction curves as plain numbers, so scene files can set each one.
  float forwardExtremumSlip_ = 0.4f, forwardExtremumValue_ = 1.0f;
  float forwardAsymptoteSlip_ = 0.8f, forwardAsymptoteValue_ = 0.5f, forwardStiffness_ = 1.0f;
  float sidewaysExtremumSlip_ = 0.2f, sidewaysExtremumValue_ = 1.0f;
  float sidewaysAsymptoteSlip_ = 0.5f, sidewaysAsymptoteValue_ = 0.75f, sidewaysStiffness_ = 1.0f;
  float motorTorque_ = 0;
  float brakeTorque_ = 0;
  float steerAngle_ = 0;
  FreshOnCopy<WheelLink> link_;
};

}  // namespace zuvo
