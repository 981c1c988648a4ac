// The timers that clear things away: a delayed removal that leaves its
// burst, and a put-away timer that gives every activation its full time.
#include "platform/math/quaternion.h"
#include "prop_test_support.h"
#include "stage/destroy_timers.h"

namespace zuvo::test {
namespace {

using RemovalTimers = PropTest;

TEST_F(RemovalTimers, ADelayedRemovalLeavesItsBurstUnrotatedWhenItGoes) {
  GameObject* burst = makeTemplate("Burst");
  GameObject* meteor = engine.createObject("Menu_Meteor");
  meteor->setActive(false);
  meteor->transform().setPositionAndRotation({2, 3, 4}, Euler(20, 50, 0));
  DestroyDelay* d = meteor->addComponent<DestroyDelay>();
  d->delay = 0.5f;
  d->explosionPrefab = burst;
  meteor->setActive(true);
  const ObjectRef left = meteor;
  seconds(0.4f);
  EXPECT_TRUE(left);
  EXPECT_EQ(copiesOf("Burst"), 0);
  seconds(0.2f);
  EXPECT_FALSE(left);
  ASSERT_EQ(copiesOf("Burst"), 1);
  EXPECT_EQ(copyOf("Burst")->transform().position(), (Vec3{2, 3, 4}));
  EXPECT_EQ(copyOf("Burst")->transform().rotation(), Quat::identity());
}

TEST_F(RemovalTimers, EveryActivationGetsTheFullTimeBeforeItIsPutAway) {
  GameObject* mark = engine.createObject("Tyre_Mark");
  mark->addComponent<DestroyTimer>();
  seconds(2.0f);
  mark->setActive(false);  // put away early: its call is cancelled
  mark->setActive(true);
  seconds(2.0f);
  EXPECT_TRUE(mark->activeSelf()) << "the first activation's call no longer counts";
  seconds(1.0f);
  EXPECT_FALSE(mark->activeSelf());
}

}  // namespace
}  // namespace zuvo::test
