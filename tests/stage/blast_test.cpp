// Pushes of the blasts and launches: an explosion effect pushing the bodies
// inside its radius and nothing beyond, once per body, then leaving its
// smoke and debris and going; fire lit on the ground under a prop; debris
// thrown apart; a bursting building; a launched can losing its thrust.
#include "platform/core/clock.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector_math.h"
#include "platform/physics/gravity.h"
#include "platform/render/mesh_renderer.h"
#include "prop_test_support.h"
#include "stage/add_explo_force.h"
#include "stage/add_force_cs.h"
#include "stage/explosion_cs.h"
#include "stage/house_exploder_cs.h"
#include "stage/set_fire_on_collision_cs.h"

namespace zuvo::test {
namespace {

using Blasts = PropTest;

// The distances bracket the radius: the body centred 2.9 from the blast at the origin must move,
// the one at 3.5 must not. Keep the bodies on their separate axes, so that each push can be read
// by itself.
TEST_F(Blasts, AnExplosionPushesBodiesInsideItsRadiusOnlyThenLeavesSmokeAndDebrisAndGoes) {
  GameObject* smoke = makeTemplate("Smoke");
  GameObject* debris = makeTemplate("Debris");
  GameObject* near = crate("Near", {1.5f, 0, 0});
  GameObject* edge = crate("Edge", {0, 0, 2.9f});
  GameObject* beyond = crate("Beyond", {-3.5f, 0, 0});
  GameObject* stone = engine.createObject("Stone");  // static: nothing to push
  stone->transform().setPosition({0, 0, -1});
  stone->addComponent<BoxCollider>();
  // Two colliders on one body: pushed once, like a one-collider body.
  GameObject* twin = crate("Twin", {0, 0, -1.5f});
  // The twin and the single crate sit at equal distances on opposite sides of the centre, so their
  // speeds can be compared directly. The second collider is shifted by just 0.1, which keeps both
  // well inside the radius.
  twin->addComponent<BoxCollider>()->setCenter({0, 0.1f, 0});
  GameObject* single = crate("Single", {0, 0, 1.5f});

  GameObject* blast = engine.createObject("Blast");
  // The object stays inactive while its fields are filled in, so the component already has its
  // templates and power when activation sets it going.
  blast->setActive(false);
  ExplosionCS* e = blast->addComponent<ExplosionCS>();
  e->smoke = smoke;
  e->debris = debris;
  e->power = 500;
  blast->setActive(true);
  // The blast destroys itself during the test, so its end is checked through an ObjectRef, which
  // turns false then; the raw pointer would dangle.
  const ObjectRef blastLeft = blast;
  steps(1);

  const Vec3 vNear = near->getComponent<Rigidbody>()->velocity();
  EXPECT_GT(vNear.x, 0.1f) << "pushed away from the centre";
  EXPECT_GT(vNear.y, 0.0f) << "and up (the push aims from below the centre)";
  const float vEdge = edge->getComponent<Rigidbody>()->velocity().magnitude();
  EXPECT_GT(vEdge, 0.0f);
  EXPECT_LT(vEdge, vNear.magnitude()) << "weaker toward the edge";
  EXPECT_EQ(beyond->getComponent<Rigidbody>()->velocity(), Vec3{}) << "outside the radius";
  // A push for each collider would give the twin about double the speed of the single crate, far
  // outside this tolerance.
  EXPECT_NEAR(twin->getComponent<Rigidbody>()->velocity().magnitude(),
              single->getComponent<Rigidbody>()->velocity().magnitude(), 0.05f) << "one push per body";
  EXPECT_EQ(copiesOf("Smoke"), 1);
  EXPECT_EQ(copiesOf("Debris"), 1);
  EXPECT_EQ(copyOf("Smoke")->transform().position(), (Vec3{0, 0, 0}));
  seconds(0.2f);
  EXPECT_FALSE(blastLeft) << "removed after its delay";
}

TEST_F(Blasts, AnExplosionWithoutForceOrRemovalOnlyShowsItself) {
  GameObject* near = crate("Near", {1, 0, 0});
  GameObject* blast = engine.createObject("Blast");
  blast->setActive(false);
  ExplosionCS* e = blast->addComponent<ExplosionCS>();
  e->useForce = false;
  e->destroy = false;
  e->power = 500;
  blast->setActive(true);
  steps(1);
  // The first test shows a blast gone within about 0.2 s, so a full second is ample time for an
  // unwanted removal to show.
  seconds(1);
  EXPECT_EQ(near->getComponent<Rigidbody>()->velocity(), Vec3{});
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_FALSE(blast->isDoomed());
}

TEST_F(Blasts, FireIsLitOnTheGroundUnderThePropAndThrowsWhatIsNearEveryTime) {
  GameObject* fire = makeTemplate("Fire");
  GameObject* barrel = engine.createObject("Barrel");
  // The barrel is both raised and turned, so the checks below can tell a fire placed at ground
  // level with no rotation from one that copies the barrel's own pose.
  barrel->transform().setPositionAndRotation({4, 2.5f, -3}, Euler(0, 40, 0));
  SetFireOnCollisionCS* f = barrel->addComponent<SetFireOnCollisionCS>();
  f->firePrefab = fire;
  // The two crates stand 2 and 6 units from the barrel along x, so a push away from the fire shows
  // up as positive x velocity on the near one.
  GameObject* near = crate("Near", {6, 0, -3}, 1000);
  GameObject* far = crate("Far", {10, 0, -3}, 1000);
  f->OnCollisionEnter(contact(toucher("Player"), 0));
  ASSERT_EQ(copiesOf("Fire"), 1);
  EXPECT_EQ(copyOf("Fire")->transform().position(), (Vec3{4, 0, -3}));
  EXPECT_EQ(copyOf("Fire")->transform().rotation(), Quat::identity());
  steps(1);
  EXPECT_GT(near->getComponent<Rigidbody>()->velocity().x, 0.1f);
  EXPECT_EQ(far->getComponent<Rigidbody>()->velocity(), Vec3{});
  // A second contact, with another tag, shows that the first one does not use the prop up.
  f->OnCollisionEnter(contact(toucher("Enemy"), 0));
  EXPECT_EQ(copiesOf("Fire"), 2) << "it fires again";
}

TEST_F(Blasts, DebrisPiecesGetBodiesAndFlyApart) {
  GameObject* group = engine.createObject("Debris");
  // The group is activated after its children are attached, so the pieces and the bare child are
  // all in place when the component starts.
  group->setActive(false);
  group->transform().setPosition({0, 1, 0});
  group->addComponent<AddExploForce>();
  struct Piece {
    Vec3 at;
    bool withBody;
  };
  std::vector<GameObject*> pieces;
  for (const Piece& p : {Piece{{0.5f, 0, 0}, false}, Piece{{-0.5f, 0, 0}, true}, Piece{{0, 0, 0.5f}, false}}) {
    GameObject* piece = engine.createObject("Chunk");
    piece->transform().setParent(&group->transform());
    piece->transform().setLocalPosition(p.at);
    piece->addComponent<MeshRenderer>();
    piece->addComponent<BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
    // One of the three pieces brings its own body; the count of exactly one below then catches
    // both a missing body and a duplicate.
    if (p.withBody) piece->addComponent<Rigidbody>();
    pieces.push_back(piece);
  }
  GameObject* bare = engine.createObject("NoRenderer");  // no renderer: left alone
  bare->transform().setParent(&group->transform());
  group->setActive(true);
  steps(1);
  for (GameObject* piece : pieces) {
    ASSERT_EQ(piece->getComponents<Rigidbody>().size(), 1u);
    // A positive dot product with the offset from the group's centre means motion outward,
    // whichever side the piece lies on.
    const Vec3 out = piece->transform().position() - group->transform().position();
    EXPECT_GT(Dot(piece->getComponent<Rigidbody>()->velocity(), out), 0.0f) << "thrown outward";
  }
  EXPECT_EQ(bare->getComponent<Rigidbody>(), nullptr);
}

TEST_F(Blasts, ABurstingBuildingThrowsItsLoosePartsOutAndUp) {
  GameObject* house = engine.createObject("House");
  house->setActive(false);
  house->transform().setPosition({10, 0, 10});
  house->addComponent<HouseExploderCS>();
  auto part = [&](const char* name, Vec3 local, bool body) {
    GameObject* p = engine.createObject(name);
    p->transform().setParent(&house->transform());
    p->transform().setLocalPosition(local);
    p->addComponent<BoxCollider>();
    if (body) {
      Rigidbody* rb = p->addComponent<Rigidbody>();
      // Gravity starts switched off here so that the later check proves the burst turns it on.
      rb->setUseGravity(false);
      rb->setMass(10);
    }
    return p;
  };
  GameObject* wall = part("Wall", {3, 0, 0}, true);
  GameObject* core = part("Core", {0, 0, 0}, true);
  GameObject* slab = part("Slab", {0, 0, -3}, false);
  house->setActive(true);
  steps(1);
  // A continuous force of 150 x (direction + 0.2 up) for one 0.02 s step on
  // 10 kg, with gravity now acting too.
  const float fall = Physics::gravity().y * 0.02f;
  const Vec3 v = wall->getComponent<Rigidbody>()->velocity();
  // 150 x 0.02 / 10 = 0.3 along x, and a fifth of that, 0.06, upward. The wall is 3 units out yet
  // gets no triple push, so the direction counts with unit length.
  EXPECT_NEAR(v.x, 0.3f, 1e-3f);
  EXPECT_NEAR(v.y, 0.06f + fall, 1e-3f);
  EXPECT_NEAR(v.z, 0.0f, 1e-4f);
  EXPECT_TRUE(wall->getComponent<Rigidbody>()->useGravity());
  EXPECT_GT(wall->getComponent<Rigidbody>()->angularVelocity().magnitude(), 0.0f) << "and spins";
  // The core has no offset from the centre, so its direction has zero length; the push must still
  // come out finite, with nothing sideways.
  const Vec3 c = core->getComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(c.x, 0.0f, 1e-4f) << "at the centre only the upward part remains";
  EXPECT_NEAR(c.y, 0.06f + fall, 1e-3f);
  // Unlike the debris pieces above, a part without a body is not given one.
  EXPECT_EQ(slab->getComponent<Rigidbody>(), nullptr);
}

TEST_F(Blasts, ALaunchedBodyKeepsNineTenthsOfItsThrustEachStepAndStops) {
  GameObject* can = crate("Can", {0, 0, 0}, 5);
  can->transform().setRotation(Euler(0, 90, 0));  // launched along +x
  can->setActive(false);
  AddForceCS* launch = can->addComponent<AddForceCS>();
  launch->thrust = 1000;
  can->setActive(true);
  // Comparing each step with the previous one as a ratio keeps the tolerance equally strict while
  // the thrust shrinks.
  float last = launch->thrust;
  for (int i = 0; i < 25; ++i) {
    steps(1);
    EXPECT_NEAR(launch->thrust / last, 0.9f, 1e-4f) << "step " << i;
    last = launch->thrust;
  }
  // 0.9 to the 25th power is about 0.072, so roughly 72 of the 1000 is left.
  EXPECT_LT(launch->thrust, 100.0f) << "less than a tenth after 0.5 s";
  const Vec3 v = can->getComponent<Rigidbody>()->velocity();
  EXPECT_GT(v.x, 1.0f);
  EXPECT_NEAR(v.z, 0.0f, 1e-3f);
  steps(100);
  // After 125 steps the decay alone would still leave about 0.002, so an exact zero needs a
  // cut-off as well as the factor.
  EXPECT_EQ(launch->thrust, 0.0f) << "spent thrust stops at nothing";

  GameObject* bodiless = engine.createObject("Lid");
  AddForceCS* loose = bodiless->addComponent<AddForceCS>();
  steps(3);
  // The thrust was not set here, so 9000 is the component's default; it must not even decay while
  // there is no body to push.
  EXPECT_EQ(loose->thrust, 9000.0f) << "without a body nothing happens";
}

}  // namespace
}  // namespace zuvo::test
