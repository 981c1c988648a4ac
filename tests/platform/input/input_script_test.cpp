// Scripted input: strict parsing and playback by game time.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "log_capture.h"
#include "platform/input/input.h"

namespace zuvo {
namespace {

// Covers the accepted grammar in one text: spaces or a tab between fields, a CRLF line end, a
// trailing comment, equal times on neighbouring lines and a last line with no newline. Of the 13
// lines the comment and the blank one yield nothing, which leaves the 11 events checked by index
// below.
TEST(InputScriptParse, EveryCommandWithCommentsAndBlankLines) {
  const char* text =
      "# a short run\n"
      "\n"
      "0      touch_down 0 100 200   # left half\n"
      "0.5\ttouch_move 0 110.5 200\n"
      "0.5 touch_up 0\r\n"
      "1 touch_up 1 3 4\n"
      "1 touch_cancel 2\n"
      "1.25 key_down space\n"
      "1.5 key_up enter\n"
      "2 axis Horizontal -1\n"
      "2 axis 1_X axis 0.25\n"
      "3 button_down 19\n"
      "3 button_up 0";
  const InputScriptParse parsed = parseInputScript(text);
  // Stops the test before the script is dereferenced. The message tests for an empty error list
  // first, since errors[0] is evaluated only on failure but must exist then.
  ASSERT_TRUE(parsed.script) << (parsed.errors.empty() ? "" : parsed.errors[0]);
  const auto& ev = parsed.script->events;
  ASSERT_EQ(ev.size(), 11u);
  EXPECT_EQ(ev[0].type, ScriptEventType::TouchDown);
  EXPECT_EQ(ev[0].position, (Vec2{100, 200}));
  EXPECT_EQ(ev[1].position, (Vec2{110.5f, 200}));
  // A touch_up may leave its position out, and hasPosition is what tells the two forms apart:
  // event 2 has none, event 3 carries 3 4.
  EXPECT_FALSE(ev[2].hasPosition);
  EXPECT_TRUE(ev[3].hasPosition);
  EXPECT_EQ(ev[3].number, 1);
  EXPECT_EQ(ev[4].type, ScriptEventType::TouchCancel);
  EXPECT_EQ(ev[5].key, Key::Space);
  EXPECT_EQ(ev[6].key, Key::Enter);
  EXPECT_EQ(ev[7].axis, "Horizontal");
  EXPECT_FLOAT_EQ(ev[7].value, -1.0f);
  // An axis name may hold spaces, so the last field is the value and what lies between the command
  // and it is the name: "1_X axis 0.25" splits into "1_X axis" and 0.25.
  EXPECT_EQ(ev[8].axis, "1_X axis");
  EXPECT_EQ(ev[9].number, 19);
  EXPECT_EQ(ev[10].type, ScriptEventType::ButtonUp);
  EXPECT_DOUBLE_EQ(ev[5].time, 1.25);
}

TEST(InputScriptParse, BadLinesAreReportedWithTheirNumberAndRejectTheFile) {
  struct Case {
    const char* line;
    const char* expect;  // part of the message
  };
  // Each row breaks one rule: spelling, field count, number format or range. 1e999 doesn't fit a
  // double, "1,5" uses a decimal comma, and "nan" is refused although C number parsing would take
  // it.
  const Case cases[] = {
      {"1 key_down spcae", "unknown key"},
      {"1 key_down", "takes <key>"},
      {"x key_down space", "time"},
      {"-1 key_down space", "time"},
      {"1e999 key_down space", "time"},
      {"1 jump", "unknown command"},
      {"1 touch_down 0 10", "takes <id> <x> <y>"},
      {"1 touch_down 100 1 1", "touch id"},
      {"1 touch_down -1 1 1", "touch id"},
      {"1 touch_down 0 1,5 1", "position"},
      {"1 touch_move 0 nan 1", "position"},
      {"1 touch_up 0 5", "touch_up takes"},
      {"1 axis Horizontal 1.5", "not in -1..1"},
      {"1 axis Sideways 1", "unknown axis"},
      {"1 axis 0.5", "takes"},
      {"1 button_down 20", "0..19"},
      {"1 button_up 1 2", "takes <button>"},
      {"1", "expected"},
      {"0.5 key_up space", "earlier"},  // after a line at time 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string text = std::string("# header\n1 key_down space\n") + c.line + "\n2 key_up space\n";
    const InputScriptParse parsed = parseInputScript(text);
    EXPECT_FALSE(parsed.script.has_value());
    ASSERT_EQ(parsed.errors.size(), 1u);
    // rfind with start position 0 can match only at index 0, so this is a "starts with" check.
    EXPECT_EQ(parsed.errors[0].rfind("line 3: ", 0), 0u) << parsed.errors[0];
    EXPECT_NE(parsed.errors[0].find(c.expect), std::string::npos) << parsed.errors[0];
  }
}

TEST(InputScriptParse, AllBadLinesAreReportedNotJustTheFirst) {
  // The good middle line shows that parsing goes on after an error and that line numbers still
  // count it.
  const InputScriptParse parsed = parseInputScript("1 nope\n2 key_down space\n3 nope\n");
  ASSERT_EQ(parsed.errors.size(), 2u);
  EXPECT_EQ(parsed.errors[1].rfind("line 3: ", 0), 0u);
}

TEST(InputScriptFile, LoadsAFileAndLogsARejectedOne) {
  const std::string good = ::testing::TempDir() + "zuvo_input_good.txt";
  const std::string bad = ::testing::TempDir() + "zuvo_input_bad.txt";
  // Each stream is a temporary destroyed at the end of its statement, so both files are flushed
  // and closed before they are loaded.
  std::ofstream(good) << "0 key_down p\n0.1 key_up p\n";
  std::ofstream(bad) << "0 key_down p\n0.1 key_up q\n";
  input_test::LogCapture logs;
  const auto loaded = loadInputScriptFile(good);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->events.size(), 2u);
  EXPECT_TRUE(logs.lines.empty());
  EXPECT_FALSE(loadInputScriptFile(bad));
  ASSERT_EQ(logs.lines.size(), 2u);
  EXPECT_NE(logs.lines[0].find("line 2"), std::string::npos);
  EXPECT_FALSE(loadInputScriptFile(::testing::TempDir() + "zuvo_no_such_file.txt"));
  EXPECT_EQ(logs.lines.size(), 3u);
  std::remove(good.c_str());
  std::remove(bad.c_str());
}

TEST(InputScriptFile, FoldersEndlessFilesAndOversizedFilesAreRefusedWithAReason) {
  const std::string big = ::testing::TempDir() + "zuvo_input_big.txt";
  {
    // The inner block closes the stream, so the whole file is on disk before the loader opens it.
    std::ofstream out(big);
    const std::string line = "0 key_down left\n";
    // The line is 16 bytes and the loop bound is inclusive, so the file ends just past the limit:
    // 1048576 / 16 = 65536, and 65537 lines make 1048592 bytes. The lines are all valid commands,
    // which leaves size as the only ground for refusal.
    for (std::size_t n = 0; n <= kMaxInputScriptBytes / line.size(); ++n) out << line;
  }
  struct Case {
    std::string path;
    const char* reason;
  };
  // /dev/zero never reaches an end, so the loader has to stop by the bytes it has read; waiting
  // for the end of the file would hang the test.
  const Case cases[] = {
      {::testing::TempDir(), "is a folder"},
      {"/dev/zero", "is larger than 1048576 bytes"},
      {big, "is larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    input_test::LogCapture logs;
    EXPECT_FALSE(loadInputScriptFile(c.path));
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find(c.reason), std::string::npos) << logs.lines[0];
  }
  std::remove(big.c_str());
}

TEST(InputScriptPlayback, EventsLandInTheFrameOfTheirGameTime) {
  const auto parsed = parseInputScript(
      "0.1 touch_down 0 100 300\n"
      "0.1 touch_up 0\n"
      "0.2 key_down return\n"
      "0.25 axis Vertical 0.5\n"
      "0.3 button_down 3\n"
      "0.4 key_up return\n");
  ASSERT_TRUE(parsed.script);
  Input in;
  in.playScript(*parsed.script, 10.0);  // times count from game time 10
  struct Expect {
    int touches;
    bool pointerDown, submitDown, submitHeld, button3;
    float vertical;
  };
  // One row per frame. The tap's down and up share time 0.1, yet the up is held back one frame so
  // the press stays visible. Submit is "down" only in the frame the key goes down, while "held"
  // lasts until the release. Button 3 and the axis keep their values because no later event
  // changes them.
  const Expect frames[] = {
      {0, false, false, false, false, 0.0f},  // 10.0
      {1, true, false, false, false, 0.0f},   // 10.1: the tap shows Began
      {1, false, true, true, false, 0.0f},    // 10.2: then Ended
      {0, false, false, true, true, 0.5f},    // 10.3: axis from 10.25, button at 10.3
      {0, false, false, false, true, 0.5f},   // 10.4: return released
  };
  double time = 10.0;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Script events are due by the time given to endFrame, so the state is read after it. The sum
    // of 0.1 steps can differ from 10 plus the script time in the last bits, and each event must
    // still land in its row's frame.
    in.beginFrame();
    in.endFrame(time, 0.1f);
    time += 0.1;
    const Expect& e = frames[i];
    EXPECT_EQ(in.state().touchCount(), e.touches);
    EXPECT_EQ(in.state().pointer().buttons[0].down, e.pointerDown);
    EXPECT_EQ(in.getButtonDown("Submit"), e.submitDown);
    EXPECT_EQ(in.getButton("joystick 1 button 3"), e.button3);
    EXPECT_NEAR(in.getAxis("Vertical"), e.vertical, 1e-6f);
    EXPECT_EQ(in.getButton("Submit"), e.submitHeld);
  }
  // The event at 0.4 was the last one, and the frame at 10.4 used it up.
  EXPECT_FALSE(in.scriptPlaying());
}

TEST(InputScriptPlayback, ProgrammaticEventsApplyAtOnce) {
  Input in;
  in.beginFrame();
  // Applied events show without a script or an endFrame call. The touch has id 3 but is read back
  // at index 0, since touches are indexed by position in the list and not by id.
  in.apply(ScriptEvent::touchDown(0, 3, {600, 10}));
  in.apply(ScriptEvent::axisValue(0, "1_5th axis", -1));
  in.apply(ScriptEvent::buttonDown(0, 1));
  ASSERT_EQ(in.state().touchCount(), 1);
  EXPECT_EQ(in.state().touch(0).position, (Vec2{600, 10}));
  EXPECT_FLOAT_EQ(in.getAxis("1_5th axis"), -1.0f);
  EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), 0.0f);  // a scripted axis feeds only its own name
  EXPECT_TRUE(in.getButtonDown("Cancel"));
}

}  // namespace
}  // namespace zuvo
