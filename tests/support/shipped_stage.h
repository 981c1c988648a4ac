#pragma once
// For tests that play the shipped scenes: the asset folders with their scene
// registry, and a renderer that draws nothing.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_module.h"
#include "round/general_manager.h"
#include "vehicles/vehicle_templates.h"

namespace zuvo::test {

inline void addNullRenderer(Engine& engine) {
  RenderModuleConfig config;
  config.mode = RenderMode::Null;
  engine.addModule(RenderModule::create(engine, config));
}

// False when the registry of the shipped scenes cannot be read.
inline bool useShippedScenes(Engine& engine) {
  engine.scenes().setSceneFolder(ZUVO_ASSET_DIR "/scenes");
  engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
  return engine.scenes().loadRegistry();
}

// As the runner enters a stage: the splash's managers, the chosen vehicle,
// then the stage scene (whose loader starts the round). The round manager, or
// null when the splash holds none or the vehicle is not one of the game's.
inline GeneralManager* enterShippedStage(Engine& engine, const std::string& stage, std::string_view vehicle) {
  engine.scenes().loadScene("splash");
  engine.scenes().processRequests();
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm || !applyVehicleSelection(*gm, vehicle)) return nullptr;
  engine.scenes().loadScene(stage);
  engine.scenes().processRequests();
  return gm;
}

}  // namespace zuvo::test
