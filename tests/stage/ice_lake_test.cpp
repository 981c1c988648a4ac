// The frozen lake: a sheet the player drives onto counts once, gives way
// 1.6 s later (the car drops through) and is gone after 4 s; breaking every
// sheet sets the stored flag; half the sheets tumble as they fall.
#include "actors/pursuit_test_support.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collision.h"
#include "stage/ice_counter_cs.h"
#include "stage/ice_drop_cs.h"

namespace zuvo::test {
namespace {

// The tests touch sheets in two ways: one lets physics land a car on the ice, the others call
// OnCollisionEnter directly with a bare Collision to control order and number.
class Lake : public PursuitTest {
 protected:
  // A lake of `sheets` 4 x 4 m sheets in a row along x, over an open basin.
  IceCounterCS* lake(int sheets) {
    GameObject* o = engine.createObject("Lake");
    // Held inactive until all sheets are attached, so the counter and its sheets wake together
    // with `achieveCounter` already set.
    o->setActive(false);
    AudioSource* crack = o->addComponent<AudioSource>();
    crack->setClip("crash");
    crack->setPlayOnAwake(false);
    IceCounterCS* counter = o->addComponent<IceCounterCS>();
    for (int i = 0; i < sheets; ++i) {
      GameObject* s = engine.createObject("Ice");
      s->transform().setParent(&o->transform());
      s->setLayer(8);
      s->setTag("Snow");
      // Half the 0.5 m thickness below zero puts the top face at y = 0. Sheets are 3.9 m wide at 4
      // m spacing, which leaves a 0.1 m gap so neighbours do not touch: sheet 1 spans x = 2.05 to
      // 5.95.
      s->transform().setPosition({i * 4.0f, -0.25f, 0});
      Rigidbody* body = s->addComponent<Rigidbody>();
      // Kinematic and without gravity, the sheet hangs in place over the basin until it gives way.
      body->setIsKinematic(true);
      body->setUseGravity(false);
      s->addComponent<BoxCollider>()->setSize({3.9f, 0.5f, 3.9f});
      s->addComponent<IceDropCS>()->achieveCounter = counter;
    }
    o->setActive(true);
    return counter;
  }
  // Tests run a frame after building the lake before they call this. The result is null once the
  // sheet has been destroyed.
  IceDropCS* sheet(IceCounterCS& counter, int i) { return counter.iceCount[static_cast<size_t>(i)].get(); }
  static Collision touchBy(GameObject& other) {
    Collision c;
    c.gameObject = &other;
    return c;
  }
};

// Times after the touch add up step by step: 1.5 s still solid, 1.65 s falling, 2.25 s car
// dropped, 3.85 s still present, 4.1 s gone.
TEST_F(Lake, ASheetDrivenOntoGivesWayAfterItsDelayAndTheCarDropsThrough) {
  IceCounterCS* counter = lake(3);
  GameObject* car = engine.createObject("Car");
  car->setTag("Player");
  // The car spans x = 3.1 to 4.9, well inside sheet 1, and its underside starts 0.8 m above the
  // ice.
  car->transform().setPosition({4, 1.5f, 0});
  car->addComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeRotation);
  car->addComponent<BoxCollider>()->setSize({1.8f, 1.4f, 1.8f});
  frame();
  ASSERT_EQ(counter->total, 3);
  IceDropCS* under = sheet(*counter, 1);
  // `under` dangles once the sheet is destroyed, so the last checks ask this reference instead.
  const ObjectRef underRef = under->gameObject().ref();
  ASSERT_TRUE(runUntil([&] { return under->timer; }, 1)) << "the car lands on the middle sheet";
  EXPECT_FALSE(sheet(*counter, 0)->timer);
  EXPECT_EQ(counter->count, 1);
  EXPECT_TRUE(counter->myAudio->isPlaying()) << "it cracks";
  const float pitch = counter->myAudio->pitch();
  EXPECT_GE(pitch, 0.85f);
  EXPECT_LE(pitch, 1.1f);

  seconds(1.5f);
  const float restingY = car->transform().position().y;
  // At rest the centre sits about 0.7 m up, half the 1.4 m box height.
  EXPECT_GT(restingY, 0.5f) << "the sheet still carries the car";
  EXPECT_FALSE(under->falling);
  seconds(0.15f);  // 1.6 s after the touch
  EXPECT_TRUE(under->falling);
  // As a trigger the sheet no longer holds the car, and without the kinematic flag it can fall
  // itself.
  EXPECT_TRUE(under->getComponent<BoxCollider>()->isTrigger());
  EXPECT_FALSE(under->rb->isKinematic());
  seconds(0.6f);
  EXPECT_LT(car->transform().position().y, restingY - 1) << "nothing carries the car any more";
  EXPECT_EQ(counter->count, 1) << "touched once, counted once";
  seconds(1.6f);
  EXPECT_TRUE(underRef) << "still there 3.85 s after the touch";
  seconds(0.25f);
  EXPECT_FALSE(underRef) << "gone 4 s after the touch";
  EXPECT_TRUE(sheet(*counter, 0) != nullptr && !sheet(*counter, 0)->falling);
}

TEST_F(Lake, BreakingEverySheetSetsTheFlagOnlyOnceEachCounts) {
  IceCounterCS* counter = lake(12);
  GameObject* car = engine.createObject("Car");
  car->setTag("Player");
  GameObject* pursuer = engine.createObject("Police");
  pursuer->setTag("Enemy");
  frame();
  for (int i = 0; i < 11; ++i) {
    sheet(*counter, i)->OnCollisionEnter(touchBy(*car));
    sheet(*counter, i)->OnCollisionEnter(touchBy(*car));  // again: no second count
  }
  sheet(*counter, 11)->OnCollisionEnter(touchBy(*pursuer));  // only the player breaks ice
  EXPECT_EQ(counter->count, 11);
  // Checking for the key, not its value, shows that nothing at all was written at 11 of 12.
  EXPECT_FALSE(settings().hasKey("JarviAvattu"));
  sheet(*counter, 11)->OnCollisionEnter(touchBy(*car));
  EXPECT_EQ(counter->count, 12);
  // The flag is written during the twelfth touch; no frame runs before this check.
  EXPECT_EQ(settings().getInt("JarviAvattu"), 1);
}

// Two separate paths: a sheet with no `achieveCounter` must still run its own delay, and the
// "Achieve" message must store the flag under the counter's own key without touching the count.
TEST_F(Lake, ASheetWithoutItsCounterStillFallsAndTheMessageSetsTheFlagAtOnce) {
  GameObject* s = engine.createObject("Ice");
  s->setLayer(8);
  s->addComponent<Rigidbody>()->setIsKinematic(true);
  s->addComponent<BoxCollider>()->setSize({4, 0.5f, 4});
  IceDropCS* drop = s->addComponent<IceDropCS>();
  GameObject* car = engine.createObject("Car");
  car->setTag("Player");
  frame();
  drop->OnCollisionEnter(touchBy(*car));
  seconds(1.7f);
  EXPECT_TRUE(drop->falling);

  IceCounterCS* counter = lake(2);
  counter->achievementID = "OtherLake";
  frame();
  counter->gameObject().sendMessage("Achieve");
  EXPECT_EQ(settings().getInt("OtherLake"), 1);
  EXPECT_EQ(counter->count, 0);
}

TEST_F(Lake, AboutHalfTheSheetsTumbleAsTheyFallTheRestDropFlat) {
  IceCounterCS* counter = lake(40);
  GameObject* car = engine.createObject("Car");
  car->setTag("Player");
  frame();
  int tumbling = 0;
  for (int i = 0; i < 40; ++i) {
    // `random` is settled before the touch: -1 for a sheet that will tumble, 0 for one that drops
    // flat.
    const int r = sheet(*counter, i)->random;
    ASSERT_TRUE(r == -1 || r == 0) << r;
    tumbling += r == -1;
    sheet(*counter, i)->OnCollisionEnter(touchBy(*car));
  }
  // With even odds 40 sheets average 20 tumbling, with a standard deviation of about 3.2, so 11 to
  // 29 leaves roughly three deviations each way.
  EXPECT_GT(tumbling, 10);
  EXPECT_LT(tumbling, 30);
  // Past the 1.6 s delay but short of the 4 s removal, so each sheet is falling and can still be
  // read.
  seconds(1.8f);
  for (int i = 0; i < 40; ++i) {
    IceDropCS* d = sheet(*counter, i);
    ASSERT_TRUE(d->falling);
    const float spin = d->rb->angularVelocity().magnitude();
    if (d->random == 0) EXPECT_LT(spin, 1e-5f) << "sheet " << i;
    else EXPECT_GT(spin, 1e-4f) << "sheet " << i;
  }
}

}  // namespace
}  // namespace zuvo::test
