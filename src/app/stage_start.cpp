#include "app/stage_start.h"

#include "common/stage_catalogue.h"
#include "common/vehicle_catalogue.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "round/general_manager.h"
#include "round/splash_screen.h"
#include "round/title_start_button.h"
#include "vehicles/vehicle_templates.h"

namespace zuvo {

namespace {

// The vehicle a stage of the rally or aftermath set starts with when none is
// named: the first of its set, as the vehicle screen shows it first. Basic
// stages keep the stored choice; the moon's buggy comes with its stage.
std::optional<std::string> defaultVehicleOf(const std::string& stage) {
  const StageInfo* info = findRoundStage(stage);
  if (!info) return std::nullopt;
  if (info->set == VehicleSet::Rally) return std::string(vehicleList()[kRallySetStart].key);
  if (info->set == VehicleSet::Aftermath) return std::string(vehicleList()[kAftermathSetStart].key);
  return std::nullopt;
}

// What the stage and vehicle screens leave behind for the round: the new game
// on the stage (its key, the pursuers' speed, the defaults), and the chosen
// vehicle in the round manager and the stored settings.
bool chooseAsTheMenusWould(const std::string& stage, std::optional<std::string> vehicle) {
  commitNewGame(stage, kNewGamePursuerSpeed);
  if (!vehicle) vehicle = defaultVehicleOf(stage);
  GeneralManager* gm = GeneralManager::Instance.get();
  return !vehicle || !gm || applyVehicleSelection(*gm, *vehicle);
}

}  // namespace

bool startStageRound(Engine& engine, const std::string& stage, const std::optional<std::string>& vehicle,
                     const std::function<int64_t()>& nextFrameUs) {
  SceneManager& scenes = engine.scenes();
  if (!scenes.indexOf("splash")) {
    log::error("app", "no scene named 'splash' is registered; the round managers live there");
    return false;
  }
  scenes.loadScene("splash");
  scenes.processRequests();
  engine.runFrame(nextFrameUs());
  if (SplashScreen* splash = engine.findObjectOfType<SplashScreen>()) {
    splash->Onwards();
  } else {
    log::warn("app", "'splash' holds no SplashScreen; the first-run settings are not seeded");
  }
  if (!chooseAsTheMenusWould(stage, vehicle)) return false;
  scenes.loadScene(stage);
  scenes.processRequests();
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm) {
    log::error("app", "'splash' holds no GeneralManager; no round can start");
    return false;
  }
  // Each stage's loader starts its round; a scene without one gets it started here.
  if (!gm->roundActive) {
    log::warn("app", "'" + stage + "' has no round loader; starting the round here");
    gm->Start();
    gm->GameStart();
  }
  return true;
}

}  // namespace zuvo
