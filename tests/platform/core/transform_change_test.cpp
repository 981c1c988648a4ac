// Transform change stamps: every kind of write stamps the written object, the
// objects below it see it through hierarchyChange(), nothing else moves, and
// reads never stamp.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/core_test_support.h"
#include "platform/math/quaternion.h"

namespace zuvo::test {
namespace {

// Checks change stamps, which are drawn from one global counter: a stamp greater than a count read
// earlier means the change came later. A parameterised test builds a small family of objects,
// performs one write on the middle one and compares the stamps of all four before and after. The
// remaining tests cover what must not stamp, and a copy that is created directly under a parent.
// The count has to be read after the setup, since building the tree makes changes of its own.
struct Family {
  GameObject* parent;
  GameObject* written;
  GameObject* child;
  GameObject* sibling;
};

struct WriteCase {
  const char* name;
  std::function<void(Family&)> write;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WriteCase. Failures then show the case name instead of raw bytes.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class TransformChangeWrite : public EngineTest, public ::testing::WithParamInterface<WriteCase> {
 protected:
  // Written and Sibling hang under Parent, and Child under Written, so the test has an object
  // above the write, one beside it and one below it.
  Family family() {
    Family f{engine.createObject("Parent"), engine.createObject("Written"), engine.createObject("Child"),
             engine.createObject("Sibling")};
    f.written->transform().setParent(&f.parent->transform());
    f.sibling->transform().setParent(&f.parent->transform());
    f.child->transform().setParent(&f.written->transform());
    f.written->transform().setLocalPosition({1, 0, 0});
    return f;
  }
};

TEST_P(TransformChangeWrite, StampsTheObjectAndWhatIsBelowItOnly) {
  Family f = family();
  const uint64_t before = Transform::changeCount();
  const uint64_t parentBefore = f.parent->transform().hierarchyChange();
  const uint64_t siblingBefore = f.sibling->transform().hierarchyChange();
  GetParam().write(f);
  EXPECT_GT(Transform::changeCount(), before);
  EXPECT_GT(f.written->transform().ownChange(), before);
  EXPECT_GT(f.written->transform().hierarchyChange(), before);
  EXPECT_GT(f.child->transform().hierarchyChange(), before);
  // A child's own stamp stays put when something above it is written; the change reaches it only
  // through hierarchyChange(). Code that watches ownChange() alone would miss a moved parent.
  EXPECT_LE(f.child->transform().ownChange(), before);
  // This also holds for the reparenting cases: neither the parent that is left nor the sibling
  // that becomes the new parent counts as changed.
  EXPECT_EQ(f.parent->transform().hierarchyChange(), parentBefore);
  EXPECT_EQ(f.sibling->transform().hierarchyChange(), siblingBefore);
}

// Setting the layer is listed with the moves because it stamps in the same way, although it leaves
// the pose alone.
INSTANTIATE_TEST_SUITE_P(
    Writes, TransformChangeWrite,
    ::testing::Values(WriteCase{"LocalPosition", [](Family& f) { f.written->transform().setLocalPosition({0, 2, 0}); }},
                      WriteCase{"LocalRotation",
                                [](Family& f) { f.written->transform().setLocalRotation(AngleAxis(30, Vec3::up())); }},
                      WriteCase{"LocalEulerAngles", [](Family& f) { f.written->transform().setLocalEulerAngles({0, 45, 0}); }},
                      WriteCase{"LocalScale", [](Family& f) { f.written->transform().setLocalScale({2, 2, 2}); }},
                      WriteCase{"Position", [](Family& f) { f.written->transform().setPosition({5, 0, 0}); }},
                      WriteCase{"Rotation", [](Family& f) { f.written->transform().setRotation(AngleAxis(10, Vec3::right())); }},
                      WriteCase{"PositionAndRotation",
                                [](Family& f) { f.written->transform().setPositionAndRotation({0, 0, 3}, Quat{}); }},
                      WriteCase{"Translate", [](Family& f) { f.written->transform().translate({1, 0, 0}); }},
                      WriteCase{"Rotate", [](Family& f) { f.written->transform().rotate({0, 90, 0}); }},
                      WriteCase{"LookAt", [](Family& f) { f.written->transform().lookAt(Vec3{10, 0, 10}); }},
                      WriteCase{"Reparent", [](Family& f) { f.written->transform().setParent(nullptr); }},
                      WriteCase{"ReparentKeepingLocal",
                                [](Family& f) { f.written->transform().setParent(&f.sibling->transform(), false); }},
                      WriteCase{"Layer", [](Family& f) { f.written->setLayer(7); }}),
    [](const auto& info) { return std::string(info.param.name); });

using TransformChange = EngineTest;

TEST_F(TransformChange, ReadsAndRepeatedLayersStampNothing) {
  GameObject* parent = engine.createObject("Parent");
  GameObject* child = engine.createObject("Child");
  child->transform().setParent(&parent->transform());
  parent->transform().setPosition({1, 2, 3});
  child->setLayer(4);
  // Read after the position and the first layer have been set, so those writes are not counted.
  const uint64_t before = Transform::changeCount();
  const Transform& t = child->transform();
  (void)t.position();
  (void)t.rotation();
  (void)t.lossyScale();
  (void)t.eulerAngles();
  (void)t.transformPoint({1, 1, 1});
  (void)t.inverseTransformPoint({1, 1, 1});
  (void)parent->transform().find("Child");
  // The layer is already 4, so writing the same value must not count as a change. A full frame in
  // which nothing moves must not either.
  child->setLayer(4);
  engine.runFrame(16'667);
  EXPECT_EQ(Transform::changeCount(), before);
}

TEST_F(TransformChange, AnInstantiatedCopyUnderAParentSeesThatParentsLaterMoves) {
  GameObject* source = engine.createObject("Source");
  GameObject* holder = engine.createObject("Holder");
  InstantiateOptions options;
  options.parent = &holder->transform();
  GameObject* copy = engine.instantiate(*source, options);
  ASSERT_NE(copy, nullptr);
  // Taken after the copy exists, so stamps from making it are at or below this value and only the
  // holder's later move can exceed it.
  const uint64_t seen = Transform::changeCount();
  EXPECT_LE(copy->transform().hierarchyChange(), seen);
  holder->transform().setPosition({0, 1, 0});
  // The copy got its parent through the options and not through setParent(), and must still be
  // linked closely enough to see the holder's change.
  EXPECT_GT(copy->transform().hierarchyChange(), seen);
}

}  // namespace
}  // namespace zuvo::test
