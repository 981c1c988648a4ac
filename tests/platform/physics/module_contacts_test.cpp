// Contact and trigger hooks delivered by the physics module in a running
// engine: both sides (static, kinematic and dynamic), enter / stay / exit,
// relative velocity and normals per receiver, child colliders reaching the
// body's object, and handlers that change the scene during delivery.
#include <gtest/gtest.h>

#include <stdexcept>

#include "physics_engine_test.h"

namespace zuvo::test {
namespace {

using PhysicsModuleContacts = PhysicsEngineTest;

// Follows one contact through its whole life, from the fall through the rest to a teleport away,
// and compares what the two sides are told at each stage.
TEST_F(PhysicsModuleContacts, LandingBoxAndGroundEachHearEnterStayExit) {
  GameObject* g = ground();
  GameObject* b = box("Box", {0, 2, 0});
  ContactProbe* onGround = probe(g);
  ContactProbe* onBox = probe(b);
  onGround->setEnabled(false);  // disabled components still get contacts

  steps(60);
  // These are fatal checks because the events are dereferenced just below.
  ASSERT_EQ(onBox->count("CollisionEnter"), 1);
  ASSERT_EQ(onGround->count("CollisionEnter"), 1);
  const ContactEvent& mine = *onBox->first("CollisionEnter");
  const ContactEvent& theirs = *onGround->first("CollisionEnter");
  EXPECT_EQ(mine.other, "Ground");
  EXPECT_EQ(theirs.other, "Box");
  // The impact as each side sees it: the box's velocity before the step resolved it.
  EXPECT_LT(mine.relativeVelocity.y, -3.0f);
  // The same impact with the sign turned round: each receiver gets the other side's motion
  // relative to its own. The normals below flip likewise and point towards the receiver, so the
  // box gets +1 in y and the ground -1.
  EXPECT_FLOAT_EQ(theirs.relativeVelocity.y, -mine.relativeVelocity.y);
  ASSERT_GT(mine.points, 0);
  EXPECT_NEAR(mine.normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(theirs.normal.y, -1.0f, 1e-3f);
  // One stay per step after the enter, on both sides.
  const int stays = int(engine.clock().stepCount - mine.step);
  // If the enter came at step 28 of 60, for instance, 32 stays are due. The exact match also shows
  // that a resting contact neither skips a step nor flickers off and on.
  EXPECT_EQ(onBox->count("CollisionStay"), stays);
  EXPECT_EQ(onGround->count("CollisionStay"), stays);

  // The teleport breaks the contact without any separating motion, and the next step must still
  // report it. The references taken above are not read from here on, as further steps append to
  // the probes' events.
  b->transform().setPosition({0, 10, 0});
  steps(1);
  EXPECT_EQ(onBox->count("CollisionExit"), 1);
  EXPECT_EQ(onGround->count("CollisionExit"), 1);
  // An exit carries no contact points, so a handler for it has no normal or position to work with.
  EXPECT_EQ(onBox->events.back().points, 0);
  // Five more steps from a height of 10 leave the box far above the ground, so any later event
  // would be a stray stay or a repeated exit.
  steps(5);
  EXPECT_EQ(onBox->events.back().hook, "CollisionExit");
}

enum class Partner { Static, Kinematic, Dynamic };

class PhysicsModuleContactPartner : public PhysicsEngineTest, public ::testing::WithParamInterface<Partner> {};

// The platform's top is at y = 1 and the box's underside starts at 1.5, so each variant begins
// with a short fall and a fresh contact.
TEST_P(PhysicsModuleContactPartner, BothSidesGetTheirHooks) {
  ground();
  GameObject* platform = nullptr;
  switch (GetParam()) {
    // Static means a collider with no Rigidbody on its object, which must still receive hooks.
    case Partner::Static:
      platform = engine.createObject("Platform");
      platform->transform().setPosition({0, 0.5f, 0});
      platform->addComponent<BoxCollider>()->setSize({2, 1, 2});
      break;
    case Partner::Kinematic:
      platform = box("Platform", {0, 0.5f, 0}, true);
      platform->getComponent<BoxCollider>()->setSize({2, 1, 2});
      break;
    case Partner::Dynamic:
      platform = box("Platform", {0, 0.5f, 0}, false, 5);
      platform->getComponent<BoxCollider>()->setSize({2, 1, 2});
      break;
  }
  GameObject* b = box("Box", {0, 2, 0});
  ContactProbe* onPlatform = probe(platform);
  ContactProbe* onBox = probe(b);
  steps(60);
  ASSERT_NE(onBox->first("CollisionEnter"), nullptr);
  ASSERT_NE(onPlatform->first("CollisionEnter"), nullptr);
  // The events are searched by name because the first enter need not be the wanted one: the
  // dynamic platform also touches the ground it stands on.
  bool boxSawPlatform = false, platformSawBox = false;
  for (const auto& e : onBox->events) boxSawPlatform |= e.hook == "CollisionEnter" && e.other == "Platform";
  for (const auto& e : onPlatform->events) platformSawBox |= e.hook == "CollisionEnter" && e.other == "Box";
  EXPECT_TRUE(boxSawPlatform);
  EXPECT_TRUE(platformSawBox);
}

INSTANTIATE_TEST_SUITE_P(PhysicsSides, PhysicsModuleContactPartner,
                         ::testing::Values(Partner::Static, Partner::Kinematic, Partner::Dynamic),
                         [](const auto& info) {
                           switch (info.param) {
                             case Partner::Static: return "Static";
                             case Partner::Kinematic: return "Kinematic";
                             default: return "Dynamic";
                           }
                         });

enum class Gone { Destroyed, Deactivated };

class PhysicsModuleSurvivor : public PhysicsEngineTest, public ::testing::WithParamInterface<Gone> {};

// The box starts exactly at rest height, so contact is made within the first few steps. Its
// removal then ends the contact with no movement, and the ground must not be left waiting for an
// exit.
TEST_P(PhysicsModuleSurvivor, GetsItsExitWhenTheOtherSideGoes) {
  GameObject* g = ground();
  GameObject* b = box("Box", {0, 0.5f, 0});
  ContactProbe* onGround = probe(g);
  ContactProbe* onBox = probe(b);
  steps(5);
  ASSERT_EQ(onGround->count("CollisionEnter"), 1);
  const size_t boxEvents = onBox->events.size();

  if (GetParam() == Gone::Destroyed) {
    engine.destroy(b);
  } else {
    b->setActive(false);
  }
  steps(2);
  ASSERT_EQ(onGround->count("CollisionExit"), 1);
  // By delivery time a destroyed object can no longer be named, so the receiver gets no other
  // side. A deactivated one still exists and is reported as usual. Exit handlers therefore have to
  // cope with a missing partner.
  EXPECT_EQ(onGround->first("CollisionExit")->other, GetParam() == Gone::Destroyed ? "null" : "Box");
  EXPECT_EQ(onGround->events.back().hook, "CollisionExit");
  // onBox is read in this branch alone, since in the other one the probe went away with its
  // object.
  if (GetParam() == Gone::Deactivated) {
    EXPECT_EQ(onBox->events.size(), boxEvents);  // nothing reaches an inactive object
    // Coming back counts as a new contact, with a second enter on both sides. The box never heard
    // an exit for the first one, so a handler cannot count on enters and exits pairing up across a
    // deactivation.
    b->setActive(true);
    steps(2);
    EXPECT_EQ(onGround->count("CollisionEnter"), 2);
    EXPECT_EQ(onBox->count("CollisionEnter"), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(PhysicsWays, PhysicsModuleSurvivor, ::testing::Values(Gone::Destroyed, Gone::Deactivated),
                         [](const auto& info) { return info.param == Gone::Destroyed ? "Destroyed" : "Deactivated"; });

// Destroy and Deactivate take the whole object out of delivery. DisableProbe is the contrast: it
// touches one component and must change nothing.
enum class SelfAction { Destroy, Deactivate, DisableProbe };

class PhysicsModuleHandlerSelf : public PhysicsEngineTest, public ::testing::WithParamInterface<SelfAction> {};

// One landing has several recipients: the ground, the part, and two probes on the body's object.
// The first of those two changes the object in the middle of the delivery, and the counts show who
// was served before that and who is skipped after it.
TEST_P(PhysicsModuleHandlerSelf, ChangingItsOwnObjectStopsFurtherDeliveries) {
  GameObject* g = ground();
  // A body with a child collider: records reach the child's object and the body's.
  GameObject* b = engine.createObject("Box");
  b->transform().setPosition({0, 1.0f, 0});
  b->addComponent<Rigidbody>();
  GameObject* part = engine.createObject("Part");
  // With false the part keeps its local offset of zero, so its collider sits at the body's centre,
  // half a unit above its resting height.
  part->transform().setParent(&b->transform(), false);
  part->addComponent<BoxCollider>();
  ContactProbe* first = probe(b);
  // Added after the first probe and so served after it, which makes it the witness for whether
  // delivery to this object goes on. The separate label keeps its entries apart from those counted
  // as "Box".
  ContactProbe* second = b->addComponent<ContactProbe>();
  second->label = "Second";
  probe(part);
  probe(g);
  const SelfAction action = GetParam();
  first->react = [&, action](ContactProbe& self, const ContactEvent& e) {
    // Acting on the enter alone keeps the change to one time. In the DisableProbe case stays keep
    // arriving and would otherwise repeat it.
    if (e.hook != "CollisionEnter") return;
    switch (action) {
      case SelfAction::Destroy: engine.destroy(&self.gameObject()); break;
      case SelfAction::Deactivate: self.gameObject().setActive(false); break;
      case SelfAction::DisableProbe: self.setEnabled(false); break;
    }
  };
  steps(60);
  ASSERT_EQ(count("Box.CollisionEnter"), 1);
  // The part (the collider's object) is served before the body's object.
  EXPECT_EQ(count("Part.CollisionEnter"), 1);
  EXPECT_EQ(count("Ground.CollisionEnter"), 1);
  if (action == SelfAction::DisableProbe) {
    // A disabled component is still a recipient.
    EXPECT_EQ(count("Second.CollisionEnter"), 1);
    EXPECT_GT(count("Box.CollisionStay"), 10);
    return;
  }
  // The remaining deliveries of the same step are dropped as well: the second probe was due right
  // after the handler returned.
  EXPECT_EQ(count("Second.CollisionEnter"), 0);
  EXPECT_EQ(count("Box.CollisionStay") + count("Part.CollisionStay"), 0);
  // The contact lasts for the step of its enter and no longer, so the ground goes from enter
  // straight to exit.
  EXPECT_EQ(count("Ground.CollisionStay"), 0);
  EXPECT_EQ(count("Ground.CollisionExit"), 1);
  if (action == SelfAction::Destroy) {
    // The box carried the only body in this scene, as the ground is static.
    EXPECT_EQ(module->bodyCount(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(PhysicsActions, PhysicsModuleHandlerSelf,
                         ::testing::Values(SelfAction::Destroy, SelfAction::Deactivate, SelfAction::DisableProbe),
                         [](const auto& info) {
                           switch (info.param) {
                             case SelfAction::Destroy: return "Destroy";
                             case SelfAction::Deactivate: return "Deactivate";
                             default: return "DisableProbe";
                           }
                         });

// Here the handler removes the other party of the contact being delivered, while that party's own
// hook is still due.
TEST_F(PhysicsModuleContacts, HandlerDestroyingTheOtherSideIsSafe) {
  GameObject* g = ground();
  GameObject* b = box("Box", {0, 1, 0});
  ContactProbe* onGround = probe(g);
  probe(b);
  onGround->react = [&](ContactProbe&, const ContactEvent& e) {
    // Runs once, because the ground gets no second enter after the box is gone.
    if (e.hook == "CollisionEnter") engine.destroy(b);
  };
  steps(30);
  EXPECT_EQ(onGround->count("CollisionEnter"), 1);
  EXPECT_EQ(onGround->count("CollisionExit"), 1);
  EXPECT_EQ(onGround->count("CollisionStay"), 0);
  EXPECT_EQ(onGround->first("CollisionExit")->other, "null");
  // The ground is served first (made first), so the doomed box hears nothing.
  EXPECT_EQ(count("Box.CollisionEnter"), 0);
  EXPECT_EQ(module->bodyCount(), 0u);
}

// The handler grows the world, moves a body and changes its tag while the records of that step are
// still being handed out. None of this may disturb the current delivery.
TEST_F(PhysicsModuleContacts, AHandlerMayCreateTeleportAndRetagDuringDelivery) {
  GameObject* g = ground();
  GameObject* b = box("Box", {0, 1, 0});
  GameObject* spawned = nullptr;
  probe(b)->react = [&](ContactProbe& self, const ContactEvent& e) {
    // spawned doubles as a once-only flag: the box lands again after its teleport, and without
    // this test that second enter would spawn and teleport again.
    if (e.hook != "CollisionEnter" || spawned) return;
    spawned = box("Spawned", {5, 1, 0});
    probe(spawned);
    // Put back at y = 1, half a unit above its resting height, so it has to fall and land a second
    // time.
    self.gameObject().transform().setPosition({-5, 1, 0});
    self.gameObject().setTag("Player");
  };
  ContactProbe* onGround = probe(g);
  steps(60);
  ASSERT_NE(spawned, nullptr);
  // The newcomer got nothing from the step it was made in, then its own landing.
  EXPECT_EQ(count("Spawned.CollisionEnter"), 1);
  EXPECT_EQ(count("Box.CollisionEnter"), 2);  // teleported off the ground and landed again
  // The box's first landing, the newcomer's, and the box's second: 1 + 1 + 1.
  EXPECT_EQ(onGround->count("CollisionEnter"), 3);
  EXPECT_NEAR(b->transform().position().x, -5, 0.05f);
}

// The sensor rides 3 above the car, so it spans y = 3 to 4, just like the pad. At z = 0 they are
// apart in z; moving the car to z = 5 puts one inside the other, while the car's solid box stays
// below the pad.
TEST_F(PhysicsModuleContacts, ChildTriggerReachesItsObjectTheBodysObjectAndTheOtherSide) {
  ground();
  // A static block in the air, where only the car's raised sensor can reach it.
  GameObject* pad = engine.createObject("Pad");
  pad->transform().setPosition({0, 3.5f, 5});
  pad->addComponent<BoxCollider>()->setSize({2, 1, 2});

  GameObject* car = engine.createObject("Car");
  car->transform().setPosition({0, 0.5f, 0});
  car->addComponent<Rigidbody>();
  car->addComponent<BoxCollider>();  // solid, resting on the ground
  GameObject* sensor = engine.createObject("Sensor");
  sensor->transform().setParent(&car->transform(), false);
  sensor->transform().setLocalPosition({0, 3, 0});
  sensor->addComponent<BoxCollider>()->setIsTrigger(true);

  ContactProbe* onCar = probe(car);
  ContactProbe* onSensor = probe(sensor);
  ContactProbe* onPad = probe(pad);
  steps(2);
  // Forgets the events of the first two steps, so that front() below belongs to the step of the
  // teleport.
  onCar->events.clear();

  // Keeping the current y leaves the car resting on the ground, so the same step yields both a
  // trigger and a collision to compare in order.
  car->transform().setPosition({0, car->transform().position().y, 5});
  steps(1);
  ASSERT_EQ(onSensor->count("TriggerEnter"), 1);
  EXPECT_EQ(onSensor->first("TriggerEnter")->other, "Pad");
  ASSERT_EQ(onCar->count("TriggerEnter"), 1);
  EXPECT_EQ(onCar->first("TriggerEnter")->other, "Pad");
  ASSERT_EQ(onPad->count("TriggerEnter"), 1);
  // The other side is named after the object holding the collider, not after the body's object, so
  // the pad hears "Sensor" and not "Car".
  EXPECT_EQ(onPad->first("TriggerEnter")->other, "Sensor");
  // Triggers go first: the car hears the trigger before this step's collisions.
  EXPECT_EQ(onCar->events.front().hook, "TriggerEnter");
  // Either hook will do: what matters is that a collision was delivered in this step too, or the
  // order check above would prove nothing.
  EXPECT_GT(onCar->count("CollisionEnter") + onCar->count("CollisionStay"), 0);

  steps(1);
  EXPECT_EQ(onSensor->count("TriggerStay"), 1);
  car->transform().setPosition({0, car->transform().position().y, -5});
  steps(1);
  EXPECT_EQ(onSensor->count("TriggerExit"), 1);
  EXPECT_EQ(onCar->count("TriggerExit"), 1);
  EXPECT_EQ(onPad->count("TriggerExit"), 1);
}

TEST_F(PhysicsModuleContacts, AThrowingHandlerIsLoggedAndOthersStillHear) {
  LogCapture log;
  GameObject* g = ground();
  box("Box", {0, 1, 0});
  ContactProbe* thrower = probe(g);
  ContactProbe* after = g->addComponent<ContactProbe>();
  // Throws on every hook, stays included, so delivery has to survive a handler that fails step
  // after step.
  thrower->react = [](ContactProbe&, const ContactEvent&) { throw std::runtime_error("boom"); };
  steps(30);
  // This probe sits on the same object and comes later in the order, so an exception that escaped
  // the first call would have cost it the enter.
  EXPECT_EQ(after->count("CollisionEnter"), 1);
  EXPECT_TRUE(log.contains("OnCollisionEnter threw"));
}

}  // namespace
}  // namespace zuvo::test
