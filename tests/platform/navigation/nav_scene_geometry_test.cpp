// Bake input from scene colliders: the triangles each collider type gives,
// and which colliders count as the stage.
#include "platform/navigation/nav_scene_geometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/math/quaternion.h"
#include "platform/navigation/nav_collider_shapes.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_engine_test.h"
#include "platform/physics/sphere_collider.h"

namespace zuvo::test {
namespace {

// One collider set-up with the world bounds its triangles must reach. The centre is only used for
// closed shapes, to tell outside from inside.
struct ShapeCase {
  const char* name;
  std::function<Collider*(GameObject&)> make;
  Vec3 centre;  // of the shape in the world
  Vec3 min, max;
  bool closed;  // every face points away from the centre (else: all face up)
};

class NavColliderShapes : public PhysicsEngineTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(NavColliderShapes, TrianglesCoverTheShapeAndFaceOutward) {
  const ShapeCase& c = GetParam();
  GameObject* o = engine.createObject("Shape");
  Collider* collider = c.make(*o);
  nav::Geometry g;
  // The flag asks for walkable triangles, which is why each entry of g.walkable is expected to be
  // 1 further down.
  ASSERT_TRUE(nav::appendColliderTriangles(*collider, true, g));
  ASSERT_GT(g.triangleCount(), 0u);
  EXPECT_EQ(g.walkable.size(), g.triangleCount());
  // Starting from a real vertex, not from zero, keeps the origin from widening the bounds of
  // shapes that do not contain it.
  Vec3 lo = g.vertices.front(), hi = g.vertices.front();
  for (Vec3 v : g.vertices)
    for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], v[i]), hi[i] = std::max(hi[i], v[i]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lo[i], c.min[i], 1e-3f) << "axis " << i;
    EXPECT_NEAR(hi[i], c.max[i], 1e-3f) << "axis " << i;
  }
  for (size_t t = 0; t < g.triangleCount(); ++t) {
    const Vec3 a = g.vertices[g.indices[t * 3]], b = g.vertices[g.indices[t * 3 + 1]], d = g.vertices[g.indices[t * 3 + 2]];
    // The winding of the corners decides which way this normal points, and its length is twice the
    // triangle's area, so a near-zero length means a collapsed triangle.
    const Vec3 n = Cross(b - a, d - a);
    ASSERT_GT(n.magnitude(), 1e-6f) << "degenerate triangle " << t;
    // The closed shapes here are convex, so the line from the centre to a triangle's middle points
    // outward. An open floor has no inside, so its triangles are compared with straight up.
    const Vec3 out = c.closed ? (a + b + d) * (1.0f / 3.0f) - c.centre : Vec3::up();
    EXPECT_GT(Dot(n, out), 0.0f) << "triangle " << t << " faces inward";
    EXPECT_EQ(g.walkable[t], 1);
  }
}

const ShapeCase kShapes[] = {
    {"TurnedScaledBox",
     [](GameObject& o) {
       // Scaling gives a 2 x 2 x 4 box whose offset is 1 along local x. The 90 degree turn swaps
       // the x and z extents and carries the offset to -z, so the centre lands at (1, 2, 2) and x
       // runs from -1 to 3.
       o.transform().setPosition({1, 2, 3});
       o.transform().setRotation(Euler(0, 90, 0));
       o.transform().setLocalScale({2, 1, 1});
       auto* b = o.addComponent<BoxCollider>();
       b->setSize({1, 2, 4});
       b->setCenter({0.5f, 0, 0});
       return b;
     },
     {1, 2, 2}, {-1, 1, 1}, {3, 3, 3}, true},
    {"ScaledSphere",
     [](GameObject& o) {
       o.transform().setPosition({0, 1, 0});
       // A sphere stays round under uneven scale: the largest factor, 3, multiplies the default
       // radius of 0.5 to give 1.5 on each axis.
       o.transform().setLocalScale({1, 3, 2});
       return o.addComponent<SphereCollider>();
     },
     {0, 1, 0}, {-1.5f, -0.5f, -1.5f}, {1.5f, 2.5f, 1.5f}, true},
    {"UprightCapsule",
     [](GameObject& o) {
       auto* c = o.addComponent<CapsuleCollider>();
       // Height counts the round caps, so 3 gives y from -1.5 to 1.5, not 1.5 plus a radius.
       c->setHeight(3);
       return c;
     },
     {0, 0, 0}, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}, true},
    {"SidewaysCapsule",
     [](GameObject& o) {
       auto* c = o.addComponent<CapsuleCollider>();
       // Turns the long axis onto x: height 4 gives x from -2 to 2, while radius 1 bounds y and z.
       c->setDirection(CapsuleDirection::X);
       c->setHeight(4);
       c->setRadius(1);
       return c;
     },
     {0, 0, 0}, {-2, -1, -1}, {2, 1, 1}, true},
    {"OffsetForwardCapsule",
     [](GameObject& o) {
       auto* c = o.addComponent<CapsuleCollider>();
       c->setDirection(CapsuleDirection::Z);
       // With the default height of 2, the shift of 1 along z moves the capsule's range from -1..1
       // to 0..2.
       c->setCenter({0, 0, 1});
       return c;
     },
     {0, 0, 1}, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 2}, true},
    {"ScaledMeshFloor",
     [](GameObject& o) {
       o.transform().setPosition({0, 0.5f, 0});
       o.transform().setLocalScale({2, 1, 2});
       auto* m = o.addComponent<MeshCollider>();
       // The corner order makes both triangles face up: (0, 0, 1) x (1, 0, 1) is (0, 1, 0).
       // Reversing it would turn the floor into a ceiling.
       m->setMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, {0, 1, 2, 0, 2, 3});
       return m;
     },
     {}, {0, 0.5f, 0}, {2, 0.5f, 2}, false},
};

// The case name becomes part of the test name, so it has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Nav, NavColliderShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

class NavColliderInput : public PhysicsEngineTest {};

// The result is false and the output stays empty, so a caller can tell that the collider gave no
// triangles.
TEST_F(NavColliderInput, AMeshColliderWithoutAMeshGivesNothing) {
  GameObject* o = engine.createObject("Empty");
  nav::Geometry g;
  EXPECT_FALSE(nav::appendColliderTriangles(*o->addComponent<MeshCollider>(), true, g));
  EXPECT_EQ(g.triangleCount(), 0u);
}

// The expected numbers count colliders, not triangles; a collider left out of the stage appears in
// neither.
struct StageCase {
  const char* name;
  std::function<void(Engine&)> build;
  int walkable, blocking;
};

class NavSceneGeometry : public PhysicsEngineTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(NavSceneGeometry, OnlyStaticSolidCollidersOfActiveObjectsAreStage) {
  const StageCase& c = GetParam();
  c.build(engine);
  // The mask has only bit 8 set, so stage colliders on layer 8 are walkable and those on other
  // layers block.
  const nav::SceneGeometry s = nav::gatherSceneGeometry(engine, 1u << 8);
  EXPECT_EQ(s.walkableColliders, c.walkable);
  EXPECT_EQ(s.blockingColliders, c.blocking);
  EXPECT_EQ(s.walkableTriangles > 0, c.walkable > 0);
  int flagged = 0;
  // Flags are 0 or 1 per triangle, so their sum is the number of walkable triangles and must agree
  // with the separate counter.
  for (uint8_t w : s.geometry.walkable) flagged += w;
  EXPECT_EQ(flagged, s.walkableTriangles);
}

GameObject* boxOn(Engine& e, int layer, const char* name = "Box") {
  GameObject* o = e.createObject(name);
  o->setLayer(layer);
  o->addComponent<BoxCollider>();
  return o;
}

// A collider that hangs on an active body can move, so it must not be baked into the fixed stage.
// Triggers, disabled colliders and inactive objects are left out too.
const StageCase kStages[] = {
    {"FloorOnTheWalkableLayer", [](Engine& e) { boxOn(e, 8); }, 1, 0},
    {"WallOnAnotherLayer", [](Engine& e) { boxOn(e, 0); }, 0, 1},
    {"Trigger", [](Engine& e) { boxOn(e, 8)->getComponent<BoxCollider>()->setIsTrigger(true); }, 0, 0},
    {"DisabledCollider", [](Engine& e) { boxOn(e, 8)->getComponent<BoxCollider>()->setEnabled(false); }, 0, 0},
    {"InactiveObject", [](Engine& e) { boxOn(e, 8)->setActive(false); }, 0, 0},
    {"BodyOnTheObject", [](Engine& e) { boxOn(e, 8)->addComponent<Rigidbody>(); }, 0, 0},
    {"BodyOnAParent",
     [](Engine& e) {
       // The box has no body of its own here; the one on its parent is enough to exclude it.
       GameObject* car = e.createObject("Car");
       car->addComponent<Rigidbody>();
       boxOn(e, 0)->transform().setParent(&car->transform());
     },
     0, 0},
    {"DisabledBody", [](Engine& e) { boxOn(e, 0)->addComponent<Rigidbody>()->setEnabled(false); }, 0, 1},
    {"DestroyedBody",
     [](Engine& e) {
       GameObject* o = boxOn(e, 8);
       // The geometry is gathered right after this call, with no step between, and the body must
       // already have stopped counting.
       e.destroy(o->addComponent<Rigidbody>());
     },
     1, 0},
    {"Mixed",
     [](Engine& e) {
       boxOn(e, 8);
       boxOn(e, 8);
       boxOn(e, 0);
       // Layer 3 would make this a blocking collider, but its body removes it, leaving two
       // walkable and one blocking.
       boxOn(e, 3)->addComponent<Rigidbody>();
     },
     2, 1},
};

INSTANTIATE_TEST_SUITE_P(Nav, NavSceneGeometry, ::testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuvo::test
