#pragma once
// A navigation agent on a game object, in one of two modes:
//  - updatePosition on: the agent moves its object (position = agent on the
//    walkable surface + base offset, and with updateRotation the yaw turns
//    toward the velocity);
//  - updatePosition off (planner only): the module pulls the agent to its
//    object before every crowd step, and game code steers by
//    desiredVelocity(), for example through a Rigidbody.
//
// Enabling places the agent on the floor within 2 radii of its object, else
// it is off the mesh (also when the crowd's 256 places are taken; logged
// once). Disabling or deactivating takes it out of the crowd; destroying
// frees its slot. On a disabled, inactive or off-mesh agent every call is a
// false (or zero) no-op. Without a NavigationModule the component is inert.
//
// Scene fields: speed (m/s, 3.5), acceleration (m/s^2, 8), angularSpeed
// (deg/s, 120), radius (0.5, at most 2.5), height (2), baseOffset (0),
// stoppingDistance (0), avoidancePriority (50; kept, the crowd has no
// priorities), autoBraking (true), obstacleAvoidance (true: steer round other
// agents and the floor's edges; false: head straight along the path),
// goalLead (0 s: steer for where a moving goal will be, up to this far
// ahead), updatePosition (true), updateRotation (true).
#include <optional>

#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_ids.h"

namespace zuvo {

class NavigationModule;

class NavMeshAgent : public Component {
 public:
  static void describe(TypeBuilder<NavMeshAgent>& b);

  void OnEnable() override;
  void OnDisable() override;
  void onDoom() override;

  // --- Settings (a bad value is logged and the previous one kept) ------------------
  float speed() const { return speed_; }
  void setSpeed(float metresPerSecond);
  float acceleration() const { return acceleration_; }
  void setAcceleration(float metresPerSecondSquared);
  float angularSpeed() const { return angularSpeed_; }
  void setAngularSpeed(float degreesPerSecond);
  float radius() const { return radius_; }
  void setRadius(float metres);
  float height() const { return height_; }
  void setHeight(float metres);
  float baseOffset() const { return baseOffset_; }
  void setBaseOffset(float metres);
  float stoppingDistance() const { return stoppingDistance_; }
  void setStoppingDistance(float metres);
  int avoidancePriority() const { return avoidancePriority_; }
  void setAvoidancePriority(int priority);
  bool autoBraking() const { return autoBraking_; }
  void setAutoBraking(bool on);
  bool obstacleAvoidance() const { return obstacleAvoidance_; }
  void setObstacleAvoidance(bool on);
  float goalLead() const { return goalLead_; }
  void setGoalLead(float seconds);
  bool updatePosition() const { return updatePosition_; }
  void setUpdatePosition(bool on);
  bool updateRotation() const { return updateRotation_; }
  void setUpdateRotation(bool on);

  // --- Operations ----------------------------------------------------------------------
  // Heads for the floor point nearest `target`. Cheap when called every step;
  // false when off the mesh or no floor is near the target.
  bool setDestination(Vec3 target);
  // Drops the goal; the agent brakes to a stop.
  bool resetPath();
  // Moves the agent to the floor within 2 radii of `position`, dropping its
  // path (a goal is re-planned from there); an agent that moves its object
  // takes the object along at once.
  bool warp(Vec3 position);

  // --- Readings ---------------------------------------------------------------------------
  bool isOnNavMesh() const;
  bool hasPath() const;
  bool pathPending() const;
  // 0 without a goal; the straight line while the path is pending; else along the path.
  float remainingDistance() const;
  std::optional<Vec3> destination() const;
  Vec3 velocity() const;
  // After avoidance; zero inside the stopping distance. Planners steer by it.
  Vec3 desiredVelocity() const;
  // Where the agent is (the walkable surface under it plus the base offset);
  // the object's position while the agent is not in a crowd.
  Vec3 nextPosition() const;

  // --- For the navigation module ----------------------------------------------------------
  nav::AgentParams params() const;
  nav::AgentId agentId() const { return link_.id; }
  bool boundTo(const NavigationModule& module) const;
  // Joins the module's crowd (or re-enables there) at the object.
  void bindTo(NavigationModule& module);

 private:
  // Our place in a module's crowd; copies (template instances) start unbound.
  struct Link {
    nav::AgentId id;
    uint64_t module = 0;
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) = delete;
  };
  NavigationModule* bound() const;
  // The module when the agent is active and enabled, with the mesh baked.
  NavigationModule* ready() const;
  void paramsChanged();
  void assign(float& field, float value, const char* what, float minimum);

  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float baseOffset_ = 0.0f;
  float stoppingDistance_ = 0.0f;
  int avoidancePriority_ = 50;
  bool autoBraking_ = true;
  bool obstacleAvoidance_ = true;
  float goalLead_ = 0.0f;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  Link link_;
};

}  // namespace zuvo
