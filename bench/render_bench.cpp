// Frame cost of a scene of a few hundred boxes on a lit, shadowed, fogged
// ground: the GL renderer offscreen (CPU work plus llvmpipe or GPU time) and
// the null renderer's plan alone; and of the showroom scene through the
// engine and its render module (gathering the components, particles,
// culling, visibility hooks, drawing). Counters report draw calls and
// triangles; the time per iteration is the frame time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/render_components.h"
#include "platform/render/render_module.h"
#include "platform/render/window.h"

namespace zuvo::render {
namespace {

struct BoxScene {
  RenderResources resources;
  FrameDescription frame;

  explicit BoxScene(int boxes, int materials) {
    const MeshHandle box = resources.createMesh(primitives::box());
    const MeshHandle ground = resources.createMesh(primitives::plane(400, 400, 8));
    CameraDesc cam;
    cam.position = {0, 12, -30};
    cam.rotation = {std::sin(0.2f), 0, 0, std::cos(0.2f)};
    frame.cameras.push_back(cam);
    frame.fog.mode = FogMode::ExponentialSquared;
    frame.fog.density = 0.01f;
    DrawItem g;
    g.mesh = ground;
    g.material = Material::lit({0.4f, 0.55f, 0.35f});
    frame.items.push_back(g);
    for (int i = 0; i < boxes; ++i) {
      DrawItem it;
      it.mesh = box;
      const float x = static_cast<float>(i % 20) * 3 - 30, z = static_cast<float>(i / 20) * 3;
      it.world = Matrix4::trs({x, 0.5f + static_cast<float>(i % 3), z}, {0, std::sin(i * 0.1f), 0, std::cos(i * 0.1f)});
      it.material = Material::lit({0.2f + 0.8f * static_cast<float>(i % materials) / materials, 0.3f, 0.6f});
      frame.items.push_back(it);
    }
  }
};

void reportCounters(benchmark::State& state, const FrameStats& s) {
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["triangles"] = s.triangles;
  state.counters["shadowDraws"] = s.shadowDrawCalls;
  state.counters["visible"] = s.visibleItems;
}

// One hidden window for every GL benchmark in the run.
Window* benchWindow() {
  static std::unique_ptr<Window> window = [] {
    WindowConfig cfg;
    cfg.title = "render bench";
    cfg.width = 1280;
    cfg.height = 720;
    cfg.hidden = true;
    cfg.vsync = false;
    return Window::create(cfg);
  }();
  return window.get();
}

void BM_GlFrameBoxes(benchmark::State& state) {
  Window* window = benchWindow();
  if (!window) {
    state.SkipWithError("no GL window");
    return;
  }
  BoxScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  RenderSettings settings;
  settings.antialiasing = static_cast<int>(state.range(2));
  auto renderer = GlRenderer::create(*window, scene.resources, settings);
  if (!renderer) {
    state.SkipWithError("no GL renderer");
    return;
  }
  FrameResult last = renderer->render(scene.frame);  // shader compiles and uploads happen here
  renderer->finish();
  for (auto _ : state) {
    last = renderer->render(scene.frame);
    window->swapBuffers();
    renderer->finish();
  }
  reportCounters(state, last.stats);
}
BENCHMARK(BM_GlFrameBoxes)
    ->ArgNames({"boxes", "materials", "msaa"})
    ->Args({300, 1, 0})
    ->Args({300, 8, 0})
    ->Args({300, 8, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_NullFrameBoxes(benchmark::State& state) {
  BoxScene scene(static_cast<int>(state.range(0)), 8);
  NullRenderer renderer(scene.resources, 1280, 720);
  FrameResult last;
  for (auto _ : state) {
    last = renderer.render(scene.frame);
    benchmark::DoNotOptimize(last.visibleCameras.data());
  }
  reportCounters(state, last.stats);
}
BENCHMARK(BM_NullFrameBoxes)->ArgName("boxes")->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole engine frame of the showroom: scripts (none), animation, particles,
// gathering, culling and visibility, plus drawing when the module has GL.
void runShowroom(benchmark::State& state, RenderMode mode) {
  registerRenderComponents();
  Engine engine;
  RenderModuleConfig config;
  config.mode = mode;
  config.width = 1280;
  config.height = 720;
  config.vsync = false;
  config.settings.antialiasing = static_cast<int>(state.range(0));
  auto created = RenderModule::create(engine, config);
  if (!created) {
    state.SkipWithError("no render module");
    return;
  }
  RenderModule& module = engine.addModule(std::move(created));
  if (!engine.scenes().loadRegistry() || !engine.scenes().indexOf("showroom")) {
    state.SkipWithError("no showroom scene");
    return;
  }
  engine.scenes().loadScene("showroom");
  for (int i = 0; i < 60; ++i) engine.runFrame(16'667);  // loaded, uploaded, particles flowing
  module.finishGpu();
  for (auto _ : state) {
    engine.runFrame(16'667);
    module.finishGpu();
  }
  reportCounters(state, module.lastStats());
}

void BM_ShowroomGlFrame(benchmark::State& state) { runShowroom(state, RenderMode::Offscreen); }
BENCHMARK(BM_ShowroomGlFrame)->ArgName("msaa")->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowroomNullFrame(benchmark::State& state) { runShowroom(state, RenderMode::Null); }
BENCHMARK(BM_ShowroomNullFrame)->ArgName("msaa")->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zuvo::render
