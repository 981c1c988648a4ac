// SDL events into the snapshot: coordinates, keys, and a virtual controller.
#include "platform/input/sdl_input_feed.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace zuvo {
namespace {

// Builds a finger event in SDL's normalised coordinates, where 0..1 spans the window and y grows
// downwards. The finger number is what ties later motion and lift events to the same touch.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Only the scancode is filled in, not the key symbol, so the tests pass only if the feed maps keys
// by their physical position.
SDL_Event keyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(SdlInputFeed, FingersBecomeBottomLeftPixelsOnTheRightHalf) {
  struct Case {
    float x, y;      // SDL normalised, top-left origin
    Vec2 expected;   // render pixels, bottom-left origin, 800 x 600
    bool rightHalf;
  };
  // x is scaled by the width and y is flipped first: (0.75, 0.1) becomes 0.75 * 800 = 600 and (1 -
  // 0.1) * 600 = 540. The exact middle, x = 400, counts as the right half.
  const Case cases[] = {
      {0.25f, 0.5f, {200, 300}, false},
      {0.75f, 0.1f, {600, 540}, true},
      {0.0f, 1.0f, {0, 0}, false},
      {0.5f, 0.0f, {400, 600}, true},
  };
  for (const Case& c : cases) {
    Input in;
    // The render size is enough for fingers because their coordinates are normalised. The window
    // size matters only for the mouse, as the next test shows.
    in.state().setScreenSize(800, 600);
    SdlInputFeed feed(in);
    in.beginFrame();
    feed.handleEvent(fingerEvent(SDL_FINGERDOWN, 7, c.x, c.y));
    ASSERT_EQ(in.state().touchCount(), 1);
    const Vec2 p = in.state().touch(0).position;
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
    EXPECT_EQ(p.x >= in.state().screenWidth() / 2.0f, c.rightHalf);
  }
}

TEST(SdlInputFeed, FingerLifecycleAndMouseScaling) {
  Input in;
  in.state().setScreenSize(800, 600);
  SdlInputFeed feed(in);
  feed.setWindowSize(400, 300);  // render at twice the window size
  in.beginFrame();
  feed.handleEvent(fingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  feed.handleEvent(fingerEvent(SDL_FINGERDOWN, 2, 0.1f, 0.5f));
  in.beginFrame();
  feed.handleEvent(fingerEvent(SDL_FINGERMOTION, 2, 0.2f, 0.5f));
  feed.handleEvent(fingerEvent(SDL_FINGERUP, 1, 0.5f, 0.5f));
  // The lifted finger stays in the list for the frame in which it ends, so the second finger is
  // still at index 1.
  ASSERT_EQ(in.state().touchCount(), 2);
  EXPECT_EQ(in.state().touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.state().touch(1).phase, TouchPhase::Moved);
  // The finger moved from 0.1 to 0.2 of 800 pixels, which is 80.
  EXPECT_NEAR(in.state().touch(1).delta.x, 80.0f, 1e-3f);

  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = 100;
  m.motion.y = 0;  // top row of the window
  feed.handleEvent(m);
  in.beginFrame();
  // The second finger must be lifted and a new frame begun before the mouse can be checked,
  // because a touch may own the pointer until then.
  feed.handleEvent(fingerEvent(SDL_FINGERUP, 2, 0.2f, 0.5f));
  in.beginFrame();
  feed.handleEvent(m);  // no touch holds the pointer now
  EXPECT_NEAR(in.state().pointer().position.x, 200.0f, 1e-3f);
  // Pixel rows are flipped in window units and then scaled: the top row gives (300 - 1 - 0) * 2 =
  // 598, not 600.
  EXPECT_NEAR(in.state().pointer().position.y, 598.0f, 1e-3f);

  SDL_Event touchMouse = m;  // mouse events made from touches are skipped
  touchMouse.motion.which = SDL_TOUCH_MOUSEID;
  // A different x makes the skip visible: had the event been used, the pointer would have jumped
  // from 200 to 0.
  touchMouse.motion.x = 0;
  feed.handleEvent(touchMouse);
  EXPECT_NEAR(in.state().pointer().position.x, 200.0f, 1e-3f);
}

TEST(SdlInputFeed, KeysByScancodeIgnoringRepeats) {
  Input in;
  SdlInputFeed feed(in);
  in.beginFrame();
  feed.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER));
  EXPECT_TRUE(in.getButtonDown("Submit"));
  in.beginFrame();
  // The new frame has cleared the first edge, so a down edge here could come only from the repeat.
  feed.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, true));
  EXPECT_FALSE(in.getButtonDown("Submit"));
  feed.handleEvent(keyEvent(SDL_KEYUP, SDL_SCANCODE_KP_ENTER));
  EXPECT_TRUE(in.getButtonUp("Submit"));
  feed.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F12));  // not a game key
  feed.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(in.getButtonDown("Cancel"));
}

TEST(SdlInputFeed, PushedEventsArriveThroughTheQueue) {
  // The queue needs SDL's event subsystem. SDL counts its users, so this call is paired with the
  // quit at the end of the test.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  Input in;
  SdlInputFeed feed(in);
  SDL_Event e = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_D);
  SDL_PushEvent(&e);
  SDL_Event f = fingerEvent(SDL_FINGERDOWN, 3, 0.9f, 0.9f);
  SDL_PushEvent(&f);
  in.beginFrame();
  SDL_Event got;
  while (SDL_PollEvent(&got)) feed.handleEvent(got);
  // A half-second frame eases the D key by 3 * 0.5 = 1.5, clamped to 1, so a single frame reaches
  // full deflection.
  in.endFrame(0, 0.5f);
  EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), 1.0f);
  EXPECT_EQ(in.state().touchCount(), 1);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// An SDL virtual game controller, as on a machine with a real pad.
class VirtualController : public ::testing::Test {
 protected:
  // The order matters: hints before the subsystem starts, the device attached before the feed
  // starts, and the joystick looked up after that. The closing pump uses up the events from
  // attaching, so each test starts with a clear queue.
  void SetUp() override {
    SdlInputFeed::setHints();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // The pad has no hats (the last argument), so the D-pad reaches the feed as controller
    // buttons.
    deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                             SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(deviceIndex_, 0) << SDL_GetError();
    ASSERT_TRUE(feed_.init());
    // SDL finds only joysticks that are already open by instance id, so this works once the feed
    // has opened the pad. The pointer is borrowed and is not closed here.
    joystick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex_));
    ASSERT_NE(joystick_, nullptr);
    pump();
  }
  // GoogleTest calls this even when SetUp stopped at a failed assertion, hence the check for a
  // device that was never attached. The feed lets go of its controller before the device and the
  // subsystem go away.
  void TearDown() override {
    feed_.shutdown();
    if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // One frame: apply the virtual device's state and feed the events.
  void pump() {
    in_.beginFrame();
    // Turns the state stored by button() and axis() into SDL events; without it the loop below
    // would find no change from the virtual pad.
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) feed_.handleEvent(e);
    in_.endFrame(0, 1.0f / 60);
  }
  // Only stores the new state in the virtual device. Nothing reaches in_ until the next pump().
  void button(SDL_GameControllerButton b, bool pressed) {
    SDL_JoystickSetVirtualButton(joystick_, b, pressed ? 1 : 0);
  }
  void axis(SDL_GameControllerAxis a, Sint16 v) { SDL_JoystickSetVirtualAxis(joystick_, a, v); }

  // Must be declared before feed_, which is built from it: members are made in this order and
  // destroyed in reverse.
  Input in_;
  SdlInputFeed feed_{in_};
  // -1 means that no device is attached and TearDown has nothing to detach.
  int deviceIndex_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(VirtualController, ButtonsMapToJoystickNumbers) {
  struct Case {
    SDL_GameControllerButton button;
    int number;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, 0},          {SDL_CONTROLLER_BUTTON_B, 1},
      {SDL_CONTROLLER_BUTTON_X, 2},          {SDL_CONTROLLER_BUTTON_Y, 3},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
      {SDL_CONTROLLER_BUTTON_BACK, 6},       {SDL_CONTROLLER_BUTTON_LEFTSTICK, 8},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 9}, {SDL_CONTROLLER_BUTTON_START, 10},
      // Last: SDL holds a guide release back for 250 ms, so its up is not checked.
      {SDL_CONTROLLER_BUTTON_GUIDE, 7},
  };
  ASSERT_EQ(feed_.controllerCount(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const std::string name = "joystick 1 button " + std::to_string(c.number);
    button(c.button, true);
    pump();
    EXPECT_TRUE(in_.getButtonDown(name));
    // The other numbers must read released, so a button that is mapped twice fails too. This is
    // why each button is let go before the next case.
    for (int n = 0; n < kJoystickButtonCount; ++n) {
      if (n != c.number) {
        EXPECT_FALSE(in_.getButton("joystick 1 button " + std::to_string(n))) << n;
      }
    }
    button(c.button, false);
    pump();
    if (c.number != 7) {
      EXPECT_TRUE(in_.getButtonUp(name));
    }
  }
}

TEST_F(VirtualController, SticksTriggersAndDpad) {
  // SDL counts stick y downwards, so the negative value must come out as Vertical +1.
  axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed up
  // 5000 / 32767 is about 0.15, below the dead zone of 0.19.
  axis(SDL_CONTROLLER_AXIS_LEFTX, 5000);    // inside the dead zone
  // A virtual pad's trigger axes span the full joystick range: -32768 is
  // released, so 20000 reads 0.8 and -20000 reads 0.2.
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000);
  axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -20000);
  pump();
  EXPECT_FLOAT_EQ(in_.getAxis("Vertical"), 1.0f);
  EXPECT_FLOAT_EQ(in_.getAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(in_.getButton("joystick 1 button 15"));
  EXPECT_FALSE(in_.getButton("joystick 1 button 14"));
  button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  pump();
  EXPECT_FLOAT_EQ(in_.getAxis("1_5th axis"), -1.0f);
  EXPECT_FLOAT_EQ(in_.getAxis("Horizontal"), -1.0f);
  // The D-pad drives Horizontal through its own axis and must not leak into the stick's axis.
  EXPECT_FLOAT_EQ(in_.getAxis("1_X axis"), 0.0f);
}

TEST_F(VirtualController, UnpluggingReleasesEverything) {
  button(SDL_CONTROLLER_BUTTON_A, true);
  axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pump();
  ASSERT_TRUE(in_.getButton("Submit"));
  ASSERT_FLOAT_EQ(in_.getAxis("Horizontal"), 1.0f);
  ASSERT_EQ(SDL_JoystickDetachVirtual(deviceIndex_), 0);
  // The device is already gone, so TearDown must not detach it a second time.
  deviceIndex_ = -1;
  // The removal reaches the feed as an event, so the release and its up edge belong to the frame
  // of this pump.
  pump();
  EXPECT_EQ(feed_.controllerCount(), 0);
  EXPECT_FALSE(in_.getButton("Submit"));
  EXPECT_TRUE(in_.getButtonUp("Submit"));
  EXPECT_FLOAT_EQ(in_.getAxis("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace zuvo
