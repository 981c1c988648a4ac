// Leaving the game from the shipped title: the back key asks through
// "confirmExit" (or, on the settings page, scrolls to the main page), NO
// returns to the title and keeps the game running, YES quits, each 0.7 s of
// real time after the choice, and the first choice wins.
#include <string>

#include "common/advert_cover.h"
#include "common/service_slot.h"
#include "menus/menu_scroll.h"
#include "menus/shipped_menu_test_support.h"

namespace zuvo::test {
namespace {

// A full-screen advert as the advert manager provides it, shown until told otherwise.
class CoveringAdvert : public Component, public AdvertCover {
 public:
  static void describe(TypeBuilder<CoveringAdvert>& b) { b.name("CoveringAdvert"); }
  void Awake() override { ServiceSlot<AdvertCover>::provide(*this); }
  void OnDestroy() override { ServiceSlot<AdvertCover>::withdraw(*this); }
  bool swallowsInput() const override { return showing; }
  bool showing = true;
};

class ExitPrompt : public ShippedMenuTest {
 protected:
  void open(const std::string& scene, int page) {
    gm->alkuMenu = page;
    enterScene(scene);
    frame(2);
  }
};

TEST_F(ExitPrompt, TheBackKeyOnTheTitleAsksOnceAndNoReturnsWithTheGameRunning) {
  open("title", 1);
  LogCapture logs;
  pressKey(Key::Escape);
  frame();
  EXPECT_EQ(scene(), "confirmExit");
  int asked = 0;
  for (const std::string& line : logs.lines) asked += line.find("activated 'confirmExit'") != std::string::npos;
  EXPECT_EQ(asked, 1);

  tap("No_Button");
  frame(36);  // 0.6 s
  EXPECT_EQ(scene(), "confirmExit") << "the answer waits 0.7 s";
  frame(12);
  EXPECT_EQ(scene(), "title");
  EXPECT_FALSE(engine.hasQuit());
}

TEST_F(ExitPrompt, UnderAnAdvertTheTitlesKeysDoNothingUntilItCloses) {
  open("title", 1);
  auto* advert = keep("Advert")->addComponent<CoveringAdvert>();
  const MenuScroll* scroll = engine.findObjectOfType<MenuScroll>();
  ASSERT_NE(scroll, nullptr);
  const int page = gm->alkuMenu;
  for (Key k : {Key::Escape, Key::Left, Key::Right, Key::Return}) {
    pressKey(k);
    frame(30);
  }
  EXPECT_EQ(scene(), "title") << "no question, no stage screen";
  EXPECT_EQ(gm->alkuMenu, page) << "no page turned";

  advert->showing = false;
  pressKey(Key::Escape);
  frame();
  EXPECT_EQ(scene(), "confirmExit") << "the back key asks again once the advert is gone";
}

TEST_F(ExitPrompt, OnTheSettingsPageTheBackKeyScrollsToTheMainPageInstead) {
  open("title", 0);
  pressKey(Key::Escape);
  frame(2);
  EXPECT_EQ(scene(), "title");
  EXPECT_EQ(gm->alkuMenu, 1);
}

TEST_F(ExitPrompt, YesQuitsButNoThenYesWithinTheDelayStillReturns) {
  open("confirmExit", 1);
  tap("No_Button");
  frame();
  tap("Yes_Button");
  frame(50);
  EXPECT_EQ(scene(), "title");
  EXPECT_FALSE(engine.hasQuit()) << "the first choice wins";

  open("confirmExit", 1);
  tap("Yes_Button");
  frame(30);
  EXPECT_FALSE(engine.hasQuit());
  frame(20);
  EXPECT_TRUE(engine.hasQuit());
}

TEST_F(ExitPrompt, EscapeOnTheQuestionCancelsAndTheBackKeyIsIgnoredUnderThePurchaseDialog) {
  open("confirmExit", 1);
  pressKey(Key::Escape);
  frame(45);
  EXPECT_EQ(scene(), "title");
  EXPECT_FALSE(engine.hasQuit());

  purchases->Pause();
  pressKey(Key::Escape);
  frame(2);
  EXPECT_EQ(scene(), "title") << "the dialog's cancel has the back key";
}

}  // namespace
}  // namespace zuvo::test
