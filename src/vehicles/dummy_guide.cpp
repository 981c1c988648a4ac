/*
 * Spawns one copy of a hint in Awake if the stored car number calls for it, and keeps no handle to
 * the copy.
 */
#include "vehicles/dummy_guide.h"

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "common/car_type.h"
#include "common/setting_keys.h"

namespace zuvo {

void DummyGuide::describe(TypeBuilder<DummyGuide>& b) {
  b.name("DummyGuide").field("guide", &DummyGuide::guide).field("pos", &DummyGuide::pos);
}

void DummyGuide::Awake() {
  GameObject* hint = guide.get();
  Engine& engine = Engine::current();
  if (!hint || engine.settings().getInt(keys::kPlayerCar) != static_cast<int>(CarType::DUMMY)) return;
  InstantiateOptions at;
  at.position = pos;
  // The rotation is fixed, whatever way this object faces.
  at.rotation = Quat::identity();
  engine.instantiate(*hint, at);
}

}  // namespace zuvo
