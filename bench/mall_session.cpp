/*
 * Sets up an engine with its modules, starts a stage round in it and then steps it frame by frame.
 * The driver is created and ready_ set only once the renderer, the scene registry and the stage
 * have all come up. Start-up and frame() take their frame times from the same timer_.
 */
#include "mall_session.h"

#include <filesystem>

#include "app/command_line.h"
#include "app/display_setup.h"
#include "app/stage_start.h"
#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_module.h"
#include "platform/math/random.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/physics_module.h"
#include "platform/render/render_module.h"
#include "platform/tween/tween_module.h"
#include "platform/storage/settings_store.h"

namespace zuvo::bench {

namespace {
std::string bakeFolder() {
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::temp_directory_path(ec) / "zuvo-bench-navmesh";
  std::filesystem::create_directories(dir, ec);
  return ec ? std::string() : dir.string();
}
}  // namespace

MallSession::MallSession(uint64_t seed, const std::string& stage, const std::optional<std::string>& vehicle) {
  registerGameComponents();
  // Seeded before the engine exists, so random draws made during loading follow from the seed too.
  seedRandom(seed);
  engine_ = std::make_unique<Engine>();
  Engine& engine = *engine_;
  input_ = &engine.addModule(std::make_unique<InputModule>(engine));
  engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
  engine.addModule(std::make_unique<TweenModule>(engine));
  engine.addModule(std::make_unique<PhysicsModule>(engine));
  engine.addModule(std::make_unique<NavigationModule>(engine, bakeFolder()));
  RunOptions options;
  options.headless = true;
  RenderModule* render = installRenderModule(engine, options);
  if (render) input_->setScreenSize(render->renderSize().width, render->renderSize().height);
  SceneManager& scenes = engine.scenes();
  // Tested left to right: without a renderer or registry no stage is started, and any failure
  // leaves autopilot_ empty.
  if (!render || !scenes.loadRegistry() || !startStageRound(engine, stage, vehicle, [this] { return timer_.nextFrameUs(); })) {
    log::error("bench", "the " + stage + " round needs the render module and the 'splash' and '" + stage + "' scenes");
    return;
  }
  autopilot_.emplace(engine, queued_);
  ready_ = true;
}

MallSession::~MallSession() = default;

void MallSession::frame() {
  queued_.deliver(*input_);
  engine_->runFrame(timer_.nextFrameUs());
  if (autopilot_) autopilot_->afterFrame();
}

void MallSession::runUntil(float seconds) {
  // Measured on the engine's game clock, not from this call: runUntil(5) at 3 s runs 2 s more, and
  // from 5 s on it runs nothing. A quit ends the loop before the time is reached.
  const int64_t until = static_cast<int64_t>(static_cast<double>(seconds) * Clock::kMicros);
  while (engine_->clock().gameNowUs < until && !engine_->hasQuit()) frame();
}

}  // namespace zuvo::bench
