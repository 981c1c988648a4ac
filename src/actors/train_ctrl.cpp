/*
 * Cycles a train between waiting and crossing, with `hold` as the switch. OffStage sets it, hides
 * the train, puts it back at its start and launches the waitOffStage coroutine; that rebuilds the
 * wagons, clears `hold` and shows the train, after which Update drives it until the distance is
 * reached. Start enters the cycle through OffStage, so the first crossing also follows a wait.
 */
#include "actors/train_ctrl.h"

#include <algorithm>

#include "actors/train_ctrl_crossing.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/sequence.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer_component.h"

namespace zuvo {

void TrainCtrl::describe(TypeBuilder<TrainCtrl>& b) {
  b.name("TrainCtrl")
      .field("veturi", &TrainCtrl::veturi)
      .field("vaunut", &TrainCtrl::vaunut)
      .field("etaisyys", &TrainCtrl::etaisyys)
      .field("pituusMin", &TrainCtrl::pituusMin)
      .field("pituusMax", &TrainCtrl::pituusMax)
      .field("moveSpeed", &TrainCtrl::moveSpeed)
      .field("maxDist", &TrainCtrl::maxDist)
      .field("delay", &TrainCtrl::delay)
      .field("delayRandomFeed", &TrainCtrl::delayRandomFeed);
}

void TrainCtrl::Start() {
  BuildTrain();
  rb = getComponent<Rigidbody>();
  startPos = transform().position();
  crossing::stop(rb.get());
  OffStage();
}

void TrainCtrl::Update() {
  if (hold) return;
  // At a `moveSpeed` of 3000 a 0.02 s frame gives a velocity of 60.
  if (Rigidbody* body = rb.get()) body->setVelocity(transform().right() * (Time::deltaTime() * moveSpeed));
  if (std::fabs(transform().position().x - startPos.x) >= maxDist) OffStage();
}

void TrainCtrl::BuildTrain() {
  Rng& rng = gameRandom();
  // The defaults 0 and 6 give 0 to 5 wagons; a negative result is raised to 0.
  pituus = std::max(0, pituusMin >= pituusMax ? pituusMin : rng.Range(pituusMin, pituusMax));
  vaunujarjestys.clear();
  std::vector<const GameObject*> templates;
  // Empty references are dropped first, so the random pick below cannot land on one.
  for (const ObjectRef& t : vaunut)
    if (t) templates.push_back(t.get());
  if (templates.empty()) {
    if (pituus > 0 && !reportedNoWagons_) log::warn("actors", gameObject().name() + ": no wagon templates; the locomotive runs alone");
    reportedNoWagons_ = true;
    pituus = 0;
    return;
  }
  const Transform& head = veturi ? veturi->transform() : transform();
  for (int i = 0; i < pituus; ++i) {
    const GameObject* source = templates[static_cast<size_t>(rng.Range(0, static_cast<int>(templates.size())))];
    InstantiateOptions at;
    // Wagons trail along negative world x: at the default spacing they stand 28, 56 and 84 behind
    // the head.
    at.position = head.position() + Vec3{-etaisyys * static_cast<float>(i + 1), 0, 0};
    at.rotation = head.rotation();
    // As children of the train they move with it and are found by showRenderers.
    at.parent = &transform();
    vaunujarjestys.emplace_back(Engine::current().instantiate(*source, at));
  }
}

void TrainCtrl::showRenderers(bool show) {
  children.clear();
  for (Renderer* r : gameObject().getComponentsInChildren<Renderer>(true)) {
    children.emplace_back(r);
    r->setEnabled(show);
  }
}

void TrainCtrl::OffStage() {
  // A second call during the wait would start a second coroutine, so it is turned away.
  if (hold) return;
  hold = true;
  showRenderers(false);
  crossing::sendBack(gameObject(), rb.get(), startPos);
  // The defaults give a wait between 3.6 and 9 seconds.
  const float wait = delay + gameRandom().Range(-delayRandomFeed, delayRandomFeed);
  startCoroutine(waitOffStage(Ref<TrainCtrl>(this), wait));
}

Task TrainCtrl::waitOffStage(Ref<TrainCtrl> self, float seconds) {
  co_await WaitForSeconds{seconds};
  // The train may be destroyed during the wait, so it is reached through a reference and checked
  // again here.
  TrainCtrl* train = self.get();
  if (!train) co_return;
  train->moveSpeed = static_cast<float>(gameRandom().Range(1600, 4000));
  // The old wagons must go before BuildTrain, which clears the list that refers to them.
  for (const ObjectRef& wagon : train->vaunujarjestys)
    if (wagon) Engine::current().destroy(wagon.get());
  train->BuildTrain();
  crossing::playSound(train->gameObject());
  train->hold = false;
  train->showRenderers(true);
}

}  // namespace zuvo
