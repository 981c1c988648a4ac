/*
 * Runs rendering as an engine module around one shared State, which holds the resources, the
 * renderer, the tracked component lists and the last frame. The constructor registers handlers
 * that drive it: the animation phase advances clips, the render phase gathers, draws and reports
 * visibility, and scene activation rereads the scene's look. Most public methods only forward to
 * State or its renderer. A frame's data passes from the registry through gatherFrame into a
 * description, then through the renderer into a result that feeds the statistics and the
 * visibility hooks.
 */
#include "platform/render/render_module.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/render/animation.h"
#include "platform/render/camera_component.h"
#include "platform/render/frame_gather.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/light_component.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_uploads.h"
#include "platform/render/null_renderer.h"
#include "platform/render/particle_system_component.h"
#include "platform/render/render_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh_component.h"
#include "platform/render/texture_library.h"
#include "platform/render/video_driver.h"
#include "platform/render/visibility_events.h"
#include "platform/render/window.h"

namespace zuvo {

struct RenderModule::State {
  State(Engine& e, RenderMode m) : engine(e), mode(m) {}

  // The cast to double comes before the division, since dividing whole numbers would drop the
  // fraction of a second; narrowing to float is the last step.
  float frameSeconds() const { return static_cast<float>(static_cast<double>(engine.clock().frameDeltaUs) / Clock::kMicros); }

  // Gathers and draws the current state, particles advanced by `particleStep` seconds.
  // Into `result`, which keeps its storage from frame to frame.
  void draw(float particleStep) {
    gatherFrame({engine, registry, meshes, textures, environment, particleStep}, frame);
    // An empty std::function throws when called, hence the test. The source runs between the
    // gather and the render so that its lines land in this frame's description.
    if (debugLineSource) {
      debugLineSource(frame.description.debugLines);
      frame.description.debugLinesOnTop = true;
    }
    renderer->renderInto(frame.description, result);
    meshes.sweep();
  }

  // The full per-frame path. captureScreenshot calls draw directly, so whatever belongs to real
  // frames only (swap, statistics, frame count, hooks) has to stay here and not in draw.
  void renderFrame() {
    draw(frameSeconds());
    if (mode == RenderMode::Window) window->swapBuffers();
    stats = result.stats;
    ++framesRendered;
    // The owners, the undrawn list and the result must come from the same draw, as they are
    // matched up here. The flips found are then handed to the hooks, after the frame's statistics
    // are already stored.
    updateVisibility(engine, frame.owners, frame.undrawn, result, flips);
    deliverVisibilityHooks(engine, flips, hookReceivers);
  }

  void animate() {
    std::vector<Animation*>& list = animationList;
    registry.animations.collect(engine, list);
    const float dt = frameSeconds();
    // collect returned enabled components only; the second test covers one that an earlier advance
    // in this loop switched off.
    for (Animation* a : list)
      if (a->isActiveAndEnabled()) a->advance(dt);
  }

  // Overwrites the whole environment, including one given through setEnvironment.
  void applySceneSettings() {
    environment = parseSceneEnvironment(engine.scenes().activeSettings(), "scene '" + engine.scenes().activeName() + "'");
  }

  // Components that enabled before this module existed.
  void adoptExisting() {
    // Disabled components are skipped because they join through track when they enable. The first
    // matching cast ends the chain, so a component enters one list at most.
    for (Component* c : engine.findObjectsOfType<Component>()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* x = dynamic_cast<Camera*>(c)) registry.cameras.add(*x);
      else if (auto* x = dynamic_cast<MeshRenderer*>(c)) registry.meshRenderers.add(*x);
      else if (auto* x = dynamic_cast<SpriteRenderer*>(c)) registry.sprites.add(*x);
      else if (auto* x = dynamic_cast<TextMesh*>(c)) registry.texts.add(*x);
      else if (auto* x = dynamic_cast<Light*>(c)) registry.lights.add(*x);
      else if (auto* x = dynamic_cast<ParticleSystem*>(c)) registry.particles.add(*x);
      else if (auto* x = dynamic_cast<LineRenderer*>(c)) registry.lines.add(*x);
      else if (auto* x = dynamic_cast<Animation*>(c)) registry.animations.add(*x);
    }
  }

  Engine& engine;
  RenderMode mode;
  // Declared before what reads them: the renderer goes first, then the window.
  render::RenderResources resources;
  std::unique_ptr<render::Window> window;
  std::unique_ptr<render::Renderer> renderer;
  // Non-owning views of the object in renderer. create sets exactly one of the two, and other
  // methods test gl to learn whether there are pixels to read, or null to learn whether the screen
  // is virtual.
  render::GlRenderer* gl = nullptr;
  render::NullRenderer* null = nullptr;
  // Built from a reference to resources, as is textures below, so both must stay declared after
  // it.
  MeshUploads meshes{resources};
  TextureLibrary textures{resources};
  RenderRegistry registry;
  SceneEnvironment environment;
  GatheredFrame frame;
  render::FrameResult result;
  // Refilled on each animation phase; a member rather than a local so that its capacity is reused.
  std::vector<Animation*> animationList;
  std::vector<VisibilityFlip> flips;  // kept storage for each frame's visibility changes
  std::vector<SlotId> hookReceivers;
  DebugLineSource debugLineSource;
  // Copied from result by renderFrame alone, so a screenshot capture leaves the numbers of the
  // last real frame in place.
  render::FrameStats stats;
  uint64_t framesRendered = 0;
};

// Builds State first because the renderer is given a reference to its resources, whose address
// stays fixed on the heap. On a failed start the local pointer is the sole owner, so returning
// null also frees whatever was made up to then.
std::unique_ptr<RenderModule> RenderModule::create(Engine& engine, const RenderModuleConfig& config) {
  auto state = std::make_shared<State>(engine, config.mode);
  const render::RenderSettings settings = render::sanitizeSettings(config.settings);
  if (config.mode == RenderMode::Null) {
    auto null = std::make_unique<render::NullRenderer>(state->resources, config.width, config.height, settings);
    // The raw pointer is taken before the move, which leaves the local one empty.
    state->null = null.get();
    state->renderer = std::move(null);
  } else {
    // Must come before the window is made: SDL picks its video driver once, when its video
    // subsystem starts.
    render::preferOffscreenVideoWithoutDisplay();
    render::WindowConfig wc;
    wc.title = config.title;
    wc.width = config.width;
    wc.height = config.height;
    // Offscreen takes only the title and size from config: even with fullscreen and vsync set to
    // true there, the window gets false for both and is hidden.
    wc.resizable = config.mode == RenderMode::Window;
    wc.fullscreen = config.mode == RenderMode::Window && config.fullscreen;
    wc.vsync = config.mode == RenderMode::Window && config.vsync;
    wc.hidden = config.mode == RenderMode::Offscreen;
    state->window = render::Window::create(wc);
    if (!state->window) {
      log::error("render", "no window for the renderer");
      return nullptr;
    }
    auto gl = render::GlRenderer::create(*state->window, state->resources, settings);
    if (!gl) {
      log::error("render", "the GL renderer could not start");
      return nullptr;
    }
    state->gl = gl.get();
    state->renderer = std::move(gl);
  }
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<RenderModule>(new RenderModule(std::move(state)));
}

RenderModule::RenderModule(std::shared_ptr<State> state) : state_(std::move(state)) {
  Engine& engine = state_->engine;
  // The engine cannot drop a handler; a replaced module leaves dead ones behind.
  const std::weak_ptr<State> weak = state_;
  // Locking gives the handler a strong reference for the length of the call; once the module is
  // gone the lock fails and the handler does nothing.
  engine.addPhaseHandler(Phase::Animation, [weak] {
    if (const auto s = weak.lock()) s->animate();
  });
  engine.addPhaseHandler(Phase::Render, [weak] {
    if (const auto s = weak.lock()) s->renderFrame();
  });
  engine.addPhaseHandler(Phase::SceneReady, [weak] {
    if (const auto s = weak.lock()) s->applySceneSettings();
  });
  // A module created while a scene is already active may have missed its SceneReady phase, so the
  // settings are applied at once. A negative index means no scene is active yet.
  if (engine.scenes().activeIndex() >= 0) state_->applySceneSettings();
  state_->adoptExisting();
}

// Releases the only lasting strong reference to State, which turns the registered handlers into
// no-ops.
RenderModule::~RenderModule() = default;

RenderModule* RenderModule::find() {
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->module<RenderModule>() : nullptr;
}

RenderMode RenderModule::mode() const { return state_->mode; }
render::Window* RenderModule::window() const { return state_->window.get(); }
render::RenderSize RenderModule::renderSize() const { return state_->renderer->renderSize(); }

void RenderModule::setVirtualScreenSize(int width, int height) {
  if (!state_->null) {
    log::warn("render", "only a headless render module has a virtual screen; size ignored");
    return;
  }
  state_->null->setScreenSize(width, height);
}

std::optional<render::Ray> RenderModule::screenPointToRay(Vec2 pixel) const {
  const Camera* main = Camera::main();
  if (!main) return std::nullopt;
  return main->screenPointToRay(pixel);
}

const render::RenderSettings& RenderModule::settings() const { return state_->renderer->settings(); }
void RenderModule::setSettings(const render::RenderSettings& settings) { state_->renderer->setSettings(settings); }

// Copies the current settings, changes one field and applies the whole set, so the others survive:
// with 4 samples and a cap of 1280, setting level 0 keeps both. The two setters below work the
// same way.
void RenderModule::setQualityLevel(int level) {
  render::RenderSettings s = settings();
  s.qualityLevel = level;
  setSettings(s);
}

void RenderModule::setAntialiasing(int samples) {
  render::RenderSettings s = settings();
  s.antialiasing = samples;
  setSettings(s);
}

void RenderModule::setResolutionCap(int longSide) {
  render::RenderSettings s = settings();
  s.resolutionCap = longSide;
  setSettings(s);
}

const SceneEnvironment& RenderModule::environment() const { return state_->environment; }
void RenderModule::setEnvironment(SceneEnvironment environment) { state_->environment = std::move(environment); }

const render::FrameStats& RenderModule::lastStats() const { return state_->stats; }
const render::FrameDescription& RenderModule::lastFrame() const { return state_->frame.description; }
uint64_t RenderModule::framesRendered() const { return state_->framesRendered; }

bool RenderModule::saveScreenshot(const std::string& path) const {
  if (!state_->gl) {
    log::error("render", "a headless run draws no pixels; no screenshot for '" + path + "'");
    return false;
  }
  return state_->gl->saveScreenshot(path);
}

// In Null mode saveScreenshot logs the error and returns false. Otherwise draw replaces the stored
// description and result, so lastFrame then shows the capture, while lastStats and framesRendered
// keep their values.
bool RenderModule::captureScreenshot(const std::string& path) {
  if (!state_->gl) return saveScreenshot(path);
  state_->draw(0);
  return state_->gl->saveScreenshot(path);
}

render::Texture RenderModule::readFrame() const {
  return state_->gl ? state_->gl->readFrame() : render::Texture(1, 1, Color::black());
}

void RenderModule::finishGpu() const {
  if (state_->gl) state_->gl->finish();
}

// Takes effect at the next draw, screenshot captures included.
void RenderModule::setDebugLineSource(DebugLineSource source) { state_->debugLineSource = std::move(source); }

TextureLibrary& RenderModule::textures() { return state_->textures; }
render::RenderResources& RenderModule::resources() { return state_->resources; }

// Safe to repeat for the same component: the list is searched by serial and a known one is not
// added again. A disabled component keeps its entry, so enabling it once more changes nothing
// here.
void RenderModule::track(const Camera& c) { state_->registry.cameras.add(c); }
void RenderModule::track(const MeshRenderer& c) { state_->registry.meshRenderers.add(c); }
void RenderModule::track(const SpriteRenderer& c) { state_->registry.sprites.add(c); }
void RenderModule::track(const TextMesh& c) { state_->registry.texts.add(c); }
void RenderModule::track(const Light& c) { state_->registry.lights.add(c); }
void RenderModule::track(const ParticleSystem& c) { state_->registry.particles.add(c); }
void RenderModule::track(const LineRenderer& c) { state_->registry.lines.add(c); }
void RenderModule::track(const Animation& c) { state_->registry.animations.add(c); }

}  // namespace zuvo
