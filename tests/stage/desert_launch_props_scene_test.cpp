// The shipped stages' own props and mechanics, played in their scenes: a
// pursuer touching a trench, a ruin or a burning barrel lets out what the
// scene names (fire, harmless rubble thrown outward); the launch site's
// gantry arm swings round its pivot at a car's height; the desert keeps
// every straight line from one gate to the next clear of solid props, so a
// driver heading for the next gate is not led into a hazard.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/input/input_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "round/checkpoint_cs.h"
#include "stage/set_fire_on_collision_cs.h"
#include "stage/spawn_on_collision_cs.h"
#include "support/shipped_stage.h"

namespace zuvo::test {
namespace {

class ArmedStageProps : public EngineTest {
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
    ASSERT_NE(enterShippedStage(engine, stage, "CAR"), nullptr);
    frame(2);
  }
  // A pursuer driving into `prop`, as the contact reaches its components.
  void pursuerHits(GameObject& prop) {
    GameObject* car = engine.createObject("Pursuer_toucher");
    car->setTag("Enemy");
    Collision c;
    c.gameObject = car;
    c.relativeVelocity = {8, 0, 0};
    if (auto* fire = prop.getComponent<SetFireOnCollisionCS>()) fire->OnCollisionEnter(c);
    if (auto* spawn = prop.getComponent<SpawnOnCollisionCS>()) spawn->OnCollisionEnter(c);
  }
};

struct HitCase {
  const char* stage;
  const char* prop;
  const char* released;  // the root name of what the hit lets out
};

TEST_F(ArmedStageProps, APursuerHittingAStagePropLetsOutWhatTheSceneNames) {
  for (const HitCase c : {HitCase{"launchsite", "Flame_Trench", "Fire(Clone)"},
                          HitCase{"aftermath", "Burning_Barrel", "Fire(Clone)"},
                          HitCase{"aftermath", "Ruin_Wall", "Ruin_Debris(Clone)"}}) {
    SCOPED_TRACE(std::string(c.stage) + " " + c.prop);
    enter(c.stage);
    GameObject* prop = engine.find(c.prop);
    ASSERT_NE(prop, nullptr);
    ASSERT_EQ(engine.find(c.released), nullptr);
    pursuerHits(*prop);
    frame();
    EXPECT_NE(engine.find(c.released), nullptr);
  }
}

TEST_F(ArmedStageProps, ARuinsRubbleIsHarmlessAndFliesOutFromTheWall) {
  enter("aftermath");
  GameObject* wall = engine.find("Ruin_Wall");
  ASSERT_NE(wall, nullptr);
  pursuerHits(*wall);
  frame();
  GameObject* debris = engine.find("Ruin_Debris(Clone)");
  ASSERT_NE(debris, nullptr);
  const Vec3 centre = debris->transform().position();
  std::vector<std::pair<Transform*, float>> chunks;
  for (Transform* t : debris->transform().children()) {
    SCOPED_TRACE(t->gameObject().name());
    EXPECT_TRUE(t->gameObject().compareTag("Score")) << "the player drives through rubble";
    EXPECT_EQ(t->gameObject().layer(), 11);
    const Vec3 d = t->position() - centre;
    chunks.push_back({t, std::hypot(d.x, d.z)});
  }
  ASSERT_GE(chunks.size(), 4u);
  frame(20);
  int outward = 0;
  for (const auto& [t, start] : chunks) {
    const Vec3 d = t->position() - centre;
    outward += std::hypot(d.x, d.z) > start + 0.3f;
  }
  EXPECT_GE(outward, int(chunks.size()) - 1) << "the burst throws the chunks away from its centre";
}

TEST_F(ArmedStageProps, TheGantryArmSwingsRoundItsPivotAtACarsHeight) {
  enter("launchsite");
  GameObject* arm = engine.find("Gantry_Arm");
  ASSERT_NE(arm, nullptr);
  const Collider* collider = arm->getComponent<Collider>();
  ASSERT_NE(collider, nullptr);
  const Vec3 pivot = arm->transform().position();
  const Vec3 tip = arm->transform().transformPoint({0, 1, 12});
  frame(7 * 60);  // half a swing
  EXPECT_NEAR(arm->transform().position().y, pivot.y, 0.01f) << "it turns, it does not rise";
  EXPECT_NEAR((arm->transform().position() - pivot).magnitude(), 0, 0.01f);
  const Vec3 later = arm->transform().transformPoint({0, 1, 12});
  EXPECT_GT((later - tip).magnitude(), 12) << "the tip sweeps a quarter turn";
  EXPECT_LT(later.y, 2.5f) << "low enough to catch a car";
  EXPECT_GT(later.y, 0.5f);
}

bool desertChordSkips(const Collider& c, const void*) {
  const GameObject& root = c.transform().root().gameObject();
  return root.compareTag("Enemy") || root.compareTag("Player");
}

TEST_F(ArmedStageProps, TheDesertsLinesFromGateToGateAreClearOfSolidProps) {
  enter("desert");
  std::vector<Vec3> gates;
  for (const CheckpointCS* g : engine.findObjectsOfType<CheckpointCS>()) {
    if (g->porttinumero >= int(gates.size())) gates.resize(g->porttinumero + 1);
    gates[g->porttinumero] = g->transform().position();
  }
  ASSERT_EQ(gates.size(), 8u);
  const uint32_t solid = 1u << 0;  // props, buildings and pursuers; ground, wrecks and dressing lie elsewhere
  for (size_t i = 0; i < gates.size(); ++i) {
    const Vec3 a = gates[i], b = gates[(i + 1) % gates.size()];
    const Vec3 along{b.x - a.x, 0, b.z - a.z};
    const float length = along.magnitude();
    SCOPED_TRACE("gate " + std::to_string(i));
    const Quat facing = LookRotation(along * (1 / length));
    const Vec3 centre{(a.x + b.x) / 2, 1.0f, (a.z + b.z) / 2};
    EXPECT_TRUE(Physics::checkBox(centre - Vec3{0, 1, 0}, {1.2f, 0.6f, length / 2}, facing, 1u << 8))
        << "the same box at ground level meets the ground";
    EXPECT_FALSE(Physics::checkBox(centre, {1.2f, 0.6f, length / 2}, facing, solid, Physics::TriggerRule::Ignore,
                                   nullptr, Physics::ColliderVeto{desertChordSkips, nullptr}));
  }
}

}  // namespace
}  // namespace zuvo::test
