#pragma once
// The process-wide registry of named pools (Instance). It holds the
// Zuvocalypse mode's pooled police cars ("policeCar") and meteors
// ("fireStone"), ten copies each, built once when the registered instance
// first runs; these pools never grow. Copies survive scene loads. Every pool
// is reset (all copies put away) at each round start, through the round
// manager, and whenever a scene that is not a stage loads, so no police car
// or meteor follows the player into the menus.
//
// Operations on a name without a pool do nothing and answer null, false or
// 0. Those marked "game phase" also do so unless the round manager is in its
// game phase (no round manager: not in it).
#include <map>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "pooling/copy_pool.h"
#include "common/round_collaborators.h"

namespace zuvo {

class PoolManager : public Component, public RoundPools {
 public:
  static Ref<PoolManager> Instance;
  static void describe(TypeBuilder<PoolManager>& b);

  std::map<std::string, CopyPool, std::less<>> poolerit;
  ObjectRef policeCar;  // scene
  ObjectRef fireStone;  // scene
  std::string pooledPolice = "policeCar";
  std::string pooledFireStone = "fireStone";

  PoolManager() = default;
  // A copied manager keeps its templates; pools belong to the one that built them.
  PoolManager(const PoolManager& other)
      : Component(other), policeCar(other.policeCar), fireStone(other.fireStone) {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Builds a pool of `count` copies of `source` under `name`; nothing when
  // count < 1 or the name is taken (logged when there is no template).
  void AddPoolable(const std::string& name, const GameObject* source, int count);
  // Destroys the pool's copies and forgets the name.
  void RemovePoolable(std::string_view name);
  void RemoveAll();
  // Puts every copy of every pool away.
  void Reset() override;
  void DeactivatePrefabs(std::string_view name);
  // Game phase: places the first free copy and activates it.
  void RespawnPrefab(std::string_view name, Vec3 position);
  void RespawnPrefab(std::string_view name, Vec3 position, Quat rotation);
  // Game phase: the first copy in use.
  GameObject* getBusyObj(std::string_view name);
  // Game phase.
  bool isPrefabAvailable(std::string_view name);
  int howManyPrefabsAvailable(std::string_view name);
  int howManyPrefabsTotal(std::string_view name);
  // Game phase: no copy in use.
  bool isEveryPrefabAvailable(std::string_view name);
  // The first free copy, left inactive and unmoved; null when none is free.
  // A name without a pool writes "error, pooled prefab not found" to the
  // debug log.
  GameObject* GetPrefab(std::string_view name);
  GameObject* GetPolice() { return GetPrefab(pooledPolice); }
  GameObject* GetFirestone() { return GetPrefab(pooledFireStone); }

 private:
  CopyPool* find(std::string_view name);
  // The pool when the round manager is in its game phase.
  CopyPool* findInGamePhase(std::string_view name);
};

}  // namespace zuvo
