// The shipped street stages (suburbia, highway, old town) as the kits need
// them: the police spawner's points and the Zuvocalypse tank's spots lie on
// the navigation mesh, clear of solids and far from the player's spawn, with
// a way to the spawn; the runner's three cars stand a short, open run from
// the spawn; and each stage's props go off as their kinds do when a pursuer
// (or the player, for the market's feat) runs into them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/input/input_module.h"
#include "platform/math/vector_math.h"
#include "platform/navigation/navigation_api.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "round/general_manager.h"
#include "social/achievement_flags.h"
#include "spawning/spawner_cs.h"
#include "stage/pleksi_cs.h"
#include "support/shipped_stage.h"
#include "vehicles/car_ctrl_cs.h"

namespace zuvo::test {
namespace {

class CityStage : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    previousGravity_ = Physics::gravity();
    engine.addModule(std::make_unique<InputModule>(engine));
    engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    engine.addModule(std::make_unique<NavigationModule>(engine));
    addNullRenderer(engine);
    ASSERT_TRUE(useShippedScenes(engine));
  }
  void TearDown() override { Physics::setGravity(previousGravity_); }

  void enter(const std::string& stage) {
    gm = enterShippedStage(engine, stage, "CAR");
    ASSERT_NE(gm, nullptr);
    frame();
    const GameObject* spawn = engine.find("PlayerSpawn");
    ASSERT_NE(spawn, nullptr);
    spawnAt = spawn->transform().position();
  }
  // Solid colliders (not ground, not harmless, not triggers) within `radius` of `p`.
  std::vector<std::string> solidsNear(Vec3 p, float radius) const {
    std::vector<std::string> out;
    for (Collider* c : Physics::overlapSphere(p + Vec3{0, 1, 0}, radius, physics::kAllLayers, Physics::TriggerRule::Ignore)) {
      const GameObject& o = c->gameObject();
      const Rigidbody* body = o.getComponent<Rigidbody>();
      if (o.layer() == 8 || o.compareTag("Score") || (body && body->enabled())) continue;  // ground, harmless, moving
      out.push_back(o.name());
    }
    return out;
  }
  // A point a pursuer or a tank can stand on and drive from to the spawn.
  void expectOpenStartFarFromTheSpawn(Vec3 p, float far) {
    const auto floor = Navigation::samplePosition(p, 1.5f);
    ASSERT_TRUE(floor.has_value()) << "on the navigation mesh";
    EXPECT_GT(Distance(p, spawnAt), far) << "away from the start";
    EXPECT_TRUE(solidsNear(p, 3).empty()) << "nothing solid within 3 m, e.g. " << solidsNear(p, 3).front();
    EXPECT_TRUE(Navigation::calculatePath(p, spawnAt).complete) << "a way to the spawn";
  }

  GeneralManager* gm = nullptr;
  Vec3 spawnAt;

 private:
  Vec3 previousGravity_;
};

class CityStageKit : public CityStage, public ::testing::WithParamInterface<const char*> {};

TEST_P(CityStageKit, PursuersAndTheModesTankStartOnOpenRoadFarFromTheSpawn) {
  enter(GetParam());
  const auto spawners = engine.findObjectsOfType<SpawnerCS>();
  ASSERT_EQ(spawners.size(), 1u);
  const SpawnerCS& police = *spawners[0];
  EXPECT_EQ(police.maxEnemies, 8);
  EXPECT_GE(police.spawnPoints.size(), 4u);
  EXPECT_LE(police.spawnPoints.size(), 6u);
  for (const ObjectRef& point : police.spawnPoints) {
    ASSERT_TRUE(point);
    SCOPED_TRACE(point->name());
    expectOpenStartFarFromTheSpawn(point->transform().position(), 60);
  }
  int spots = 0;
  for (; const GameObject* spot = engine.find("Tank_Spot_" + std::to_string(spots)); ++spots) {
    SCOPED_TRACE(spot->name());
    expectOpenStartFarFromTheSpawn(spot->transform().position(), 60);
  }
  EXPECT_GE(spots, 3);
}

TEST_P(CityStageKit, TheRunnersThreeCarsStandAShortOpenRunFromTheSpawn) {
  enter(GetParam());
  int parked = 0;
  for (CarCtrlCS* car : engine.findObjectsOfType<CarCtrlCS>()) {
    if (!car->parked) continue;
    ++parked;
    const GameObject& root = car->gameObject();
    SCOPED_TRACE(root.name());
    const Vec3 at = root.transform().position();
    EXPECT_LT(Distance(at, spawnAt), 50.0f) << "a short run";
    // Knee high from the spawn to the car, the first solid thing met is the car.
    const Vec3 from = spawnAt + Vec3{0, 0.8f, 0};
    const Vec3 to = at + Vec3{0, 0.8f, 0};
    for (const RaycastHit& hit : Physics::raycastAll(from, to - from, Distance(from, to), physics::kAllLayers,
                                                     Physics::TriggerRule::Ignore)) {
      const GameObject* o = hit.gameObject;
      if (!o || o->layer() == 8 || o->compareTag("Score") || o->compareTag("Player")) continue;
      if (o->compareTag("Parked") && o != &root) continue;  // the runner goes round another parked car
      const GameObject* top = o;
      while (top->transform().parent()) top = &top->transform().parent()->gameObject();
      EXPECT_EQ(top, &root) << "blocked by " << o->name();
      break;
    }
  }
  EXPECT_EQ(parked, 3);
}

INSTANTIATE_TEST_SUITE_P(Stages, CityStageKit, ::testing::Values("suburbia", "highway", "oldtown"),
                         [](const auto& info) { return std::string(info.param); });

class CityStageProps : public CityStage {
 protected:
  // A small 1000 kg box tagged `tag` flying at `target` from `from` at 10 m/s.
  GameObject* ram(const char* tag, Vec3 from, Vec3 target) {
    GameObject* o = engine.createObject("Rammer");
    o->setTag(tag);
    o->transform().setPosition(from);
    o->addComponent<BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
    Rigidbody* body = o->addComponent<Rigidbody>();
    body->setMass(1000);
    body->setUseGravity(false);
    body->setVelocity(Normalize(target - from) * 10.0f);
    return o;
  }
  GameObject* prop(const std::string& name) {
    GameObject* best = nullptr;
    float bestDistance = 1e9f;
    for (Collider* c : engine.findObjectsOfType<Collider>()) {
      GameObject* o = &c->gameObject();
      if (o->name() != name || !o->activeInHierarchy()) continue;
      const float d = Distance(o->transform().position(), spawnAt);
      if (d < bestDistance) bestDistance = d, best = o;
    }
    return best;
  }
};

struct PropCase {
  const char* stage;
  const char* name;
  const char* rammer;  // the tag of what runs into it
  float height;        // how high above the prop's base it is hit
  bool fromFront;      // along the prop's forward axis (glass), else from the spawn's side
  std::function<bool(Engine&, const GeneralManager&, const ObjectRef& prop, int scoreBefore, int hitsBefore)> wentOff;
};

bool gone(const ObjectRef& p) { return !p || !p->activeInHierarchy(); }

TEST_F(CityStageProps, EachStagesPropsGoOffAsTheirKindsDo) {
  const std::vector<PropCase> cases = {
      {"suburbia", "Fence", "Enemy", 0.5f, false, [](Engine&, const GeneralManager&, const ObjectRef& p, int, int) { return gone(p); }},
      {"suburbia", "Gas_Bottle", "Enemy", 0.5f, false,
       [](Engine&, const GeneralManager& gm, const ObjectRef& p, int score, int) { return !p && gm.score == score + 1; }},
      {"suburbia", "Driveway_Car", "Enemy", 1.0f, false, [](Engine&, const GeneralManager&, const ObjectRef& p, int, int) {
         const Rigidbody* body = p->getComponent<Rigidbody>();
         return body->enabled() && !body->isKinematic();
       }},
      // Hit above the fence it stands by: the lid flies up out of it, and the post breaks.
      {"suburbia", "Mailbox", "Enemy", 1.25f, false, [](Engine& engine, const GeneralManager&, const ObjectRef& p, int, int) {
         GameObject* lid = engine.find("Lid");
         return gone(p) && lid && lid->transform().position().y > p->transform().position().y + 1.6f;
       }},
      {"highway", "Cone", "Enemy", 0.2f, false, [](Engine&, const GeneralManager&, const ObjectRef& p, int, int) { return gone(p); }},
      {"highway", "Oil_Drum", "Enemy", 0.2f, false,
       [](Engine&, const GeneralManager& gm, const ObjectRef& p, int score, int) { return !p && gm.score == score + 1; }},
      {"highway", "Booth_Glass", "Enemy", 1.0f, true,
       [](Engine&, const GeneralManager&, const ObjectRef& p, int, int) { return p->getComponent<PleksiCS>()->shattered; }},
      {"highway", "Fuel_Tanker", "Enemy", 1.5f, false, [](Engine& engine, const GeneralManager&, const ObjectRef& p, int, int) {
         const GameObject* flames = engine.find("Tanker_Flames(Clone)");
         return flames && flames->transform().parent() == &p->transform();
       }},
      // The market's feat counts the player's hit before the stall breaks.
      {"oldtown", "Stall", "Player", 0.7f, false,
       [](Engine&, const GeneralManager&, const ObjectRef& p, int, int hits) { return gone(p) && AchHooligan::runover == hits + 1; }},
      {"oldtown", "Flower_Cart", "Player", 0.7f, false,
       [](Engine&, const GeneralManager&, const ObjectRef& p, int, int hits) { return gone(p) && AchHooligan::runover == hits + 1; }},
      {"oldtown", "Shop_Window", "Enemy", 1.0f, true,
       [](Engine&, const GeneralManager&, const ObjectRef& p, int, int) { return p->getComponent<PleksiCS>()->shattered; }},
      {"oldtown", "Wine_Barrel", "Enemy", 0.5f, false,
       [](Engine&, const GeneralManager& gm, const ObjectRef& p, int score, int) { return !p && gm.score == score + 1; }},
  };
  std::string entered;
  for (const PropCase& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + " " + c.name);
    if (entered != c.stage) {
      enter(c.stage);
      entered = c.stage;
    }
    GameObject* target = prop(c.name);
    ASSERT_NE(target, nullptr);
    const ObjectRef ref = target;
    const Transform& t = target->transform();
    const Vec3 aim = t.position() + Vec3{0, c.height, 0};
    // Props are picked nearest the spawn, so from the spawn's side nothing else stands in the way.
    const Vec3 towardSpawn = Normalize(Vec3{spawnAt.x - aim.x, 0, spawnAt.z - aim.z});
    const Vec3 from = aim + (c.fromFront ? t.forward() : towardSpawn) * 2.5f;
    const int scoreBefore = gm->score;
    const int hitsBefore = AchHooligan::runover;
    GameObject* rammer = ram(c.rammer, from, aim);
    bool wentOff = false;
    for (int f = 0; f < 60 && !wentOff; ++f) {
      frame();
      wentOff = c.wentOff(engine, *gm, ref, scoreBefore, hitsBefore);
    }
    EXPECT_TRUE(wentOff);
    engine.destroy(rammer);
    frame();
  }
}

}  // namespace
}  // namespace zuvo::test
