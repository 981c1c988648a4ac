#include "app/runner.h"

#include <cmath>

#include "game_registry.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/io/files.h"
#include "platform/math/random.h"
#include "platform/storage/settings_store.h"
#include "platform/text/json_writer.h"
#include "platform/text/number_text.h"

namespace zuvo {

const char* usageText() {
  return "usage: zuvo [options]\n"
         "  --headless        no window and no sound; fixed 1/60 s frames, as fast as possible\n"
         "  --data-dir DIR    folder for stored settings, logs and local service data\n"
         "  --seed N          seed of the game's random numbers (default 1)\n"
         "  --scene NAME      start in this registered scene\n"
         "  --seconds S       stop after S seconds of game time\n"
         "  --json            print machine-readable results on stdout\n"
         "  --help            show this text\n";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine r;
  auto value = [&](size_t& i, const std::string& flag) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      r.error = flag + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  for (size_t i = 0; i < args.size() && r.error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      r.help = true;
    } else if (a == "--headless") {
      r.options.headless = true;
    } else if (a == "--json") {
      r.options.json = true;
    } else if (a == "--data-dir") {
      if (auto v = value(i, a)) {
        if (v->empty()) r.error = "--data-dir needs a folder";
        else r.options.dataDir = *v;
      }
    } else if (a == "--seed") {
      if (auto v = value(i, a)) {
        uint64_t seed = 0;
        bool ok = !v->empty() && v->size() <= 20;
        for (char c : *v) ok = ok && c >= '0' && c <= '9';
        if (ok) {
          for (char c : *v) seed = seed * 10 + static_cast<uint64_t>(c - '0');
          r.options.seed = seed;
        } else {
          r.error = "--seed needs a non-negative integer, got '" + *v + "'";
        }
      }
    } else if (a == "--scene") {
      if (auto v = value(i, a)) r.options.scene = *v;
    } else if (a == "--seconds") {
      if (auto v = value(i, a)) {
        auto s = parseFloat(*v);
        if (!s || !(*s > 0) || !std::isfinite(*s)) r.error = "--seconds needs a positive number, got '" + *v + "'";
        else r.options.seconds = *s;
      }
    } else {
      r.error = "unknown option '" + a + "'";
    }
  }
  return r;
}

namespace {

// Real microseconds at the end of headless frame n: exact 1/60 s steps in integers.
int64_t headlessFrameEndUs(uint64_t frame) { return static_cast<int64_t>(frame * Clock::kMicros / 60); }

}  // namespace

int runGame(const RunOptions& options, std::ostream& out) {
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
  if (!dataDir.empty()) {
    if (auto logPath = joinDataFile(dataDir, "zuvo.log")) log::openFile(*logPath);
  }
  if (!options.headless) {
    log::info("app", "no window backend is built yet; running headless");
  }

  registerGameComponents();
  seedRandom(options.seed);
  int exitCode = 0;
  {
    Engine engine;
    if (!dataDir.empty()) {
      if (auto path = joinDataFile(dataDir, "settings.db")) engine.setSettings(SettingsStore::openSqlite(*path));
    }
    SceneManager& scenes = engine.scenes();
    if (!scenes.loadRegistry() || scenes.registry().empty()) {
      log::error("app", "no scenes are registered");
      return 1;
    }
    if (options.scene) {
      if (!scenes.indexOf(*options.scene)) {
        log::error("app", "no scene named '" + *options.scene + "' is registered");
        return 2;
      }
      scenes.loadScene(*options.scene);
    } else {
      scenes.loadScene(0);
    }
    scenes.processRequests();

    const int64_t limitUs = options.seconds
                                ? static_cast<int64_t>(std::nearbyint(static_cast<double>(*options.seconds) * Clock::kMicros))
                                : INT64_MAX;
    // Guard against a paused game never reaching the limit.
    const int64_t realLimitUs = options.seconds ? limitUs * 4 + 60 * Clock::kMicros : INT64_MAX;
    uint64_t frame = 0;
    while (!engine.hasQuit() && engine.clock().gameNowUs < limitUs) {
      if (engine.clock().realNowUs >= realLimitUs) {
        log::warn("app", "stopped: game time stood still too long");
        break;
      }
      ++frame;
      engine.runFrame(headlessFrameEndUs(frame) - headlessFrameEndUs(frame - 1));
    }
    const std::string sceneName = scenes.activeName();
    const float gameSeconds = static_cast<float>(static_cast<double>(engine.clock().gameNowUs) / Clock::kMicros);
    const size_t objects = engine.liveObjectCount();
    engine.shutdown();
    if (options.json) {
      JsonObjectWriter w;
      w.add("scene", sceneName)
          .add("frames", engine.clock().frameCount)
          .add("steps", engine.clock().stepCount)
          .add("seconds", gameSeconds)
          .add("seed", options.seed)
          .add("objects", static_cast<uint64_t>(objects));
      out << w.str() << "\n";
    } else {
      out << "scene " << sceneName << ": " << engine.clock().frameCount << " frames, " << formatFloat(gameSeconds)
          << " s of game time\n";
    }
  }
  log::closeFile();
  return exitCode;
}

}  // namespace zuvo
