// Rockets that lift off when a bullet hits them, the rapid-fire turret's
// pooled bullets, and what the projectile pieces do when the scene leaves
// out something they use.
#include <algorithm>
#include <functional>

#include "actors/bullet_destroy_script.h"
#include "actors/bullet_fire_script.h"
#include "actors/rocket_cs.h"
#include "actors/tank_gun.h"
#include "platform/core/clock.h"
#include "platform/physics/collision.h"
#include "platform/physics/constant_force.h"
#include "pooling/object_pooler.h"
#include "pursuit_test_support.h"

namespace zuvo::test {
namespace {

// Checks rockets, the turret's bullets and their pool on a 120 m floor, partly by running real
// frames and partly by calling OnCollisionEnter with a hand-made Collision. The pool and emitter
// helpers build their objects inactive, fill in the fields and then activate them, so the
// components have their settings when they wake. In the turret test the pool comes first, then the
// emitter, then one frame before the pool's counts are read. The time scale is global and one test
// slows it, so TearDown puts it back to 1 before the base class restores gravity.
class Projectiles : public PursuitTest {
 protected:
  void SetUp() override {
    PursuitTest::SetUp();
    bakeFloor(120);
  }
  void TearDown() override {
    Time::setTimeScale(1);
    PursuitTest::TearDown();
  }
  RocketCS* rocket(Vec3 at = {0, 0, 0}) {
    return spawn("launch_rocket", at, 0, [](GameObject&) {})->getComponent<RocketCS>();
  }
  // Hands the rocket a contact directly, so no collider or real impact is needed. Only
  // `gameObject` is filled in, which makes the tag the one thing that differs between callers.
  void touch(RocketCS& r, const char* tag) {
    GameObject* other = engine.createObject(std::string("hitter ") + tag);
    other->setTag(tag);
    Collision c;
    c.gameObject = other;
    r.OnCollisionEnter(c);
  }
  ObjectPooler* bulletPool(int amount) {
    GameObject* o = engine.createObject("Bullet_Pool");
    o->setActive(false);
    ObjectPooler* pool = o->addComponent<ObjectPooler>();
    pool->pooledObject = engine.scenes().loadTemplate("turret_bullet");
    pool->pooledAmount = amount;
    // With growth off the total stays at `amount`, so bullets in flight can be counted as total
    // minus available.
    pool->willGrow = false;
    o->setActive(true);
    return pool;
  }
  BulletFireScript* emitter(Vec3 at, float yaw, float fireTime) {
    GameObject* o = engine.createObject("Muzzle");
    o->setActive(false);
    o->transform().setPositionAndRotation(at, Euler(0, yaw, 0));
    BulletFireScript* f = o->addComponent<BulletFireScript>();
    f->fireTime = fireTime;
    o->setActive(true);
    return f;
  }
};

TEST_F(Projectiles, ARocketLiftsOffWhenABulletHitsItAndNotForAnythingElse) {
  struct Case {
    const char* tag;
    float timeScale;
    bool lifts;
  };
  // Ignition waits 0.6 s of real time per smoke system (three on the
  // template), so a slowed game lights it just as soon.
  for (const Case c : {Case{"Bullet", 1, true}, Case{"Bullet", 0.25f, true}, Case{"Untagged", 1, false},
                       Case{"Enemy", 1, false}, Case{"Player", 1, false}, Case{"Ground", 1, false}}) {
    SCOPED_TRACE(::testing::Message() << c.tag << " at time scale " << c.timeScale);
    RocketCS* r = rocket();
    frame(30);  // settled on its fins
    const float groundY = r->transform().position().y;
    // Slowed only once the rocket has settled, and set back to 1 before the climb is measured. At
    // 0.25 the 112 frames up to the second ignition check are about 0.47 s of game time, so waits
    // that followed game time would fail here.
    Time::setTimeScale(c.timeScale);
    touch(*r, c.tag);
    EXPECT_EQ(r->busy, c.lifts);
    frame(104);  // 1.73 s of real time: three waits of 0.6 s are not over
    EXPECT_FALSE(r->ignition);
    // 112 frames in all are 1.87 s, just past the three waits of 0.6 s, which end at 1.8 s.
    frame(8);
    EXPECT_EQ(r->ignition, c.lifts);
    Time::setTimeScale(1);
    seconds(3);
    if (c.lifts) {
      EXPECT_GT(r->transform().position().y, groundY + 5) << "it rises";
      EXPECT_FALSE(r->rb->useGravity());
    } else {
      EXPECT_NEAR(r->transform().position().y, groundY, 0.05f) << "it stays on its stand";
    }
    engine.destroy(&r->gameObject());
    frame();
  }
}

TEST_F(Projectiles, TheRoadTurretsPooledBulletsLightARocketInTheirLineAndGoBackToThePool) {
  ObjectPooler* pool = bulletPool(8);
  RocketCS* r = rocket({0, 0, 25});
  emitter({0, 0.9f, 0}, 0, 0.3f);
  frame();
  ASSERT_EQ(pool->pooledObjects.howManyObjTotal(), 8);
  seconds(3);
  EXPECT_TRUE(r->busy) << "a tracer reached it";
  // Even a hit at the very end of the first 3 s leaves 2 s here, more than the 1.8 s that ignition
  // takes.
  seconds(2);
  EXPECT_TRUE(r->ignition);
  const int flying = pool->pooledObjects.howManyObjTotal() - pool->pooledObjects.howManyObjAvailable();
  EXPECT_GE(flying, 5) << "bullets live 2 s: at 0.3 s apart six or seven fly at once";
  EXPECT_LE(flying, 7);
  EXPECT_EQ(pool->pooledObjects.howManyObjTotal(), 8) << "the pool never grows";
}

TEST_F(Projectiles, MissingSceneContentIsLoggedOnceAndNothingBreaks) {
  struct Case {
    const char* what;
    std::function<void()> build;
    const char* logged;
  };
  const Case cases[] = {
      {"an emitter without a bullet pool",
       [this] { emitter({0, 1, 0}, 0, 0.05f); }, "no bullet pool"},
      {"a gun without its own collider",
       [this] {
         target({0, 0, 12});
         spawn("tank_gun", {0, 0, 0}, 0, [](GameObject& g) {
           TankGun* gun = g.getComponent<TankGun>();
           gun->colli = nullptr;
           // The template's start delay of about 9 s would outlast the 4 s each case runs.
           gun->startDelay = 0;
         });
       },
       "no collider set"},
      {"a rocket without its constant force",
       [this] {
         RocketCS* r = rocket();
         // Cleared after the rocket has woken, unlike the gun's collider, which is cleared before
         // the gun wakes.
         r->cf = nullptr;
         frame();
         touch(*r, "Bullet");
       },
       "no constant force"},
  };
  // Each case gets its own LogCapture, so the count covers that case's 4 s alone. The objects stay
  // in the scene afterwards, which the two checks below the loop rely on to find the rocket and
  // the gun.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    c.build();
    seconds(4);
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [&](const std::string& l) { return l.find(c.logged) != std::string::npos; }),
              1)
        << "said once";
  }
  EXPECT_TRUE(engine.findObjectOfType<RocketCS>()->ignition) << "the rocket still ignites, it only cannot rise";
  EXPECT_GT(engine.findObjectOfType<TankGun>()->lastShot, 0) << "the gun fires all the same";
}

TEST_F(Projectiles, ABulletHittingABreakableTargetTellsItAndGoesBackAtOnce) {
  ObjectPooler* pool = bulletPool(1);
  frame();
  GameObject* bullet = pool->GetPooledObject();
  ASSERT_NE(bullet, nullptr);
  bullet->setActive(true);
  BulletDestroyScript* b = bullet->getComponent<BulletDestroyScript>();
  LogCapture log;
  GameObject* plate = engine.createObject("Target_Plate");
  plate->setTag("breakable");
  Collision hit;
  hit.gameObject = plate;
  GameObject* wall = engine.createObject("Wall");
  Collision other;
  other.gameObject = wall;
  // The harmless contact has to come first, because the breakable one switches the bullet off.
  b->OnCollisionEnter(other);
  EXPECT_TRUE(bullet->activeSelf()) << "other contacts leave it flying";
  b->OnCollisionEnter(hit);
  EXPECT_FALSE(bullet->activeSelf()) << "back in its pool";
  // A lifetime call left pending would run into the bullet's next flight once the pool hands it
  // out again.
  EXPECT_FALSE(b->isInvoking("Destroy")) << "its lifetime call went with it";
  EXPECT_TRUE(log.contains("GotHit")) << "nothing answers the target's message: the log says so";
}

}  // namespace
}  // namespace zuvo::test
