#pragma once
// The replay side of a run. A run played back from a replay (--replay FILE)
// takes its frame lengths and input from the recording instead of the clock
// and the devices, and checks the world digest at every recorded frame,
// stopping at the first that differs. Any other run is recorded: the
// recording goes to --record FILE at the end, and to last_round.replay in the
// data folder whenever a round ends (so it holds the run up to the end of
// the last round played).
//
// Every input is recorded as the changes it made to the input snapshot:
// devices, scripts, restart taps and the built-in driver's key presses alike,
// and a replay plays those instead of any live source. The header also says
// whether the built-in driver (--autopilot) played: its look at the world
// between frames is part of the run (a physics query pushes poses moved
// since the last step into the world), so a replay runs it again, with its
// key presses dropped in favour of the recorded ones. Cost per frame: a frame-length note; once a second of game
// time a world digest (replay_digest.h). No allocation per frame beyond the
// growing recording.
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/replay_file.h"
#include "platform/input/input_module.h"

namespace zuvo {

class Engine;
class SettingsStore;
struct RunOptions;

// The game's version, written into every replay.
inline constexpr const char* kGameVersion = "0.1.0";
// The exit code of a replay that differs from its recording.
inline constexpr int kReplayDiffersExit = 4;

// The replay named by --replay, checked against this game; nullopt after
// printing a clear error to stderr (the run exits with 2 then).
std::optional<Replay> loadReplayForRun(const std::string& path);
// The options the recorded run had, on top of `given` (headless, json,
// data folder, screenshot).
RunOptions replayRunOptions(const RunOptions& given, const Replay& replay);
// In-memory settings holding the replay's snapshot; a replay never touches
// the data folder's settings.
std::unique_ptr<SettingsStore> replaySettings(const Replay& replay);

// The exit code of a run given how its replay check went (4 when it
// differs), with the result printed to `out`: a line of text or, with
// `json`, {"replay": "matches" | "differs", "digests": N, "detail": ...}.
class RunReplay;
int reportReplayCheck(const RunReplay& run, bool json, std::ostream& out, int exitCode);
// --compare-replays: 0 when two replays agree, 4 at the first frame where
// they differ, 2 when either cannot be read; the result goes to `out`.
int compareReplayFiles(const std::string& a, const std::string& b, bool json, std::ostream& out);

class RunReplay final : InputRecorder, InputPlayback {
 public:
  // Records the run; call before the first frame, after the settings are in place.
  RunReplay(Engine& engine, InputModule& input, const RunOptions& options, std::optional<float> roundCap,
            std::string lastRoundPath);
  // Plays `replay` back.
  RunReplay(Engine& engine, InputModule& input, Replay replay);
  ~RunReplay() override;
  RunReplay(const RunReplay&) = delete;
  RunReplay& operator=(const RunReplay&) = delete;

  bool playingBack() const { return playingBack_; }
  // The next frame's length: the recorded one when playing back, else `live` (noted).
  template <class Live>
  std::int64_t nextFrameUs(Live&& live) {
    return playingBack_ ? recordedFrameUs() : noteFrame(live());
  }
  // Playing back: every recorded frame has run.
  bool playedOut() const;
  // Between frames, after everything that changes the world: the digest of a
  // new second (recording), or the check of a recorded one. False when the
  // run differs from its recording (see mismatch()).
  bool afterFrame();
  // At the end of the frame loop. Recording: the last digest. Playing back:
  // false when the run stopped before its recording did, unless
  // `stoppedOnPurpose` (a screenshot, a closed window).
  bool endOfRun(bool stoppedOnPurpose);
  // Recording, once the run is over (after a round the time limit ended):
  // last_round.replay if a round ended since it was written, and
  // `recordPath`. False when the latter could not be written (logged).
  bool finish(const std::optional<std::string>& recordPath);
  // Recording: writes the run so far; false (logged) on failure.
  bool write(const std::string& path);

  // What the report says about a played-back run: "replay differs at frame
  // 1234 (20.55 s of game time): bodies, score 3 (recorded 2)"; empty while it matches.
  const std::string& mismatch() const { return mismatch_; }
  std::size_t digestsChecked() const { return checked_; }
  // Playing back: the frame the run ended at.
  std::uint64_t endFrame() const { return endFrame_; }
  const Replay& replay() const { return replay_; }

 private:
  void record(const TimedInputEvent& event) override;
  std::span<const TimedInputEvent> eventsFor(std::uint64_t frame, bool beforeFrame) override;
  std::int64_t recordedFrameUs();
  std::int64_t noteFrame(std::int64_t deltaUs);
  void addDigest();
  bool roundJustEnded();
  void writeLastRound();

  Engine& engine_;
  InputModule& input_;
  bool playingBack_;
  Replay replay_;
  WorldDigester digester_;
  std::string lastRoundPath_;
  std::int64_t lastSecond_ = 0;
  bool roundWasOver_ = false;
  // Playing back: where the next frame, event and digest are.
  std::size_t frameRun_ = 0;
  std::uint32_t frameInRun_ = 0;
  std::uint64_t framesGiven_ = 0;
  std::size_t nextEvent_ = 0;
  std::size_t nextDigest_ = 0;
  std::size_t checked_ = 0;
  std::uint64_t endFrame_ = 0;
  std::string mismatch_;
};

}  // namespace zuvo
