// Keys, sticks and D-pad to named axes and buttons.
#include <gtest/gtest.h>

#include <vector>

#include "log_capture.h"
#include "platform/input/input.h"

namespace zuvo {
namespace {

// The eased values expected below are worked out for this frame length, so changing it changes
// them too.
constexpr float kDt = 0.1f;

// Runs one whole frame. Key changes go between beginFrame, which starts a new set of edges, and
// endFrame, which eases the axes by kDt. Keys that are not listed keep their state, so an empty
// list means that held keys stay held. The caller's time carries on from frame to frame.
void frame(Input& in, double& time, const std::vector<std::pair<Key, bool>>& keys = {}) {
  in.beginFrame();
  for (auto [k, pressed] : keys) in.state().setKey(k, pressed);
  time += kDt;
  in.endFrame(time, kDt);
}

TEST(NamedInput, KeysEaseTowardTheDirectionAndSnapThroughZero) {
  struct Step {
    std::vector<std::pair<Key, bool>> keys;
    float horizontal;
  };
  // Sensitivity and gravity 3 per second at 0.1 s frames: 0.3 per frame.
  const std::vector<Step> steps = {
      {{{Key::Right, true}}, 0.3f},
      {{}, 0.6f},
      {{}, 0.9f},
      {{}, 1.0f},
      {{{Key::Right, false}}, 0.7f},
      {{}, 0.4f},
      {{{Key::A, true}}, -0.3f},  // reversal: from 0.4 through 0, then on
      {{{Key::D, true}}, 0.0f},   // both directions held cancel out: falls back
      {{{Key::A, false}}, 0.3f},
      {{{Key::D, false}}, 0.0f},
      {{}, 0.0f},
  };
  Input in;
  double time = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    frame(in, time, steps[i].keys);
    EXPECT_NEAR(in.getAxis("Horizontal"), steps[i].horizontal, 1e-5f) << "frame " << i;
  }
}

TEST(NamedInput, RawAxisIgnoresEasingAndVerticalIsUpPositive) {
  Input in;
  double time = 0;
  frame(in, time, {{Key::W, true}});
  EXPECT_FLOAT_EQ(in.getAxisRaw("Vertical"), 1.0f);
  EXPECT_NEAR(in.getAxis("Vertical"), 0.3f, 1e-5f);
  // Both changes fall in one frame. The old 0.3 is dropped to 0 before the new step, giving -0.3;
  // easing alone would only have reached 0.0.
  frame(in, time, {{Key::W, false}, {Key::Down, true}});
  EXPECT_FLOAT_EQ(in.getAxisRaw("Vertical"), -1.0f);
  EXPECT_FLOAT_EQ(in.getAxis("Vertical"), -0.3f);
}

TEST(NamedInput, StickDeadZoneAndTheLargerMagnitudeWins) {
  struct Case {
    const char* name;
    bool leftKey;      // eased to -1 over enough frames
    float stickX;
    bool dpadRight;
    float horizontal;
    float stickAxis;   // "1_X axis"
    float dpadAxis;    // "1_5th axis"
  };
  // Past the dead zone of 0.19 the rest of the range is stretched to 0..1: 0.595 gives (0.595 -
  // 0.19) / 0.81 = 0.5, and -0.5 gives -0.31 / 0.81 = -0.382716. The combined axis then takes the
  // source furthest from zero, and on a tie such as -1 against 1 the key wins.
  const Case cases[] = {
      {"inside dead zone", false, 0.18f, false, 0.0f, 0.0f, 0.0f},
      {"at dead zone", false, -0.19f, false, 0.0f, 0.0f, 0.0f},
      {"rescaled past it", false, 0.595f, false, 0.5f, 0.5f, 0.0f},
      {"full stick", false, -1.0f, false, -1.0f, -1.0f, 0.0f},
      {"dpad beats small stick", false, -0.5f, true, 1.0f, -0.3827160f, 1.0f},
      {"key beats stick", true, 0.595f, false, -1.0f, 0.5f, 0.0f},
      {"opposite equal: keys first", true, 1.0f, false, -1.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input in;
    double time = 0;
    if (c.leftKey) frame(in, time, {{Key::Left, true}});
    // With the frame that presses the key this makes six steps of 0.3, more than the four needed
    // to reach -1. Without a key the axis just rests at 0.
    for (int i = 0; i < 5; ++i) frame(in, time);
    // The stick and D-pad are set after the last endFrame and read straight away, since they are
    // not eased.
    in.state().setControllerAxis(ControllerAxis::LeftX, c.stickX);
    in.state().setDpad(DpadDirection::Right, c.dpadRight);
    EXPECT_NEAR(in.getAxis("Horizontal"), c.horizontal, 1e-5f);
    EXPECT_NEAR(in.getAxis("1_X axis"), c.stickAxis, 1e-5f);
    EXPECT_NEAR(in.getAxis("1_5th axis"), c.dpadAxis, 1e-5f);
  }
}

TEST(NamedInput, SubmitAndCancelSources) {
  struct Case {
    const char* name;
    std::optional<Key> key;
    int joystickButton;  // -1: none
    bool submit, cancel;
  };
  const Case cases[] = {
      {"return", Key::Return, -1, true, false},
      {"keypad enter", Key::Enter, -1, true, false},
      {"space", Key::Space, -1, true, false},
      {"escape", Key::Escape, -1, false, true},
      {"south button", std::nullopt, 0, true, false},
      {"east button", std::nullopt, 1, false, true},
      {"p is neither", Key::P, -1, false, false},
      {"west button is neither", std::nullopt, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input in;
    in.beginFrame();
    if (c.key) in.state().setKey(*c.key, true);
    if (c.joystickButton >= 0) in.state().setJoystickButton(c.joystickButton, true);
    in.endFrame(0, kDt);
    EXPECT_EQ(in.getButton("Submit"), c.submit);
    // The down edge lasts beyond endFrame until the next beginFrame, so code that runs after the
    // frame's input is closed can still see it.
    EXPECT_EQ(in.getButtonDown("Submit"), c.submit);
    EXPECT_EQ(in.getButton("Cancel"), c.cancel);
    in.beginFrame();  // still held: no new edge
    EXPECT_EQ(in.getButton("Submit"), c.submit);
    EXPECT_FALSE(in.getButtonDown("Submit"));
    // The release comes in a frame that began with the button held, so the up edge shows at once
    // and not a frame later.
    if (c.key) in.state().setKey(*c.key, false);
    if (c.joystickButton >= 0) in.state().setJoystickButton(c.joystickButton, false);
    EXPECT_EQ(in.getButtonUp("Submit"), c.submit);
    EXPECT_EQ(in.getButtonUp("Cancel"), c.cancel);
    EXPECT_FALSE(in.getButton("Submit"));
  }
}

TEST(NamedInput, JoystickButtonNamesAndTriggers) {
  Input in;
  in.beginFrame();
  in.state().setJoystickButton(7, true);
  in.state().setControllerAxis(ControllerAxis::TriggerRight, 0.6f);
  // Triggers also read as buttons, 14 for the left and 15 for the right, and the threshold is
  // strict: exactly 0.5 stays released while 0.6 is pressed.
  in.state().setControllerAxis(ControllerAxis::TriggerLeft, 0.5f);  // not past half
  EXPECT_TRUE(in.getButton("joystick 1 button 7"));
  EXPECT_TRUE(in.getButton("joystick button 7"));
  EXPECT_TRUE(in.getButtonDown("joystick 1 button 15"));
  EXPECT_FALSE(in.getButton("joystick 1 button 14"));
  EXPECT_FALSE(in.getButton("joystick 1 button 19"));
  in.beginFrame();
  // Releasing the controller acts like letting go of what it held, so button 7 gets a normal up
  // edge and the trigger's button 15 drops as well.
  in.state().releaseController();  // unplugged
  EXPECT_FALSE(in.getButton("joystick 1 button 15"));
  EXPECT_TRUE(in.getButtonUp("joystick 1 button 7"));
}

// The release is kept back until the next beginFrame. If it took effect at once, code that asks
// once per frame would miss the tap.
TEST(NamedInput, ATapInsideOneFrameIsHeldForThatFrameAndUpInTheNext) {
  Input in;
  in.beginFrame();
  in.state().setKey(Key::Space, true);
  in.state().setKey(Key::Space, false);
  EXPECT_TRUE(in.getButton("Submit"));
  EXPECT_TRUE(in.getButtonDown("Submit"));
  EXPECT_FALSE(in.getButtonUp("Submit"));
  in.beginFrame();
  EXPECT_FALSE(in.getButton("Submit"));
  EXPECT_TRUE(in.getButtonUp("Submit"));
  in.beginFrame();
  EXPECT_FALSE(in.getButtonUp("Submit"));
}

TEST(NamedInput, UnknownNamesReadZeroAndLogOnceEach) {
  input_test::LogCapture logs;
  Input in;
  // With button 0 held, a bad name that fell back to number 0 would read as pressed.
  in.state().setJoystickButton(0, true);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(in.getAxis("Horizontall"), 0.0f);
    EXPECT_FALSE(in.getButton("Fire9"));
    EXPECT_FALSE(in.getButton("joystick 1 button 20"));
    EXPECT_FALSE(in.getButton("joystick 1 button 1x"));
  }
  // Twelve lookups use four different names. Each name is logged the first time only, so a
  // misspelt name asked for in every frame does not flood the log.
  EXPECT_EQ(logs.lines.size(), 4u);
}

}  // namespace
}  // namespace zuvo
