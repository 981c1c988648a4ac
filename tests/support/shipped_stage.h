#pragma once
// For tests that play the shipped scenes: the asset folders with their scene
// registry, and a renderer that draws nothing.
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_module.h"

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

}  // namespace zuvo::test
