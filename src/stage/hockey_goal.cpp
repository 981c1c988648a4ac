#include "stage/hockey_goal.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "stage/kiekko_cs.h"

namespace zuvo {

namespace {
// The puck the collider belongs to: on the collider's object or its body's.
KiekkoCS* puckOf(Collider& collider) {
  GameObject* object = &collider.gameObject();
  if (object->name() != KiekkoCS::kPuckName) {
    Rigidbody* body = collider.attachedRigidbody();
    object = body ? &body->gameObject() : nullptr;
  }
  if (!object || object->name() != KiekkoCS::kPuckName) return nullptr;
  return object->getComponent<KiekkoCS>();  // a "kiekko" without the puck's behaviour is not a puck
}
}  // namespace

void HockeyGoal::describe(TypeBuilder<HockeyGoal>& b) {
  b.name("HockeyGoal").field("lamppu", &HockeyGoal::lamppu);
}

void HockeyGoal::OnTriggerEnter(Collider* other) {
  if (maali || !other) return;
  KiekkoCS* puck = puckOf(*other);
  if (!puck) return;
  kiekko = puck;
  if (GameObject* lamp = lamppu.get()) lamp->sendMessage("Goal");
  if (AudioSource* horn = getComponent<AudioSource>()) horn->Play();
  maali = true;
  puck->SlowDown();
  startCoroutine(FaceOff(Ref<HockeyGoal>(this)));
}

Task HockeyGoal::FaceOff(Ref<HockeyGoal> self) {
  co_await WaitForSeconds{kFaceOffDelay};
  if (!self) co_return;
  if (KiekkoCS* puck = self->kiekko.get()) puck->Blocker();
  self->maali = false;
}

}  // namespace zuvo
