// Physics components coming and going at run time: added to active and
// inactive objects, removed, disabled, deactivated and back, copied, kept
// across scene loads; running without a module; bad values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "physics_engine_test.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"

namespace zuvo::test {
namespace {

using PhysicsModuleLifecycle = PhysicsEngineTest;

// The ray runs from 5 above the spot to 5 below it and reports that something is there, not what.
// Objects under test therefore need a column of their own.
bool hitsAt(Vec3 spot) { return Physics::raycast(spot + Vec3{0, 5, 0}, Vec3::down(), 10).has_value(); }

// No frame or step runs in this test: joining the world happens inside addComponent. The ray
// misses while the body has no collider, since a body alone has no shape to hit.
TEST_F(PhysicsModuleLifecycle, AddedToAnActiveObjectItIsInTheWorldAtOnce) {
  GameObject* o = engine.createObject("Crate");
  o->transform().setPosition({3, 0, 0});
  Rigidbody* body = o->addComponent<Rigidbody>();
  EXPECT_TRUE(body->inWorld());
  EXPECT_EQ(module->bodyCount(), 1u);
  EXPECT_FALSE(hitsAt({3, 0, 0}));
  auto* c = o->addComponent<BoxCollider>();
  EXPECT_TRUE(c->inWorld());
  EXPECT_TRUE(hitsAt({3, 0, 0}));
  EXPECT_EQ(c->attachedRigidbody(), body);
}

TEST_F(PhysicsModuleLifecycle, RemovedComponentsLeaveTheWorldAtOnce) {
  GameObject* o = box("Crate", {0, 0, 0});
  auto* c = o->getComponent<BoxCollider>();
  // The body goes first, so the collider has to outlive it: it drops its link to the body and
  // stays in the world as a static one.
  engine.destroy(rb(o));
  EXPECT_EQ(module->bodyCount(), 0u);
  EXPECT_EQ(c->attachedRigidbody(), nullptr);  // left behind, static
  EXPECT_TRUE(hitsAt({0, 0, 0}));
  engine.destroy(c);
  EXPECT_FALSE(hitsAt({0, 0, 0}));
  frame();  // the flush frees them; nothing refers to them any more
  // The component pointers are not used after the frame, because their objects are freed by then.
  // What is checked is the module's own count.
  EXPECT_EQ(module->colliderCount(), 0u);
  EXPECT_FALSE(hitsAt({0, 0, 0}));
}

// Two things must survive the absence: the position, which no step may change while the body is
// out, and the velocity, which the body gets back on return.
TEST_F(PhysicsModuleLifecycle, DeactivationTakesTheBodyOutAndReactivationBringsItBackMoving) {
  GameObject* o = box("Crate", {0, 5, 0});
  rb(o)->setUseGravity(false);
  rb(o)->setVelocity({0, 0, 3});
  steps(2);
  o->setActive(false);
  EXPECT_FALSE(rb(o)->inWorld());
  EXPECT_FALSE(hitsAt(o->transform().position()));
  const Vec3 where = o->transform().position();
  steps(5);
  EXPECT_EQ(o->transform().position(), where);
  o->setActive(true);
  EXPECT_TRUE(hitsAt(where));
  EXPECT_NEAR(rb(o)->velocity().z, 3.0f, 1e-4f);
  steps(1);
  // One step at speed 3 covers 3 * 0.02 = 0.06, so the body moves on from where it left, without a
  // jump for the five steps it missed.
  EXPECT_NEAR(o->transform().position().z, where.z + 3 * 0.02f, 1e-4f);
}

// Disabling takes the collider out of queries and empties its bounds but does not discard it. The
// id taken beforehand must still be valid after enabling, so code that holds it need not look it
// up again.
TEST_F(PhysicsModuleLifecycle, ADisabledColliderTakesNoPartUntilEnabledAgain) {
  GameObject* o = engine.createObject("Wall");
  auto* c = o->addComponent<BoxCollider>();
  const physics::ColliderId id = c->colliderId();
  c->setEnabled(false);
  EXPECT_FALSE(hitsAt({0, 0, 0}));
  EXPECT_EQ(c->bounds().size(), Vec3{});
  c->setEnabled(true);
  EXPECT_TRUE(hitsAt({0, 0, 0}));
  EXPECT_EQ(c->colliderId(), id);  // the same collider, still in creation order
}

// The crate itself is never switched off; it is inactive through its parent. It is parented before
// the components are added, so they start out of the world, and activating the parent has to reach
// down to them.
TEST_F(PhysicsModuleLifecycle, ComponentsOnAnInactiveObjectJoinWhenItIsSwitchedOn) {
  GameObject* parent = engine.createObject("Parent");
  parent->setActive(false);
  GameObject* o = engine.createObject("Crate");
  o->transform().setParent(&parent->transform(), false);
  o->addComponent<Rigidbody>();
  o->addComponent<BoxCollider>();
  EXPECT_EQ(module->bodyCount(), 0u);
  EXPECT_FALSE(hitsAt({0, 0, 0}));
  parent->setActive(true);
  EXPECT_EQ(module->bodyCount(), 1u);
  EXPECT_TRUE(hitsAt({0, 0, 0}));
  EXPECT_EQ(o->getComponent<BoxCollider>()->attachedRigidbody(), rb(o));
}

// The copy takes over settings such as gravity being off, but must not share the original's body.
// Pushing the copy alone shows this: a shared id would move both.
TEST_F(PhysicsModuleLifecycle, ACopyGetsItsOwnBodyAndColliders) {
  GameObject* original = box("Crate", {0, 5, 0});
  rb(original)->setUseGravity(false);
  InstantiateOptions at;
  // Ten units away, so that the two boxes do not overlap and push each other apart.
  at.position = Vec3{10, 5, 0};
  GameObject* copy = engine.instantiate(*original, at);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(module->bodyCount(), 2u);
  EXPECT_FALSE(rb(copy)->bodyId() == rb(original)->bodyId());
  EXPECT_FALSE(rb(copy)->useGravity());
  rb(copy)->setVelocity({1, 0, 0});
  steps(5);
  EXPECT_EQ(original->transform().position(), (Vec3{0, 5, 0}));
  // Five steps at speed 1 bring the copy to about 10.1, so 10.05 is half the expected way. The ray
  // below aims at the new place and must name the copy, not the object it was made from.
  EXPECT_GT(copy->transform().position().x, 10.05f);
  EXPECT_EQ(Physics::raycast({10.1f, 10, 0}, Vec3::down(), 10)->gameObject, copy);
}

// A plain TEST with its own engine, since the shared fixture brings a physics module along.
TEST(PhysicsModuleAbsent, ComponentsAreInertAndQueriesFindNothing) {
  LogCapture log;
  Engine bare;
  GameObject* o = bare.createObject("Crate");
  Rigidbody* body = o->addComponent<Rigidbody>();
  auto* c = o->addComponent<BoxCollider>();
  body->setVelocity({1, 2, 3});
  body->addForce({0, 100, 0});
  EXPECT_FALSE(body->inWorld());
  // With no world to hold it, the velocity set above is dropped and zero is read back, not (1, 2,
  // 3).
  EXPECT_EQ(body->velocity(), Vec3{});
  EXPECT_FALSE(c->inWorld());
  EXPECT_EQ(c->attachedRigidbody(), nullptr);
  EXPECT_FALSE(Physics::raycast({0, 5, 0}, Vec3::down(), 10));
  EXPECT_TRUE(Physics::raycastAll({0, 5, 0}, Vec3::down(), 10).empty());
  EXPECT_TRUE(Physics::overlapSphere({}, 5).empty());
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(1, 2));
  // Frames still have to run without the module, and neither gravity nor the force may have moved
  // the object afterwards.
  for (int i = 0; i < 3; ++i) bare.runFrame(20000);
  EXPECT_EQ(o->transform().position(), Vec3{});
}

// Both functions get the whole object, so that each case can pick its own component and one test
// body serves every kind.
struct BadValueCase {
  const char* name;
  std::function<void(GameObject&)> apply;  // sets a bad value
  std::function<bool(GameObject&)> kept;   // the previous value is still there
};

class PhysicsModuleBadValues : public PhysicsEngineTest, public ::testing::WithParamInterface<BadValueCase> {};

// One object carries every kind of component the cases reach for, with the wheel on a child. Each
// case changes a single value, and the log must mention it.
TEST_P(PhysicsModuleBadValues, AreLoggedAndThePreviousValueKept) {
  LogCapture log;
  GameObject* o = box("Thing", {0, 5, 0});
  o->addComponent<SphereCollider>();
  o->addComponent<CapsuleCollider>();
  o->addComponent<MeshCollider>();
  GameObject* wheel = engine.createObject("Wheel");
  wheel->transform().setParent(&o->transform(), false);
  wheel->addComponent<WheelCollider>();
  GetParam().apply(*o);
  EXPECT_TRUE(GetParam().kept(*o));
  EXPECT_TRUE(log.contains("physics")) << GetParam().name;
  steps(1);  // and nothing breaks afterwards
}

// Searches the children because the test puts the wheel on an object of its own below the body.
WheelCollider* wheelOf(GameObject& o) { return o.getComponentInChildren<WheelCollider>(); }

// Nothing is set before the bad value, so the previous value is the component's default: mass 1,
// radius 0.5, friction 0.6. Changing a default means changing its case here. The mesh case gives
// two vertices, so the indices 0 and 1 are valid and 2 is not.
INSTANTIATE_TEST_SUITE_P(
    PhysicsCases, PhysicsModuleBadValues,
    ::testing::Values(
        BadValueCase{"ZeroMass", [](GameObject& o) { o.getComponent<Rigidbody>()->setMass(0); },
                     [](GameObject& o) { return o.getComponent<Rigidbody>()->mass() == 1; }},
        BadValueCase{"NanDrag", [](GameObject& o) { o.getComponent<Rigidbody>()->setDrag(std::nanf("")); },
                     [](GameObject& o) { return o.getComponent<Rigidbody>()->drag() == 0; }},
        BadValueCase{"NegativeBoxSize", [](GameObject& o) { o.getComponent<BoxCollider>()->setSize({1, -1, 1}); },
                     [](GameObject& o) { return o.getComponent<BoxCollider>()->size() == Vec3{1, 1, 1}; }},
        BadValueCase{"NanSphereRadius",
                     [](GameObject& o) { o.getComponent<SphereCollider>()->setRadius(std::nanf("")); },
                     [](GameObject& o) { return o.getComponent<SphereCollider>()->radius() == 0.5f; }},
        BadValueCase{"NegativeFriction", [](GameObject& o) { o.getComponent<CapsuleCollider>()->setFriction(-1); },
                     [](GameObject& o) { return o.getComponent<CapsuleCollider>()->friction() == 0.6f; }},
        BadValueCase{"MeshIndexOutOfRange",
                     [](GameObject& o) { o.getComponent<MeshCollider>()->setMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}); },
                     [](GameObject& o) { return o.getComponent<MeshCollider>()->vertices().empty(); }},
        BadValueCase{"UnknownConstraintBits",
                     [](GameObject& o) { o.getComponent<Rigidbody>()->setConstraints(RigidbodyConstraints(1 | 4)); },
                     [](GameObject& o) {
                       // The odd case out: the call is not refused as a whole. Of 1 | 4 the
                       // unknown 1 is dropped and the 4, FreezePositionY, takes effect.
                       return o.getComponent<Rigidbody>()->constraints() == RigidbodyConstraints::FreezePositionY;
                     }},
        BadValueCase{"ZeroWheelRadius", [](GameObject& o) { wheelOf(o)->setRadius(0); },
                     [](GameObject& o) { return wheelOf(o)->radius() == 0.5f; }},
        BadValueCase{"NegativeBrake", [](GameObject& o) { wheelOf(o)->setBrakeTorque(-5); },
                     [](GameObject& o) { return wheelOf(o)->brakeTorque() == 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Keeper and temporary box stand 50 units out on either side, clear of what the scene brings in,
// so the ray at the end can tell whether the temporary one is gone.
TEST_F(PhysicsModuleLifecycle, PersistentBodiesSurviveASceneLoadOthersDoNot) {
  engine.scenes().setRegistry({"physics_ground_box"});
  GameObject* keeper = box("Keeper", {50, 5, 0});
  rb(keeper)->setUseGravity(false);
  rb(keeper)->setVelocity({0, 0, 1});
  engine.dontDestroyOnLoad(keeper);
  box("Temporary", {-50, 5, 0});
  // Registered before the load, so that components of these types can be created for the scene.
  ComponentRegistry::instance().add<Rigidbody>();
  ComponentRegistry::instance().add<BoxCollider>();
  engine.scenes().loadScene("physics_ground_box");
  frame();
  // The scene's ground and box, plus the keeper.
  EXPECT_EQ(module->bodyCount(), 2u);
  EXPECT_EQ(module->colliderCount(), 3u);
  EXPECT_TRUE(rb(keeper)->inWorld());
  EXPECT_NEAR(rb(keeper)->velocity().z, 1.0f, 1e-4f);
  EXPECT_FALSE(hitsAt({-50, 5, 0}));
}

}  // namespace
}  // namespace zuvo::test
