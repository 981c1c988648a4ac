// The pusher (the plough on the ice): wreck-layer bodies it touches get an
// impulse of pushPower x its movement of the last frame; nothing on its
// first frame, however far from the origin it starts.
#include "prop_test_support.h"
#include "vehicles/push_cs.h"

namespace zuvo::test {
namespace {

using Pusher = PropTest;

TEST_F(Pusher, PushesLooseWreckageByItsLastFrameMovementAndNothingOnItsFirstFrame) {
  GameObject* plough = engine.createObject("Plough");
  plough->transform().setPosition({150, 0, -120});
  PushCS* push = plough->addComponent<PushCS>();
  GameObject* puck = crate("Puck", {151, 0, -120}, 2);
  puck->setLayer(11);
  GameObject* wall = crate("Loose_Wall", {149, 0, -120}, 2);  // not on the wreck layer
  GameObject* parked = crate("Parked", {150, 0, -121}, 2);
  parked->setLayer(11);
  parked->getComponent<Rigidbody>()->setIsKinematic(true);
  auto touch = [&](GameObject* o) {
    Collision c = contact(o, 0);
    c.rigidbody = o->getComponent<Rigidbody>();
    push->OnCollisionStay(c);
  };
  frame();
  EXPECT_EQ(push->myDir, Vec3{}) << "the first frame starts from where it stands";
  touch(puck);
  steps(1);
  EXPECT_EQ(puck->getComponent<Rigidbody>()->velocity(), Vec3{});

  plough->transform().setPosition({150.1f, 0, -120});
  frame();
  const Vec3 before = puck->getComponent<Rigidbody>()->velocity();
  for (GameObject* o : {puck, wall, parked}) touch(o);
  steps(1);
  const Vec3 gained = puck->getComponent<Rigidbody>()->velocity() - before;
  EXPECT_NEAR(gained.x, 24 * 0.1f / 2, 1e-3f);
  EXPECT_EQ(wall->getComponent<Rigidbody>()->velocity(), Vec3{});
  EXPECT_EQ(parked->getComponent<Rigidbody>()->velocity(), Vec3{});
}

}  // namespace
}  // namespace zuvo::test
