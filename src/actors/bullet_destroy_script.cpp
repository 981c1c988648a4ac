/*
 * Times a reusable object from activation to deactivation. OnEnable schedules Destroy by name and
 * a matching contact calls it early; either way the object is only switched off, so it can be
 * enabled again for another flight.
 */
#include "actors/bullet_destroy_script.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics/collision.h"
#include "platform/render/particle_system_component.h"

namespace zuvo {

void BulletDestroyScript::describe(TypeBuilder<BulletDestroyScript>& b) {
  b.name("BulletDestroyScript")
      .field("lifespan", &BulletDestroyScript::lifespan)
      .field("partikkeli", &BulletDestroyScript::partikkeli)
      .field("myAudio", &BulletDestroyScript::myAudio)
      .message("Destroy", &BulletDestroyScript::Destroy)
      .validate([](const BulletDestroyScript& s, std::vector<std::string>& errors) {
        if (!(s.lifespan >= 0)) errors.push_back("lifespan must be >= 0");
      });
}

void BulletDestroyScript::OnEnable() {
  invoke("Destroy", lifespan);
  if (ParticleSystem* p = partikkeli.get()) p->play();
}

// A bullet that ended early still has its timed call pending; dropping it keeps that call from
// cutting the next flight short.
void BulletDestroyScript::OnDisable() { cancelInvoke(); }

void BulletDestroyScript::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  // The comparison is with lower-case "breakable", a different tag from "Breakable".
  if (!other || !other->compareTag("breakable")) return;
  other->sendMessage("GotHit", 1, SendOptions::RequireReceiver);
  if (AudioSource* ping = myAudio.get()) ping->Play();
  Destroy();
}

void BulletDestroyScript::Destroy() { gameObject().setActive(false); }

}  // namespace zuvo
