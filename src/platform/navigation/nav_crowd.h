#pragma once
// Crowd agents on a NavMesh (DetourCrowd): path following, local avoidance
// and separation for up to 256 agents at once.
//
// Two ways to use an agent:
//  (a) it moves its object: after update() the caller copies position()
//      (and, with updateRotation, turns toward velocity()) into the object;
//  (b) planner only: before each update() the caller anchors the agent at
//      its object (anchor()), and after it reads desiredVelocity() to steer
//      a body that physics moves.
//
// Agents live in unbounded slots; only those placed on the mesh occupy one
// of the crowd's places. An agent that is disabled, too far from the floor,
// or left over when the crowd is full is "off the mesh": its calls are
// false no-ops until it is enabled, warped or anchored onto the floor.
//
// Lifetime: the crowd keeps a pointer to its NavMesh. Before that mesh goes,
// call dropNavMesh() or setNavMesh() with the next stage's mesh.
// After each crowd step, overlaps left in dense packs are settled
// (nav_separation.h), so a swarm round one goal does not stack up.
// Cost: update() is about 3-4 us per agent; the per-agent calls are cheap
// (setDestination is one nearest-polygon lookup). Not thread-safe.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/vector.h"
#include "platform/navigation/nav_ids.h"

namespace zuvo::nav {

class NavMesh;

struct CrowdSettings {
  int maxAgents = 256;          // places on the mesh
  float maxAgentRadius = 2.5f;  // fixed for the crowd's life; larger radii are clamped
};

// Units: metres, seconds, degrees.
struct AgentParams {
  float speed = 3.5f;           // top speed, m/s
  float acceleration = 8.0f;    // m/s^2
  float angularSpeed = 120.0f;  // deg/s, for turnYawToward()
  float radius = 0.5f;          // for avoidance; clamped to the crowd's maximum
  float height = 2.0f;
  float baseOffset = 0.0f;        // object pivot above the floor point
  float stoppingDistance = 0.0f;  // within this of the goal the agent is asked to stand
  int avoidancePriority = 50;     // kept for callers; Detour has no priorities
  bool autoBraking = true;        // slow down to arrive at the goal at rest
  // Steer round the other agents and the mesh's edges (velocity sampling and
  // separation). Off, the agent heads straight along its path at its goal;
  // overlaps with other agents are still pushed apart.
  bool obstacleAvoidance = true;
  // Seconds: steer for where a moving goal will be when the agent gets there,
  // looking at most this far ahead, judged from how the destinations handed
  // over moved (speed and turn; nav_goal_motion.h). 0 steers for the goal
  // itself. The destination reads back as given either way.
  float goalLead = 0.0f;
  // Kept for the caller, which picks the mode; the crowd treats both alike.
  bool updatePosition = true;  // mode (a); false = planner only, anchor() it
  bool updateRotation = true;  // mode (a): the caller turns the object too
};

// Where a kept agent goes on the next stage's mesh.
struct AgentPlacement {
  AgentId id;
  Vec3 objectPosition;
};

class Crowd {
 public:
  explicit Crowd(const CrowdSettings& settings = {});
  ~Crowd();
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  // Rebuilds the crowd on `mesh` (may be null: everyone off the mesh). The
  // agents listed in `keep` are re-added at their positions with no path;
  // every other agent is removed and its id goes stale.
  void setNavMesh(NavMesh* mesh, std::span<const AgentPlacement> keep);
  // Leaves the current mesh; all agents are kept, off the mesh.
  void dropNavMesh();
  NavMesh* navMesh() const;

  // Adds an agent for an object at `objectPosition`; when enabled it snaps to
  // the floor within 2 radii, else it stays off the mesh. A full crowd also
  // leaves it off the mesh (logged once until a place frees up).
  AgentId addAgent(const AgentParams& params, Vec3 objectPosition, bool enabled = true);
  void removeAgent(AgentId id);
  bool isValid(AgentId id) const;
  int agentCount() const;    // live agents, on the mesh or not
  // The live agents' ids in slot order (the same calls give the same order),
  // into `out` (replaced), reusing its storage.
  void liveAgents(std::vector<AgentId>& out) const;
  int agentsOnMesh() const;  // agents holding a place in the crowd

  // Changes take effect at the next update(). Default params for stale ids.
  void setParams(AgentId id, const AgentParams& params);
  AgentParams params(AgentId id) const;

  // Enabling snaps to the floor within 2 radii of the object; true when the
  // agent is on the mesh afterwards. Re-enabling an enabled agent does nothing.
  bool enable(AgentId id, Vec3 objectPosition);
  void disable(AgentId id);
  bool isEnabled(AgentId id) const;

  // Sets the goal (the floor point nearest `target`). Cheap to call every
  // step: a goal that moves is slid along the floor, and a re-plan goes
  // through the crowd's path queue at the next update(). With a goal lead the
  // agent steers for the floor nearest where the goal will be. False when the
  // agent is disabled or off the mesh, or no floor is near the target.
  bool setDestination(AgentId id, Vec3 target);
  // Drops the goal; the agent brakes to a stop.
  bool resetPath(AgentId id);
  // Teleports to the floor within 2 radii of `objectPosition`, dropping the
  // current path (a goal is re-planned from there). False, with nothing
  // changed, when no floor is near or the agent is disabled.
  bool warp(AgentId id, Vec3 objectPosition);
  // Planner only: pulls the agent to its object before update(). Within 5 m
  // the agent slides along the floor keeping its path; farther it is reset
  // there (the goal is re-planned). An agent off the mesh is placed, as by
  // enable(). `objectVelocity` feeds the neighbours' avoidance.
  bool anchor(AgentId id, Vec3 objectPosition);
  bool anchor(AgentId id, Vec3 objectPosition, Vec3 objectVelocity);

  bool isOnNavMesh(AgentId id) const;
  bool hasPath(AgentId id) const;      // a path to the current goal is being followed
  bool pathPending(AgentId id) const;  // a goal waits for its path
  // 0 without a goal; the straight line while the path is pending; else the
  // length along the path to its end.
  float remainingDistance(AgentId id) const;
  std::optional<Vec3> destination(AgentId id) const;

  // Object position: floor point plus baseOffset up (last known when off the
  // mesh). Floor heights are voxel tops: up to one cell height (0.2 m by
  // default) above the modelled surface; flat ground at the stage's lowest
  // level reads exactly one cell height high.
  Vec3 position(AgentId id) const;
  Vec3 velocity(AgentId id) const;
  // The velocity the crowd asks for after avoidance (zero inside the
  // stopping distance or without a goal). Planners steer by this.
  Vec3 desiredVelocity(AgentId id) const;
  // The next few corners of the agent's path, for debug drawing.
  std::vector<Vec3> pathCorners(AgentId id) const;

  // Once per frame, after the caller anchored its planners. Skipped when dt
  // is 0 (paused) or not finite.
  void update(float dt);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Yaw (degrees, [0, 360)) turned from `currentYaw` toward `direction` by at
// most maxDegreesPerSecond * dt, the short way round. Yaw 0 faces +z and
// 90 faces +x. A direction without horizontal length keeps the yaw.
float turnYawToward(float currentYaw, Vec3 direction, float maxDegreesPerSecond, float dt);

}  // namespace zuvo::nav
