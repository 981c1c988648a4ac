// Sphere overlaps against every collider shape, static and on a body: a
// probe clear of the surface finds nothing, one that reaches a little into
// it or sits deep inside finds the collider, and on a body with several
// colliders only the part touched is named.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/physics/physics_world.h"

namespace zuvo::physics {
namespace {

struct ShapeCase {
  const char* name;
  ColliderDesc desc;
  float top;   // height of the shape's top above its origin
  float deep;  // a centre well inside the shape (on the surface for a mesh)
};

ColliderDesc hull() {
  return ColliderDesc::convexHull({{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}});
}

ColliderDesc slab() {
  return ColliderDesc::triangleMesh({{-3, 1, -3}, {-3, 1, 3}, {3, 1, -3}, {3, 1, 3}}, {0, 1, 2, 2, 1, 3});
}

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class PhysicsOverlapShapes : public ::testing::TestWithParam<std::tuple<ShapeCase, bool>> {};

TEST_P(PhysicsOverlapShapes, FindsTheShapeOnlyWhenTheSphereReachesIt) {
  const auto& [shape, onBody] = GetParam();
  PhysicsWorld w;
  w.setGravity({});
  ColliderId id;
  if (onBody) {
    BodyDesc bd;
    bd.position = {0, 0, 0};
    id = w.createCollider(shape.desc, w.createBody(bd));
  } else {
    id = w.createCollider(shape.desc);
  }
  struct Probe {
    const char* what;
    float height;  // of the sphere's centre; radius 0.5
    bool found;
  };
  for (const Probe& p : {Probe{"clear", shape.top + 0.6f, false}, Probe{"grazing", shape.top + 0.4f, true},
                         Probe{"deep", shape.deep, true}}) {
    const auto hits = w.overlapSphere({0, p.height, 0}, 0.5f);
    ASSERT_EQ(hits.size(), p.found ? 1u : 0u) << p.what;
    if (p.found) {
      EXPECT_EQ(hits[0].collider, id) << p.what;
    }
  }
}

// Every shape static and on a body, but a flat mesh only static (on a body it is a flat hull).
std::vector<std::tuple<ShapeCase, bool>> shapeCases() {
  const ShapeCase shapes[] = {{"Box", ColliderDesc::box({2, 2, 2}), 1, 0},
                              {"Sphere", ColliderDesc::sphere(1), 1, 0},
                              {"Capsule", ColliderDesc::capsule(0.5f, 3, Axis::Y), 1.5f, 0.2f},
                              {"Hull", hull(), 1, 0},
                              {"Mesh", slab(), 1, 1}};
  std::vector<std::tuple<ShapeCase, bool>> out;
  for (const ShapeCase& s : shapes) {
    out.emplace_back(s, false);
    if (s.desc.type != ShapeType::TriangleMesh) out.emplace_back(s, true);
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(PhysicsShapes, PhysicsOverlapShapes, ::testing::ValuesIn(shapeCases()), [](const auto& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "OnBody" : "Static");
});

TEST(PhysicsOverlapParts, NamesTheTouchedColliderOfABody) {
  PhysicsWorld w;
  w.setGravity({});
  const BodyId body = w.createBody(BodyDesc{});
  ColliderDesc left = ColliderDesc::box({1, 1, 1});
  left.position = {-3, 0, 0};
  ColliderDesc right = hull();
  right.position = {3, 0, 0};
  const ColliderId l = w.createCollider(left, body);
  const ColliderId r = w.createCollider(right, body);
  auto only = [&](Vec3 at) {
    const auto hits = w.overlapSphere(at, 0.3f);
    return hits.size() == 1 ? hits[0].collider : ColliderId{};
  };
  EXPECT_EQ(only({3, 0, 0}), r);
  EXPECT_EQ(only({-3, 0, 0}), l);
  EXPECT_TRUE(w.overlapSphere({0, 0, 0}, 0.3f).empty());
  EXPECT_EQ(w.overlapSphere({0, 0, 0}, 2.5f).size(), 2u);
}

}  // namespace
}  // namespace zuvo::physics
