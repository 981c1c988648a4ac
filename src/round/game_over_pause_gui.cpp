/*
 * Reads the round manager's restart and isPaused flags each frame and either attaches the element
 * to the matching camera or switches its renderer off. Start finds the cameras and the renderer
 * that Update then relies on. The restart flag is tested first, so the game-over placement wins
 * when both flags are set.
 */
#include "round/game_over_pause_gui.h"

#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera_component.h"
#include "platform/render/renderer_component.h"
#include "round/general_manager.h"
#include "round/switch_parts.h"

namespace zuvo {

namespace {
constexpr int kGameOverLayer = 9;
constexpr int kPauseLayer = 10;

// A missing object and an object without a camera end the same way: one warning and an empty
// reference, which showUnder accepts.
Ref<Camera> sceneCamera(std::string_view objectName) {
  GameObject* holder = Engine::current().find(objectName);
  Camera* camera = holder ? holder->getComponent<Camera>() : nullptr;
  if (!camera) log::warn("round", "no camera object '" + std::string(objectName) + "'; the shared interface stays where it is");
  return Ref<Camera>(camera);
}
}  // namespace

void GameOverPauseGUI::describe(TypeBuilder<GameOverPauseGUI>& b) {
  b.name("GameOverPauseGUI").field("pauseCAM", &GameOverPauseGUI::pauseCAM).field("guiCAM", &GameOverPauseGUI::guiCAM);
}

void GameOverPauseGUI::Start() {
  if (!pauseCAM) pauseCAM = sceneCamera("Camera_PAUSE");
  if (!guiCAM) guiCAM = sceneCamera("Camera_GUI");
  rendi_ = getComponent<Renderer>();
  switchPart(rendi_.get(), false);
}

void GameOverPauseGUI::Update() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (gm && gm->restart) {
    showUnder(guiCAM.get(), kGameOverLayer);
  } else if (gm && gm->isPaused) {
    showUnder(pauseCAM.get(), kPauseLayer);
  } else {
    switchPart(rendi_.get(), false);
  }
}

void GameOverPauseGUI::showUnder(Camera* camera, int layer) {
  if (camera) {
    transform().setParent(&camera->transform());
    // Read after the re-parenting, so x and z are relative to the new camera and only y is
    // replaced.
    temp = transform().localPosition();
    temp.y = 0;
    transform().setLocalPosition(temp);
  }
  // Reached without a camera too: the element then shows where it already is.
  gameObject().setLayer(layer);
  switchPart(rendi_.get(), true);
}

}  // namespace zuvo
