// Touch phases, ids and the pointer that follows the first touch.
#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/input/input_state.h"

namespace zuvo {
namespace {

// Stand for the finger numbers a device reports. They differ on purpose from the small ids that
// InputState hands out from 0.
constexpr std::uint64_t kFingerA = 11, kFingerB = 22;

TEST(Touches, PhasesOverALongPressAndMove) {
  InputState s;
  s.beginFrame();
  s.touchDown(kFingerA, {10, 20});
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.touch(0).phase, TouchPhase::Began);
  s.beginFrame();
  EXPECT_EQ(s.touch(0).phase, TouchPhase::Stationary);
  s.touchMoved(kFingerA, {15, 18});
  s.touchMoved(kFingerA, {16, 30});
  EXPECT_EQ(s.touch(0).phase, TouchPhase::Moved);
  // The delta covers the whole frame, not the last move: from (10, 20) by way of (15, 18) to (16,
  // 30) is (6, 10).
  EXPECT_EQ(s.touch(0).delta, (Vec2{6, 10}));
  s.beginFrame();
  EXPECT_EQ(s.touch(0).phase, TouchPhase::Stationary);
  // beginFrame restarts the delta, so a finger that rests reads zero although it moved in the
  // frame before.
  EXPECT_EQ(s.touch(0).delta, (Vec2{0, 0}));
  s.touchUp(kFingerA, {16, 30});
  ASSERT_EQ(s.touchCount(), 1);  // counts in its last frame
  EXPECT_EQ(s.touch(0).phase, TouchPhase::Ended);
  s.beginFrame();
  EXPECT_EQ(s.touchCount(), 0);
}

TEST(Touches, ATapWithinOneFrameShowsBeganThenEnded) {
  InputState s;
  s.beginFrame();
  s.touchDown(kFingerA, {5, 5});
  // A touch that began in this frame cannot also end in it, so the lift and its position (7, 5)
  // wait for the next beginFrame. The pointer's button follows the same two steps.
  s.touchUp(kFingerA, {7, 5});
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.touch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(s.pointer().buttons[0].down);
  s.beginFrame();
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(s.touch(0).position, (Vec2{7, 5}));
  EXPECT_TRUE(s.pointer().buttons[0].up);
  s.beginFrame();
  EXPECT_EQ(s.touchCount(), 0);
}

TEST(Touches, CancelEndsWithTheCanceledPhase) {
  InputState s;
  s.touchDown(kFingerA, {1, 1});
  s.beginFrame();
  s.touchCanceled(kFingerA);
  EXPECT_EQ(s.touch(0).phase, TouchPhase::Canceled);
  // A cancel also releases the pointer's button, which would otherwise stay held with no finger
  // down.
  EXPECT_FALSE(s.pointer().buttons[0].held);
}

TEST(Touches, IdsAreTheSmallestFreeNumber) {
  InputState s;
  s.touchDown(kFingerA, {0, 0});
  s.touchDown(kFingerB, {0, 0});
  EXPECT_EQ(s.touch(0).id, 0);
  EXPECT_EQ(s.touch(1).id, 1);
  s.beginFrame();
  s.touchUp(kFingerA, {0, 0});
  // Id 0 is still shown by the ended touch and id 1 belongs to the second finger, so the new touch
  // gets 2.
  s.touchDown(33, {0, 0});  // id 0 still shows as ended this frame
  EXPECT_EQ(s.touch(2).id, 2);
  s.beginFrame();
  s.touchDown(44, {0, 0});
  // The next beginFrame dropped the ended touch and freed id 0. The newest touch is last in the
  // list, so its index and its id differ here.
  EXPECT_EQ(s.touch(s.touchCount() - 1).id, 0);
}

TEST(Touches, FirstTouchDrivesThePointerAndKeepsIt) {
  InputState s;
  s.beginFrame();
  s.touchDown(kFingerA, {100, 100});
  s.beginFrame();
  s.touchDown(kFingerB, {500, 500});
  s.touchMoved(kFingerB, {510, 500});
  // The second finger went down and moved, but the pointer stays with the finger that took it
  // first.
  EXPECT_EQ(s.pointer().position, (Vec2{100, 100}));
  EXPECT_TRUE(s.pointer().buttons[0].held);
  EXPECT_FALSE(s.pointer().buttons[0].down);
  s.touchMoved(kFingerA, {120, 100});
  EXPECT_EQ(s.pointer().position, (Vec2{120, 100}));
  s.beginFrame();
  s.touchUp(kFingerB, {510, 500});  // the second lifting leaves the pointer alone
  EXPECT_TRUE(s.pointer().buttons[0].held);
  s.beginFrame();
  s.touchUp(kFingerA, {120, 100});
  EXPECT_TRUE(s.pointer().buttons[0].up);
  EXPECT_FALSE(s.pointer().buttons[0].held);
}

TEST(Touches, MouseIsOneTouchAndThePointer) {
  InputState s;
  s.beginFrame();
  s.mouseMoved({40, 50});
  EXPECT_EQ(s.pointer().position, (Vec2{40, 50}));
  // Moving the mouse with no button pressed moves the pointer but makes no touch.
  EXPECT_EQ(s.touchCount(), 0);
  s.mouseButton(0, true, {40, 50});
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_TRUE(s.pointer().buttons[0].down);
  s.beginFrame();
  s.mouseMoved({60, 50});
  EXPECT_EQ(s.touch(0).phase, TouchPhase::Moved);
  // The press set the starting point at x = 40, so the move to 60 gives a delta of 20.
  EXPECT_EQ(s.touch(0).delta, (Vec2{20, 0}));
  s.mouseButton(1, true, {60, 50});
  EXPECT_TRUE(s.pointer().buttons[1].down);
  EXPECT_EQ(s.touchCount(), 1);  // only the left button is a touch
  s.mouseButton(0, false, {60, 50});
  EXPECT_EQ(s.touch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(s.pointer().buttons[0].up);
}

TEST(Touches, BadIndicesAndSizesAreLoggedAndHarmless) {
  input_test::LogCapture logs;
  InputState s;
  // An index outside the list gives a placeholder touch with id -1, so callers can tell it from a
  // real one, whose ids start at 0.
  EXPECT_EQ(s.touch(0).id, -1);
  s.setScreenSize(0, 100);
  // A size with a zero side is refused as a whole and the earlier width stays.
  EXPECT_EQ(s.screenWidth(), 1280);
  s.setJoystickButton(20, true);
  s.mouseButton(5, true, {0, 0});
  s.touchUp(999, {0, 0});  // unknown finger: nothing to lift
  // The bad index, the screen size, joystick button 20 and mouse button 5 log one line each. The
  // unknown finger is ignored without a line.
  EXPECT_EQ(logs.lines.size(), 4u);
  EXPECT_EQ(s.touchCount(), 0);
}

}  // namespace
}  // namespace zuvo
