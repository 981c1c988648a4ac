// The title's page scroller and the tween-driven decorations.
#include <memory>
#include <vector>

#include "input/menu_test_support.h"
#include "menus/menu_anim_mover.h"
#include "menus/menu_blinky.h"
#include "menus/menu_bump.h"
#include "menus/menu_scroll.h"
#include "menus/news_text.h"
#include "platform/render/text_mesh_component.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_module.h"

namespace zuvo::test {
namespace {

// Drives the title menu's page scroller, the tween mover, the bump, the alpha fade and the news
// headline frame by frame and checks where each one ends up. The fixture adds a tween module, then
// builds scrollers whose spots, start buttons and reachable count are in place before they wake.
// Time is counted at 60 frames a second, so waits are chosen against the 0.4 s page lock and the
// tweens' lengths. Click counters stand for the start buttons and show which page was started. The
// headline tests run on a second fixture without tweens.
class MenuMotion : public MenuWorldTest {
 protected:
  void SetUp() override {
    MenuWorldTest::SetUp();
    engine.addModule(std::make_unique<TweenModule>(engine));
  }
  // A scroller over `pages` pages 20 m apart; `reachable` of them by stepping
  // forward; start buttons (click counters) for pages 2 and on.
  MenuScroll* makeScroller(int pages, int reachable, int startPage = 1) {
    GameObject* o = engine.createObject("Scroller");
    o->setActive(false);
    auto* s = o->addComponent<MenuScroll>();
    for (int p = 0; p < pages; ++p) {
      GameObject* spot = engine.createObject("Spot" + std::to_string(p));
      spot->transform().setPosition({20.0f * static_cast<float>(p), 0, 0});
      s->cameraSpots.push_back(ObjectRef(spot));
      // Pages 0 and 1 get no start button, so the button for page p sits at index p - 2: page 2 is
      // starts[0] and page 3 is starts[1].
      if (p >= 2) {
        starts.push_back(engine.createObject("Start" + std::to_string(p))->addComponent<ClickCounter>());
        s->startButtons.push_back(ObjectRef(&starts.back()->gameObject()));
      }
    }
    // Only the length matters here: it limits how far Forward goes, while the number of spots
    // limits which pages exist.
    s->targets.assign(static_cast<size_t>(reachable), 0.0f);
    // The start page has to be set while the object is inactive, because the scroller takes it up
    // when it wakes.
    s->aloitusnumero = startPage;
    s->aloitaNollasta = true;
    o->setActive(true);
    frame();
    return s;
  }
  // Steps and waits out the page lock.
  void step(MenuScroll* s, bool forward) {
    forward ? s->Forward() : s->Backward();
    frame(30);
  }
  // Grows with each scroller made in a test, so back() is the last page's button of the newest
  // scroller that has one.
  std::vector<ClickCounter*> starts;
};

// With four reachable pages of five, stepping forward from page 1 gives 2, 3, then 1 again and not
// 0, then 2. Two steps back from there lead through 1 to 0, where a third has no effect.
TEST_F(MenuMotion, ForwardFromTheLastReachablePageReturnsToTheStartPageAndPageZeroOnlyByStepsBack) {
  MenuScroll* s = makeScroller(5, 4);
  std::vector<int> pages;
  for (int i = 0; i < 4; ++i) {
    step(s, true);
    pages.push_back(s->mones);
  }
  EXPECT_EQ(pages, (std::vector<int>{2, 3, 1, 2})) << "page 4 has a spot but is not reachable forward";
  step(s, false);
  step(s, false);
  EXPECT_EQ(s->mones, 0);
  step(s, false);
  EXPECT_EQ(s->mones, 0) << "no page below 0";
  EXPECT_FLOAT_EQ(s->transform().position().x, 0.0f);
  EXPECT_EQ(gm->alkuMenu, 0);
}

TEST_F(MenuMotion, ScrollerBoundsRefuseMissingPagesAndStarts) {
  struct Case {
    int pages, reachable, startPage;
    int forwardTo;  // the page after one step forward
  };
  // In the second row page 7 has no spot, so the scroller wakes on page 0 and one step gives 1. In
  // the third the only page is 0 and stepping has nowhere to go.
  const Case cases[] = {
      {3, 10, 1, 2},  // more reachable pages than spots: stepping stops at the spots
      {3, 3, 7, 1},   // a start page without a spot falls back to page 0
      {1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    MenuScroll* s = makeScroller(c.pages, c.reachable, c.startPage);
    step(s, true);
    EXPECT_EQ(s->mones, c.forwardTo) << c.pages << " pages";
    // A second step may wrap or stay, depending on the case; what has to hold is that the page
    // still has a spot.
    step(s, true);
    EXPECT_LT(s->mones, c.pages) << c.pages << " pages";
    EXPECT_GE(s->mones, 0);
    engine.destroy(&s->gameObject());
    frame();
  }
  MenuScroll* s = makeScroller(3, 3);
  s->startButtons.resize(0);
  step(s, true);
  ASSERT_EQ(s->mones, 2);
  s->StartGame();  // page 2 without its start button: nothing to press
  EXPECT_EQ(starts.back()->clicks, 0);
}

TEST_F(MenuMotion, StartGamePressesThePageButtonOnlyFromPageTwoAndNotDuringTheLock) {
  MenuScroll* s = makeScroller(4, 4);
  s->StartGame();
  EXPECT_EQ(starts[0]->clicks, 0) << "page 1";
  // The page is already 2 but only one frame has passed, so the lock and not the page number is
  // what refuses this start.
  s->Forward();
  frame();
  s->StartGame();
  EXPECT_EQ(starts[0]->clicks, 0) << "inside the 0.4 s after a page change";
  frame(30);
  s->StartGame();
  EXPECT_EQ(starts[0]->clicks, 1);
  EXPECT_EQ(starts[1]->clicks, 0);
}

TEST_F(MenuMotion, AHeldStickTurnsAtMostOnePagePerFourTenthsOfASecond) {
  // Twenty pages leave room for a second of turning without reaching the wrap, which would spoil
  // the count.
  MenuScroll* s = makeScroller(20, 20);
  state().setControllerAxis(ControllerAxis::LeftX, 1.0f);
  frame(60);  // one second
  state().setControllerAxis(ControllerAxis::LeftX, 0);
  // Turns at about 0, 0.4 and 0.8 s lead from page 1 to page 4; the lower bound allows for one
  // turn fewer.
  EXPECT_GE(s->mones, 3);
  EXPECT_LE(s->mones, 4);
  const int before = s->mones;
  state().setControllerAxis(ControllerAxis::LeftX, 0.1f);  // a resting stick's drift
  frame(60);
  EXPECT_EQ(s->mones, before);
}

TEST_F(MenuMotion, AMoverWithRewindWhenDoneRunsItsEndStepOncePerCompletion) {
  struct Case {
    bool rewindWhenDone;
    bool autoKill;
  };
  for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}}) {
    GameObject* o = engine.createObject("Mover");
    o->setActive(false);
    auto* m = o->addComponent<AnimMover>();
    m->randomSeed = false;
    m->chosenAxis = 1;
    m->targetCoordinate = 2;
    m->duration = 0.5f;
    m->loopCount = 1;
    m->rewindWhenDone = c.rewindWhenDone;
    m->autoKill = c.autoKill;
    o->setActive(true);
    // 45 frames are 0.75 s, past the 0.5 s tween, so the end step has run and any rewind has
    // happened.
    frame(45);
    EXPECT_EQ(m->endSteps, 1) << "rewind " << c.rewindWhenDone << " autoKill " << c.autoKill;
    EXPECT_TRUE(m->isLoopDone());
    EXPECT_FLOAT_EQ(o->transform().localPosition().y, c.rewindWhenDone ? 0.0f : 2.0f);
    m->Rewind();  // a rewind by hand of a tween already at its start moves nothing
    frame();
    // Only the mover that neither rewinds nor kills its tween still has one standing at its end.
    // Rewinding that by hand moves it and runs the end step a second time.
    EXPECT_EQ(m->endSteps, c.rewindWhenDone || c.autoKill ? 1 : 2);
    engine.destroy(o);
    frame();
  }
}

TEST_F(MenuMotion, AMoverWithoutAnAxisHasNoTweenAndItsOperationsDoNothing) {
  GameObject* o = engine.createObject("Mover");
  o->setActive(false);
  auto* m = o->addComponent<AnimMover>();
  // Axis 3 yields no tween, so the target of 5 must never show in the position and each operation
  // has to cope with having nothing to act on.
  m->chosenAxis = 3;
  m->targetCoordinate = 5;
  o->setActive(true);
  frame();
  m->Play();
  m->PlayBackwards();
  m->Pause();
  m->Rewind();
  m->Kill();
  frame(30);
  EXPECT_EQ(o->transform().localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(m->endSteps, 0);
}

TEST_F(MenuMotion, ABumpTwiceInARowStartsFromTheCapturedSize) {
  GameObject* o = engine.createObject("Panel");
  o->transform().setLocalScale({2, 2, 2});
  auto* bump = o->addComponent<MenuBump>();
  frame();
  bump->Animate();
  frame(5);
  const float grown = o->transform().localScale().x;
  EXPECT_GT(grown, 2.0f);
  // The second bump begins while the panel is still larger than 2 and must snap it back first.
  // Taking the grown size as the new base would make the panel swell with each quick repeat.
  bump->Animate();
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 2.0f);
  frame(40);
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 2.0f);
  EXPECT_LE(grown, 2.0f * 1.15f + 1e-4f);
}

TEST_F(MenuMotion, AlphaFadeRemovesItselfAfterItsFade) {
  GameObject* o = engine.createObject("Flash");
  o->addComponent<SpriteRenderer>();
  o->addComponent<AlphaFade>();
  frame(8);  // 0.13 s: alpha 1.1 - 0.8 t is still above 1
  EXPECT_NE(o->getComponent<AlphaFade>(), nullptr);
  // The alpha reaches 0 at 1.1 / 0.8 = 1.375 s, and the 83 frames so far make 1.383 s, so the fade
  // has just ended.
  frame(75);  // 1.38 s
  EXPECT_EQ(o->getComponent<AlphaFade>(), nullptr);
  EXPECT_LE(o->getComponent<SpriteRenderer>()->color.a, 0.0f);
}

}  // namespace
}  // namespace zuvo::test

namespace zuvo::test {
namespace {

class Headlines : public MenuWorldTest {};

// The doomsday mode wins over the stage's headline, and so does the record holder's name when it
// is asked for. A scene without a headline of its own, such as the title, shows the mall's.
TEST_F(Headlines, TheHeadlineFollowsTheStageTheRecordNameAndTheMode) {
  struct Case {
    const char* scene;
    bool usePlayerName;
    int zuvocalypse;
    const char* shown;
  };
  const Case cases[] = {
      {"moon", false, 0, "WE ARE ON THE MOON"},
      {"aftermath", false, 0, "THE CHASE IS ON AT NEARBY MALL!"},
      {"lakeside", false, 0, "FUGITIVE SPOTTED TAKING PART IN A ROAD RACE"},
      {"title", false, 0, "THE CHASE IS ON AT NEARBY MALL!"},
      {"moon", true, 0, "ZED CAUSES HAVOC AT NEARBY MALL!"},
      {"moon", false, 1, "THE END IS NIGH!"},
  };
  useBareScenes({"splash", "title", "moon", "aftermath", "lakeside"});
  settings().setString("RecordName", "ZED");
  for (const Case& c : cases) {
    settings().setInt("Zuvocalypse", c.zuvocalypse);
    enterScene(c.scene);
    GameObject* o = engine.createObject("Headline");
    o->setActive(false);
    auto* label = o->addComponent<TextMesh>();
    auto* news = o->addComponent<NewsText>();
    // Set before activation, since the headline is chosen when the component wakes.
    news->usePlayerName = c.usePlayerName;
    o->setActive(true);
    frame();
    EXPECT_EQ(label->text, c.shown) << c.scene;
    EXPECT_EQ(o->getComponent<NewsText>() == nullptr, c.zuvocalypse > 0) << "the doomsday line removes the headline";
  }
  EXPECT_EQ(newsHeadlines("moon").size(), 3u);
  // All four entries hold the same line, so the index makes no difference for this stage.
  EXPECT_EQ(newsHeadlines("hockey"), std::vector<std::string>(4, "UNAUTHORIZED PERSON BREAKS INTO HOCKEY RINK!"));
}

}  // namespace
}  // namespace zuvo::test
