// The classic camera rig: it leads its target along the direction of travel,
// settles on a target that stands still, holds its course while the player is
// blocked, freezes after the round, and copes with a missing target.
#include "cameras/follower.h"

#include "camera_test_support.h"
#include "platform/math/quaternion.h"

namespace zuvo::test {
namespace {

class FollowerRig : public CameraTest {
 protected:
  Follower* rig(float zOffset, bool smooth, GameObject* target) {
    GameObject* o = engine.createObject("mainCamRoot");
    Follower* f = o->addComponent<Follower>();
    f->zOffset = zOffset;
    f->smooth = smooth;
    if (target) f->target = target;
    return f;
  }
  GameObject* car(Vec3 at, float yaw = 0) {
    GameObject* o = engine.createObject("Car");
    o->transform().setPosition(at);
    o->transform().setRotation(Euler(0, yaw, 0));
    return o;
  }
  // Moves the car by `step` before each of `frames` frames.
  void drive(GameObject* c, Vec3 step, int frames) {
    for (int i = 0; i < frames; ++i) {
      c->transform().setPosition(c->transform().position() + step);
      frame();
    }
  }
  static void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
  }
};

TEST_F(FollowerRig, StartsAheadOfItsTargetByItsFacingAndClearsTheGameOverFlag) {
  GameObject* c = car({10, 0, 20}, 90);
  Follower* f = rig(6, true, c);
  gm->gameOver = true;
  frame();
  // It jumped 6 ahead of the car; in the same frame it starts easing back
  // onto the car, which stands still.
  EXPECT_NEAR(f->transform().position().x, 16 - 6 * 6 * Time::deltaTime(), 1e-4f);
  EXPECT_NEAR(f->transform().position().z, 20, 1e-4f);
  EXPECT_FALSE(gm->gameOver);
}

TEST_F(FollowerRig, LeadsTheTargetAlongItsDirectionOfTravel) {
  GameObject* c = car({0, 0, 0});
  Follower* f = rig(6, false, c);
  frame();
  drive(c, {0.3f, 0, 0}, 10);  // travelling +x while facing +z
  expectNear(f->transform().position(), c->transform().position() + Vec3{6, 0, 0});
  drive(c, {0, 0, -0.3f}, 1);
  expectNear(f->transform().position(), c->transform().position() + Vec3{0, 0, -6});
}

TEST_F(FollowerRig, ATargetThatStandsStillIsSettledOnExactly) {
  GameObject* c = car({0, 0, 0});
  Follower* f = rig(6, true, c);
  frame();
  drive(c, {0, 0, 0.3f}, 30);
  frame(600);
  expectNear(f->transform().position(), c->transform().position(), 1e-4f);
}

TEST_F(FollowerRig, WhileThePlayerIsBlockedItEasesOnTowardItsLastWantedPosition) {
  GameObject* c = car({0, 0, 0});
  Follower* f = rig(6, true, c);
  frame();
  drive(c, {0, 0, 0.3f}, 30);
  const Vec3 wanted = f->wantedPos;
  gm->Blocked();
  drive(c, {0.3f, 0, 0}, 600);  // the car rolls on sideways
  expectNear(f->wantedPos, wanted, 0);
  expectNear(f->transform().position(), wanted, 1e-3f);
}

TEST_F(FollowerRig, FrozenWhileTheRoundIsOver) {
  GameObject* c = car({0, 0, 0});
  Follower* f = rig(6, true, c);
  frame();
  drive(c, {0, 0, 0.3f}, 30);
  gm->GameOver();
  const Vec3 at = f->transform().position();
  drive(c, {0, 0, 0.3f}, 60);
  expectNear(f->transform().position(), at, 0);
}

TEST_F(FollowerRig, ATargetTakenLaterIsFollowedFromWhereItIsNotFromTheOrigin) {
  GameObject* c = car({50, 0, 50});
  Follower* f = rig(6, false, nullptr);
  frame();
  f->SetTarget(&c->transform());
  frame();
  expectNear(f->transform().position(), {50, 0, 50});
}

TEST_F(FollowerRig, WithoutATargetItWaitsAndLogsOnceThenFollowsThePlayerWhenOneTurnsUp) {
  LogCapture log;
  Follower* f = rig(6, false, nullptr);
  frame(30);
  int missing = 0;
  for (const std::string& l : log.lines) missing += l.find("target missing from mainCamRoot") != std::string::npos;
  EXPECT_EQ(missing, 1);
  GameObject* runner = car({3, 0, 4});
  runner->setTag("Player");
  frame();
  EXPECT_EQ(f->target.get(), runner);
  expectNear(f->transform().position(), {3, 0, 4});
}

TEST_F(FollowerRig, TakesTheRoundManagersTargetWhenItHasNone) {
  GameObject* c = car({-7, 0, 2});
  gm->SetTarget(&c->transform());
  Follower* f = rig(0, false, nullptr);
  frame();
  EXPECT_EQ(f->target.get(), c);
}

TEST_F(FollowerRig, OnTheRallyStagesItFollowsInThePhysicsStepElsewhereAfterEveryFrame) {
  struct Case {
    const char* stage;
    bool fixed;
    int lagging;  // frames of 60 in which no physics step ran (50 steps a second)
  };
  for (const Case& c : {Case{"mall", false, 0}, Case{"forest", true, 10}}) {
    SCOPED_TRACE(c.stage);
    enterScene(c.stage);
    startRound();
    GameObject* target = car({0, 0, 0});
    Follower* f = rig(0, false, target);
    frame();
    EXPECT_EQ(f->useFixedUpdate, c.fixed);
    int lagging = 0;
    for (int i = 0; i < 60; ++i) {
      target->transform().setPosition(target->transform().position() + Vec3{0, 0, 0.5f});
      frame();
      lagging += f->transform().position().z != target->transform().position().z;
    }
    EXPECT_EQ(lagging, c.lagging);
  }
}

}  // namespace
}  // namespace zuvo::test
