// The start-up prompts on the shipped scenes: the consent panel only until
// the agreement is accepted, the rating prompt only at the end of the boot
// counter's cycle, what each choice stores, and that only allow-listed
// addresses open.
#include <string>
#include <vector>

#include "menus/start_up_prompts.h"
#include "platform/os/open_address.h"
#include "menus/shipped_menu_test_support.h"

namespace zuvo::test {
namespace {

// Walks the start-up path from boot through agreement, splash and rateApp to the title, checking
// which scene follows and what gets stored. The prompts switch and the address recorder are set
// through free functions, outside the fixture, so SetUp turns both on and TearDown turns both off
// again for the tests after it.
class StartUpPrompts : public ShippedMenuTest {
 protected:
  void SetUp() override {
    ShippedMenuTest::SetUp();
    setStartUpPromptsEnabled(true);
    // Addresses are only noted, so no browser opens during a test; the list is emptied because it
    // may hold entries from an earlier one.
    os::setRecordOnly(true);
    os::clearRecordedAddresses();
  }
  void TearDown() override {
    setStartUpPromptsEnabled(false);
    os::setRecordOnly(false);
    ShippedMenuTest::TearDown();
  }
  // Boots from the first scene; returns the first scene after boot.
  std::string boot() {
    engine.scenes().loadScene(0);
    engine.scenes().processRequests();
    return sceneAfter("boot");
  }
  // Call it while the scene named by current is active, or it returns after one frame. If nothing
  // changes within limit frames it gives back current, so a stuck scene shows as a wrong name and
  // not as a hang.
  std::string sceneAfter(const std::string& current, int limit = 400) {
    for (int n = 0; n < limit; ++n) {
      frame();
      if (scene() != current) return scene();
    }
    return current;
  }
};

TEST_F(StartUpPrompts, TheConsentPanelShowsOnTheFirstRunOnly) {
  EXPECT_EQ(boot(), "agreement");
  frame(5);
  EXPECT_EQ(scene(), "agreement") << "the panel waits for the player";
  tap("Privacy_Button");
  frame(12);
  EXPECT_EQ(os::recordedAddresses(), std::vector<std::string>{"https://zuvo.example.com/privacy"});
  tap("Accept_Button");
  // Read with no frame after the tap, so the store must be written inside the message itself.
  EXPECT_EQ(settings().getInt("AgreementDone"), 1);
  EXPECT_FALSE(settings().hasUnsavedChanges()) << "the agreement is on disk at once";
  frame();
  EXPECT_EQ(scene(), "splash");

  EXPECT_EQ(boot(), "splash") << "a later start passes the panel";
  enterScene("agreement");
  frame();
  EXPECT_EQ(scene(), "splash") << "the panel itself moves on once accepted";
}

TEST_F(StartUpPrompts, ToolRunsPassEveryPrompt) {
  setStartUpPromptsEnabled(false);
  EXPECT_EQ(boot(), "splash");
  settings().setInt("StartNumber", 2);
  EXPECT_EQ(sceneAfter("splash"), "title");
}

TEST_F(StartUpPrompts, TheRatingPromptComesOnlyAtTheEndOfTheBootCycle) {
  settings().setInt("AgreementDone", 1);
  settings().setInt("NagTime", 3);
  struct Case {
    int startBefore;
    const char* next;
  } cases[] = {{0, "title"}, {1, "title"}, {2, "rateApp"}, {3, "title"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startBefore);
    // Set anew per case, so the counter left by the case before has no effect. With NagTime at 3
    // only 2 leads to rateApp; 3 already goes on to the title.
    settings().setInt("StartNumber", c.startBefore);
    enterScene("splash");
    EXPECT_EQ(sceneAfter("splash"), c.next);
  }
}

TEST_F(StartUpPrompts, RatingChoicesSetTheCycleAndOpenOnlyTheStorePage) {
  enterScene("rateApp");
  frame();
  tap("NotNow_Button");
  frame();
  EXPECT_EQ(scene(), "title");
  EXPECT_EQ(settings().getInt("NagTime"), 5);
  EXPECT_TRUE(os::recordedAddresses().empty());

  enterScene("rateApp");
  frame();
  Time::setTimeScale(0);
  tap("RateNow_Button");
  tap("RateNow_Button");
  frame(3);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the press runs on game time, so it starts the clock";
  frame(12);
  EXPECT_EQ(scene(), "title");
  EXPECT_EQ(settings().getInt("NagTime"), 20);
  EXPECT_EQ(os::recordedAddresses(), std::vector<std::string>{"https://zuvo.example.com/store"})
      << "opened once for two taps";
}

TEST_F(StartUpPrompts, ThePanelsRecordTheRatingChoiceOnceAndRefuseUnknownAddresses) {
  enterScene("agreement");
  frame();
  RatePanels* panels = engine.findObjectOfType<RatePanels>();
  ASSERT_NE(panels, nullptr);
  panels->Goto("https://elsewhere.example.com/");
  EXPECT_TRUE(os::recordedAddresses().empty()) << "only build-settings keys open";
  // RateApp() goes first, so NotNow() arrives after a choice is made and must leave BootCount and
  // the single store address as they are.
  panels->RateApp();
  panels->NotNow();
  EXPECT_EQ(settings().getInt("BootCount"), 999);
  EXPECT_EQ(os::recordedAddresses(), std::vector<std::string>{"https://zuvo.example.com/store"});
}

}  // namespace
}  // namespace zuvo::test
