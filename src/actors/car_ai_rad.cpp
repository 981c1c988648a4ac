/*
 * Fills in what a sliding car does at its start, at a wreck and with its skid smoke, through
 * overrides of SlidingCar's methods. The round's counters go through countStart and countWreck:
 * the start adds one enemy, and both wreck reports take one off and score.
 */
#include "actors/car_ai_rad.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/particle_system_component.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr int kMinPriority = 60, kMaxPriority = 95;
}

void CarAIRad::describe(TypeBuilder<CarAIRad>& b) {
  b.name("CarAIRad").inherit<SlidingCar>().field("noSkidmarks", &CarAIRad::noSkidmarks);
}

void CarAIRad::countStart() {
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->EnemyCalculate(1);
  if (NavMeshAgent* a = agent()) a->setAvoidancePriority(gameRandom().Range(kMinPriority, kMaxPriority));
}

void CarAIRad::countWreck() {
  if (GeneralManager* gm = GeneralManager::Instance.get()) {
    gm->CarCrash();
    gm->Add(1);
    gm->EnemyCalculate(-1);
  }
}

// Unlike the final report, this one also plays the car's own AudioSource, if it has one.
void CarAIRad::reportComebackWreck() {
  countWreck();
  if (AudioSource* audio = getComponent<AudioSource>()) audio->Play();
  spawnExplosion(transform().position());
}

void CarAIRad::reportFinalWreck() {
  countWreck();
  spawnExplosion(transform().position());
}

void CarAIRad::paintWreckBody(GameObject& body) { body.sendMessage("SetPaint", myPaint); }

void CarAIRad::touchExplodable(GameObject& other) {
  // The explosion goes to the prop's place, not the car's, and the prop is switched off rather
  // than destroyed.
  spawnExplosion(other.transform().position());
  other.setActive(false);
}

void CarAIRad::updateSkids(bool lagging, bool roundOver) {
  if (roundOver || noSkidmarks) return;
  for (const Ref<ParticleSystem>& skid : {skidRight, skidLeft}) {
    ParticleSystem* p = skid.get();
    if (!p) continue;
    if (lagging) {
      // The isPlaying checks limit play and pause to a change of state, so repeated calls leave
      // the emitter alone.
      if (!p->isPlaying()) p->play();
    } else if (p->isPlaying()) {
      p->pause();
    }
  }
}

// The smoke stays where the car wrecked.
void CarAIRad::stopSkidsForGood() {
  for (const Ref<ParticleSystem>& skid : {skidRight, skidLeft}) {
    if (ParticleSystem* p = skid.get()) {
      p->pause();
      p->transform().setParent(nullptr);
    }
  }
}

}  // namespace zuvo
