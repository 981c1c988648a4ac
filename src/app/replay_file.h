#pragma once
// A replay: everything needed to play a run again exactly, and the digests
// that show it did. A run is replayed from its start (its state at any later
// round depends on all that came before), so the header says how it started
// (seed, stage or scene, vehicle, round cap, the stored settings it started
// with), then come the length of every frame, every input event with its
// frame, and a digest of the world state every second of game time plus one
// at the end.
//
// File: a saved record (record_codec.h), schema "RPLY", version 1. Body:
//   string game version; i64 seed; u8 start (0 boot, 1 scene, 2 stage);
//   string scene or stage key; bool has vehicle [string vehicle];
//   bool has round cap [f32 seconds]; bool built-in driver; i64 frame count;
//   u32 settings, each: blob key, u8 type (0 int, 1 float, 2 string),
//     i32 | f32 | blob;
//   u32 frame runs, each: u32 frames, i64 frame length in microseconds
//     (-1: fixed 1/60 s frames);
//   u32 input events, each: i64 frame, u8 flags (1 = before the frame),
//     u8 type, then the type's fields (see replay_file.cpp);
//   u32 digests, each: i64 frame, i64 game time us, i64 bodies, i64 agents,
//     f32 round clock, i32 score.
// A blob is a u32 length (at most kMaxReplayBlob) and that many bytes.
//
// Decoding is total: a truncated, corrupt or foreign file gives an error text
// (with the byte offset), never a crash and never a huge allocation (every
// count is bounded by its limit and by the bytes left). Frames, events and
// digests must come in frame order and every value must be one the game can
// apply.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/replay_digest.h"
#include "platform/input/input_event.h"
#include "platform/storage/settings_store.h"
#include "platform/text/record_codec.h"

namespace zuvo {

inline constexpr std::uint32_t kReplaySchema = 0x59'4C'50'52;  // "RPLY" read as little-endian bytes
inline constexpr std::uint32_t kReplayVersion = 1;
inline constexpr std::size_t kMaxReplayBlob = 1 << 20;           // bytes of one setting key or text
inline constexpr std::uint32_t kMaxReplayItems = 1u << 24;       // frame runs, events or digests
inline constexpr std::size_t kMaxReplayFileBytes = std::size_t{256} << 20;
inline constexpr std::int64_t kMaxReplayFrameUs = 10 * 1'000'000;

enum class ReplayStart : std::uint8_t { Boot, Scene, Stage };

// `frames` frames of `deltaUs` microseconds each, or with kFixedFrames the
// fixed frames of a headless run (FrameTimer::fixedFrameUs of each frame's
// number in the run: 16666 or 16667 us, three to 50 ms).
inline constexpr std::int64_t kFixedFrames = -1;
struct FrameRun {
  std::uint32_t frames = 0;
  std::int64_t deltaUs = 0;
  bool operator==(const FrameRun&) const = default;
};

struct Replay {
  std::string gameVersion;
  std::uint64_t seed = 1;
  ReplayStart start = ReplayStart::Boot;
  std::string scene;  // the scene (Scene) or stage key (Stage)
  std::optional<std::string> vehicle;
  std::optional<float> roundCap;  // seconds
  // The built-in driver played (--autopilot). Its keys are in `inputs`; a
  // replay still runs it for the world queries it makes between frames,
  // which push pending poses into physics (see run_replay.h).
  bool autopilot = false;
  std::uint64_t frameCount = 0;   // frames the run ran
  std::vector<std::pair<std::string, SettingValue>> settings;  // as the run started
  std::vector<FrameRun> frames;
  std::vector<TimedInputEvent> inputs;
  std::vector<WorldDigest> digests;

  bool operator==(const Replay&) const = default;
};

RecordResult<std::vector<std::uint8_t>> encodeReplay(const Replay& replay);
RecordResult<Replay> decodeReplay(std::span<const std::uint8_t> bytes);

// Whole-file forms; the read refuses files above kMaxReplayFileBytes.
RecordResult<Replay> readReplayFile(const std::string& path);
bool writeReplayFile(const std::string& path, const Replay& replay);  // atomic; false logged

// Where two replays of the same start part ways: the first digest that
// differs (with what differs) and, when their input differs too, the frame
// where it first does ("frame 180 (3 s): bodies; the input already differs at
// frame 1"); else the first input event or frame length that differs. Empty
// when they agree.
std::string replayDifference(const Replay& a, const Replay& b);

}  // namespace zuvo
