// The replay file: a full replay reads back as written; every cut of it, a
// foreign record, corrupt counts and values the game would refuse are
// errors with a reason, never a crash or a partial replay; two replays are
// compared digest by digest.
#include "app/replay_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/input/input_state.h"

namespace zuvo::test {
namespace {

TimedInputEvent timedEvent(std::uint64_t frame, bool beforeFrame, InputEvent e) { return {frame, beforeFrame, std::move(e)}; }

// One event of every kind, in the order a recording keeps them.
Replay fullReplay() {
  // Other tests change this replay by index and expect exact frames and values, so a new or moved
  // entry here means checking those too.
  Replay r;
  r.gameVersion = "0.1.0";
  r.seed = 0xFFFF'FFFF'FFFF'FFF0ull;  // above INT64_MAX: the i64 field keeps the bits
  r.start = ReplayStart::Stage;
  r.scene = "mall";
  r.vehicle = "ICE CLEANER";
  r.roundCap = 60;
  r.autopilot = true;
  r.frameCount = 125;
  // Keys stand in ascending order, which the decoder insists on. The values cover a float, an int
  // and strings, one of them 9000 characters long. The explicit lengths matter: built from a bare
  // literal, the last value would end at its zero byte and lose it.
  r.settings = {{"ESpeed", 1.25f}, {"Levelname", std::string("mall")}, {"MySaves", std::string(9000, 'x')},
                {"StartNumber", 3}, {std::string("z\xC3\xA4", 3), std::string("\xFF\x00", 2)}};
  // Frame times are stored as runs of equal steps, and the runs must add up to frameCount: 3 + 98
  // + 24 = 125.
  r.frames = {{3, kFixedFrames}, {98, 16'666}, {24, 33'000}};
  // Events go by ascending frame, and within a frame those marked beforeFrame come first, as the
  // two of frame 3 do. The first and last events sit on frames 1 and 125, the two ends of the
  // accepted range.
  r.inputs = {
      timedEvent(1, true, {.type = InputEventType::ScreenSize, .width = 1280, .height = 720}),
      timedEvent(2, false, {.type = InputEventType::Key, .code = static_cast<int>(Key::Left), .pressed = true}),
      timedEvent(2, false, {.type = InputEventType::MouseMove, .position = {10.5f, -3}}),
      timedEvent(3, true, {.type = InputEventType::MouseButton, .code = 2, .pressed = true, .position = {4, 5}}),
      timedEvent(3, false, {.type = InputEventType::TouchDown, .source = 0x5C00'0000'0000'0001ull, .position = {640, 360}}),
      timedEvent(4, false, {.type = InputEventType::TouchMove, .source = 7, .position = {1, 2}}),
      timedEvent(5, false, {.type = InputEventType::TouchUp, .source = 7, .position = {3, 4}}),
      timedEvent(5, false, {.type = InputEventType::TouchLift, .source = ~0ull}),
      timedEvent(6, false, {.type = InputEventType::TouchCancel, .source = 9}),
      timedEvent(7, false, {.type = InputEventType::JoystickButton, .code = 19, .pressed = true}),
      timedEvent(8, false, {.type = InputEventType::ControllerAxis, .code = 3, .value = -0.75f}),
      timedEvent(9, false, {.type = InputEventType::Dpad, .code = 3, .pressed = true}),
      timedEvent(10, false, {.type = InputEventType::ReleaseController}),
      timedEvent(11, false, {.type = InputEventType::ScriptedAxis, .value = 0.5f, .axis = "Horizontal"}),
      timedEvent(125, false, {.type = InputEventType::Focus, .pressed = false}),
  };
  // The second number is game time in microseconds at 16,667 a frame: 60 frames give 1,000,020 and
  // 125 give 2,083,375. The last is the score, negative once to check that its sign survives.
  r.digests = {{60, 1'000'020, 0x0123'4567'89AB'CDEFull, ~0ull, 0.98f, 0},
               {120, 2'000'040, 1, 2, 1.98f, -3},
               {125, 2'083'375, 3, 4, 2.06f, 7}};
  return r;
}

// Encodes a replay that is expected to encode. On failure it returns no bytes, but the failed
// expectation still fails the test, so a caller waiting for a decoding error cannot pass by
// accident.
std::vector<std::uint8_t> bytesOf(const Replay& r) {
  const auto encoded = encodeReplay(r);
  EXPECT_TRUE(encoded.ok()) << encoded.error();
  return encoded.ok() ? encoded.value() : std::vector<std::uint8_t>{};
}

TEST(ReplayFile, ReadsBackEveryFieldAsWritten) {
  const Replay written = fullReplay();
  const auto decoded = decodeReplay(bytesOf(written));
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value(), written);

  Replay boot;  // the smallest: from the boot, nothing recorded
  boot.gameVersion = "0.1.0";
  const auto small = decodeReplay(bytesOf(boot));
  ASSERT_TRUE(small.ok()) << small.error();
  EXPECT_EQ(small.value(), boot);
}

TEST(ReplayFile, EveryCutOfTheFileIsAnError) {
  const std::vector<std::uint8_t> bytes = bytesOf(fullReplay());
  // Tries each proper prefix, from no bytes at all to one byte short. The span views the same
  // buffer, so nothing is copied for a cut.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    const auto cut = decodeReplay(std::span<const std::uint8_t>(bytes.data(), size));
    ASSERT_FALSE(cut.ok()) << "a replay cut to " << size << " bytes was accepted";
    ASSERT_FALSE(cut.error().empty());
  }
  // The opposite of a cut: a complete replay with one byte too many must be refused as well, not
  // read up to its end.
  std::vector<std::uint8_t> longer = bytes;
  longer.push_back(0);
  EXPECT_NE(decodeReplay(longer).error().find("trailing"), std::string::npos);
}

TEST(ReplayFile, ForeignFilesAreRefused) {
  // Another saved record (same container, another schema), a newer replay
  // version and plain text.
  const auto other = encodeRecord(0x12345678, 1, [](RecordWriter& w) { w.writeString("x"); });
  std::vector<std::uint8_t> newer = bytesOf(fullReplay());
  // Only the version byte in the container's header changes. The body stays a valid replay, so
  // nothing but the version gives a reason to refuse it.
  newer[8] = static_cast<std::uint8_t>(kReplayVersion + 1);
  const std::string text = "1.0 key_down left\n";
  for (const std::vector<std::uint8_t>& bytes : {other.value(), newer, std::vector<std::uint8_t>(text.begin(), text.end())}) {
    const auto decoded = decodeReplay(bytes);
    EXPECT_FALSE(decoded.ok());
    EXPECT_FALSE(decoded.error().empty());
  }
}

// Patches the body of a minimal replay: a header, then what `tail` writes.
template <class Tail>
RecordResult<Replay> decodeWith(Tail&& tail) {
  // Written field by field instead of through encodeReplay, so that a test can put down counts and
  // values no Replay object would produce. The order and widths must match what the decoder reads;
  // if the header's format changes, this has to follow.
  const auto bytes = encodeRecord(kReplaySchema, kReplayVersion, [&](RecordWriter& w) {
    w.writeString("0.1.0");
    w.writeI64(1);
    w.writeU8(0);
    w.writeString("");
    w.writeBool(false);
    w.writeBool(false);
    w.writeBool(false);
    // The later sections are checked against this count: frame runs must total 10, and an event on
    // frame 11 lies past the end.
    w.writeI64(10);  // frames
    tail(w);
  });
  return decodeReplay(bytes.value());
}

// The sections after the header come in a fixed order: settings, frame runs, input events,
// digests. Each opens with a 32-bit count, so an empty one is a single zero.
void noSettings(RecordWriter& w) { w.writeU32(0); }
// One run of ten frames at 16,667 microseconds, which agrees with the ten frames in the header.
void tenFrames(RecordWriter& w) {
  w.writeU32(1);
  w.writeU32(10);
  w.writeI64(16'667);
}

TEST(ReplayFile, CountsBeyondTheFileAreRefusedBeforeAnythingIsReserved) {
  // Four billion digests announced in a few bytes: refused at the count.
  const auto huge = decodeWith([](RecordWriter& w) {
    noSettings(w);
    tenFrames(w);
    // No input events, then a digest count of 4,294,967,295 with no digest behind it. The decoder
    // has to weigh the count against the bytes left before it makes room for any.
    w.writeU32(0);
    w.writeU32(0xFFFF'FFFFu);
  });
  ASSERT_FALSE(huge.ok());
  EXPECT_NE(huge.error().find("cannot fit"), std::string::npos) << huge.error();
  const auto bigBlob = decodeWith([](RecordWriter& w) {
    // One setting whose key claims 2,147,483,647 bytes, while the body goes on for only eight
    // more. The length must be checked before the key is read.
    w.writeU32(1);
    w.writeU32(0x7FFF'FFFFu);  // a key "of two gigabytes"
    w.writeU32(0);
    w.writeU32(0);
  });
  ASSERT_FALSE(bigBlob.ok());
  EXPECT_NE(bigBlob.error().find("longer"), std::string::npos) << bigBlob.error();
  for (const FrameRun run : {FrameRun{9, 16'667} /* the header says 10 */, FrameRun{10, -2}, FrameRun{10, 11'000'000}}) {
    const auto frames = decodeWith([run](RecordWriter& w) {
      noSettings(w);
      w.writeU32(1);
      w.writeU32(run.frames);
      w.writeI64(run.deltaUs);
    });
    EXPECT_FALSE(frames.ok()) << run.frames << " frames of " << run.deltaUs;
  }
}

// One input event after a valid start; the decoder's verdict on it.
RecordResult<Replay> decodeEvent(std::int64_t frame, std::uint8_t flags, std::uint8_t type,
                                 const std::function<void(RecordWriter&)>& fields) {
  // Everything around the event is valid, and the closing zero is the digest count, so the verdict
  // depends on the event alone. An event is its frame, flags and type, followed by fields that
  // differ by type.
  return decodeWith([&](RecordWriter& w) {
    noSettings(w);
    tenFrames(w);
    w.writeU32(1);
    w.writeI64(frame);
    w.writeU8(flags);
    w.writeU8(type);
    fields(w);
    w.writeU32(0);
  });
}

TEST(ReplayFile, EventsTheGameWouldRefuseAreErrors) {
  const auto t = [](InputEventType type) { return static_cast<std::uint8_t>(type); };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::int64_t frame;
    std::uint8_t flags, type;
    std::function<void(RecordWriter&)> fields;
    bool ok;
  };
  // The first row is the control: it must decode, which shows that the surrounding record is
  // sound. Several others sit just past a limit: kKeyCount and kJoystickButtonCount are the first
  // codes out of range, mouse button 3 follows the 2 that fullReplay uses, and frames 0 and 11 lie
  // on either side of the valid 1 to 10.
  const Case cases[] = {
      {"a key down", 3, 0, t(InputEventType::Key), [](RecordWriter& w) { w.writeU8(2); w.writeBool(true); }, true},
      {"a key past the last", 3, 0, t(InputEventType::Key),
       [](RecordWriter& w) { w.writeU8(static_cast<std::uint8_t>(kKeyCount)); w.writeBool(true); }, false},
      {"mouse button 3", 3, 0, t(InputEventType::MouseButton),
       [](RecordWriter& w) { w.writeU8(3); w.writeBool(true); w.writeF32(0); w.writeF32(0); }, false},
      {"a touch at NaN", 3, 0, t(InputEventType::TouchDown),
       [nan](RecordWriter& w) { w.writeI64(1); w.writeF32(nan); w.writeF32(0); }, false},
      {"joystick button 20", 3, 0, t(InputEventType::JoystickButton),
       [](RecordWriter& w) { w.writeU8(kJoystickButtonCount); w.writeBool(true); }, false},
      {"an axis of infinity", 3, 0, t(InputEventType::ControllerAxis),
       [](RecordWriter& w) { w.writeU8(0); w.writeF32(std::numeric_limits<float>::infinity()); }, false},
      {"a screen of 0 pixels", 3, 0, t(InputEventType::ScreenSize), [](RecordWriter& w) { w.writeI32(0); w.writeI32(720); }, false},
      {"an unknown axis name", 3, 0, t(InputEventType::ScriptedAxis),
       [](RecordWriter& w) { w.writeString("Sideways"); w.writeF32(1); }, false},
      {"a bool of 2", 3, 0, t(InputEventType::Focus), [](RecordWriter& w) { w.writeU8(2); }, false},
      {"an unknown type", 3, 0, t(InputEventType::Count), [](RecordWriter&) {}, false},
      {"unknown flags", 3, 2, t(InputEventType::ReleaseController), [](RecordWriter&) {}, false},
      {"frame 0", 0, 0, t(InputEventType::ReleaseController), [](RecordWriter&) {}, false},
      {"a frame after the last", 11, 0, t(InputEventType::ReleaseController), [](RecordWriter&) {}, false},
  };
  for (const Case& c : cases) {
    const auto decoded = decodeEvent(c.frame, c.flags, c.type, c.fields);
    EXPECT_EQ(decoded.ok(), c.ok) << c.what << ": " << decoded.error();
  }
}

TEST(ReplayFile, OutOfOrderEventsAndDigestsAreErrors) {
  // The encoder writes entries in the order it is given, and bytesOf expects it to succeed;
  // refusing a wrong order is the decoder's part. Each replay below starts out valid and has one
  // thing out of order.
  Replay events = fullReplay();
  std::swap(events.inputs[1], events.inputs[3]);  // frame 3 before frame 2
  EXPECT_FALSE(decodeReplay(bytesOf(events)).ok());
  Replay inFrame = fullReplay();
  std::swap(inFrame.inputs[3], inFrame.inputs[4]);  // frame 3's in-phase event before its between-frames one
  EXPECT_FALSE(decodeReplay(bytesOf(inFrame)).ok());
  Replay digests = fullReplay();
  // The digests now stand at frames 60, 60 and 125. A repeated frame is refused too, so digest
  // frames must strictly increase.
  digests.digests[1].frame = digests.digests[0].frame;
  EXPECT_FALSE(decodeReplay(bytesOf(digests)).ok());
  Replay settings = fullReplay();
  // Puts "Levelname" before "ESpeed", which breaks the ascending order of the keys.
  std::swap(settings.settings[0], settings.settings[1]);
  EXPECT_FALSE(decodeReplay(bytesOf(settings)).ok());
}

TEST(ReplayFile, DifferenceNamesTheFirstFrameAndWhatDiffers) {
  const Replay a = fullReplay();
  EXPECT_EQ(replayDifference(a, a), "");
  struct Case {
    const char* what;
    std::function<void(Replay&)> change;
    const char* expected;
  };
  // Digests decide first: the earliest one that differs names the frame and each value that
  // changed, with the recorded number in brackets. Differing input is the main finding only when
  // the shared digests agree; otherwise it is added at the end, as in the row with input changed
  // at frame 2 and bodies at 125. The shorter run is reported at 120, the last frame both reached.
  // Times are the digest's microseconds as seconds: 2,000,040 prints as 2.00004.
  const Case cases[] = {
      {"bodies", [](Replay& r) { r.digests[1].bodies ^= 1; }, "frame 120 (2.00004 s): bodies"},
      {"agents and score", [](Replay& r) { r.digests[2].agents = 0, r.digests[2].score = 9; },
       "frame 125 (2.083375 s): agents, score 9 (recorded 7)"},
      {"clock", [](Replay& r) { r.digests[0].roundClock = 1; }, "frame 60 (1.00002 s): clock 1 s (recorded 0.98 s)"},
      {"input only", [](Replay& r) { r.inputs[4].event.position.x = 1; }, "frame 3: input differs"},
      {"a shorter run", [](Replay& r) { r.digests.pop_back(), r.frameCount = 120; }, "frame 120: one run ended, the other went on"},
      {"input, then bodies", [](Replay& r) { r.inputs[2].event.position.y = 0, r.digests[2].bodies = 0; },
       "frame 125 (2.083375 s): bodies; the input already differs at frame 2"},
      {"an input event more", [](Replay& r) { r.inputs.push_back(timedEvent(125, false, {.type = InputEventType::ReleaseController})); },
       "frame 125: input differs"},
  };
  for (const Case& c : cases) {
    // Each row changes its own copy, so changes do not add up from one row to the next. The
    // untouched replay goes first because the first argument counts as the recorded one.
    Replay b = a;
    c.change(b);
    EXPECT_EQ(replayDifference(a, b), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace zuvo::test
