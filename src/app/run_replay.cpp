/*
 * Keeps one Replay that is either filled as the run goes or read through cursors, depending on the
 * constructor used. Recording folds equal frame lengths into runs, appends input events and takes
 * world digests. Playback walks the same three lists forward, so frames and events have to be
 * asked for in frame order. The first mismatch is kept as text and settles the report. The free
 * functions load and vet a replay, rebuild its options and settings, and turn the outcome into an
 * exit code.
 */
#include "app/run_replay.h"

#include <algorithm>
#include <iostream>

#include "app/command_line.h"
#include "app/frame_timer.h"
#include "common/stage_catalogue.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "platform/text/json_writer.h"
#include "platform/text/number_text.h"
#include "round/general_manager.h"
#include "vehicles/vehicle_templates.h"

namespace zuvo {

namespace {

// Digests a second apart, and one wherever a recording ends.
constexpr std::int64_t kDigestEveryUs = Clock::kMicros;
// Recordings start with room for a few minutes, so the first minutes grow nothing.
constexpr std::size_t kReservedDigests = 1024;
constexpr std::size_t kReservedEvents = 4096;

std::vector<std::pair<std::string, SettingValue>> settingsSnapshot(const SettingsStore& settings) {
  std::vector<std::pair<std::string, SettingValue>> out;
  for (std::string& key : settings.keys()) {
    // A key whose type is not known is read as an int, so each key listed still gets an entry.
    switch (settings.typeOf(key).value_or(SettingType::Int)) {
      case SettingType::Int: out.emplace_back(key, settings.getInt(key)); break;
      case SettingType::Float: out.emplace_back(key, settings.getFloat(key)); break;
      case SettingType::String: out.emplace_back(key, settings.getString(key)); break;
    }
  }
  return out;
}

// Divides in double before narrowing: a float holds whole microseconds exactly only up to 2^24,
// about 16.8 s.
std::string replaySeconds(std::int64_t us) { return formatFloat(static_cast<float>(static_cast<double>(us) / Clock::kMicros)); }

}  // namespace

std::optional<Replay> loadReplayForRun(const std::string& path) {
  RecordResult<Replay> read = readReplayFile(path);
  std::string error = read ? std::string() : read.error();
  if (read) {
    const Replay& r = read.value();
    // One problem is reported at most, the stage before the vehicle. A known vehicle is still
    // refused without a stage start, since replayRunOptions() would pass on a vehicle with no
    // stage to drive it on.
    if (r.start == ReplayStart::Stage && !findRoundStage(r.scene)) error = "its stage '" + r.scene + "' is not in this game";
    else if (r.vehicle && !vehicleKeyFromName(*r.vehicle)) error = "its vehicle '" + *r.vehicle + "' is not in this game";
    else if (r.vehicle && r.start != ReplayStart::Stage) error = "it names a vehicle but no stage";
  }
  if (!error.empty()) {
    std::cerr << "zuvo: cannot replay '" << path << "': " << error << "\n";
    return std::nullopt;
  }
  // A version difference does not refuse the replay; the digest checks decide whether it still
  // matches.
  if (read.value().gameVersion != kGameVersion) {
    log::warn("replay", "'" + path + "' was recorded by version " + read.value().gameVersion + ", this is " +
                            kGameVersion + "; it may play differently");
  }
  return std::move(read.value());
}

RunOptions replayRunOptions(const RunOptions& given, const Replay& replay) {
  // Starts from default options rather than a copy of `given`, so a round count, time limit or
  // input script named beside the replay is not passed on.
  RunOptions o;
  o.headless = given.headless;
  o.json = given.json;
  o.dataDir = given.dataDir;
  o.screenshot = given.screenshot;
  o.screenshotAt = given.screenshotAt;
  o.replay = given.replay;
  o.seed = replay.seed;
  if (replay.start == ReplayStart::Scene) o.scene = replay.scene;
  if (replay.start == ReplayStart::Stage) o.stage = replay.scene;
  o.vehicle = replay.vehicle;
  o.maxRoundSeconds = replay.roundCap;
  o.autopilot = replay.autopilot;
  return o;
}

std::unique_ptr<SettingsStore> replaySettings(const Replay& replay) {
  auto store = SettingsStore::inMemory();
  for (const auto& [key, value] : replay.settings) {
    // The stored alternative picks the setter, not the value: 2.0f goes back as a float. What is
    // neither int nor float has to be a string, or std::get throws.
    if (const auto* i = std::get_if<std::int32_t>(&value)) store->setInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value)) store->setFloat(key, *f);
    else store->setString(key, std::get<std::string>(value));
  }
  return store;
}

RunReplay::RunReplay(Engine& engine, InputModule& input, const RunOptions& options, std::optional<float> roundCap,
                     std::string lastRoundPath)
    : engine_(engine), input_(input), playingBack_(false), lastRoundPath_(std::move(lastRoundPath)) {
  replay_.gameVersion = kGameVersion;
  replay_.seed = options.seed;
  // A stage wins when both are given. The vehicle is kept only with a stage, the one combination
  // loadReplayForRun() accepts.
  if (options.stage) {
    replay_.start = ReplayStart::Stage;
    replay_.scene = *options.stage;
    replay_.vehicle = options.vehicle;
  } else if (options.scene) {
    replay_.start = ReplayStart::Scene;
    replay_.scene = *options.scene;
  }
  replay_.roundCap = roundCap;
  replay_.autopilot = options.autopilot;
  replay_.settings = settingsSnapshot(engine.settings());
  replay_.digests.reserve(kReservedDigests);
  replay_.inputs.reserve(kReservedEvents);
  input_.setRecorder(this);
}

RunReplay::RunReplay(Engine& engine, InputModule& input, Replay replay)
    : engine_(engine), input_(input), playingBack_(true), replay_(std::move(replay)) {
  input_.setPlayback(this);
}

RunReplay::~RunReplay() {
  // Clears both roles, whichever this object took. The input module therefore has to outlive it.
  input_.setRecorder(nullptr);
  input_.setPlayback(nullptr);
}

void RunReplay::record(const TimedInputEvent& event) { replay_.inputs.push_back(event); }

// Each call moves nextEvent_ forward, so an event is handed out once and a frame's events have to
// be asked for in stored order. With flags true, true, false at frame 7, the call for true returns
// two events and the call for false the third. Asked the other way round, false would get none and
// the next frame's call would skip the third.
std::span<const TimedInputEvent> RunReplay::eventsFor(std::uint64_t frame, bool beforeFrame) {
  const std::vector<TimedInputEvent>& all = replay_.inputs;
  while (nextEvent_ < all.size() && all[nextEvent_].frame < frame) ++nextEvent_;  // frames never run
  const std::size_t first = nextEvent_;
  while (nextEvent_ < all.size() && all[nextEvent_].frame == frame && all[nextEvent_].beforeFrame == beforeFrame)
    ++nextEvent_;
  // The span points into replay_.inputs and is good only while that vector stays unchanged.
  return std::span<const TimedInputEvent>(all).subspan(first, nextEvent_ - first);
}

std::int64_t RunReplay::recordedFrameUs() {
  if (frameRun_ >= replay_.frames.size()) return FrameTimer::fixedFrameUs(++framesGiven_);  // past the end: never run
  const FrameRun& run = replay_.frames[frameRun_];
  // Fixed frames are asked for by their number within the run, counted from 1. Runs of {3,
  // kFixedFrames} and {1, 20000} give fixedFrameUs(1), (2), (3) and then 20000.
  const std::int64_t us = run.deltaUs == kFixedFrames ? FrameTimer::fixedFrameUs(frameInRun_ + 1) : run.deltaUs;
  if (++frameInRun_ >= run.frames) {
    ++frameRun_;
    frameInRun_ = 0;
  }
  ++framesGiven_;
  return us;
}

std::int64_t RunReplay::noteFrame(std::int64_t deltaUs) {
  // Fixed frames count from the start of their run, as a headless run's timer does from its first frame.
  FrameRun* last = replay_.frames.empty() ? nullptr : &replay_.frames.back();
  // A run whose counter is full gets a new entry instead of wrapping to 0.
  const bool roomInLast = last && last->frames < UINT32_MAX;
  if (roomInLast && last->deltaUs == kFixedFrames && deltaUs == FrameTimer::fixedFrameUs(last->frames + 1)) {
    ++last->frames;
  } else if (roomInLast && last->deltaUs == deltaUs) {
    ++last->frames;
  } else if (replay_.frames.empty() && deltaUs == FrameTimer::fixedFrameUs(1)) {
    // Only the very first frame can open a fixed run; later ones are stored by length. Lengths of
    // 20000, 20000 and 21000 after a different one become {2, 20000} and {1, 21000}.
    replay_.frames.push_back({1, kFixedFrames});
  } else {
    replay_.frames.push_back({1, deltaUs});
  }
  ++replay_.frameCount;
  return deltaUs;
}

bool RunReplay::playedOut() const { return playingBack_ && engine_.clock().frameCount >= replay_.frameCount; }

void RunReplay::addDigest() {
  const WorldDigest d = digester_.take(engine_);
  // Keeps digest frames strictly rising. When a new second and a round's end fall on the same
  // frame, or the run ends where the last digest was taken, the later one is dropped. Playback
  // depends on this, since it steps past at most one digest per frame.
  if (!replay_.digests.empty() && replay_.digests.back().frame >= d.frame) return;
  replay_.digests.push_back(d);
}

bool RunReplay::roundJustEnded() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  const bool over = gm && gm->gameOver;
  // True only on the first look at a finished round. A manager that is gone or no longer over arms
  // it again. finish() shares the flag, so a round that afterFrame() already wrote is not written
  // twice.
  const bool ended = over && !roundWasOver_;
  roundWasOver_ = over;
  return ended;
}

bool RunReplay::afterFrame() {
  const Clock& clock = engine_.clock();
  if (!playingBack_) {
    // Compares whole seconds: going from 2.99 s to 3.01 s takes a digest, and a frame that jumps
    // from 2.9 s to 5.1 s takes one, not three.
    if (clock.gameNowUs / kDigestEveryUs > lastSecond_) {
      lastSecond_ = clock.gameNowUs / kDigestEveryUs;
      addDigest();
    }
    if (roundJustEnded()) {
      addDigest();  // the round's last frame, where last_round.replay ends
      writeLastRound();
    }
    return true;
  }
  if (!mismatch_.empty()) return false;
  const std::vector<WorldDigest>& digests = replay_.digests;
  // Digests are matched by frame number, so the frames between two of them pass without a look at
  // the world.
  if (nextDigest_ >= digests.size() || digests[nextDigest_].frame != clock.frameCount) return true;
  const WorldDigest& recorded = digests[nextDigest_++];
  const WorldDigest now = digester_.take(engine_);
  ++checked_;
  const std::string what = digestDifference(now, recorded);
  if (what.empty()) return true;
  mismatch_ = "replay differs at frame " + std::to_string(now.frame) + " (" + replaySeconds(recorded.gameUs) +
              " s of game time): " + what;
  return false;
}

bool RunReplay::endOfRun(bool stoppedOnPurpose) {
  if (!playingBack_) {
    addDigest();
    return true;
  }
  // Set before the mismatch test, so endFrame() also holds for a run that differed.
  endFrame_ = engine_.clock().frameCount;
  if (!mismatch_.empty()) return false;
  const std::uint64_t frame = endFrame_;
  // Stopping at frame 900 of 1200 counts as a difference even when the digests so far agreed,
  // unless the stop was on purpose.
  if (frame < replay_.frameCount && !stoppedOnPurpose) {
    mismatch_ = "replay differs at frame " + std::to_string(frame) + ": the run stopped before its recording's end at frame " +
                std::to_string(replay_.frameCount);
    return false;
  }
  return true;
}

bool RunReplay::finish(const std::optional<std::string>& recordPath) {
  if (playingBack_) return true;
  if (roundJustEnded()) writeLastRound();  // a round the time limit ended after the last frame
  // True when no path was asked for. A failed write of the last round's file does not change the
  // result.
  return !recordPath || write(*recordPath);
}

void RunReplay::writeLastRound() {
  if (!lastRoundPath_.empty()) write(lastRoundPath_);
}

bool RunReplay::write(const std::string& path) {
  // In playback replay_ is the recording being read, not a record of this run.
  if (playingBack_) return false;
  return writeReplayFile(path, replay_);
}

int reportReplayCheck(const RunReplay& run, bool json, std::ostream& out, int exitCode) {
  const bool matches = run.mismatch().empty();
  const std::uint64_t frames = run.replay().frameCount;
  // Filled when the run ended early. A matching run stopped on purpose at frame 300 of 900 reads
  // "up to frame 300 of 900" and counts 300 frames.
  const std::string upTo = run.endFrame() < frames
                               ? " up to frame " + std::to_string(run.endFrame()) + " of " + std::to_string(frames)
                               : std::string();
  const std::string detail = matches ? "replay matches its recording" + upTo + ": " +
                                           std::to_string(run.digestsChecked()) + " digests over " +
                                           std::to_string(std::min(run.endFrame(), frames)) + " frames"
                                     : run.mismatch();
  if (json) {
    JsonObjectWriter w;
    w.add("replay", matches ? "matches" : "differs")
        .add("digests", static_cast<uint64_t>(run.digestsChecked()))
        .add("detail", detail);
    out << w.str() << "\n";
  } else {
    out << detail << "\n";
  }
  if (!matches) log::error("replay", detail);
  // A match keeps the code the run already had; a difference replaces it, even one that already
  // told of a failure.
  return matches ? exitCode : kReplayDiffersExit;
}

int compareReplayFiles(const std::string& a, const std::string& b, bool json, std::ostream& out) {
  const std::optional<Replay> first = loadReplayForRun(a);
  // The first file that cannot be loaded ends the comparison, so the second is then not read.
  if (!first) return 2;
  const std::optional<Replay> second = loadReplayForRun(b);
  if (!second) return 2;
  const std::string difference = replayDifference(*first, *second);
  const std::string detail = difference.empty() ? "replays agree: " + std::to_string(first->digests.size()) +
                                                      " digests over " + std::to_string(first->frameCount) + " frames"
                                                : "replays differ at " + difference;
  if (json) {
    JsonObjectWriter w;
    w.add("replays", difference.empty() ? "agree" : "differ").add("detail", detail);
    out << w.str() << "\n";
  } else {
    out << detail << "\n";
  }
  return difference.empty() ? 0 : kReplayDiffersExit;
}

}  // namespace zuvo
