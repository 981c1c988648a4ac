// The ice rammer: it charges straight at the player, never faster than its
// cap and only pushed while on the ground; its first hit wrecks it once (a
// blast or another hit on the wreck changes nothing), and the ground, soft
// dressing and wrecks do not.
#include "actors/car_ai_ice.h"
#include "actors/pursuit_test_support.h"
#include "platform/math/vector_math.h"
#include "platform/physics/collision.h"
#include "platform/render/particle_system_component.h"

namespace zuvo::test {
namespace {

// Builds a rammer from plain parts instead of a scene template, so each test can choose the floor
// and the player's position itself. Its wreck body is one shared object per test, and wrecks are
// counted by the names of its copies.
class IceRammer : public PursuitTest {
 protected:
  void ice(float size) {
    bakeFloor(size);
    // No floor friction, so the top speed is set by the rammer's own cap and not by the drag of
    // the floor.
    engine.find("Ground")->getComponent<BoxCollider>()->setFriction(0);
  }
  CarAIIce* rammer(Vec3 at, float yaw = 0) {
    GameObject* o = engine.createObject("ICE_RAMMER");
    // Inactive until the parts and fields are set, so the AI does not wake without its smoke and
    // crashedCar.
    o->setActive(false);
    o->setTag("Enemy");
    o->transform().setPosition(at);
    o->transform().setRotation(Euler(0, yaw, 0));
    Rigidbody* body = o->addComponent<Rigidbody>();
    body->setMass(1000);
    body->setConstraints(RigidbodyConstraints::FreezeRotation);
    BoxCollider* box = o->addComponent<BoxCollider>();
    box->setSize({1.9f, 1.4f, 4.2f});
    // Half the height of 1.4 lifts the box so that its bottom is level with the object's origin: a
    // rammer at height 0 spans 0 to 1.4.
    box->setCenter({0, 0.7f, 0});
    box->setFriction(0.05f);
    o->addComponent<NavMeshAgent>();
    GameObject* smoke = engine.createObject("Smoke");
    smoke->transform().setParent(&o->transform());
    ParticleSystem* ps = smoke->addComponent<ParticleSystem>();
    // Off at the start, so isPlaying() after a hit proves that the hit started it.
    ps->playOnAwake = false;
    CarAIIce* ai = o->addComponent<CarAIIce>();
    ai->smokePrefab = ps;
    ai->crashedCar = wreckBody();
    o->setActive(true);
    return ai;
  }
  GameObject* wreckBody() {
    if (!wreckTemplate_) {
      wreckTemplate_ = engine.createObject("ICE_WRECK");  // a plain object: its copies are counted by name
    }
    return wreckTemplate_;
  }
  int wrecksLeft() {
    int n = 0;
    // The template is named ICE_WRECK without the suffix and is not counted; copies must keep the
    // default tag to be found.
    for (GameObject* o : engine.findGameObjectsWithTag("Untagged"))
      n += o->name() == "ICE_WRECK(Clone)";
    return n;
  }
  static Collision hitBy(GameObject& other) {
    Collision c;
    c.gameObject = &other;
    return c;
  }
  GameObject* wreckTemplate_ = nullptr;
};

TEST_F(IceRammer, ChargesStraightAtThePlayerUpToItsTopSpeed) {
  ice(400);
  GameObject* player = target({150, 0, 100});
  // Starts about 361 units away (300 by 200) with its back to the player, so it must turn before
  // it can close in to less than 250.
  CarAIIce* ai = rammer({-150, 0, -100}, 180);  // facing away at first
  frame();
  float fastest = 0;
  for (int i = 0; i < 600; ++i) {
    frame();
    fastest = std::max(fastest, ai->rb->velocity().magnitude());
  }
  EXPECT_TRUE(ai->grounded) << "its ground ray reaches the floor under its wheels";
  const Vec3 towards = Normalize(player->transform().position() - ai->transform().position());
  // 0.999 allows about 2.6 degrees between heading and target.
  EXPECT_GT(Dot(ai->transform().forward(), towards), 0.999f) << "it faces the player";
  EXPECT_GT(fastest, 25) << "it charges";
  EXPECT_LE(fastest, ai->maxSpeed + 0.01f) << "never faster than its cap";
  EXPECT_LT(flat(ai->transform().position(), player->transform().position()), 250) << "it closed in";
  EXPECT_FALSE(ai->bump);
  EXPECT_EQ(gm->currentEnemies, 0) << "it is no counted enemy";
}

TEST_F(IceRammer, WithoutGroundUnderItItCoasts) {
  // No floor at all: gravity off so it hangs; nothing may push it.
  CarAIIce* ai = rammer({0, 10, 0});
  target({0, 10, 50});
  // Gravity would add speed of its own and hide whether the rammer was pushed.
  ai->getComponent<Rigidbody>()->setUseGravity(false);
  seconds(1);
  EXPECT_FALSE(ai->grounded);
  EXPECT_LT(ai->rb->velocity().magnitude(), 0.01f);
}

TEST_F(IceRammer, TheFirstHardHitWrecksItOnceTheGroundWrecksAndSoftDressingNever) {
  bakeFloor(100);
  target({0, 0, 60});
  CarAIIce* ai = rammer({0, 0, 0});
  frame();
  struct Harmless {
    int layer;
  };
  for (const Harmless h : {Harmless{8}, Harmless{11}, Harmless{14}, Harmless{15}}) {
    GameObject* soft = engine.createObject("soft");
    soft->setLayer(h.layer);
    // Called directly on one and the same rammer, so a layer that wrecked it would make the cases
    // after it fail too.
    ai->OnCollisionEnter(hitBy(*soft));
    EXPECT_FALSE(ai->bump) << "layer " << h.layer;
  }
  const int scoreBefore = gm->score;
  GameObject* barrel = engine.createObject("Barrel");
  barrel->setTag("Explodable");
  ai->OnCollisionEnter(hitBy(*barrel));
  EXPECT_TRUE(ai->bump);
  EXPECT_FALSE(barrel->activeSelf()) << "the barrel blew up";
  EXPECT_EQ(ai->rb->constraints(), RigidbodyConstraints::None) << "it tumbles";
  EXPECT_TRUE(ai->smokePrefab->isPlaying());
  // The copy of the wreck body is counted a frame after the hit, not straight after the call.
  frame();
  EXPECT_EQ(wrecksLeft(), 1);

  // A blast, the player's pusher and another wall on the wreck: nothing more.
  ai->gameObject().sendMessage("Bump");
  ai->gameObject().sendMessage("ManualCollision");
  GameObject* wall = engine.createObject("Wall");
  ai->OnCollisionEnter(hitBy(*wall));
  frame();
  EXPECT_EQ(wrecksLeft(), 1) << "one wreck body only";
  EXPECT_EQ(gm->score, scoreBefore) << "it never scores";
  seconds(1);
  EXPECT_LT(ai->rb->velocity().magnitude(), 15) << "no more push once wrecked";
}

TEST_F(IceRammer, ThePushersMessageWrecksADrivingRammer) {
  bakeFloor(100);
  target({0, 0, 60});
  CarAIIce* ai = rammer({0, 0, 0});
  frame();
  ai->gameObject().sendMessage("ManualCollision");
  EXPECT_TRUE(ai->bump);
  frame();
  EXPECT_EQ(wrecksLeft(), 1);
}

TEST_F(IceRammer, WaitsForAPlayerThatIsNotThereYet) {
  ice(100);
  CarAIIce* ai = rammer({0, 0, 0});
  seconds(0.5f);
  EXPECT_LT(ai->rb->velocity().magnitude(), 0.5f) << "no target, no charge";
  // Added while the rammer is already running, so its search for a player has to go on after an
  // empty start.
  target({0, 0, 40});
  seconds(1);
  EXPECT_GT(ai->rb->velocity().z, 3) << "the player appeared: it charges";
}

}  // namespace
}  // namespace zuvo::test
