// Keyboard and gamepad focus on menu buttons: moving the highlight, holding a
// direction, pressing, the pause-only buttons, and the title's confirm.
#include "input/button_script.h"
#include "input/menu_ctrl.h"
#include "input/remote_ctrl_button.h"
#include "input/menu_test_support.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo::test {
namespace {

// Receives the command a focused button sends to its menu root.
class CommandCounter : public Component {
 public:
  static void describe(TypeBuilder<CommandCounter>& b) {
    // The menu root is reached by message name, so these strings must match the commands the
    // buttons send.
    b.name("CommandCounter").message("Pause", &CommandCounter::Pause).message("Selection", &CommandCounter::Selection);
  }
  int commands = 0;
  int selections = 0;
  void Pause() { ++commands; }
  void Selection(GameObject*) { ++selections; }
};

class ButtonFocus : public MenuWorldTest {
 protected:
  // A cross of five buttons under one menu root: centre, left, right, up, down.
  void SetUp() override {
    MenuWorldTest::SetUp();
    root = engine.createObject("Menu");
    counter = root->addComponent<CommandCounter>();
    centre = focusButton("Centre", {0, 0, 0});
    left = focusButton("Left", {-4, 0, 0});
    right = focusButton("Right", {4, 0, 0});
    up = focusButton("Up", {0, 3, 0});
    down = focusButton("Down", {0, -3, 0});
    frame();
    // Every test starts with the highlight on the centre button.
    centre->Select();
  }
  ButtonScript* focusButton(const std::string& name, Vec3 at) {
    GameObject* o = makeButton(name, at);
    o->transform().setParent(&root->transform());
    // The object stays inactive while it is put together, so ButtonScript wakes with the white
    // label already beside it.
    o->setActive(false);
    auto* label = o->addComponent<TextMesh>();
    label->color = {1, 1, 1, 1};
    auto* b = o->addComponent<ButtonScript>();
    o->setActive(true);
    return b;
  }
  // Returns null when no button is highlighted. Going through all five also checks that the
  // highlight has a single holder.
  ButtonScript* focused() const {
    ButtonScript* result = nullptr;
    for (ButtonScript* b : {centre, left, right, up, down})
      if (b->active) {
        EXPECT_EQ(result, nullptr) << "two buttons hold the highlight";
        result = b;
      }
    return result;
  }
  Color labelColor(ButtonScript* b) const { return b->gameObject().getComponent<TextMesh>()->color; }

 public:
  // These are public because the direction test forms pointers such as &ButtonFocus::right in a
  // class derived from this one, which C++ refuses for protected members.
  GameObject* root = nullptr;
  CommandCounter* counter = nullptr;
  ButtonScript *centre = nullptr, *left = nullptr, *right = nullptr, *up = nullptr, *down = nullptr;
};

TEST_F(ButtonFocus, EachDirectionMovesTheHighlightToTheButtonThere) {
  struct Case {
    Key key;
    ButtonScript* ButtonFocus::*to;
  };
  const Case cases[] = {{Key::Right, &ButtonFocus::right}, {Key::Left, &ButtonFocus::left},
                        {Key::Up, &ButtonFocus::up},       {Key::Down, &ButtonFocus::down},
                        {Key::D, &ButtonFocus::right},     {Key::W, &ButtonFocus::up}};
  for (const Case& c : cases) {
    // Puts the highlight back in the centre, wherever the previous case left it, so each key is
    // tried from the same place.
    focused()->UnSelect();
    centre->Select();
    frame();  // the stick (here: keys) at rest clears the move lock
    pressKey(c.key);
    EXPECT_EQ(focused(), this->*c.to) << "key " << static_cast<int>(c.key);
    // colors[0] is the normal look, colors[1] the highlighted one and colors[2] the pressed one.
    EXPECT_EQ(labelColor(this->*c.to), (this->*c.to)->colors[1]);
    EXPECT_EQ(labelColor(centre), centre->colors[0]) << "the old button shows its normal colour";
  }
}

TEST_F(ButtonFocus, ADirectionWithNoButtonLeavesTheHighlightWhereItIs) {
  frame();  // a fresh highlight waits for the keys to rest
  pressKey(Key::Right);
  ASSERT_EQ(focused(), right);
  frame();
  pressKey(Key::Right);  // nothing further right
  EXPECT_EQ(focused(), right);
  // The up button at (0, 3) is higher than the right one at (4, 0) but also 4 to the left, and
  // that doesn't count as above.
  pressKey(Key::Up);  // nothing above the right button either
  EXPECT_EQ(focused(), right);
}

TEST_F(ButtonFocus, AHeldStickMovesOnceUntilItComesBackToTheCentre) {
  // Starting at the left leaves two buttons to the right, so a hold that repeated its move would
  // end on the right button and not on the centre.
  left->Select();
  centre->UnSelect();
  frame();
  state().setControllerAxis(ControllerAxis::LeftX, 1.0f);
  frame(20);
  EXPECT_EQ(focused(), centre) << "one move for the whole hold";
  state().setControllerAxis(ControllerAxis::LeftX, 0.3f);  // inside 0.4 counts as centred
  frame();
  state().setControllerAxis(ControllerAxis::LeftX, 1.0f);
  frame(2);
  EXPECT_EQ(focused(), right);
  state().setControllerAxis(ControllerAxis::LeftX, 0);
}

TEST_F(ButtonFocus, APauseOnlyButtonDoesNothingWhileTheRoundRuns) {
  gm->isPaused = false;
  const Color before = labelColor(centre);
  pressKey(Key::Return);
  EXPECT_EQ(counter->commands, 0);
  EXPECT_FALSE(centre->clicking);
  EXPECT_EQ(labelColor(centre), before) << "no pressed colour";

  gm->isPaused = true;
  pressKey(Key::Return);
  EXPECT_EQ(counter->commands, 1);
  EXPECT_TRUE(centre->clicking);
  EXPECT_EQ(labelColor(centre), centre->colors[2]);
  // This press comes two frames after the first one, about 0.03 s, well inside the 0.17 s of the
  // pressed colour.
  pressKey(Key::Return);
  EXPECT_EQ(counter->commands, 1) << "a press while the pressed colour shows is ignored";
  frame(12);  // past 0.17 s of real time
  EXPECT_FALSE(centre->clicking);
  // The button keeps the highlight after the press, so it returns to colors[1] and not to
  // colors[0].
  EXPECT_EQ(labelColor(centre), centre->colors[1]);
}

TEST_F(ButtonFocus, AButtonForEveryStateAnswersAPointerTapToo) {
  // Only the centre button is opened to every state; the other four stay pause-only. All five
  // report to the same counter, so the first tap must leave it at 0.
  centre->disableIfNotPaused = false;
  ClickButtons* camera = makePickingCamera(CameraPhase::title);
  frame();
  tap(pixelOf(camera, {0, -3, 0}));
  EXPECT_EQ(counter->commands, 0) << "the down button is pause-only";
  tap(pixelOf(camera, {0, 0, 0}));
  EXPECT_EQ(counter->commands, 1);
}

TEST_F(ButtonFocus, TitleConfirmPressesCloserThanHalfASecondAreIgnored) {
  GameObject* menu = engine.createObject("MenuCtrl");
  auto* ctrl = menu->addComponent<MenuCtrl>();
  auto* start = engine.createObject("Start")->addComponent<ClickCounter>();
  ctrl->targetStartButton = ObjectRef(&start->gameObject());
  frame();
  // Presses at 0.1 s (too early after the scene start), 0.6, 0.8 and 1.2 s.
  const int pressFrames[] = {6, 36, 48, 72};
  // Counts the frames already run, at 60 a second. For the press at 36, now is 7 after the first
  // press and release, so 36 - 7 - 1 = 28 frames pass and the key goes down in frame 36, at 0.6 s.
  int now = 0;
  std::vector<int> counts;
  for (int f : pressFrames) {
    frame(f - now - 1);
    frameWith([](InputState& s) { s.setKey(Key::Return, true); });
    frameWith([](InputState& s) { s.setKey(Key::Return, false); });
    now = f + 1;
    counts.push_back(start->clicks);
  }
  // The counts are running totals. The press at 0.8 s comes 0.2 s after the accepted one at 0.6 s
  // and adds nothing; the one at 1.2 s is 0.6 s after it and counts.
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2}));
}

TEST_F(ButtonFocus, ThePressedLookDropsAndEasesBack) {
  GameObject* o = engine.createObject("Remote");
  // The rest height of 1 is set before the component is added and woken.
  o->transform().setLocalPosition({0, 1, 0});
  o->setActive(false);
  auto* press = o->addComponent<RemoteCtrlButton>();
  o->setActive(true);
  press->Click();
  // The press lowers the button by 0.08, from 1 to 0.92; a second drop would show as 0.84.
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, 0.92f);
  press->Click();
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, 0.92f) << "no second drop while pressed";
  // One second is enough for the button to ease back to exactly its rest height and to accept a
  // press again.
  frame(60);
  EXPECT_FALSE(press->clicked);
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, 1.0f);
}

}  // namespace
}  // namespace zuvo::test
