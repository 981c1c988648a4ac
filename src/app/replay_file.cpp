/*
 * Turns a Replay into record bytes and back, moves those bytes to and from disk, and finds where
 * two replays part. Writer and reader mirror each other section by section, so a change to one
 * side needs the same change on the other. Errors collect in the RecordWriter or RecordReader, and
 * the reading helpers test ok() before they judge a value. The header has to be read first,
 * because its frame count bounds the frame runs, input events and digests that follow.
 */
#include "app/replay_file.h"

#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/core/log.h"
#include "platform/input/input_state.h"
#include "platform/input/named_axes.h"
#include "platform/io/files.h"
#include "platform/text/number_text.h"

namespace zuvo {

namespace {

constexpr RecordSchema kReplayRecordSchema{kReplaySchema, kReplayVersion, kReplayVersion};
constexpr std::size_t kMaxReplayName = 256;  // version, scene, vehicle and axis names
constexpr int kMaxReplayScreenSide = 1 << 16;
// The fewest bytes one item of each list takes, so a count can be checked
// against what is left before anything is reserved.
constexpr std::size_t kReplaySettingMinBytes = 4 + 1 + 4;
constexpr std::size_t kReplayFrameRunBytes = 4 + 8;
// Frame, flags and type. ReleaseController adds no fields to these 10 bytes, so a larger minimum
// could refuse a valid file.
constexpr std::size_t kReplayEventMinBytes = 8 + 1 + 1;
// Frame, game time and the two hashes take 8 bytes each, the round clock and the score 4 each: 40
// in all.
constexpr std::size_t kReplayDigestBytes = 8 * 4 + 4 + 4;

// The limit is the one the reader applies, so a blob that could not be read back is not written:
// at 1048577 bytes the writer fails before the length goes out.
void writeReplayBlob(RecordWriter& w, std::string_view bytes) {
  if (bytes.size() > kMaxReplayBlob) {
    w.fail("a stored setting of " + std::to_string(bytes.size()) + " bytes is too long for a replay");
    return;
  }
  w.writeU32(static_cast<std::uint32_t>(bytes.size()));
  for (char c : bytes) w.writeU8(static_cast<std::uint8_t>(c));
}

std::string readReplayBlob(RecordReader& r, const char* what) {
  const std::size_t at = r.offset();
  const std::uint32_t size = r.readU32();
  if (!r.ok()) return {};
  // Tested before the string is made, since a corrupt length of 4294967295 would otherwise ask for
  // 4 GB at once.
  if (size > kMaxReplayBlob || size > r.remaining()) {
    r.fail(std::string(what) + " of " + std::to_string(size) + " bytes at byte " + std::to_string(at) +
           " is longer than " + (size > kMaxReplayBlob ? "allowed" : "the rest of the file"));
    return {};
  }
  std::string out(size, '\0');
  for (char& c : out) c = static_cast<char>(r.readU8());
  return out;
}

// On failure no count is written, yet the callers go on to write their items; the error kept in
// `w` is what marks the output as unusable.
void writeReplayCount(RecordWriter& w, std::size_t n, std::uint32_t limit, const char* what) {
  if (n > limit) {
    w.fail(std::to_string(n) + " " + what + " are more than a replay holds");
    return;
  }
  w.writeU32(static_cast<std::uint32_t>(n));
}

// A count of items of at least `minBytes` each, bounded by the limit and by
// the bytes left.
std::uint32_t readReplayCount(RecordReader& r, std::size_t minBytes, std::uint32_t limit, const char* what) {
  const std::size_t at = r.offset();
  const std::uint32_t n = r.readU32();
  if (!r.ok()) return 0;
  // With 100 bytes left, a count of 2 digests needs 80 and passes, while 3 need 120 and fail.
  // Callers pass the result straight to reserve(), so this test is what limits their allocation.
  if (n > limit || std::size_t{n} * minBytes > r.remaining()) {
    r.fail(std::to_string(n) + " " + what + " at byte " + std::to_string(at) + " cannot fit in the file");
    return 0;
  }
  return n;
}

// A name that is too long is still returned; callers learn of it through `r`, not through the
// string.
std::string readReplayName(RecordReader& r, const char* what) {
  std::string s = r.readString();
  if (r.ok() && s.size() > kMaxReplayName) r.fail(std::string(what) + " is longer than " + std::to_string(kMaxReplayName) + " bytes");
  return s;
}

bool finitePosition(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The type byte alone tells which fields follow, and no event length is stored. If a case here and
// its twin in readReplayEvent disagree by one byte, every later event is read from the wrong
// place.
void writeReplayEvent(RecordWriter& w, const TimedInputEvent& t) {
  const InputEvent& e = t.event;
  // Unsigned 64-bit values such as frames, touch sources, hashes and the seed travel as i64. The
  // reader casts them back, and the bits survive both conversions.
  w.writeI64(static_cast<std::int64_t>(t.frame));
  w.writeU8(t.beforeFrame ? 1 : 0);
  w.writeU8(static_cast<std::uint8_t>(e.type));
  auto position = [&w](Vec2 p) {
    w.writeF32(p.x);
    w.writeF32(p.y);
  };
  switch (e.type) {
    case InputEventType::Key:
    case InputEventType::JoystickButton:
    case InputEventType::Dpad:
      w.writeU8(static_cast<std::uint8_t>(e.code));
      w.writeBool(e.pressed);
      break;
    case InputEventType::MouseMove: position(e.position); break;
    case InputEventType::MouseButton:
      w.writeU8(static_cast<std::uint8_t>(e.code));
      w.writeBool(e.pressed);
      position(e.position);
      break;
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
    case InputEventType::TouchUp:
      w.writeI64(static_cast<std::int64_t>(e.source));
      position(e.position);
      break;
    case InputEventType::TouchLift:
    case InputEventType::TouchCancel: w.writeI64(static_cast<std::int64_t>(e.source)); break;
    case InputEventType::ControllerAxis:
      w.writeU8(static_cast<std::uint8_t>(e.code));
      w.writeF32(e.value);
      break;
    case InputEventType::ReleaseController: break;
    case InputEventType::ScreenSize:
      w.writeI32(e.width);
      w.writeI32(e.height);
      break;
    case InputEventType::ScriptedAxis:
      w.writeString(e.axis);
      w.writeF32(e.value);
      break;
    case InputEventType::Focus: w.writeBool(e.pressed); break;
    // Count marks the end of the enum and has no fields to write; the reader refuses it as well.
    case InputEventType::Count: w.fail("an input event of no type"); break;
  }
}

// The event's fields, checked as the game would take them: anything the game
// would refuse is recorded in `r` as an error.
TimedInputEvent readReplayEvent(RecordReader& r) {
  const std::size_t at = r.offset();
  TimedInputEvent t;
  t.frame = static_cast<std::uint64_t>(r.readI64());
  const std::uint8_t flags = r.readU8();
  const std::uint8_t type = r.readU8();
  if (!r.ok()) return t;
  auto bad = [&](const std::string& why) { r.fail("input event at byte " + std::to_string(at) + ": " + why); };
  // Both bytes are tested before the cast, so the switch below meets only declared event types.
  // Flags of 2 or more are refused rather than masked, which keeps the unused bits from being
  // silently ignored.
  if (flags > 1 || type >= static_cast<std::uint8_t>(InputEventType::Count)) {
    bad("unknown flags " + std::to_string(flags) + " or type " + std::to_string(type));
    return t;
  }
  t.beforeFrame = flags == 1;
  InputEvent& e = t.event;
  e.type = static_cast<InputEventType>(type);
  auto code = [&](int count, const char* what) {
    e.code = r.readU8();
    // Valid codes run from 0 to count - 1: with a count of 4, D-pad direction 3 passes and 4 is
    // refused. A failed read is left alone here, so its own error stays the one reported.
    if (r.ok() && e.code >= count) bad(std::string(what) + " " + std::to_string(e.code) + " is out of range");
  };
  auto position = [&] {
    e.position.x = r.readF32();
    e.position.y = r.readF32();
    if (r.ok() && !finitePosition(e.position)) bad("a position is not a finite number");
  };
  switch (e.type) {
    case InputEventType::Key:
      code(static_cast<int>(kKeyCount), "key");
      e.pressed = r.readBool();
      break;
    case InputEventType::JoystickButton:
      code(kJoystickButtonCount, "joystick button");
      e.pressed = r.readBool();
      break;
    case InputEventType::Dpad:
      code(4, "D-pad direction");
      e.pressed = r.readBool();
      break;
    case InputEventType::MouseMove: position(); break;
    case InputEventType::MouseButton:
      code(kPointerButtonCount, "mouse button");
      e.pressed = r.readBool();
      position();
      break;
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
    case InputEventType::TouchUp:
      e.source = static_cast<std::uint64_t>(r.readI64());
      position();
      break;
    case InputEventType::TouchLift:
    case InputEventType::TouchCancel: e.source = static_cast<std::uint64_t>(r.readI64()); break;
    case InputEventType::ControllerAxis:
      code(static_cast<int>(ControllerAxis::Count), "controller axis");
      e.value = r.readF32();
      if (r.ok() && !std::isfinite(e.value)) bad("an axis value is not a finite number");
      break;
    case InputEventType::ReleaseController: break;
    case InputEventType::ScreenSize:
      e.width = r.readI32();
      e.height = r.readI32();
      // Each side may be 1 to 65536. The test for 1 also refuses negative sizes, which the signed
      // field can hold.
      if (r.ok() && (e.width < 1 || e.height < 1 || e.width > kMaxReplayScreenSide || e.height > kMaxReplayScreenSide))
        bad("screen size " + std::to_string(e.width) + "x" + std::to_string(e.height) + " is out of range");
      break;
    case InputEventType::ScriptedAxis:
      e.axis = readReplayName(r, "an axis name");
      e.value = r.readF32();
      if (r.ok() && !namedAxisFromName(e.axis)) bad("unknown axis \"" + e.axis + "\"");
      if (r.ok() && !std::isfinite(e.value)) bad("an axis value is not a finite number");
      break;
    case InputEventType::Focus: e.pressed = r.readBool(); break;
    case InputEventType::Count: break;
  }
  return t;
}

void writeReplayBody(RecordWriter& w, const Replay& replay) {
  w.writeString(replay.gameVersion);
  w.writeI64(static_cast<std::int64_t>(replay.seed));
  w.writeU8(static_cast<std::uint8_t>(replay.start));
  w.writeString(replay.scene);
  // An absent vehicle is a lone false, and the name follows only after true. The round cap below
  // works the same way, so the reader must take the same branches to stay in step.
  w.writeBool(replay.vehicle.has_value());
  if (replay.vehicle) w.writeString(*replay.vehicle);
  w.writeBool(replay.roundCap.has_value());
  if (replay.roundCap) w.writeF32(*replay.roundCap);
  w.writeBool(replay.autopilot);
  w.writeI64(static_cast<std::int64_t>(replay.frameCount));

  writeReplayCount(w, replay.settings.size(), kMaxRecordCount, "stored settings");
  for (const auto& [key, value] : replay.settings) {
    writeReplayBlob(w, key);
    // The variant's index is the type byte in the file: 0 int, 1 float, 2 string. Reordering the
    // alternatives of SettingValue would change what existing files mean, as readReplaySettings
    // tests for these numbers.
    w.writeU8(static_cast<std::uint8_t>(value.index()));
    if (const auto* i = std::get_if<std::int32_t>(&value)) w.writeI32(*i);
    else if (const auto* f = std::get_if<float>(&value)) w.writeF32(*f);
    else writeReplayBlob(w, std::get<std::string>(value));
  }
  writeReplayCount(w, replay.frames.size(), kMaxReplayItems, "frame runs");
  for (const FrameRun& run : replay.frames) {
    w.writeU32(run.frames);
    w.writeI64(run.deltaUs);
  }
  writeReplayCount(w, replay.inputs.size(), kMaxReplayItems, "input events");
  for (const TimedInputEvent& e : replay.inputs) writeReplayEvent(w, e);
  writeReplayCount(w, replay.digests.size(), kMaxReplayItems, "digests");
  for (const WorldDigest& d : replay.digests) {
    w.writeI64(static_cast<std::int64_t>(d.frame));
    w.writeI64(d.gameUs);
    w.writeI64(static_cast<std::int64_t>(d.bodies));
    w.writeI64(static_cast<std::int64_t>(d.agents));
    w.writeF32(d.roundClock);
    w.writeI32(d.score);
  }
}

void readReplayHeader(RecordReader& r, Replay& out) {
  out.gameVersion = readReplayName(r, "the game version");
  out.seed = static_cast<std::uint64_t>(r.readI64());
  const std::uint8_t start = r.readU8();
  if (r.ok() && start > static_cast<std::uint8_t>(ReplayStart::Stage)) r.fail("unknown start " + std::to_string(start));
  out.start = static_cast<ReplayStart>(start);
  out.scene = readReplayName(r, "the scene name");
  // Start and scene name must agree: Boot needs an empty name, Scene and Stage need one. Comparing
  // the two conditions with != catches both wrong pairings, and the message then picks which one
  // it was.
  if (r.ok() && (out.start == ReplayStart::Boot) != out.scene.empty())
    r.fail(out.start == ReplayStart::Boot ? "a replay from the boot names a scene" : "the replay names no scene");
  if (r.readBool()) out.vehicle = readReplayName(r, "the vehicle");
  if (r.readBool()) {
    out.roundCap = r.readF32();
    // Written as a negation so that NaN fails too, since NaN > 0 is false. Zero, negative and
    // infinite caps are refused as well.
    if (r.ok() && !(*out.roundCap > 0 && std::isfinite(*out.roundCap))) r.fail("the round cap is not a positive number");
  }
  out.autopilot = r.readBool();
  const std::int64_t frames = r.readI64();
  // Without this test, -1 would become 18446744073709551615 in the cast below, and the upper bound
  // on event and digest frames would no longer stop anything.
  if (r.ok() && frames < 0) r.fail("a negative frame count");
  out.frameCount = static_cast<std::uint64_t>(frames);
}

void readReplaySettings(RecordReader& r, Replay& out) {
  const std::uint32_t n = readReplayCount(r, kReplaySettingMinBytes, kMaxRecordCount, "stored settings");
  for (std::uint32_t i = 0; i < n && r.ok(); ++i) {
    std::string key = readReplayBlob(r, "a setting key");
    const std::uint8_t type = r.readU8();
    SettingValue value;
    if (type == 0) value = r.readI32();
    else if (type == 1) value = r.readF32();
    else if (type == 2) value = readReplayBlob(r, "a setting text");
    else r.fail("setting '" + key + "' has unknown type " + std::to_string(type));
    // Leaves before the key check, so a read error or an unknown type is not followed by a second
    // complaint about the order.
    if (!r.ok()) break;
    // Keys come sorted, as the store lists them: a repeat or a step back is corrupt.
    if (key.empty() || (!out.settings.empty() && !(out.settings.back().first < key))) {
      r.fail("stored setting '" + key + "' is empty, repeated or out of order");
      break;
    }
    out.settings.emplace_back(std::move(key), std::move(value));
  }
}

void readReplayFrames(RecordReader& r, Replay& out) {
  const std::uint32_t n = readReplayCount(r, kReplayFrameRunBytes, kMaxReplayItems, "frame runs");
  out.frames.reserve(n);
  // 64 bits are enough for any accepted list: at most 2^24 runs of fewer than 2^32 frames each
  // stay below 2^56.
  std::uint64_t total = 0;
  for (std::uint32_t i = 0; i < n && r.ok(); ++i) {
    FrameRun run;
    run.frames = r.readU32();
    run.deltaUs = r.readI64();
    if (!r.ok()) break;
    // A run needs at least one frame, and its length must lie between 0 and 10000000 us. The one
    // negative length let through is kFixedFrames (-1), which stands for a kind of frame and not
    // for a duration.
    if (run.frames == 0 || (run.deltaUs < 0 && run.deltaUs != kFixedFrames) || run.deltaUs > kMaxReplayFrameUs) {
      r.fail("frame run " + std::to_string(i) + " (" + std::to_string(run.frames) + " frames of " +
             std::to_string(run.deltaUs) + " us) is out of range");
      break;
    }
    total += run.frames;
    out.frames.push_back(run);
  }
  // Runs of 100 and 80 frames need a header count of 180. The equality matters beyond this list,
  // as events and digests are checked against the header's count.
  if (r.ok() && total != out.frameCount)
    r.fail("the frame runs hold " + std::to_string(total) + " frames, the header says " + std::to_string(out.frameCount));
}

void readReplayInputs(RecordReader& r, Replay& out) {
  const std::uint32_t n = readReplayCount(r, kReplayEventMinBytes, kMaxReplayItems, "input events");
  out.inputs.reserve(n);
  for (std::uint32_t i = 0; i < n && r.ok(); ++i) {
    TimedInputEvent e = readReplayEvent(r);
    if (!r.ok()) break;
    // Frame order, and within a frame what came between frames first.
    const bool ordered = out.inputs.empty() || out.inputs.back().frame < e.frame ||
                         (out.inputs.back().frame == e.frame && (e.beforeFrame <= out.inputs.back().beforeFrame));
    // Frames count from 1 up to and including frameCount. Within one frame the flag may only fall:
    // at frame 7 an event with beforeFrame can be followed by one without it, but not the other
    // way round. Events with the same frame and flag keep their order in the file.
    if (e.frame == 0 || e.frame > out.frameCount || !ordered) {
      r.fail("input event " + std::to_string(i) + " at frame " + std::to_string(e.frame) + " is out of order");
      break;
    }
    out.inputs.push_back(std::move(e));
  }
}

void readReplayDigests(RecordReader& r, Replay& out) {
  const std::uint32_t n = readReplayCount(r, kReplayDigestBytes, kMaxReplayItems, "digests");
  out.digests.reserve(n);
  for (std::uint32_t i = 0; i < n && r.ok(); ++i) {
    WorldDigest d;
    d.frame = static_cast<std::uint64_t>(r.readI64());
    d.gameUs = r.readI64();
    d.bodies = static_cast<std::uint64_t>(r.readI64());
    d.agents = static_cast<std::uint64_t>(r.readI64());
    d.roundClock = r.readF32();
    d.score = r.readI32();
    if (!r.ok()) break;
    // Stricter than for input events, since two digests may not share a frame: after one at frame
    // 60 the next must be at 61 or later.
    if (d.frame == 0 || d.frame > out.frameCount || (!out.digests.empty() && out.digests.back().frame >= d.frame)) {
      r.fail("digest " + std::to_string(i) + " at frame " + std::to_string(d.frame) + " is out of order");
      break;
    }
    out.digests.push_back(d);
  }
}

}  // namespace

// The checks on this side cover blob lengths, list counts and the Count event type. Frame order
// and value ranges are tested on decoding, so whoever fills the Replay must already keep settings
// sorted and the lists in frame order.
RecordResult<std::vector<std::uint8_t>> encodeReplay(const Replay& replay) {
  return encodeRecord(kReplaySchema, kReplayVersion, [&replay](RecordWriter& w) { writeReplayBody(w, replay); });
}

RecordResult<Replay> decodeReplay(std::span<const std::uint8_t> bytes) {
  // The sections have no offsets of their own, so each starts where the one before it ended. After
  // an error the rest is skipped, and the partly filled Replay counts for nothing because `r`
  // holds the error.
  return decodeRecord<Replay>(bytes, kReplayRecordSchema, [](RecordReader& r, std::uint32_t) {
    Replay out;
    readReplayHeader(r, out);
    if (r.ok()) readReplaySettings(r, out);
    if (r.ok()) readReplayFrames(r, out);
    if (r.ok()) readReplayInputs(r, out);
    if (r.ok()) readReplayDigests(r, out);
    return out;
  });
}

RecordResult<Replay> readReplayFile(const std::string& path) {
  std::error_code ec;
  // The error_code overload does not throw for a missing or unreadable path, so that case becomes
  // a failure text like the others.
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return RecordResult<Replay>::failure("cannot read it (" + ec.message() + ")");
  // Asked before loading, so an oversized file is turned away without being read into memory.
  // Exactly 268435456 bytes still pass.
  if (size > kMaxReplayFileBytes) {
    return RecordResult<Replay>::failure("it is " + std::to_string(size) + " bytes, more than a replay can be");
  }
  const std::optional<std::string> text = readFile(path);
  if (!text) return RecordResult<Replay>::failure("cannot read it");
  // The span only views the bytes held by `text`, which therefore has to live until decodeReplay
  // returns.
  const auto* data = reinterpret_cast<const std::uint8_t*>(text->data());
  return decodeReplay(std::span<const std::uint8_t>(data, text->size()));
}

bool writeReplayFile(const std::string& path, const Replay& replay) {
  const auto bytes = encodeReplay(replay);
  // Encoding is finished before the path is touched, so a replay that cannot be encoded leaves a
  // file already there as it was.
  if (!bytes) {
    log::error("replay", "cannot write the replay '" + path + "': " + bytes.error());
    return false;
  }
  const std::vector<std::uint8_t>& b = bytes.value();
  return writeFileAtomic(path, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

namespace {

// The frame of the first input event that differs between two replays.
std::optional<std::uint64_t> firstInputDifference(const Replay& a, const Replay& b) {
  const std::size_t common = std::min(a.inputs.size(), b.inputs.size());
  // Events are paired by index, and the two of a differing pair may belong to different frames;
  // the earlier frame is where the runs part.
  for (std::size_t i = 0; i < common; ++i)
    if (!(a.inputs[i] == b.inputs[i])) return std::min(a.inputs[i].frame, b.inputs[i].frame);
  if (a.inputs.size() != b.inputs.size()) {
    // All shared events are equal here, so the first extra one of the longer list is the
    // difference: with 3 and 5 events that is index 3.
    return (a.inputs.size() > common ? a.inputs : b.inputs)[common].frame;
  }
  return std::nullopt;
}

}  // namespace

// A world difference leads the report, with the input difference added as a possible cause. Input
// alone comes next and frame lengths last.
std::string replayDifference(const Replay& a, const Replay& b) {
  const std::optional<std::uint64_t> input = firstInputDifference(a, b);
  const std::string inputText = input ? "input differs" : "";
  std::string world;
  const std::size_t digests = std::min(a.digests.size(), b.digests.size());
  for (std::size_t i = 0; i < digests && world.empty(); ++i) {
    const WorldDigest& x = a.digests[i];
    const WorldDigest& y = b.digests[i];
    // Digests are paired by index too. If one run has them at frames 60 and 120 and the other at
    // 60 and 90, the second pair reports frame 90, the one without a partner.
    if (x.frame != y.frame) {
      world = "frame " + std::to_string(std::min(x.frame, y.frame)) + ": a digest of one run has no partner in the other";
    } else if (const std::string what = digestDifference(y, x); !what.empty()) {
      // `a` takes the part of the recorded run: a score of 2 in `a` and 3 in `b` reads "score 3
      // (recorded 2)". Game time is turned from microseconds into seconds, so 3000000 shows as 3.
      world = "frame " + std::to_string(x.frame) + " (" + formatFloat(static_cast<float>(x.gameUs) / 1e6f) + " s): " + what;
    }
  }
  // Looked at only when all paired digests agree, so an earlier difference in the world is not
  // hidden behind the runs' unequal lengths.
  if (world.empty() && (a.digests.size() != b.digests.size() || a.frameCount != b.frameCount)) {
    world = "frame " + std::to_string(std::min(a.frameCount, b.frameCount)) + ": one run ended, the other went on";
  }
  if (!world.empty()) return input ? world + "; the input already differs at frame " + std::to_string(*input) : world;
  if (input) return "frame " + std::to_string(*input) + ": " + inputText;
  // Seed, settings and the other start fields are not compared, so an empty result speaks only for
  // the course of two runs that began alike.
  if (a.frames != b.frames) return "the frame lengths differ";
  return {};
}

}  // namespace zuvo
