/*
 * Takes one run from its options to its exit code. Setup goes from assets, data folder and log to
 * settings, modules and the first scene; then the loop steps frames until a limit, signal, quit,
 * failure or the end of a replay. Rounds come back through a listener that counts them and hands
 * their line to the rank wait, which prints it. Frame lengths pass through RunReplay, so live and
 * replayed runs share the same loop. After the loop a running round is ended, its rank collected
 * and recordings written before the engine shuts down and the closing reports go out.
 */
#include "app/runner.h"

#include "app/autopilot.h"
#include "app/boot_chain.h"
#include "app/display_setup.h"
#include "app/driven_vehicle.h"
#include "app/frame_timer.h"
#include "app/game_time_watch.h"
#include "app/quit_save_report.h"
#include "app/round_cap.h"
#include "app/round_rank_wait.h"
#include "app/run_replay.h"
#include "app/runner_input.h"
#include "app/stage_start.h"

#include <cmath>

#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_module.h"
#include "platform/io/data_folder_lock.h"
#include "platform/io/files.h"
#include "platform/math/random.h"
#include "platform/navigation/navigation_module.h"
#include "platform/os/analytics_file.h"
#include "menus/start_up_prompts.h"
#include "platform/os/open_address.h"
#include "platform/os/stop_signals.h"
#include "platform/physics/physics_module.h"
#include "platform/render/render_module.h"
#include "platform/render/window.h"
#include "platform/services/default_backend.h"
#include "platform/services/services_module.h"
#include "platform/runtime/window_events.h"
#include "platform/storage/settings_store.h"
#include "platform/text/json_writer.h"
#include "app/menu_report.h"
#include "common/setting_keys.h"
#include "platform/text/number_text.h"
#include "platform/tween/tween_module.h"
#include "round/general_manager.h"
#include "round/round_report.h"
#include "common/stage_catalogue.h"

namespace zuvo {

namespace {

// What the runner adds to a round's results.
struct RoundExtras {
  int restarts = 0;       // stage reloads before this round
  bool capped = false;    // the round cap ended it
  std::optional<render::FrameStats> drawn;  // the last frame drawn, in rendered runs
  std::optional<int> rank;                  // the player's rank on the stage board; none signed out
};

std::string roundJson(const RoundReport& r, uint64_t seed, const RoundExtras& extras) {
  JsonObjectWriter w;
  w.add("stage", r.stage)
      .add("vehicle", r.vehicle)
      .add("seed", seed)
      .add("time", r.time)
      .add("score", r.score)
      .add("wrecks", r.wrecks)
      .add("pursuers_wrecked", r.pursuersWrecked)
      .add("credits", r.credits)
      .add("bank", r.bank)
      .add("best_time", r.bestTime)
      .add("new_record", r.newRecord)
      .add("unlocked", r.unlocked)
      .add("frames", r.frames)
      .add("restarts", extras.restarts)
      .add("capped", extras.capped);
  // The rank key is written either way, as null when there is none. Lap and draw figures appear
  // only where they apply, so a reader has to allow for their absence.
  if (extras.rank) w.add("rank", *extras.rank);
  else w.addRaw("rank", "null");
  if (r.lapStage) w.add("laps", r.laps).add("best_lap", r.bestLap);
  if (extras.drawn) {
    w.add("draw_calls", static_cast<uint64_t>(extras.drawn->drawCalls))
        .add("triangles", static_cast<uint64_t>(extras.drawn->triangles));
  }
  return w.str();
}

std::string roundLine(const RoundReport& r) {
  return "round on " + r.stage + " with " + r.vehicle + ": " + formatFloat(r.time) + " s, score " + std::to_string(r.score) +
         ", +" + std::to_string(r.credits) + " credits, bank " + std::to_string(r.bank) + (r.newRecord ? ", new record" : "");
}

// Taps the screen once the game-over screen accepts a restart, as a player
// would; again after a second if nothing came of it.
class RestartTapper {
 public:
  explicit RestartTapper(InputQueue& input) : input_(input) {}
  void afterFrame(int64_t gameNowUs, int screenWidth, int screenHeight) {
    GeneralManager* gm = GeneralManager::Instance.get();
    if (!gm || !gm->restart || gm->manualRestart) return;
    // -1 means no tap yet, so the first one needs no wait. The second is counted in game time:
    // after a tap at 10.0 s the next can come at 11.0 s.
    if (lastTapUs_ >= 0 && gameNowUs - lastTapUs_ < Clock::kMicros) return;
    const Vec2 centre{screenWidth * 0.5f, screenHeight * 0.5f};
    // Both halves of the tap go into the queue in order; runGame() delivers the queue before its
    // next frame.
    input_.push(ScriptEvent::touchDown(0, 0, centre));
    input_.push(ScriptEvent::touchUp(0, 0));
    lastTapUs_ = gameNowUs;
  }

 private:
  InputQueue& input_;
  int64_t lastTapUs_ = -1;
};

// Removes the round listener and the analytics sink on every way out of a run.
struct RunHooksScope {
  ~RunHooksScope() {
    // The listener captures locals of runGame() by reference, so it must not stay installed after
    // that call.
    setRoundEndListener({});
    os::installAnalytics(nullptr);
  }
};

// The asset folder --assets chose, for the run only.
struct AssetRootScope {
  // Stays false until the root has been changed, so a run without --assets leaves the root alone.
  bool set = false;
  ~AssetRootScope() {
    if (set) setAssetRoot("");
  }
};

}  // namespace

// Returns 2 when something asked for cannot be used, such as a replay, an assets folder, an input
// script or a scene name, and 1 for failures such as an unusable data folder or a scene that does
// not load. Early returns rely on the scope objects to undo what was installed.
int runGame(const RunOptions& given, std::ostream& out) {
  if (given.compareReplays) return compareReplayFiles(given.compareReplays->first, given.compareReplays->second, given.json, out);
  std::optional<Replay> replay;
  if (given.replay && !(replay = loadReplayForRun(*given.replay))) return 2;
  // A replay runs as its recording started.
  const RunOptions options = replay ? replayRunOptions(given, *replay) : given;
  // SIGINT and SIGTERM end the run through the normal way out below.
  const os::StopSignals stopSignals;
  AssetRootScope assetScope;
  if (options.assets) {
    if (!isFolder(*options.assets + "/scenes")) {
      log::error("app", "--assets '" + *options.assets + "' is not an assets folder (it has no scenes/)");
      return 2;
    }
    setAssetRoot(*options.assets);
    assetScope.set = true;
  }
  // Stays empty when no folder is given and no default is found. The run then goes on without a
  // lock, log file, analytics or settings file.
  std::string dataDir;
  if (options.dataDir) {
    dataDir = *options.dataDir;
    if (!ensureFolder(dataDir)) {
      log::error("app", "cannot use data folder '" + dataDir + "'");
      return 1;
    }
  } else if (auto d = defaultDataFolder()) {
    dataDir = *d;
  }
  // One game per data folder: a second one would overwrite the first one's progress.
  DataFolderLock folderLock;
  // Only HeldElsewhere stops the run; other results let it go on. The lock is declared outside the
  // engine's block, so it is held until the engine is gone.
  if (!dataDir.empty() && folderLock.acquire(dataDir) == DataFolderLock::Result::HeldElsewhere) {
    log::error("app", "the game is already running with the data folder '" + dataDir +
                          "'; close it first or choose another folder with --data-dir");
    return kExitAlreadyRunning;
  }
  // Opened after the lock is settled, so a second game that is turned away does not touch the
  // first one's log.
  if (!dataDir.empty()) {
    if (auto logPath = joinDataFile(dataDir, "zuvo.log")) log::openFile(*logPath);
  }
  log::info("app", "assets from " + assetRoot());
  registerGameComponents();
  // Seeded before the engine and its modules are built, so random draws made while they start
  // already follow the seed.
  seedRandom(options.seed);
  RunHooksScope hooks;
  if (!dataDir.empty() && !replay) os::installAnalytics(std::make_unique<os::FileAnalytics>(dataDir));
  // Headless and screenshot runs never start a browser; they record the request.
  os::setRecordOnly(options.headless || options.screenshot.has_value());
  // The consent and rating prompts wait for a player; runs of tools and scripts pass them.
  setStartUpPromptsEnabled(!options.headless && !options.screenshot && !options.input && !options.autopilot && !replay);
  int exitCode = 0;
  {
    Engine engine;
    // Settings have to be in place before RunReplay is built, because a recording takes its
    // snapshot of them in the constructor.
    if (replay) {
      engine.setSettings(replaySettings(*replay));
    } else if (!dataDir.empty()) {
      if (auto path = joinDataFile(dataDir, "settings.db")) engine.setSettings(SettingsStore::openSqlite(*path));
    }
    InputModule& input = engine.addModule(std::make_unique<InputModule>(engine));
    // Has to read the replay's cap here, before the replay is moved from below.
    RoundCap roundCap = replay ? RoundCap(replay->roundCap) : RoundCap(options);
    std::optional<RunReplay> replayed;  // the run's recording, or the recording it plays
    // The move empties the Replay but not the optional around it, so replay.has_value() still
    // marks a replayed run further down. Its fields must not be read from `replay` any more;
    // replayed->replay() holds them now.
    if (replay) replayed.emplace(engine, input, std::move(*replay));
    else replayed.emplace(engine, input, options, roundCap.seconds(), joinDataFile(dataDir, "last_round.replay").value_or(""));
    engine.addModule(std::make_unique<AudioModule>(engine, options.headless || options.screenshot ? AudioOutput::None : AudioOutput::Device));
    engine.addModule(std::make_unique<TweenModule>(engine));
    engine.addModule(std::make_unique<ServicesModule>(
        engine, services::makeServicesBackend(dataDir, options.headless || replay.has_value())));
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    engine.addModule(std::make_unique<NavigationModule>(engine, joinDataFile(dataDir, "navmesh").value_or(std::string())));
    RenderModule* render = installRenderModule(engine, options);
    if (!render) return 1;
    if (render->mode() == RenderMode::Window) {
      connectWindowEvents(engine, input, *render);
    } else {
      // No window events are connected here to bring a size, so it is set once from the render
      // size, which also gives RestartTapper its centre.
      input.setScreenSize(render->renderSize().width, render->renderSize().height);
    }
    std::optional<InputScript> script;
    if (options.input && !(script = loadInputScriptFile(*options.input))) return 2;
    SceneManager& scenes = engine.scenes();
    if (!scenes.loadRegistry() || scenes.registry().empty()) {
      log::error("app", "no scenes are registered");
      return 1;
    }
    const BootChain bootChain(options, scenes);
    // Checks and logs in one call. The loop acts on the result, while a failed stage start calls
    // it only for the message, since it returns 1 either way.
    const auto bootChainBroken = [&] {
      const std::optional<std::string> broken = bootChain.brokenScene(scenes);
      if (broken) log::error("app", "scene '" + *broken + "' could not be loaded; the game cannot start without it");
      return broken.has_value();
    };
    const bool windowed = render->mode() == RenderMode::Window;
    FrameTimer timer(windowed);
    // Also handed to startStageRound(), so frames run while the stage starts are recorded and
    // replayed like those of the main loop. In playback the inner call to the timer is not made.
    auto nextFrameUs = [&] { return replayed->nextFrameUs([&] { return timer.nextFrameUs(); }); };
    int roundsEnded = 0;
    int stageLoads = 0;  // the first load and every restart's reload
    // Headless runs stop after one round unless told otherwise; a window keeps
    // going while the player restarts.
    // A replay plays every recorded frame.
    const int roundsWanted = replayed->playingBack() ? 0 : options.rounds.value_or(options.headless ? 1 : 0);
    // Flushed at once: the round's credits are already in the bank.
    RoundRankWait rankWait([&](const std::string& line) { out << line << std::endl; });
    if (options.stage) {
      // Added before startStageRound() so the first load is counted. After two restarts stageLoads
      // is 3 and the round reports 2.
      engine.addPhaseHandler(Phase::SceneReady, [&] {
        if (scenes.activeName() == *options.stage) ++stageLoads;
      });
      setRoundEndListener([&](const RoundReport& chosen) {
        ++roundsEnded;
        RoundReport report = chosen;
        // The manager knows which vehicle is being driven, so its answer replaces the reported
        // one; without a manager the report's own vehicle stays.
        if (const GeneralManager* gm = GeneralManager::Instance.get()) report.vehicle = drivenVehicleKey(*gm, chosen.vehicle);
        RoundExtras extras;
        extras.restarts = stageLoads > 0 ? stageLoads - 1 : 0;
        // Asked before the cap is told that the round was reported, so the answer still concerns
        // this round.
        extras.capped = roundCap.endedTheRound();
        roundCap.roundReported();
        if (!options.headless) extras.drawn = render->lastStats();
        // The line may be built frames after this listener has returned, so report and extras are
        // captured by value. The rank goes only into the JSON form; the text line has no place for
        // it.
        rankWait.roundEnded(std::string(leaderboardForScene(report.stage)), [&, report, extras](std::optional<int> rank) {
          RoundExtras withRank = extras;
          withRank.rank = rank;
          return options.json ? roundJson(report, options.seed, withRank) : roundLine(report);
        });
      });
      if (!scenes.indexOf(*options.stage)) {
        log::error("app", "no scene named '" + *options.stage + "' is registered");
        return 2;
      }
      if (!startStageRound(engine, *options.stage, options.vehicle, nextFrameUs)) {
        bootChainBroken();
        return 1;
      }
    } else if (options.scene) {
      if (!scenes.indexOf(*options.scene)) {
        log::error("app", "no scene named '" + *options.scene + "' is registered");
        return 2;
      }
      scenes.loadScene(*options.scene);
      // Carried out at once, so the check just before the loop can see whether the scene loaded.
      scenes.processRequests();
    } else {
      scenes.loadScene(0);
      scenes.processRequests();
    }

    // With --seconds 10 the game limit is 10,000,000 microseconds and the real one 4 * 10 + 60 =
    // 100 s. Without --seconds both are INT64_MAX, and the condition on the second keeps that
    // value out of the multiplication, which would overflow.
    const int64_t limitUs = options.seconds
                                ? static_cast<int64_t>(std::nearbyint(static_cast<double>(*options.seconds) * Clock::kMicros))
                                : INT64_MAX;
    // Guard against a paused game never reaching the limit.
    const int64_t realLimitUs = options.seconds ? limitUs * 4 + 60 * Clock::kMicros : INT64_MAX;
    const int64_t shotUs = static_cast<int64_t>(std::nearbyint(static_cast<double>(options.screenshotAt) * Clock::kMicros));
    // The input script, autopilot and restart tapper all feed this one queue, so it is declared
    // before them and outlives them.
    InputQueue queued;
    std::optional<RealTimeScript> scripted;
    if (script) scripted.emplace(std::move(*script), engine.clock().realNowUs);
    std::optional<Autopilot> autopilot;
    if (options.autopilot) autopilot.emplace(engine, queued);
    // The runner taps through the restart screen only when it plays the rounds.
    std::optional<RestartTapper> tapper;
    if (options.stage && (options.rounds || options.autopilot)) tapper.emplace(queued);
    GameTimeWatch screenshotWatch;
    bool shotWritten = false;
    // A failure here skips the loop through its condition, but the run still goes through the
    // closing steps below.
    if (bootChainBroken()) exitCode = 1;
    while (exitCode == 0 && !engine.hasQuit() && engine.clock().gameNowUs < limitUs) {
      if (const int signal = os::StopSignals::received()) {
        log::info("app", "stopping on " + os::signalName(signal) + "; saving first");
        break;
      }
      // A screenshot run ends at its picture, which may show the last game-over screen.
      if (roundsWanted > 0 && roundsEnded >= roundsWanted && !options.screenshot) break;
      // Has to be tested before nextFrameUs(), so that no frame is asked for beyond the
      // recording's end.
      if (replayed->playedOut()) break;
      // A window may stay paused for as long as the player likes, so the real-time limit covers
      // only runs without one.
      if (!windowed && engine.clock().realNowUs >= realLimitUs) {
        log::warn("app", "stopped: game time stood still too long");
        break;
      }
      const int64_t frameUs = nextFrameUs();
      // realNowUs still belongs to the last frame; adding frameUs gives the time the coming frame
      // reaches, so script events due by then are queued before it runs.
      if (scripted) scripted->feed(engine.clock().realNowUs + frameUs, queued);
      // Also brings in what the autopilot and the tapper queued after the previous frame.
      queued.deliver(input);
      engine.runFrame(frameUs);
      if (bootChainBroken()) {
        exitCode = 1;
        break;
      }
      // Frames rarely land exactly on the requested time, so the picture is taken after the first
      // frame at or past it.
      if (options.screenshot && engine.clock().gameNowUs >= shotUs) {
        if (!render->captureScreenshot(*options.screenshot)) exitCode = 1;
        // Set even when the capture failed, so the message below about a run that ended too early
        // is not used for it.
        shotWritten = true;
        break;
      }
      if (options.screenshot && !windowed && screenshotWatch.stoodStill(engine.clock())) {
        log::error("app", "game time stood still at " + formatFloat(Clock::toSeconds(engine.clock().gameNowUs)) +
                              " s (paused?); the screenshot at " + formatFloat(options.screenshotAt) + " s is never reached");
        exitCode = 1;
        break;
      }
      if (GeneralManager* gm = GeneralManager::Instance.get(); options.stage && gm && gm->roundWithoutPlayer()) {
        log::error("app", "no player's vehicle could be spawned on '" + *options.stage + "'; nothing to play");
        gm->GameOver();
        exitCode = 1;
        break;
      }
      if (autopilot) autopilot->afterFrame();
      rankWait.afterFrame();
      roundCap.afterFrame();
      // Comes after the autopilot and the round cap, which can both affect the world, so a digest
      // and its later check are taken at the same point of the frame. The tapper may follow
      // because it only queues input for the next one.
      if (!replayed->afterFrame()) break;
      // Stops tapping once the wanted rounds are done. A screenshot run goes on past that point,
      // and a further tap would restart the stage and lose the last game-over screen.
      if (tapper && (roundsWanted == 0 || roundsEnded < roundsWanted)) {
        tapper->afterFrame(engine.clock().gameNowUs, render->renderSize().width, render->renderSize().height);
      }
      timer.pace(windowed && render->window() && render->window()->vsync());
    }
    // A screenshot or a closed window may end a replay before its recording does.
    const bool asRecorded = replayed->endOfRun(options.screenshot.has_value() || (windowed && engine.hasQuit()));
    // Only for runs that ended without another failure, which has already had its own message.
    if (options.screenshot && !shotWritten && exitCode == 0) {
      log::error("app", "no screenshot: the run ended at " + formatFloat(Clock::toSeconds(engine.clock().gameNowUs)) +
                            " s of game time, before " + formatFloat(options.screenshotAt) + " s");
      exitCode = 1;
    }
    // The time limit (or a stop signal) ends a running round the way a wreck would.
    if (options.stage && asRecorded) {
      // Ends the round through the listener, so it has to come before the rank is collected and
      // before finish(), which writes the last round's file for a round ended here. endOfRun() has
      // already dealt with the last digest, so this ending is in none of them.
      if (GeneralManager* gm = GeneralManager::Instance.get(); gm && gm->roundActive) gm->GameOver();
    }
    // The last round's rank arrives with the next frame's answers; they are
    // taken without running that frame, so the run's frames stay as played.
    if (ServicesModule* services = engine.module<ServicesModule>(); services && rankWait.waiting()) {
      // A run at frame 100 asks for answers as of frame 101, a sixtieth of a second later.
      services->client().pump({engine.clock().frameCount + 1, engine.clock().realNowUs + Clock::kMicros / 60});
    }
    // Prints the line with its rank if the pump brought one, otherwise with none.
    rankWait.flush();
    if (!replayed->finish(options.record)) exitCode = 1;
    // These values are taken before shutdown(), which ends the scenes and modules they come from.
    // The clock and the settings are still read after it.
    const std::string sceneName = scenes.activeName();
    const float gameSeconds = static_cast<float>(static_cast<double>(engine.clock().gameNowUs) / Clock::kMicros);
    const size_t objects = engine.liveObjectCount();
    const render::FrameStats stats = render->lastStats();
    const std::vector<std::string> owned = options.stage ? std::vector<std::string>{} : ownedProducts(engine.settings());
    engine.shutdown();
    if (options.stage) {
      // Round lines went out through the listener, so a stage run prints no summary here and only
      // the lack of any round is an error.
      if (roundsEnded == 0) {
        log::error("app", "no round ended on '" + *options.stage + "'");
        exitCode = 1;
      }
    } else if (options.json) {
      JsonObjectWriter w;
      w.add("scene", sceneName)
          .add("frames", engine.clock().frameCount)
          .add("steps", engine.clock().stepCount)
          .add("seconds", gameSeconds)
          .add("seed", options.seed)
          .add("objects", static_cast<uint64_t>(objects))
          .add("draw_calls", static_cast<uint64_t>(stats.drawCalls))
          .add("triangles", static_cast<uint64_t>(stats.triangles))
          .add("bank", engine.settings().getInt(keys::kTotalMoney))
          .addRaw("owned", jsonStringArray(owned));
      out << w.str() << "\n";
    } else {
      out << "scene " << sceneName << ": " << engine.clock().frameCount << " frames, " << formatFloat(gameSeconds)
          << " s of game time\n";
    }
    // The exit code passes through both reports in turn. A replay that differs turns an earlier 1
    // into kReplayDiffersExit, and the report on the final save has the last word.
    if (replayed->playingBack()) exitCode = reportReplayCheck(*replayed, options.json, out, exitCode);
    exitCode = reportQuitSave(engine.settings(), options.json, out, exitCode);
  }
  // Outside the engine's block, so messages logged while the engine is destroyed still reach the
  // file.
  log::closeFile();
  return exitCode;
}

}  // namespace zuvo
