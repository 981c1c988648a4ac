// Moving platforms and the turning disc: their poses over time, and a body
// they move (a kinematic ramp, a static disc's blade) shoving a car, which
// only happens when the moves reach physics every step.
#include <cmath>

#include "platform/math/vector_math.h"
#include "actors/pursuit_test_support.h"
#include "platform/core/clock.h"
#include "platform/physics/collision.h"
#include "stage/arena_rotator.h"
#include "stage/funny_car_tolppa.h"
#include "stage/platform_mover_cs.h"

namespace zuvo::test {
namespace {

class Movers : public PursuitTest {
 protected:
  GameObject* car(Vec3 at) {
    GameObject* o = engine.createObject("Car");
    o->setTag("Player");
    o->transform().setPosition(at);
    Rigidbody* body = o->addComponent<Rigidbody>();
    body->setMass(1000);
    body->setConstraints(RigidbodyConstraints::FreezeRotation);
    o->addComponent<BoxCollider>()->setSize({1.8f, 1.4f, 4});
    return o;
  }
};

TEST_F(Movers, APlatformSwingsBetweenItsStartAndItsDisplacementInPhaseWithTheClock) {
  GameObject* o = engine.createObject("Ramp");
  o->transform().setPosition({3, 1, -2});
  o->transform().setRotation(Euler(0, 30, 0));
  PlatformMoverCS* m = o->addComponent<PlatformMoverCS>();
  m->siirtyma = 4;
  m->kiertyma = 20;
  m->xRot = true;
  frame();
  for (int i = 0; i < 300; ++i) {
    frame();
    const float w = std::cos(Time::time() * m->nopeus * 6.28318531f) * 0.5f + 0.5f;
    const Vec3 p = o->transform().localPosition();
    ASSERT_NEAR(p.y, 1 + 4 * w, 1e-3f) << "frame " << i;
    ASSERT_NEAR(p.x, 3, 1e-5f) << "unmoved axes keep their place";
    ASSERT_NEAR(p.z, -2, 1e-5f);
    const Quat expected = Euler(20 * w, 30, 0);
    ASSERT_GT(std::fabs(Dot(o->transform().rotation(), expected)), 0.99999f) << "frame " << i;
  }
}

TEST_F(Movers, ARisingKinematicRampLiftsACarAndTheTurningDiscShovesOne) {
  bakeFloor(80);
  // A kinematic lift under one car, moved by its transform only.
  GameObject* lift = engine.createObject("Lift");
  lift->setLayer(8);
  lift->transform().setPosition({-20, 3, 0});  // its start pose: 3 m up, reached after 2 s
  lift->addComponent<Rigidbody>()->setIsKinematic(true);
  lift->addComponent<BoxCollider>()->setSize({8, 0.5f, 8});
  PlatformMoverCS* mover = lift->addComponent<PlatformMoverCS>();
  mover->siirtyma = -3;  // at clock 0 it lies flush with the floor
  mover->nopeus = 0.25f;
  GameObject* onLift = car({-20, 1.2f, 0});
  // A disc's blade: a static collider, turned by the rotator about the disc's centre.
  GameObject* disc = engine.createObject("Disc");
  disc->transform().setPosition({20, 0, 0});
  ArenaRotator* rotator = disc->addComponent<ArenaRotator>();
  rotator->spinni = 90;
  GameObject* blade = engine.createObject("Blade");
  blade->transform().setParent(&disc->transform());
  blade->transform().setLocalPosition({0, 0.75f, 6});
  blade->addComponent<BoxCollider>()->setSize({0.5f, 1.5f, 12});
  GameObject* inTheWay = car({24, 0.8f, 8});
  frame();
  const Vec3 inTheWayAt = inTheWay->transform().position();
  float highest = onLift->transform().position().y;
  float turned = 0;
  for (int i = 0; i < 120; ++i) {
    frame();
    highest = std::max(highest, onLift->transform().position().y);
    turned = std::fabs(Angle(disc->transform().forward(), Vec3::forward()));
  }
  EXPECT_GT(turned, 45) << "the disc turned";
  EXPECT_GT(highest, 3.0f) << "the lift carried the car up";
  EXPECT_GT((inTheWay->transform().position() - inTheWayAt).magnitude(), 1.0f) << "the blade shoved the car";
}

TEST_F(Movers, APostHitByThePlayerLetsItsTurningPieceGo) {
  GameObject* post = engine.createObject("Post");
  post->addComponent<Rigidbody>()->setIsKinematic(true);
  FunnyCarTolppa* tolppa = post->addComponent<FunnyCarTolppa>();
  GameObject* piece = engine.createObject("Piece");
  piece->transform().setParent(&post->transform());
  piece->addComponent<Rigidbody>()->setIsKinematic(true);
  ArenaRotator* rotator = piece->addComponent<ArenaRotator>();
  tolppa->kiekko = piece;
  GameObject* pursuer = engine.createObject("Police");
  pursuer->setTag("Enemy");
  GameObject* player = engine.createObject("Car");
  player->setTag("Player");
  frame();
  Collision hit;
  hit.gameObject = pursuer;
  tolppa->OnCollisionEnter(hit);
  EXPECT_TRUE(rotator->enabled()) << "only the player knocks it loose";
  EXPECT_TRUE(post->getComponent<Rigidbody>()->isKinematic());
  hit.gameObject = player;
  tolppa->OnCollisionEnter(hit);
  EXPECT_FALSE(post->getComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(rotator->enabled());
  EXPECT_FALSE(piece->getComponent<Rigidbody>()->isKinematic());
  EXPECT_EQ(piece->transform().parent(), nullptr);
  tolppa->kiekko = ObjectRef();
  tolppa->OnCollisionEnter(hit);  // without its piece: only the post
}

}  // namespace
}  // namespace zuvo::test
