// The shipped armed stages: what their tanks, guns, turret and rockets need
// from the scene is there. Tanks carry one collider and a muzzle clear of
// it by more than a shell's sweep; guns shoot through their own base; the
// launch site's rockets can lift and its turret has bullets; the
// Zuvocalypse tank stays away outside the mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "actors/bullet_cs.h"
#include "actors/bullet_fire_script.h"
#include "actors/rocket_cs.h"
#include "actors/tank_ctrl.h"
#include "actors/tank_gun.h"
#include "actors/tank_spawn.h"
#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/input/input_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/physics_module.h"
#include "platform/render/particle_system_component.h"
#include "pooling/object_pooler.h"
#include "stage/obstacle.h"
#include "support/shipped_stage.h"

namespace zuvo::test {
namespace {

// `SetUp` only prepares the engine and the scene list; each test then picks its stage through
// `enter`. No navigation module is added, as these tests look at how things are set up and drive
// nothing.
class ArmedStage : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    engine.addModule(std::make_unique<InputModule>(engine));
    engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    addNullRenderer(engine);
    ASSERT_TRUE(useShippedScenes(engine));
  }
  void enter(const std::string& stage) {
    gm = enterShippedStage(engine, stage, "CAR");
    ASSERT_NE(gm, nullptr);
    // Two frames let the objects start, and let the mode's tank spawner remove itself before
    // anything is counted.
    frame(2);
  }
  // The shell template a gun or tank fires, checked as a shell.
  static void expectShell(const GameObject* shell) {
    ASSERT_NE(shell, nullptr);
    EXPECT_TRUE(shell->compareTag("Bullet")) << "shells light rockets";
    const BulletCS* b = shell->getComponent<BulletCS>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->explosionPrefab);
  }
  // How far `p` lies outside the box collider, measured in the collider's own frame.
  static float outsideBy(const Collider& c, Vec3 p) {
    const auto* box = dynamic_cast<const BoxCollider*>(&c);
    // For any other collider shape the answer is 0, which fails the callers' greater-than checks
    // instead of passing unmeasured.
    if (!box) return 0;
    const Vec3 local = c.transform().inverseTransformPoint(p) - box->center();
    const Vec3 half = box->size() * 0.5f;
    // On each axis only the part beyond the half size counts, and a point inside gives 0. With
    // half sizes (1, 1, 2) and a local point (0, 0.5, 3) the result is (0, 0, 1), a distance of 1.
    const Vec3 out{std::max(0.0f, std::fabs(local.x) - half.x), std::max(0.0f, std::fabs(local.y) - half.y),
                   std::max(0.0f, std::fabs(local.z) - half.z)};
    return out.magnitude();
  }
  // Expects exactly `count` guns in the stage, each fully wired. The base collider is asserted
  // before the muzzle is measured against it.
  void expectGuns(int count) {
    const auto guns = engine.findObjectsOfType<TankGun>();
    ASSERT_EQ(int(guns.size()), count);
    for (const TankGun* g : guns) {
      SCOPED_TRACE(g->gameObject().name());
      EXPECT_FLOAT_EQ(g->startDelay, 9);
      ASSERT_TRUE(g->colli) << "its shells pass through its base";
      ASSERT_TRUE(g->gunEnd && g->tykki);
      expectShell(g->ammus.get());
      EXPECT_GT(outsideBy(*g->colli, g->gunEnd->transform().position()), 0.5f) << "the muzzle is outside the base";
    }
  }

  GeneralManager* gm = nullptr;
};

TEST_F(ArmedStage, TheSquaresTanksGunsAndBarricadesAreReady) {
  enter("square");
  const auto tanks = engine.findObjectsOfType<TankCtrl>();
  ASSERT_EQ(tanks.size(), 2u) << "two placed tanks; the mode's tank stays away with the mode off";
  EXPECT_EQ(engine.findObjectOfType<TankSpawn>(), nullptr) << "the mode's spawner removed itself";
  for (const TankCtrl* t : tanks) {
    SCOPED_TRACE(t->gameObject().name());
    EXPECT_TRUE(t->gameObject().compareTag("Tank"));
    // Children are searched too, so measuring the muzzle against this one collider covers the
    // whole tank.
    EXPECT_EQ(t->gameObject().getComponentsInChildren<Collider>().size(), 1u) << "one collider";
    ASSERT_TRUE(t->gunEnd && t->tykki && t->suuliekki);
    expectShell(t->ammus.get());
    // The muzzle must be further from the hull than the shell's own size, or the shell would touch
    // its own tank on the first sweep.
    const float bulletSize = t->ammus->getComponent<BulletCS>()->bulletSize;
    EXPECT_GT(outsideBy(*t->getComponent<Collider>(), t->gunEnd->transform().position()), bulletSize)
        << "a straight-line shell's sweep would not catch the hull";
  }
  expectGuns(2);
  // The conditional in the loop yields the counter itself, not its value, so each obstacle adds
  // one to exactly one of the two.
  int heavy = 0, light = 0;
  for (const Obstacle* o : engine.findObjectsOfType<Obstacle>()) {
    EXPECT_TRUE(o->gameObject().compareTag("Breakable"));
    (o->heavy ? heavy : light) += 1;
  }
  EXPECT_GE(heavy, 6) << "sandbag barricades";
  EXPECT_GE(light, 12) << "café tables";
}

TEST_F(ArmedStage, TheLaunchSitesRocketsCanLiftAndItsTurretHasBullets) {
  enter("launchsite");
  const auto rockets = engine.findObjectsOfType<RocketCS>();
  ASSERT_EQ(rockets.size(), 4u);
  for (const RocketCS* r : rockets) {
    SCOPED_TRACE(r->gameObject().name());
    EXPECT_TRUE(r->cf);
    EXPECT_EQ(r->fire.size(), 1u);
    EXPECT_EQ(r->smoke.size(), 3u);
    // Checked two frames into the stage: no rocket may be lit or under way before something sets
    // it off.
    EXPECT_FALSE(r->busy || r->ignition);
  }
  expectGuns(2);
  const auto emitters = engine.findObjectsOfType<BulletFireScript>();
  ASSERT_EQ(emitters.size(), 1u);
  EXPECT_GT(emitters[0]->fireTime, 0.3f) << "tuned to leave gaps a car can pass";
  // The turret's bullets come from the pooler that registers itself as current, so it can only be
  // looked up once the stage has been entered.
  ObjectPooler* pool = ObjectPooler::current.get();
  ASSERT_NE(pool, nullptr);
  ASSERT_TRUE(pool->pooledObject);
  EXPECT_TRUE(pool->pooledObject->compareTag("Bullet"));
  // The pool must already hold objects at this point, not just know its template.
  EXPECT_GT(pool->pooledObjects.howManyObjTotal(), 0);
  EXPECT_EQ(engine.findObjectOfType<TankSpawn>(), nullptr);
}

}  // namespace
}  // namespace zuvo::test
