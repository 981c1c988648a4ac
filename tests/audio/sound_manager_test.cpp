// The sound manager: which channel a sound takes, the named events, the
// randomly pitched hits, the singleton and the shipped template.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "common/round_collaborators.h"
#include "sound_test_support.h"

namespace zuvo::test {
namespace {

class SoundManagerTest : public SoundTest {};

TEST_F(SoundManagerTest, ARepeatRestartsTheChannelHoldingItEvenWithAnIdleChannelBeforeIt) {
  SoundManager* m = makeManager(3);
  m->MenuClick(false);  // channel 0
  m->Explosion();       // channel 1, 2 s long
  frame(30);            // the click is over: channel 0 is idle, still holding it
  ASSERT_FALSE(m->channels[0]->isPlaying());
  ASSERT_GT(m->channels[1]->time(), 0.4f);

  m->Explosion();
  EXPECT_EQ(m->freeChannel, 1);
  EXPECT_EQ(playing(*m, "explosion"), 1);  // never layered on the idle channel
  EXPECT_NEAR(m->channels[1]->time(), 0.0f, 1e-4f);

  m->MenuClick(false);  // goes back to the channel that holds the click
  EXPECT_EQ(m->freeChannel, 0);
  m->Paint();  // a new clip takes the first idle channel
  EXPECT_EQ(m->freeChannel, 2);
  EXPECT_EQ(m->channels[2]->clip(), "paint");
}

TEST_F(SoundManagerTest, WithEveryChannelBusyTheLastChosenIsCutOff) {
  SoundManager* m = makeManager(2);
  m->Explosion();  // channel 0
  m->CarAlarm();   // channel 1
  m->Zuvocalypse();
  EXPECT_EQ(m->freeChannel, 1);
  EXPECT_EQ(m->channels[1]->clip(), "zuvocalypse");
  EXPECT_TRUE(m->channels[1]->isPlaying());
  EXPECT_EQ(playing(*m, "explosion"), 1);
  EXPECT_EQ(playing(*m, "car_alarm"), 0);
}

TEST_F(SoundManagerTest, PitchIsSetPerSound) {
  SoundManager* m = makeManager(1);
  m->PlayWithPitch("credit_bell", 1.5f);
  EXPECT_FLOAT_EQ(m->channels[0]->pitch(), 1.5f);
  m->PlaySfx("credit_bell");
  EXPECT_FLOAT_EQ(m->channels[0]->pitch(), 1.0f);
}

TEST_F(SoundManagerTest, NothingToPlayOnOrNothingToPlayIsSkipped) {
  SoundManager* m = makeManager(2);
  m->Bell();
  m->explosion.clear();  // a clip the scene left empty
  m->Explosion();
  EXPECT_EQ(m->channels[0]->clip(), "credit_bell");
  EXPECT_TRUE(m->channels[0]->isPlaying());
  EXPECT_EQ(m->channels[1]->clip(), "");

  // A channel whose object is gone is passed over; choosing it plays nothing.
  engine.destroy(&m->channels[1]->gameObject());
  frame();
  m->Paint();
  EXPECT_EQ(m->channels[0]->clip(), "paint");
  m->freeChannel = 1;
  m->hitPitch.clear();
  m->PlayRandomPitchSfx("explosion");  // no pitches: skipped
  EXPECT_EQ(m->channels[0]->clip(), "paint");

  m->channels.clear();  // no channels: nothing happens
  m->Money();
  EXPECT_EQ(m->freeChannel, 1);
}

TEST_F(SoundManagerTest, EachEventPlaysItsClip) {
  struct Case {
    const char* event;
    std::function<void(SoundManager&)> play;
    const char* clip;
  };
  const Case cases[] = {
      {"MenuClick(false)", [](SoundManager& m) { m.MenuClick(false); }, "menu_short"},
      {"MenuClick(true)", [](SoundManager& m) { m.MenuClick(true); }, "menu_long"},
      {"Zuvocalypse", [](SoundManager& m) { m.Zuvocalypse(); }, "zuvocalypse"},
      {"Paint", [](SoundManager& m) { m.Paint(); }, "paint"},
      {"SubmitPurchase", [](SoundManager& m) { m.SubmitPurchase(); }, "submit_purchase"},
      {"CancelPurchase", [](SoundManager& m) { m.CancelPurchase(); }, "cancel_purchase"},
      {"Money", [](SoundManager& m) { m.Money(); }, "cash_money"},
      {"Bell", [](SoundManager& m) { m.Bell(); }, "credit_bell"},
      {"RaceCheckpoint", [](SoundManager& m) { m.RaceCheckpoint(); }, "race_checkpoint"},
      {"Explosion", [](SoundManager& m) { m.Explosion(); }, "explosion"},
      {"CarAlarm", [](SoundManager& m) { m.CarAlarm(); }, "car_alarm"},
  };
  SoundManager* m = makeManager(1);
  for (const Case& c : cases) {
    c.play(*m);
    EXPECT_EQ(m->channels[0]->clip(), c.clip) << c.event;
    EXPECT_TRUE(m->channels[0]->isPlaying()) << c.event;
    EXPECT_TRUE(audio->system().clip(m->channels[0]->sourceId())) << c.event << ": the clip was made";
  }
}

TEST_F(SoundManagerTest, RandomlyPitchedHitsUseEveryPitchOfTheList) {
  SoundManager* m = makeManager(1);
  std::set<float> pitches;
  for (int i = 0; i < 60; ++i) {
    m->PlayRandomPitchSfx("explosion");
    pitches.insert(m->channels[0]->pitch());
  }
  EXPECT_EQ(pitches, (std::set<float>{0.975f, 0.985f, 1.0f}));
}

TEST_F(SoundManagerTest, TheFirstManagerLivesOnAndAnswersTheRoundsClicks) {
  useBareScenes({"title", "loading"});
  enterScene("title");
  SoundManager* first = makeManager(2);
  frame();
  EXPECT_EQ(SoundManager::Instance.get(), first);
  roundSounds().MenuClick(true);
  EXPECT_EQ(playing(*first, "menu_long"), 1);
  // It also answers the lap gates and the stage props.
  first->raceCheckpoint = "race_checkpoint";
  soundRaceCheckpoint();
  EXPECT_EQ(playing(*first, "race_checkpoint"), 1);
  playStageSound("crash", 1);
  EXPECT_EQ(playing(*first, "crash"), 1);
  first->carAlarm = "car_alarm";
  soundCarAlarm();
  EXPECT_EQ(playing(*first, "car_alarm"), 1);

  enterScene("loading");
  makeManager(2);  // the loading scene's copy removes itself
  frame();
  EXPECT_EQ(SoundManager::Instance.get(), first);  // survived the load
  EXPECT_EQ(engine.findObjectsOfType<SoundManager>().size(), 1u);
}

TEST_F(SoundManagerTest, TheShippedTemplateHasChannelsAndOnlyKnownClips) {
  GameObject* made = engine.instantiate(*engine.scenes().loadTemplate("sound_manager"));
  frame();
  auto* m = made->getComponent<SoundManager>();
  ASSERT_TRUE(m);
  EXPECT_GE(m->channels.size(), 4u);
  for (const std::string* clip : {&m->menuShort, &m->menuLong, &m->zuvocalypse, &m->paint, &m->submitPurchase,
                                  &m->cancelPurchase, &m->cashMoney, &m->creditBell, &m->raceCheckpoint,
                                  &m->explosion, &m->carAlarm})
    EXPECT_TRUE(clips().contains(*clip)) << *clip;
  for (const Ref<AudioSource>& c : m->channels) {
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->gameObject().transform().parent() == &made->transform());  // kept with the manager
  }
}

}  // namespace
}  // namespace zuvo::test
