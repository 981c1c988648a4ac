/*
 * Keeps named pools in a map and forwards each request to the pool of that name. Awake claims the
 * shared instance and hooks scene loading, and Start then builds the two fixed pools. Lookups go
 * through find(), or through findInGamePhase() where the request must fail outside the game phase,
 * so a missing pool and a wrong phase look alike to the caller.
 */
#include "pooling/pool_manager.h"

#include "common/persistent_instance.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/my_debug.h"
#include "platform/core/scene_manager.h"
#include "round/general_manager.h"
#include "common/service_slot.h"
#include "common/stage_catalogue.h"

namespace zuvo {

Ref<PoolManager> PoolManager::Instance;

namespace {
constexpr int kFixedPoolSize = 10;

bool inGamePhase() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  return gm && gm->isGamePhase();
}
}  // namespace

void PoolManager::describe(TypeBuilder<PoolManager>& b) {
  b.name("PoolManager").field("policeCar", &PoolManager::policeCar).field("fireStone", &PoolManager::fireStone);
}

void PoolManager::Awake() {
  Engine& engine = Engine::current();
  // A manager that loses the claim stops here, so it neither provides the service nor hooks scene
  // loads.
  if (!claimPersistentInstance(Instance, *this)) return;
  ServiceSlot<RoundPools>::provide(*this);
  // Scenes that are not stages (menus, splash, loading) get no pooled objects.
  engine.addPhaseHandler(Phase::SceneReady, [self = Ref<PoolManager>(this), &engine] {
    PoolManager* manager = self.get();
    if (manager && !manager->isDoomed() && !findRoundStage(engine.scenes().activeName())) manager->Reset();
  });
}

void PoolManager::Start() {
  AddPoolable(pooledPolice, policeCar.get(), kFixedPoolSize);
  AddPoolable(pooledFireStone, fireStone.get(), kFixedPoolSize);
}

void PoolManager::OnDestroy() {
  ServiceSlot<RoundPools>::withdraw(*this);
  // Only the holder clears the slot; a duplicate being destroyed must leave the registered manager
  // in place.
  if (Instance.get() == this) Instance = nullptr;
}

void PoolManager::AddPoolable(const std::string& name, const GameObject* source, int count) {
  // A taken name keeps its existing pool and copies; the new template is ignored.
  if (count < 1 || poolerit.contains(name)) return;
  if (!source) {
    log::error("pooling", "PoolManager: no template for the pool '" + name + "'; it is not built");
    return;
  }
  poolerit.emplace(name, CopyPool(*source, count));
}

void PoolManager::RemovePoolable(std::string_view name) {
  auto it = poolerit.find(name);
  if (it == poolerit.end()) return;
  // The copies go first: erasing the entry alone would drop the list without destroying them.
  it->second.Destroy();
  poolerit.erase(it);
}

void PoolManager::RemoveAll() {
  for (auto& [name, pool] : poolerit) pool.Destroy();
  poolerit.clear();
}

void PoolManager::Reset() {
  for (auto& [name, pool] : poolerit) pool.Reset();
}

void PoolManager::DeactivatePrefabs(std::string_view name) {
  if (CopyPool* pool = find(name)) pool->Reset();
}

void PoolManager::RespawnPrefab(std::string_view name, Vec3 position) {
  if (CopyPool* pool = findInGamePhase(name)) pool->SetObj(position);
}

void PoolManager::RespawnPrefab(std::string_view name, Vec3 position, Quat rotation) {
  if (CopyPool* pool = findInGamePhase(name)) pool->SetObj(position, rotation);
}

GameObject* PoolManager::getBusyObj(std::string_view name) {
  CopyPool* pool = findInGamePhase(name);
  return pool ? pool->getBusyObj() : nullptr;
}

bool PoolManager::isPrefabAvailable(std::string_view name) {
  CopyPool* pool = findInGamePhase(name);
  return pool && pool->isObjAvailable();
}

int PoolManager::howManyPrefabsAvailable(std::string_view name) {
  CopyPool* pool = find(name);
  return pool ? pool->howManyObjAvailable() : 0;
}

int PoolManager::howManyPrefabsTotal(std::string_view name) {
  CopyPool* pool = find(name);
  return pool ? pool->howManyObjTotal() : 0;
}

// False can also mean no such pool or the wrong phase, not just a copy in use.
bool PoolManager::isEveryPrefabAvailable(std::string_view name) {
  CopyPool* pool = findInGamePhase(name);
  return pool && pool->isEveryObjAvailable();
}

GameObject* PoolManager::GetPrefab(std::string_view name) {
  CopyPool* pool = find(name);
  if (!pool) {
    MyDebug::Log("error, pooled prefab not found");
    return nullptr;
  }
  return pool->GetObj();
}

// The pointer outlives changes to other pools, as map nodes do not move, but not the removal of
// this name.
CopyPool* PoolManager::find(std::string_view name) {
  auto it = poolerit.find(name);
  return it == poolerit.end() ? nullptr : &it->second;
}

CopyPool* PoolManager::findInGamePhase(std::string_view name) { return inGamePhase() ? find(name) : nullptr; }

}  // namespace zuvo
