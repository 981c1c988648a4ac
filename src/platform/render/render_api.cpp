/*
 * Free functions that look up the current render module on every call and forward to it, keeping
 * no state of their own. Getters read through current() and size(), which substitute defaults;
 * setters go through module(), which warns and yields null.
 */
#include "platform/render/render_api.h"

#include "platform/render/render_log.h"
#include "platform/render/render_module.h"
#include "platform/render/texture_library.h"

namespace zuvo::graphics {
namespace {

// The function name is part of the warnOnce key, so each setter reports a missing module
// separately.
RenderModule* module(const char* what) {
  RenderModule* m = RenderModule::find();
  if (!m) render::warnOnce(std::string("no-module:") + what, std::string("no render module; ") + what + " does nothing");
  return m;
}

render::RenderSettings current() {
  const RenderModule* m = RenderModule::find();
  return m ? m->settings() : render::RenderSettings{};
}

// The fallback matches the default window size in RenderModuleConfig.
render::RenderSize size() {
  const RenderModule* m = RenderModule::find();
  return m ? m->renderSize() : render::RenderSize{1280, 720};
}

}  // namespace

int qualityLevel() { return current().qualityLevel; }
int antialiasing() { return current().antialiasing; }
int resolutionCap() { return current().resolutionCap; }

void setQualityLevel(int level) {
  if (RenderModule* m = module("setQualityLevel")) m->setQualityLevel(level);
}
void setAntialiasing(int samples) {
  if (RenderModule* m = module("setAntialiasing")) m->setAntialiasing(samples);
}
void setResolutionCap(int longSide) {
  if (RenderModule* m = module("setResolutionCap")) m->setResolutionCap(longSide);
}

int screenWidth() { return size().width; }
int screenHeight() { return size().height; }

void registerTexture(const std::string& name, render::Texture texture) {
  if (RenderModule* m = module("registerTexture")) m->textures().add(name, std::move(texture));
}

// Calls find() directly, so a lookup without a module gives null and no warning.
const render::Texture* findTexture(std::string_view name) {
  RenderModule* m = RenderModule::find();
  return m ? m->textures().pixels(name) : nullptr;
}

}  // namespace zuvo::graphics
