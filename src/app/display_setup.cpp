/*
 * Maps the run options to a render mode, creates the module and hands its ownership to the engine,
 * so the returned pointer is a borrowed one.
 */
#include "app/display_setup.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/render_module.h"

namespace zuvo {

RenderModule* installRenderModule(Engine& engine, const RunOptions& options) {
  RenderModuleConfig config;
  // Headless is tested first, so a run with both flags gets Null, not Offscreen.
  config.mode = options.headless ? RenderMode::Null : options.screenshot ? RenderMode::Offscreen : RenderMode::Window;
  auto module = RenderModule::create(engine, config);
  if (!module) {
    if (options.screenshot) {
      log::error("app", "a screenshot needs an OpenGL context, and none could be made");
      return nullptr;
    }
    log::warn("app", "no window or OpenGL context; running with the null renderer");
    config.mode = RenderMode::Null;
    module = RenderModule::create(engine, config);
  }
  return &engine.addModule(std::move(module));
}

}  // namespace zuvo
