/*
 * Turns the argument list into RunOptions in one pass from left to right, stopping at the first
 * error. Values are checked as they are read, while rules between options wait until the pass is
 * over, so options may come in any order. Those later checks run only while the error is still
 * empty, which keeps the first message. After an error the options are only partly filled, so
 * callers need to look at the error before using them.
 */
#include "app/command_line.h"

#include <cmath>

#include "platform/text/number_text.h"
#include "common/stage_catalogue.h"
#include "vehicles/vehicle_templates.h"

namespace zuvo {

// Returns a string literal, so the caller has nothing to free. The defaults quoted in it (seed 1,
// screenshot at 1 second, 900 seconds per headless round) are typed by hand and must change
// together with those in the header.
const char* usageText() {
  return "usage: zuvo [options]\n"
         "  --headless        no window and no sound; fixed 1/60 s frames, as fast as possible\n"
         "  --data-dir DIR    folder for stored settings, logs and local service data\n"
         "  --assets DIR      the game's assets folder (default: found next to the executable)\n"
         "  --seed N          seed of the game's random numbers (default 1)\n"
         "  --scene NAME      start in this registered scene\n"
         "  --stage KEY       start a round on this stage (its scene loads after \"splash\");\n"
         "                    with --json, one line of results per round\n"
         "  --vehicle KEY     with --stage: drive this vehicle (\"CAR\", \"MUSCLE\", \"ICE CLEANER\" or\n"
         "                    ICE_CLEANER...), chosen as the vehicle screen would\n"
         "  --seconds S       stop after S seconds of game time\n"
         "  --input FILE      play scripted input (key, touch and axis events timed in real seconds)\n"
         "  --screenshot FILE write a PNG of the frame drawn at --at seconds (offscreen) and exit\n"
         "  --at SECONDS      game time of the screenshot (default 1)\n"
         "  --autopilot       a built-in driver steers (avoiding walls, props and the nearest\n"
         "                    pursuers) through the same input a player uses\n"
         "  --rounds N        with --stage: play N rounds in a row; each restart goes through the\n"
         "                    game-over screen, a tap and the stage reload\n"
         "  --max-round-seconds S\n"
         "                    with --stage: end a round that lasts S seconds of game time as a wreck\n"
         "                    would (default 900 headless, none in a window); its JSON says \"capped\"\n"
         "  --record FILE     write a replay of this run (input, frame lengths, world digests)\n"
         "  --replay FILE     play a recorded run again with its input and check every digest;\n"
         "                    exits with 4 at the first frame that differs\n"
         "  --compare-replays A B\n"
         "                    report the first frame where two replays differ (exit 4), else 0\n"
         "  --json            print machine-readable results on stdout\n"
         "  --help            show this text\n";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine r;
  // Moves the caller's index onto the value, so the loop's own increment then reaches the next
  // option. The next argument is taken whatever it looks like: `--seed -5` gets as far as the
  // digit check and is refused there.
  auto value = [&](size_t& i, const std::string& flag) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      r.error = flag + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  for (size_t i = 0; i < args.size() && r.error.empty(); ++i) {
    // Refers to the option's text in `args`, not to the index, so it still names the option after
    // value() has moved `i`.
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the list can leave both help and an
      // error set.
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
    } else if (a == "--assets") {
      if (auto v = value(i, a)) {
        if (v->empty()) r.error = "--assets needs a folder";
        else r.options.assets = *v;
      }
    } else if (a == "--seed") {
      if (auto v = value(i, a)) {
        uint64_t seed = 0;
        // The empty string needs its own test, because the digit loop below has nothing to reject
        // in it and would let it through as seed 0.
        bool ok = !v->empty() && v->size() <= 20;
        for (char c : *v) ok = ok && c >= '0' && c <= '9';
        if (ok) {
          // Builds the number digit by digit: "42" gives 4, then 4 * 10 + 2 = 42.
          for (char c : *v) seed = seed * 10 + static_cast<uint64_t>(c - '0');
          r.options.seed = seed;
        } else {
          r.error = "--seed needs a non-negative integer, got '" + *v + "'";
        }
      }
    } else if (a == "--scene") {
      // The name is stored without a lookup, unlike a stage key, which has to be found in the
      // catalogue here.
      if (auto v = value(i, a)) r.options.scene = *v;
    } else if (a == "--stage") {
      if (auto v = value(i, a)) {
        if (!findRoundStage(*v)) r.error = "--stage needs a stage key such as 'mall', got '" + *v + "'";
        else r.options.stage = *v;
      }
    } else if (a == "--screenshot") {
      if (auto v = value(i, a)) {
        if (v->empty()) r.error = "--screenshot needs a file name";
        else r.options.screenshot = *v;
      }
    } else if (a == "--at") {
      if (auto v = value(i, a)) {
        auto s = parseFloat(*v);
        // The negated comparison also catches NaN, which fails every ordered comparison, and
        // isfinite catches infinity. Zero is accepted here, unlike for the two durations below,
        // which must be above zero.
        if (!s || !(*s >= 0) || !std::isfinite(*s)) r.error = "--at needs a time in seconds, got '" + *v + "'";
        else r.options.screenshotAt = *s;
      }
    } else if (a == "--vehicle") {
      if (auto v = value(i, a)) {
        // Stores the key that the lookup returns rather than the text typed, so different
        // spellings of one vehicle end up the same.
        if (auto key = drivableVehicleKey(*v)) r.options.vehicle = std::string(*key);
        else r.error = "--vehicle needs a vehicle key such as 'CAR', got '" + *v + "'";
      }
    } else if (a == "--autopilot") {
      r.options.autopilot = true;
    } else if (a == "--rounds") {
      if (auto v = value(i, a)) {
        auto n = parseInt(*v);
        // Both ends are allowed: 1 and 100000 pass, 0 and 100001 are refused.
        if (!n || *n < 1 || *n > 100000) r.error = "--rounds needs a whole number from 1, got '" + *v + "'";
        else r.options.rounds = *n;
      }
    } else if (a == "--max-round-seconds") {
      if (auto v = value(i, a)) {
        auto s = parseFloat(*v);
        if (!s || !(*s > 0) || !std::isfinite(*s)) r.error = "--max-round-seconds needs a positive number, got '" + *v + "'";
        else r.options.maxRoundSeconds = *s;
      }
    } else if (a == "--record" || a == "--replay") {
      if (auto v = value(i, a)) {
        // Both options share one check; the conditional picks which field is assigned.
        if (v->empty()) r.error = a + " needs a file name";
        else (a == "--record" ? r.options.record : r.options.replay) = *v;
      }
    } else if (a == "--compare-replays") {
      // Needs two values, so both are checked for before either is read: with the option at index
      // 0, the list must hold at least 3 arguments.
      if (i + 2 >= args.size()) {
        r.error = "--compare-replays needs two files";
      } else {
        r.options.compareReplays = std::make_pair(args[i + 1], args[i + 2]);
        // Skips both file names; the loop's increment then steps to the next option.
        i += 2;
      }
    } else if (a == "--input") {
      if (auto v = value(i, a)) r.options.input = *v;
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
  // Each of the two names where the run starts, so only one can be given.
  if (r.error.empty() && r.options.scene && r.options.stage) r.error = "--scene and --stage cannot be used together";
  // The vehicle, the number of rounds and the round cap mean something only in a round started by
  // --stage, so each is refused without it rather than ignored.
  if (r.error.empty() && r.options.vehicle && !r.options.stage) r.error = "--vehicle needs --stage";
  if (r.error.empty() && r.options.rounds && !r.options.stage) r.error = "--rounds needs --stage";
  if (r.error.empty() && r.options.maxRoundSeconds && !r.options.stage) r.error = "--max-round-seconds needs --stage";
  if (r.error.empty() && r.options.autopilot && r.options.input)
    r.error = "--autopilot and --input both steer; use one of them";
  if (r.error.empty() && r.options.replay) {
    // The recording says how the run started and what steered it.
    const RunOptions& o = r.options;
    // The seed is a plain number with a default, so it is compared with that default instead of
    // tested for presence; an explicit `--seed 1` therefore looks the same as none and passes.
    if (o.scene || o.stage || o.vehicle || o.rounds || o.maxRoundSeconds || o.input || o.autopilot || o.seconds ||
        o.record || o.seed != RunOptions{}.seed)
      r.error = "--replay takes the run's start and input from its file; use it with --headless, --data-dir, "
                "--json or --screenshot only";
  }
  // Also covers replays, which accept either of these options alone but not both together.
  if (r.error.empty() && r.options.screenshot && r.options.headless)
    r.error = "--screenshot draws offscreen; it cannot be combined with --headless";
  return r;
}

}  // namespace zuvo
