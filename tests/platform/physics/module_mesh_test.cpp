// Mesh colliders: the mesh of a MeshFilter beside them, triangles when
// static, hulls when convex or on a body, scale, and clearing.
#include <gtest/gtest.h>

#include "physics_engine_test.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh_filter.h"

namespace zuvo::test {
namespace {

using PhysicsModuleMesh = PhysicsEngineTest;

// A 2 x 2 square at y = 0, front faces up.
void setSquare(MeshCollider& c) {
  c.setMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}, {1, 0, 1}}, {0, 1, 2, 2, 1, 3});
}

TEST_F(PhysicsModuleMesh, TakesTheMeshOfAMeshFilterBesideIt) {
  GameObject* o = engine.createObject("Crate");
  auto* filter = o->addComponent<MeshFilter>();
  filter->mesh = "box";
  filter->size = {2, 2, 2};
  auto* c = o->addComponent<MeshCollider>();
  EXPECT_FALSE(c->vertices().empty());
  const auto hit = Physics::raycast({0, 5, 0}, Vec3::down(), 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, c);
  EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f);
}

struct MeshCase {
  const char* name;
  bool convex;
  bool onBody;
  bool hitFromBelow;  // a triangle soup has no back side; a hull does
};

class PhysicsModuleMeshKinds : public PhysicsEngineTest, public ::testing::WithParamInterface<MeshCase> {};

TEST_P(PhysicsModuleMeshKinds, StaticTrianglesHaveOneSideHullsAreSolid) {
  GameObject* o = engine.createObject("Square");
  if (GetParam().onBody) o->addComponent<Rigidbody>()->setIsKinematic(true);
  auto* c = o->addComponent<MeshCollider>();
  c->setConvex(GetParam().convex);
  setSquare(*c);
  EXPECT_TRUE(Physics::raycast({0.2f, 5, 0.2f}, Vec3::down(), 10));
  EXPECT_EQ(Physics::raycast({0.2f, -5, 0.2f}, Vec3::up(), 10).has_value(), GetParam().hitFromBelow);
}

INSTANTIATE_TEST_SUITE_P(PhysicsCases, PhysicsModuleMeshKinds,
                         ::testing::Values(MeshCase{"StaticTriangles", false, false, false},
                                           MeshCase{"StaticConvex", true, false, true},
                                           MeshCase{"OnABody", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsModuleMesh, ScaleAppliesAndClearingTakesItOut) {
  GameObject* o = engine.createObject("Square");
  o->transform().setLocalScale({3, 1, 3});
  auto* c = o->addComponent<MeshCollider>();
  EXPECT_FALSE(c->inWorld());  // nothing to collide with yet
  setSquare(*c);
  EXPECT_TRUE(Physics::raycast({2.5f, 5, 0}, Vec3::down(), 10));
  c->clearMesh();
  EXPECT_FALSE(c->inWorld());
  EXPECT_FALSE(Physics::raycast({0, 5, 0}, Vec3::down(), 10));
  setSquare(*c);
  EXPECT_TRUE(Physics::raycast({0, 5, 0}, Vec3::down(), 10));
}

}  // namespace
}  // namespace zuvo::test
