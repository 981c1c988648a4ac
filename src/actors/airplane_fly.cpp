/*
 * Turns a propeller object by a small step each frame once a message has set the flag, scaling the
 * step by frame time so the turning rate does not depend on the frame rate.
 */
#include "actors/airplane_fly.h"

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kPropellerDegreesPerSecond = 300;
}

void AirplaneFlyCS::describe(TypeBuilder<AirplaneFlyCS>& b) {
  b.name("AirplaneFlyCS").field("propelli", &AirplaneFlyCS::propelli).message("Achieve", &AirplaneFlyCS::Achieve);
}

void AirplaneFlyCS::Update() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  GameObject* propeller = propelli.get();
  // A scene without a round manager still lets it turn; only a manager reporting game over holds
  // it.
  if (!inUse || (gm && gm->gameOver) || !propeller) return;
  propeller->transform().rotate({0, 0, kPropellerDegreesPerSecond * Time::deltaTime()}, Space::Self);
}

}  // namespace zuvo
