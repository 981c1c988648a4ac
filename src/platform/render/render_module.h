#pragma once
// The rendering engine module. Created in one of three modes:
//   Window     a visible SDL window with the GL renderer, swapped every frame;
//   Offscreen  a hidden window's GL context (screenshots, pixel tests); with
//              no display SDL's offscreen driver is chosen, so no X server is needed;
//   Null       --headless: no window and no GL, a virtual screen; culling,
//              visibility hooks, rays and draw/triangle counts work the same.
//
// Each frame, in the render phase (after late update), it gathers the live,
// active and enabled render components, advances particles in game time,
// renders, swaps (Window), and fires visibility hooks on the frames they flip.
// In the animation phase it advances every Animation component. On each
// scene activation it applies the scene's "settings" block (scene_environment.h).
// Quality, antialiasing and the resolution cap belong to the module, so they
// are kept across scene loads.
//
// Lifetime: owned by the engine, destroyed after every object. Components
// reach it through RenderModule::find(); they work without one (nothing is
// drawn). The window's event pump is the runner's: see window().
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/frame_description.h"
#include "platform/render/render_settings.h"
#include "platform/render/scene_environment.h"
#include "platform/render/texture.h"

namespace zuvo {

namespace render {
class Window;
class RenderResources;
}  // namespace render

class Camera;
class MeshRenderer;
class SpriteRenderer;
class TextMesh;
class Light;
class ParticleSystem;
class LineRenderer;
class Animation;
class TextureLibrary;

enum class RenderMode { Window, Offscreen, Null };

struct RenderModuleConfig {
  RenderMode mode = RenderMode::Window;
  std::string title = "zuvo";
  int width = 1280, height = 720;  // window, or the Null mode's virtual screen
  bool fullscreen = false;         // Window mode
  bool vsync = true;               // Window mode
  render::RenderSettings settings;
};

class RenderModule final : public EngineModule {
 public:
  // Null, with an error line, when the window or the GL renderer cannot be
  // made (the caller may fall back to RenderMode::Null, which never fails).
  static std::unique_ptr<RenderModule> create(Engine& engine, const RenderModuleConfig& config);
  // The current engine's render module, or null.
  static RenderModule* find();
  ~RenderModule() override;
  RenderModule(const RenderModule&) = delete;
  RenderModule& operator=(const RenderModule&) = delete;

  RenderMode mode() const;
  // The window for the event pump, fullscreen and vsync; null in Null mode.
  render::Window* window() const;

  // --- Screen ------------------------------------------------------------------
  // Render pixels of the last frame (before the first: the size it will have).
  render::RenderSize renderSize() const;
  // The Null mode's virtual screen; ignored (warning) in the other modes.
  void setVirtualScreenSize(int width, int height);
  // A ray through a render pixel (bottom-left origin) of the main camera;
  // empty without a main camera.
  std::optional<render::Ray> screenPointToRay(Vec2 pixel) const;

  // --- Quality (kept across scene loads) ---------------------------------------
  const render::RenderSettings& settings() const;
  void setSettings(const render::RenderSettings& settings);  // bad values fixed with a warning
  void setQualityLevel(int level);    // 0 no shadows, 1 shadows
  void setAntialiasing(int samples);  // 0, 2, 4 or 8
  void setResolutionCap(int longSide);  // pixels, 0 = window size

  // --- Scene look -----------------------------------------------------------------
  const SceneEnvironment& environment() const;
  // Replaces the look until the next scene activation.
  void setEnvironment(SceneEnvironment environment);

  // --- Frames -----------------------------------------------------------------------
  // Draw calls, triangles and visible items of the last frame.
  const render::FrameStats& lastStats() const;
  // What the last frame drew (particle spans point into storage kept until the next frame).
  const render::FrameDescription& lastFrame() const;
  uint64_t framesRendered() const;
  // Writes the last frame drawn as PNG; false (error line) in Null mode or on failure.
  bool saveScreenshot(const std::string& path) const;
  // Renders the current state now (no particle step, no hooks) and writes it
  // as PNG: what the runner's --screenshot calls after the frame at --at.
  bool captureScreenshot(const std::string& path);
  // The last frame's pixels (row 0 at the bottom); a 1x1 black image in Null mode.
  render::Texture readFrame() const;
  // Waits until the GPU has finished the frames issued so far (benchmarks); no-op in Null mode.
  void finishGpu() const;

  // --- Debug view -------------------------------------------------------------------
  // Called while every frame is gathered to fill its (empty) debug-line list;
  // those lines are drawn over the scene (no depth test) by the cameras that
  // see layer 0. An empty function (the default) adds none.
  using DebugLineSource = std::function<void(std::vector<render::DebugLine>& out)>;
  void setDebugLineSource(DebugLineSource source);

  // --- Resources ----------------------------------------------------------------------
  TextureLibrary& textures();
  render::RenderResources& resources();

  // --- Component side: called as they enable --------------------------------------------
  void track(const Camera& c);
  void track(const MeshRenderer& c);
  void track(const SpriteRenderer& c);
  void track(const TextMesh& c);
  void track(const Light& c);
  void track(const ParticleSystem& c);
  void track(const LineRenderer& c);
  void track(const Animation& c);

 private:
  struct State;
  explicit RenderModule(std::shared_ptr<State> state);
  std::shared_ptr<State> state_;  // the phase handlers hold it weakly
};

}  // namespace zuvo
