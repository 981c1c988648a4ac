/*
 * Places and enables pooled objects on a repeating named call that Start sets up once.
 */
#include "actors/bullet_fire_script.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "pooling/object_pooler.h"

namespace zuvo {

void BulletFireScript::describe(TypeBuilder<BulletFireScript>& b) {
  b.name("BulletFireScript")
      .field("fireTime", &BulletFireScript::fireTime)
      .message("Fire", &BulletFireScript::Fire)
      .validate([](const BulletFireScript& s, std::vector<std::string>& errors) {
        if (!(s.fireTime > 0)) errors.push_back("fireTime must be above 0");
      });
}

// The default interval of 0.05 s gives about 20 shots a second.
void BulletFireScript::Start() { invokeRepeating("Fire", fireTime, fireTime); }

void BulletFireScript::Fire() {
  ObjectPooler* pool = ObjectPooler::current.get();
  if (!pool) {
    if (!reportedNoPooler_) log::warn("actors", gameObject().name() + ": no bullet pool (ObjectPooler) in the scene; it fires nothing");
    reportedNoPooler_ = true;
    return;
  }
  GameObject* bullet = pool->GetPooledObject();
  // No bullet from the pool means this shot is dropped, and the next call tries again.
  if (!bullet) return;
  // The pose is set before enabling, so code that runs on activation sees the emitter's position
  // and not the place of the last use.
  bullet->transform().setPositionAndRotation(transform().position(), transform().rotation());
  bullet->setActive(true);
}

}  // namespace zuvo
