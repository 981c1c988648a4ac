/*
 * Creates copies through the engine and finds free or busy ones by scanning their handles on each
 * call. No separate record of use is kept: the scene's active state is the only mark, so
 * activating or deactivating a copy anywhere changes what the next scan returns.
 */
#include "pooling/copy_pool.h"

#include <algorithm>
#include <string>

#include "platform/core/engine.h"

namespace zuvo {

namespace {
// The copy behind a handle, or null when it is gone or being destroyed.
GameObject* live(const ObjectRef& ref) {
  GameObject* o = ref.get();
  return o && !o->isDoomed() ? o : nullptr;
}

GameObject* copyOf(const GameObject& source, bool active) {
  InstantiateOptions options;
  options.startInactive = !active;
  return Engine::current().instantiate(source, options);
}
}  // namespace

CopyPool::CopyPool(const GameObject& source, int count) {
  Engine& engine = Engine::current();
  for (int i = 0; i < count; ++i) {
    GameObject* copy = copyOf(source, false);
    const std::string& given = copy->name();
    // A copy whose name starts with "policeCar" becomes "policeCa3" at index 3.
    copy->setName(given.substr(0, std::min<size_t>(8, given.size())) + std::to_string(i));
    engine.dontDestroyOnLoad(copy);
    pooledObj.emplace_back(copy);
  }
}

// Does not look at destroyed_; GetPooledObject checks that before it asks for growth.
GameObject* CopyPool::append(const GameObject& source, bool active) {
  GameObject* copy = copyOf(source, active);
  pooledObj.emplace_back(copy);
  return copy;
}

// Finding a copy does not reserve it: a second call before the first result is activated returns
// the same copy.
GameObject* CopyPool::GetObj() const {
  for (const ObjectRef& ref : pooledObj) {
    GameObject* o = live(ref);
    if (o && !o->activeInHierarchy()) return o;
  }
  return nullptr;
}

GameObject* CopyPool::GetObj(Vec3 position) const {
  GameObject* o = GetObj();
  if (o) o->transform().setPosition(position);
  return o;
}

void CopyPool::SetObj(Vec3 position) {
  if (GameObject* o = GetObj(position)) o->setActive(true);
}

void CopyPool::SetObj(Vec3 position, Quat rotation) {
  if (GameObject* o = GetObj(position)) {
    // Placement comes before activation, so activation hooks already see the new position and
    // rotation.
    o->transform().setRotation(rotation);
    o->setActive(true);
  }
}

GameObject* CopyPool::getBusyObj() const {
  for (const ObjectRef& ref : pooledObj) {
    GameObject* o = live(ref);
    if (o && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

int CopyPool::howManyObjAvailable() const {
  return static_cast<int>(std::count_if(pooledObj.begin(), pooledObj.end(), [](const ObjectRef& ref) {
    GameObject* o = live(ref);
    return o && !o->activeInHierarchy();
  }));
}

// With 10 copies and one destroyed elsewhere, 9 >= 10 stays false. The destroyed_ test is needed
// because an emptied list would compare 0 >= 0.
bool CopyPool::isEveryObjAvailable() const { return !destroyed_ && howManyObjAvailable() >= howManyObjTotal(); }

void CopyPool::Reset() {
  for (const ObjectRef& ref : pooledObj)
    if (GameObject* o = live(ref)) o->setActive(false);
}

void CopyPool::Destroy() {
  Engine& engine = Engine::current();
  for (const ObjectRef& ref : pooledObj)
    if (GameObject* o = live(ref)) engine.destroy(o);
  pooledObj.clear();
  destroyed_ = true;
}

}  // namespace zuvo
