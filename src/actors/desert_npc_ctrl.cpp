/*
 * Tunes a sliding car and fills in its parts, livery, wreck effects and skid smoke. takeParts
 * finds the two emitters and draws a livery; the skid methods and paintWreckBody later rely on
 * what it stored.
 */
#include "actors/desert_npc_ctrl.h"

#include "actors/desert_npc_texture.h"
#include "platform/core/game_object.h"
#include "platform/math/random.h"
#include "platform/render/particle_system_component.h"
#include "round/general_manager.h"

namespace zuvo {

void DesertNPCCtrl::describe(TypeBuilder<DesertNPCCtrl>& b) {
  b.name("DesertNPCCtrl").inherit<SlidingCar>().field("sight", &DesertNPCCtrl::sight);
}

// Replaces SlidingCar's defaults. `speed` and `initSpeed` start out equal, and so do `friction`
// and `initFriction`.
DesertNPCCtrl::DesertNPCCtrl() {
  closeDist = 12;
  tracingFrequency = 0.1f;
  speed = initSpeed = 9;
  acceleration = 1.1f;
  deceleration = 0.1f;
  turnSpeed = 5;
  angleLimit = 150;
  aimLimit = 7;
  useWaypoints = true;
  smoothRotate = true;
  rotationMultiplier = 30;
  sideFriction = 1.9f;
  friction = initFriction = 2.6f;
}

namespace {
Ref<ParticleSystem> namedSkid(Transform& car, std::string_view name) {
  // A missing child or component gives an empty reference, which the skid loops skip.
  Transform* child = car.find(name);
  return Ref<ParticleSystem>(child ? child->gameObject().getComponent<ParticleSystem>() : nullptr);
}

void paintLivery(GameObject& car, int paint) {
  if (DesertNPCTexture* livery = car.getComponent<DesertNPCTexture>()) livery->SetPaint(paint);
}
}  // namespace

void DesertNPCCtrl::takeParts() {
  skidRight = namedSkid(transform(), "skidRight");
  skidLeft = namedSkid(transform(), "skidLeft");
  // Kept in `myPaint` so that the wreck body gets the same livery as the car.
  myPaint = gameRandom().Range(0, kLiveries);
  paintLivery(gameObject(), myPaint);
}

void DesertNPCCtrl::reportComebackWreck() {
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->Explode(transform().position());
}

void DesertNPCCtrl::reportFinalWreck() { reportComebackWreck(); }

void DesertNPCCtrl::paintWreckBody(GameObject& body) { paintLivery(body, myPaint); }

// The prop is left to handle the message itself; nothing is spawned or switched off here.
void DesertNPCCtrl::touchExplodable(GameObject& other) { other.sendMessage("Splode", 0); }

void DesertNPCCtrl::updateSkids(bool lagging, bool /*roundOver*/) {
  // Smoke is started here but not stopped: when the lag ends, a playing emitter is left alone.
  if (!lagging) return;
  for (const Ref<ParticleSystem>& skid : {skidRight, skidLeft})
    if (ParticleSystem* p = skid.get(); p && !p->isPlaying()) p->play();
}

void DesertNPCCtrl::stopSkidsForGood() {
  for (const Ref<ParticleSystem>& skid : {skidRight, skidLeft}) {
    if (ParticleSystem* p = skid.get()) {
      p->stop();
      // Detached so that the emitters no longer follow the car when it is moved.
      p->transform().setParent(nullptr);
    }
  }
}

}  // namespace zuvo
