// The title's seasonal button: a press commits "holiday" as a new game and
// opens the holiday vehicle screen, once; a locked menu ignores it.
#include "menus/stage_go_to_button.h"
#include "platform/tween/tween_module.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

class StageGoTo : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    engine.addModule(std::make_unique<TweenModule>(engine));
    useBareScenes({"splash", "title", "selectCarXmas", "holiday"});
    makeManagers();
    enterScene("title");
  }
};

TEST_F(StageGoTo, APressCommitsTheHolidayAndOpensItsVehicleScreen) {
  StageGoToButton* b = engine.createObject("Holiday_Button")->addComponent<StageGoToButton>();
  b->Click();
  b->Click();
  EXPECT_EQ(settings().getString("Levelname"), "holiday");
  EXPECT_FLOAT_EQ(settings().getFloat("ESpeed"), 19);
  int frames = 0;
  while (engine.scenes().activeName() != "selectCarXmas" && frames++ < 60) frame();
  EXPECT_EQ(engine.scenes().activeName(), "selectCarXmas");
}

TEST_F(StageGoTo, ALockedMenuIgnoresIt) {
  gm->lukko = true;
  engine.createObject("Holiday_Button")->addComponent<StageGoToButton>()->Click();
  frame(30);
  EXPECT_EQ(engine.scenes().activeName(), "title");
  EXPECT_FALSE(settings().hasKey("Levelname"));
}

}  // namespace
}  // namespace zuvo::test
