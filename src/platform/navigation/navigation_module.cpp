/*
 * Runs navigation through one State object that three engine phase handlers reach by weak pointer.
 * Scene teardown drops the mesh, scene ready reads the new settings, and the navigation phase
 * bakes when due, then steps obstacles, mesh and crowd before it writes object transforms. The
 * crowd points into the mesh, so a swap or drop detaches the crowd first. The bakeDue flag ties
 * these paths together: dropping the mesh sets it, and a bake from frame(), navMesh() or rebuild()
 * clears it.
 */
#include "platform/navigation/navigation_module.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/math/quaternion.h"
#include "platform/navigation/nav_floor_height.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/nav_scene_geometry.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {
namespace {

constexpr const char* kTag = "nav";

// Counts up from 1, so 0 is not handed out as a serial.
uint64_t nextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

// Lists the set bits by number: mask 0x101 gives "[0, 8]", and an empty mask gives "[]".
std::string layerList(uint32_t mask) {
  std::string out;
  for (int i = 0; i < 32; ++i)
    if (mask & (1u << i)) out += (out.empty() ? "" : ", ") + std::to_string(i);
  return "[" + out + "]";
}

}  // namespace

struct NavigationModule::State {
  State(Engine& e, std::string folder, uint64_t s) : engine(e), dataFolder(std::move(folder)), serial(s) {}

  Engine& engine;
  std::string dataFolder;
  uint64_t serial;
  nav::NavSceneSettings defaults;
  nav::NavSceneSettings scene;
  std::unique_ptr<nav::NavMesh> mesh;  // declared before the crowd, which points into it
  nav::Crowd crowd;
  bool bakeDue = true;
  std::vector<Ref<NavMeshAgent>> agents;  // in the order they joined
  std::vector<Ref<NavMeshObstacle>> obstacles;

  std::string sceneName() const {
    const std::string& name = engine.scenes().activeName();
    return name.empty() ? std::string("(no scene)") : "'" + name + "'";
  }

  // Live, bound agents; the rest leave the list.
  // Kept between frames, so the per-frame call allocates nothing.
  const std::vector<NavMeshAgent*>& liveAgents() {
    // The result is a reference to this shared scratch list, so the next call overwrites it; code
    // looping over it must not reach bake() or liveAgents().
    std::vector<NavMeshAgent*>& out = liveScratch;
    out.clear();
    std::erase_if(agents, [&](const Ref<NavMeshAgent>& ref) {
      NavMeshAgent* a = ref.get();
      // An agent whose id is empty is dropped here too, and comes back only through track().
      if (!a || a->isDoomed() || a->agentId().empty()) return true;
      out.push_back(a);
      return false;
    });
    return out;
  }
  std::vector<NavMeshAgent*> liveScratch;

  void bake() {
    // Cleared before the work, so a scene with no walkable ground or a failed build is tried once,
    // not again on each frame.
    bakeDue = false;
    if (engine.scenes().activeIndex() < 0) scene = defaults;  // a stage built by code
    const nav::SceneGeometry input = nav::gatherSceneGeometry(engine, scene.walkableLayers);
    std::unique_ptr<nav::NavMesh> next;
    if (input.walkableTriangles == 0) {
      // Before the first scene (a stage still to be built by code) this is no news.
      const log::Level level = engine.scenes().activeIndex() < 0 ? log::Level::Info : log::Level::Warning;
      log::write(level, kTag, "scene " + sceneName() + " has no walkable colliders on layers " +
                                  layerList(scene.walkableLayers) + "; no navigation mesh, agents stay off it");
    } else {
      next = nav::NavMesh::build(input.geometry, scene.bake, dataFolder);
      if (!next) {
        log::warn(kTag, "scene " + sceneName() + " has no navigation mesh; agents stay off it");
      } else {
        const char* how = next->loadedFromCache() ? "loaded from the bake cache"
                          : dataFolder.empty()     ? "baked (no cache folder)"
                                                   : "baked and cached";
        log::info(kTag, "navigation mesh for " + sceneName() + " " + how + ": " + std::to_string(next->tileCount()) +
                            " tiles, " + std::to_string(next->polygonCount()) + " polygons from " +
                            std::to_string(input.walkableColliders) + " walkable and " +
                            std::to_string(input.blockingColliders) + " blocking colliders");
      }
    }
    // Positions come from the objects, not from the old crowd, so an object moved by code is
    // placed where it now stands. `next` may be null here; the crowd then has no mesh.
    std::vector<nav::AgentPlacement> keep;
    for (NavMeshAgent* a : liveAgents()) keep.push_back({a->agentId(), a->transform().position()});
    crowd.setNavMesh(next.get(), keep);
    mesh = std::move(next);  // the old mesh goes only after the crowd has left it
  }

  // The crowd lets go before the mesh is freed, the same order as in bake().
  void dropMesh() {
    crowd.dropNavMesh();
    mesh.reset();
    bakeDue = true;
  }

  void sceneReady() {
    // Dropping again costs little and marks the bake due even when no teardown came before this
    // scene.
    dropMesh();
    scene = nav::readNavSceneSettings(engine.scenes().activeSettings(), defaults, engine.scenes().activeName());
  }

  void frame() {
    // A scene nothing navigates in (menus, the splash) is never baked; agents
    // and queries bake on their first use.
    if (bakeDue && (!agents.empty() || !obstacles.empty())) bake();
    const float dt = static_cast<float>(engine.clock().frameDeltaUs) / static_cast<float>(Clock::kMicros);
    // This return sits after the bake, so a frame with zero time can still build the mesh but
    // moves nothing.
    if (!(dt > 0.0f)) return;
    step(dt);
  }

  // The order matters: obstacles reach the mesh before it updates, the crowd gets its anchors
  // before it steps, and objects are written last from the crowd's new positions.
  void step(float dt) {
    if (mesh) {
      std::erase_if(obstacles, [](const Ref<NavMeshObstacle>& ref) { return !ref.get() || ref->isDoomed(); });
      for (const Ref<NavMeshObstacle>& ref : obstacles)
        if (NavMeshObstacle* o = ref.get(); o->isActiveAndEnabled()) o->followObject(*mesh, dt);
      mesh->update(dt);
    }
    const std::vector<NavMeshAgent*>& live = liveAgents();
    for (NavMeshAgent* a : live) {
      // Agents that move their own objects skip this loop. For the others the object leads, and a
      // body in the world also passes its velocity to the crowd.
      if (a->updatePosition() || !a->isActiveAndEnabled()) continue;
      const Rigidbody* body = a->getComponent<Rigidbody>();
      if (body && body->inWorld())
        crowd.anchor(a->agentId(), a->transform().position(), body->velocity());
      else
        crowd.anchor(a->agentId(), a->transform().position());
    }
    crowd.update(dt);
    const Physics::QueryBatch floorRays;  // nothing moves while the agents are placed
    for (NavMeshAgent* a : live) {
      // An agent off the mesh leaves its object untouched, so other code can still move it.
      if (!a->updatePosition() || !a->isActiveAndEnabled() || !crowd.isOnNavMesh(a->agentId())) continue;
      Transform& t = a->transform();
      const Vec3 v = crowd.velocity(a->agentId());
      // The limit is on squared ground speed: 1e-4 means 0.01 units per second. Below that the
      // direction is mostly noise, so the object keeps its yaw; vertical speed is ignored.
      if (a->updateRotation() && v.x * v.x + v.z * v.z > 1e-4f) {
        const float yaw = nav::turnYawToward(t.eulerAngles().y, v, a->angularSpeed(), dt);
        // Pitch and roll are reset to zero here, so a tilt set by other code does not survive a
        // turn.
        t.setRotation(Euler(0, yaw, 0));
      }
      t.setPosition(objectPosition(a->agentId()));
    }
  }

  // The crowd's position includes the base offset, so it is taken off before the surface lookup
  // and added back after. With a height of 1.5 and an offset of 0.5 the lookup starts from 1.0; a
  // surface at 1.02 puts the object at 1.52.
  Vec3 objectPosition(nav::AgentId id) const {
    const Vec3 p = crowd.position(id);
    if (!crowd.isOnNavMesh(id)) return p;
    const float offset = crowd.params(id).baseOffset;
    const float surface = nav::walkableSurfaceHeight(p - Vec3::up() * offset, scene.walkableLayers);
    return {p.x, surface + offset, p.z};
  }
};

NavigationModule::NavigationModule(Engine& engine, std::string dataFolder)
    : state_(std::make_shared<State>(engine, std::move(dataFolder), nextSerial())), serial_(state_->serial) {
  // The engine cannot drop a handler; a replaced module leaves dead ones behind.
  const std::weak_ptr<State> weak = state_;
  // Locking keeps the State alive for the whole call, even if the module is replaced during it.
  engine.addPhaseHandler(Phase::Navigation, [weak] {
    if (const auto s = weak.lock()) s->frame();
  });
  engine.addPhaseHandler(Phase::SceneTeardown, [weak] {
    if (const auto s = weak.lock()) s->dropMesh();
  });
  engine.addPhaseHandler(Phase::SceneReady, [weak] {
    if (const auto s = weak.lock()) s->sceneReady();
  });
  // A module made while a scene is already active has missed its SceneReady phase, so the settings
  // are read here.
  if (engine.scenes().activeIndex() >= 0)
    state_->scene = nav::readNavSceneSettings(engine.scenes().activeSettings(), state_->defaults,
                                              engine.scenes().activeName());
  // Components made before the module join now.
  for (NavMeshAgent* a : engine.findObjectsOfType<NavMeshAgent>())
    if (a->isActiveAndEnabled()) a->bindTo(*this);
  for (NavMeshObstacle* o : engine.findObjectsOfType<NavMeshObstacle>())
    if (o->isActiveAndEnabled()) o->bindTo(*this);
}

NavigationModule::~NavigationModule() = default;

NavigationModule* NavigationModule::current() {
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->module<NavigationModule>() : nullptr;
}

// Only the bake values are checked; the layer mask is taken as given. On a problem nothing is
// stored, so the defaults are never half updated.
void NavigationModule::setDefaults(const nav::NavSceneSettings& settings) {
  if (const std::string why = nav::settingsProblem(settings.bake); !why.empty()) {
    log::warn(kTag, "navigation defaults unusable (" + why + "); kept the previous ones");
    return;
  }
  state_->defaults = settings;
}

const nav::NavSceneSettings& NavigationModule::defaults() const { return state_->defaults; }

// The argument is a bit mask, not a layer number: layer 8 is 1 << 8, or 256.
void NavigationModule::setWalkableLayers(uint32_t layerMask) { state_->defaults.walkableLayers = layerMask; }

const nav::NavSceneSettings& NavigationModule::sceneSettings() const { return state_->scene; }

// Can take as long as a full bake on the first call after a scene change. Null after a failed bake
// is final until the mesh is dropped or rebuild() runs.
nav::NavMesh* NavigationModule::navMesh() {
  if (state_->bakeDue) state_->bake();
  return state_->mesh.get();
}

nav::NavMesh* NavigationModule::currentMesh() const { return state_->mesh.get(); }

bool NavigationModule::bakeDue() const { return state_->bakeDue; }

// The old mesh stays in use until bake() has its replacement. With no active scene the settings
// are not read here, because bake() copies the defaults itself.
void NavigationModule::rebuild() {
  State& s = *state_;
  if (s.engine.scenes().activeIndex() >= 0)
    s.scene = nav::readNavSceneSettings(s.engine.scenes().activeSettings(), s.defaults, s.engine.scenes().activeName());
  s.bake();
}

nav::Crowd& NavigationModule::crowd() { return state_->crowd; }
const nav::Crowd& NavigationModule::crowd() const { return state_->crowd; }

Vec3 NavigationModule::agentObjectPosition(nav::AgentId id) const { return state_->objectPosition(id); }

// Joining only appends. There is no matching call to leave: liveAgents() prunes agents and step()
// prunes obstacles.
void NavigationModule::track(NavMeshAgent& agent) { state_->agents.emplace_back(&agent); }
void NavigationModule::track(NavMeshObstacle& obstacle) { state_->obstacles.emplace_back(&obstacle); }

}  // namespace zuvo
