/*
 * Fetches a round manager for a stage opened without one. detourThroughSplash stores the stage
 * name on an object that survives loads and then loads the splash; that object's Update returns to
 * the stage once a manager exists.
 */
#include "round/splash_detour.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr const char* kManagerScene = "splash";
}  // namespace

bool detourThroughSplash() {
  Engine& engine = Engine::current();
  SceneManager& scenes = engine.scenes();
  const std::string stage = scenes.activeName();
  if (!scenes.indexOf(kManagerScene)) {
    log::warn("round", "no round manager and no '" + std::string(kManagerScene) +
                           "' scene to make one; '" + stage + "' starts no round");
    return false;
  }
  // A SplashDetour still alive means one detour has already been started; another could send the
  // game back and forth between the two scenes.
  if (engine.findObjectOfType<SplashDetour>()) {
    log::warn("round", "'" + stage + "' is still without a round manager after the splash; it starts no round");
    return false;
  }
  log::info("round", "'" + stage + "' was opened without the round managers; going through '" +
                         std::string(kManagerScene) + "' for them and back");
  GameObject* o = engine.createObject("SplashDetour");
  // Without this the object would go with the stage scene, and nothing would lead back from the
  // splash.
  engine.dontDestroyOnLoad(o);
  o->addComponent<SplashDetour>()->stage = stage;
  scenes.loadScene(kManagerScene);
  return true;
}

void SplashDetour::Update() {
  Engine& engine = Engine::current();
  SceneManager& scenes = engine.scenes();
  // Update can also run before the splash is active, so it waits for the switch and for pending
  // loads to finish.
  if (scenes.activeName() != kManagerScene || scenes.hasPendingLoad()) return;
  if (GeneralManager::Instance) {
    scenes.loadScene(stage);
  } else {
    log::error("round", "the '" + std::string(kManagerScene) + "' scene made no round manager; staying there");
  }
  // Reached on success and on failure, so each detour acts only once.
  engine.destroy(&gameObject());
}

}  // namespace zuvo
