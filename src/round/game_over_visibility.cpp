/*
 * Four components poll the round manager's flags in Update and switch their own renderer or
 * collider. GameOverGUI follows the restart phase, GameOverHide and HideInGameOver act once at
 * game over and then stop, and GameOverDestroy repeats its switch each frame while the round is
 * over. Without a round manager the flags count as false.
 */
#include "round/game_over_visibility.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer_component.h"
#include "round/general_manager.h"
#include "round/switch_parts.h"

namespace zuvo {

namespace {
bool roundIsOver() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  return gm && gm->gameOver;
}
}  // namespace

void GameOverGUI::describe(TypeBuilder<GameOverGUI>& b) {
  b.name("GameOverGUI").field("newRecord", &GameOverGUI::newRecord);
}

void GameOverGUI::Awake() {
  rendi = getComponent<Renderer>();
  colli = getComponent<Collider>();
  switchPart(colli.get(), false);
  switchPart(rendi.get(), false);
}

void GameOverGUI::Update() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  const bool restart = gm && gm->restart;
  // The badge never enables its collider, which stays off as Awake left it.
  if (newRecord) {
    // gm is dereferenced only when restart is true, which implies that it is not null.
    switchPart(rendi.get(), restart && gm->newRecord);
  } else if (restart) {
    switchPart(rendi.get(), true);
    switchPart(colli.get(), true);
  } else {
    switchPart(rendi.get(), false);  // the collider keeps its state
  }
}

void GameOverHide::Start() {
  colli = getComponent<Collider>();
  rendi = getComponent<Renderer>();
  switchPart(colli.get(), true);
  switchPart(rendi.get(), true);
}

void GameOverHide::Update() {
  if (hidden || !roundIsOver()) return;
  switchPart(colli.get(), false);
  switchPart(rendi.get(), false);
  // From here on Update returns early, so clearing gameOver later does not bring the parts back.
  hidden = true;
}

void HideInGameOver::Start() { rendi = getComponent<Renderer>(); }

void HideInGameOver::Update() {
  if (hidden || !roundIsOver()) return;
  switchPart(rendi.get(), false);
  hidden = true;
}

void GameOverDestroy::Start() {
  colli = getComponent<Collider>();
  switchPart(colli.get(), true);
}

void GameOverDestroy::Update() {
  // There is no way back here either: only Start switches the collider on.
  if (roundIsOver()) switchPart(colli.get(), false);
}

}  // namespace zuvo
