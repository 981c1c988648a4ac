#pragma once
// The navigation engine module: one navigation mesh per scene, baked from the
// scene's static colliders, and one crowd for every NavMeshAgent, persistent
// ones included.
//
// Scene changes. At teardown the old mesh goes (agents stay, off the mesh,
// their paths dropped). When the new scene's objects are built the module
// reads the scene's "navmesh" settings (nav_scene_settings.h) and marks the
// bake due. The bake runs at the first navigation use after that (an agent or
// obstacle call, a Navigation query, navMesh(), or at the latest the next
// Navigation phase), so it normally sees the scene after every wake: mesh
// colliders that take their mesh in a wake are in it. It gathers the static
// colliders (nav_scene_geometry.h), loads the cached bake for exactly that
// input from the data folder or bakes and stores it (logged either way), and
// rebinds the crowd: every agent is re-placed at its object with an empty
// path. A scene without walkable geometry has no mesh (logged once); its
// agents stay off the mesh and their calls are false no-ops.
//
// Every frame (Phase::Navigation, after update; nothing when the frame time
// is 0): carving obstacles follow their objects and the tile cache updates;
// planner-only agents (updatePosition off) are pulled to their objects; the
// crowd steps on the frame time; agents that move their objects write
// position = agent position on the walkable surface below it (its base
// offset included, agentObjectPosition) and, with
// updateRotation, turn the object's yaw toward their velocity at most
// angularSpeed degrees per second. Only active, enabled components are read
// or written.
//
// Lifetime: components reach the module through the engine; one made while
// no module exists stays off the mesh until it is enabled again with one.
// Replacing the module drops every agent of the old crowd.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_scene_settings.h"

namespace zuvo {

class NavMeshAgent;
class NavMeshObstacle;

class NavigationModule final : public EngineModule {
 public:
  // `dataFolder` keeps the bake cache; empty bakes on every load.
  explicit NavigationModule(Engine& engine, std::string dataFolder = {});
  ~NavigationModule() override;
  NavigationModule(const NavigationModule&) = delete;
  NavigationModule& operator=(const NavigationModule&) = delete;

  // The current engine's module, or null.
  static NavigationModule* current();

  // What a scene gets for the keys its "navmesh" block leaves out (walkable
  // layer 8, the default bake). Takes effect at the next scene or rebuild().
  void setDefaults(const nav::NavSceneSettings& settings);
  const nav::NavSceneSettings& defaults() const;
  void setWalkableLayers(uint32_t layerMask);
  // The current scene's settings.
  const nav::NavSceneSettings& sceneSettings() const;

  // The current scene's mesh, baked first when due; null when it has none.
  nav::NavMesh* navMesh();
  // The mesh as it stands, never baking (null while a bake is due).
  nav::NavMesh* currentMesh() const;
  bool bakeDue() const;
  // Gathers and bakes the current scene now, for stages built or changed by
  // code. Agents are re-placed at their objects with empty paths.
  void rebuild();

  nav::Crowd& crowd();
  const nav::Crowd& crowd() const;
  // Where an agent that moves its object puts it: on the walkable surface
  // under the agent's floor point (nav_floor_height.h) plus the base offset;
  // the crowd's position while the agent is off the mesh.
  Vec3 agentObjectPosition(nav::AgentId id) const;
  // Tells this module's agent ids apart from those of a module it replaced.
  uint64_t serial() const { return serial_; }

  // --- Bookkeeping, called by the components ---------------------------------
  void track(NavMeshAgent& agent);
  void track(NavMeshObstacle& obstacle);

 private:
  struct State;
  std::shared_ptr<State> state_;  // the phase handlers hold it weakly
  uint64_t serial_;
};

}  // namespace zuvo
