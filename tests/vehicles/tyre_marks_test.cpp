// Tyre marks and the looks of moving vehicles: the pool of 120 segments, a
// marker's strip (continuous while skidding, restarted after a jump, gone
// 0.9 s after each piece), leaning bodies and swinging tyres, and visible
// wheels riding their physics wheels.
#include <cmath>

#include "driving_test_support.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "stage/mesh_settings.h"
#include "vehicles/car_control.h"
#include "vehicles/skid_pooler.h"
#include "vehicles/skidmarker.h"
#include "vehicles/skidmarker_cs.h"
#include "vehicles/tilt_cs.h"
#include "vehicles/wheel_align.h"

namespace zuvo::test {
namespace {

// The pool, the markers and the leaning bodies are tested on one flat stage. Pool and markers are
// made by hand, so each test decides whether a pool exists and when it appears.
class TyreMarks : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    useStages({{"mall", "driving_flat"}});
  }
  SkidPooler* makePool() {
    SkidPooler* pool = engine.createObject("SkidPooler")->addComponent<SkidPooler>();
    // One frame lets the pool get ready before its segments are used.
    frame();
    return pool;
  }
  SkidmarkerCS* makeMarker() {
    GameObject* o = engine.createObject("skidLeft");
    return o->addComponent<SkidmarkerCS>();
  }
  // Counts by the pool's own bookkeeping, not by which renderers are visible.
  int live(const SkidPooler& pool) {
    int n = 0;
    for (size_t i = 0; i < pool.pooledSkidmark.size(); ++i) n += pool.inUse(i);
    return n;
  }
  // The object must have a MeshFilter with a mesh, as neither is checked. The reference points
  // into the live mesh, so it shows the segment's present shape and is no snapshot.
  static const render::MeshData& meshOf(const ObjectRef& o) { return *o->getComponent<MeshFilter>()->meshData(); }
};

TEST_F(TyreMarks, ThePoolMakesItsSegmentsOnceAndRunsOut) {
  SkidPooler* pool = makePool();
  EXPECT_EQ(SkidPooler::current.get(), pool);
  ASSERT_EQ(pool->pooledSkidmark.size(), 120u);
  EXPECT_EQ(pool->pooledSkidmark[0]->name(), "skidmark_0");
  EXPECT_EQ(pool->pooledSkidmark[119]->name(), "skidmark_119");
  EXPECT_EQ(live(*pool), 0);
  // Asking for an object does not take it: the first free segment is returned again until laid()
  // marks it as used.
  EXPECT_EQ(pool->GetPooledObject(), pool->pooledSkidmark[0].get());
  for (const ObjectRef& o : pool->pooledSkidmark) pool->laid(*o);
  // With all 120 laid the pool answers null; it neither grows nor takes back the oldest piece.
  EXPECT_EQ(pool->GetPooledObject(), nullptr);
  EXPECT_EQ(pool->GetPooledMesh(), nullptr);
  seconds(1);
  EXPECT_EQ(pool->GetPooledObject(), pool->pooledSkidmark[0].get()) << "free again after 0.9 s";
}

TEST_F(TyreMarks, ASkidLeavesAContinuousStripThatVanishesPieceByPiece) {
  SkidPooler* pool = makePool();
  SkidmarkerCS* marker = makeMarker();
  for (int i = 0; i < 60; ++i) {
    // 0.3 m a frame is 18 m/s and well below the 2 m at which a strip is broken, so the pieces
    // should all join.
    marker->transform().setPosition({0, 0, i * 0.3f});
    marker->skidding = i > 0 || marker->skidding;
    frame();
  }
  // At 60 frames per second a life of 0.9 s covers 54 frames, the least that can be alive after a
  // second of steady laying.
  EXPECT_GE(live(*pool), 54) << "about 60 quads for a second of skidding, each living 0.9 s";
  EXPECT_LE(live(*pool), 60);
  // Each quad starts where the previous one ended.
  const ObjectRef* previous = nullptr;
  int joined = 0;
  for (const ObjectRef& o : pool->pooledSkidmark) {
    // A segment that is not showing has no current piece in it and would break the chain of
    // neighbours.
    if (!o->getComponent<MeshRenderer>()->enabled()) continue;
    const auto& m = meshOf(o);
    ASSERT_EQ(m.positions.size(), 4u);
    if (previous) {
      const auto& p = meshOf(*previous);
      // Corners 0 and 1 are the starting edge and 3 and 2 the ending edge, so a joined quad has
      // its 0 on the earlier one's 3 and its 1 on the earlier one's 2.
      joined += m.positions[0] == p.positions[3] && m.positions[1] == p.positions[2];
    }
    previous = &o;
  }
  // Not every pair has to join: freed segments at the front of the pool are reused after 0.9 s, so
  // neighbours in the pool are not always neighbours on the ground.
  EXPECT_GE(joined, 50);
  // Parking stops the marker, so no new piece is laid while the old ones run out.
  marker->parked = true;
  seconds(1.0f);
  EXPECT_EQ(live(*pool), 0) << "every piece goes 0.9 s after it was laid";
}

TEST_F(TyreMarks, AJumpStartsANewStripAndNotSkiddingLaysNoLength) {
  SkidPooler* pool = makePool();
  SkidmarkerCS* marker = makeMarker();
  marker->skidding = true;
  frame();
  // markWidth is 0.2 here, as the 0.4 m width below shows, so the limit is 2 m and a step of 2.5 m
  // is a jump.
  marker->transform().setPosition({0, 0, 2.5f});  // more than 10 x markWidth in one frame
  marker->skidding = true;
  frame();
  // Each frame lays one piece in the next free segment: 0 before the jump, 1 at the jump, 2 after
  // it.
  const render::MeshData& jumped = meshOf(pool->pooledSkidmark[1]);
  EXPECT_NEAR(jumped.positions[0].z, 2.5f, 1e-4f) << "the quad starts afresh instead of bridging the gap";
  // The start and end edges coincide, so the first piece after a jump has no length.
  EXPECT_EQ(jumped.positions[0], jumped.positions[3]);
  marker->skidding = false;
  // A step of 0.3 m is no jump; the missing length of the next quad is due to skidding being off.
  marker->transform().setPosition({0, 0, 2.8f});
  frame();
  const render::MeshData& still = meshOf(pool->pooledSkidmark[2]);
  EXPECT_EQ(still.positions[0], still.positions[3]) << "a zero-length quad only starts a trail";
  EXPECT_EQ(still.positions[1], still.positions[2]);
  EXPECT_NEAR(std::fabs(still.positions[2].x - still.positions[3].x), 0.4f, 1e-4f) << "2 x markWidth wide";
}

TEST_F(TyreMarks, WithoutAPoolOrAFreeSegmentNothingIsLaid) {
  SkidmarkerCS* marker = makeMarker();
  marker->skidding = true;
  frame(3);  // no pool: nothing to do, nothing breaks
  SkidPooler* pool = makePool();
  // Uses up every segment, so the marker, still skidding, asks and gets none.
  for (const ObjectRef& o : pool->pooledSkidmark) pool->laid(*o);
  // Compares the mesh pointer before and after the frame; segment 5 stands for the used-up pool.
  const render::MeshData* before = pool->pooledSkidmark[5]->getComponent<MeshFilter>()->meshData();
  frame();
  EXPECT_EQ(pool->pooledSkidmark[5]->getComponent<MeshFilter>()->meshData(), before);
}

TEST_F(TyreMarks, SegmentsFadeOverTheirLife) {
  SkidPooler* pool = makePool();
  SkidmarkerCS* marker = makeMarker();
  // One frame is enough to lay segment 0, even without skidding, as a quad of no length.
  frame();
  marker->parked = true;
  const float start = pool->pooledSkidmark[0]->getComponent<MeshRenderer>()->material().color.a;
  seconds(0.45f);
  const float half = pool->pooledSkidmark[0]->getComponent<MeshRenderer>()->material().color.a;
  EXPECT_GT(start, half);
  // 0.45 s is half of the 0.9 s life, so half of the material's alpha is expected. The tolerance
  // covers the few percent that a frame more or less makes.
  EXPECT_NEAR(half, pool->skidMat.a * 0.5f, 0.05f);
}

// The band is open at both ends: 0.5 and 20 give no lean, 0.51 and 19.9 a full one. The sign
// follows the turn, and the size of the turn has no effect on the lean.
TEST(TiltLean, HeadingChangesLeanOnlyInsideTheBand) {
  struct Case { float delta, lean; };
  for (const Case c : {Case{0.5f, 0}, Case{0.51f, 1}, Case{19.9f, 1}, Case{20, 0}, Case{-0.5f, 0}, Case{-3, -1},
                       Case{-20, 0}, Case{90, 0}, Case{0, 0}}) {
    EXPECT_EQ(TiltCS::leanFromTurn(c.delta), c.lean) << c.delta;
  }
}

TEST_F(TyreMarks, TheBodyLeansWithTheKeysRightWinningAndTyresSwing) {
  CarCtrlCS* car = spawn("vehicle_car");
  frame();
  GameObject* body = engine.find("kori");
  ASSERT_NE(body, nullptr);
  TiltCS* tilt = body->getComponent<TiltCS>();
  ASSERT_NE(tilt, nullptr) << "the basic cars carry a leaning body";
  EXPECT_EQ(tilt->myRoot.get(), &car->gameObject());
  hold(Key::Left);
  hold(Key::Right);
  frame(60);
  EXPECT_EQ(tilt->tilttaus, 1) << "right wins when both are held";
  EXPECT_GT(body->transform().localEulerAngles().z, 1);
  int swinging = 0;
  // Only direct children of the car are visited, and only those whose TiltCS is of the tyre kind
  // count, so the leaning body is left out.
  for (Transform* t : car->transform().children()) {
    if (const TiltCS* c = t->gameObject().getComponent<TiltCS>(); c && c->tiltType == TiltType::tires) {
      ++swinging;
      // Both tyres swing the same way, to about 22 degrees for right, which again has to win over
      // the left key.
      EXPECT_NEAR(t->localEulerAngles().y, 22, 2) << t->gameObject().name();
    }
  }
  EXPECT_EQ(swinging, 2) << "the front tyres";
  release(Key::Left);
  release(Key::Right);
}

TEST_F(TyreMarks, ATiltWithoutAParentRemovesItselfAndAParkedCarDoesNotLean) {
  TiltCS* loose = engine.createObject("tyre")->addComponent<TiltCS>();
  loose->tiltType = TiltType::tires;
  frame(2);
  // Only the component goes; the object itself is still found by its name.
  EXPECT_EQ(engine.find("tyre")->getComponent<TiltCS>(), nullptr);

  GameObject* parked = engine.createObject("parked");
  // The tag on the root is what marks the car as parked. It is set before the body's TiltCS is
  // added.
  parked->setTag("Parked");
  GameObject* body = engine.createObject("kori");
  body->transform().setParent(&parked->transform());
  TiltCS* tilt = body->addComponent<TiltCS>();
  hold(Key::Right);
  frame(30);
  EXPECT_EQ(tilt->myRoot.get(), parked);
  // Exact equality, with no tolerance: 30 frames with the key held must leave the rotation
  // untouched.
  EXPECT_EQ(body->transform().localRotation(), Quat::identity());
  release(Key::Right);
}

TEST_F(TyreMarks, VisibleWheelsRideTheirWheelsSpinOnlyInTheChaseCameraAndGoWithThem) {
  EXPECT_TRUE(WheelAlign::isSandStage("rallycross"));
  EXPECT_FALSE(WheelAlign::isSandStage("lakeside"));
  GameObject* source = engine.scenes().loadTemplate("vehicle_bubble");
  ASSERT_NE(source, nullptr);
  InstantiateOptions at;
  at.position = Vec3{0, 0.3f, 0};
  CarControl* car = engine.instantiate(*source, at)->getComponent<CarControl>();
  // The car is dropped from 0.3 m and gets two seconds to settle on its wheels and start rolling.
  frame(120);
  std::vector<WheelAlign*> wheels = car->gameObject().getComponentsInChildren<WheelAlign>();
  ASSERT_EQ(wheels.size(), 4u);
  for (WheelAlign* w : wheels) {
    EXPECT_FALSE(w->skidmarksMissing);
    EXPECT_NEAR(w->transform().position().y, w->CorrespondingCollider->radius(), 0.08f) << "on the ground";
    // Exactly zero although the car has been moving, so the spin is not even added up while the
    // classic camera is on.
    EXPECT_EQ(w->RotationValue, 0) << "the classic camera shows no spin";
  }
  // Changed in the middle of the drive, so the wheels must notice the setting without a reload.
  settings().setInt("ThirdPersonMode", 1);
  frame(10);
  for (WheelAlign* w : wheels) EXPECT_GT(w->RotationValue, 0) << "rolling forward in the chase camera";
  settings().deleteKey("ThirdPersonMode");
  // The crash removes the WheelAlign component, so the pointers in wheels can no longer be used; a
  // reference to the object remains valid to ask.
  const ObjectRef wheelObject = wheels[0]->gameObject().ref();
  car->CarCrash();
  frame(2);
  // The visible wheel must survive the crash; only the script that followed the physics wheel
  // goes.
  ASSERT_TRUE(wheelObject);
  EXPECT_EQ(wheelObject->getComponent<WheelAlign>(), nullptr) << "without its physics wheel it removes itself";
}

}  // namespace
}  // namespace zuvo::test

namespace zuvo::test {
namespace {

TEST_F(TyreMarks, AnEmitterTakesTheStagesCurrentSkidLookOrKeepsItsOwnWithoutOne) {
  GameObject* lone = engine.createObject("trail");
  ParticleSystem* own = lone->addComponent<ParticleSystem>();
  own->maxParticles = 7;
  lone->addComponent<findCurrentSkid>();
  frame();
  EXPECT_EQ(own->maxParticles, 7) << "no Skidmarker in the stage: its own look stays";

  GameObject* stage = engine.createObject("Skidmarker");
  // Inactive until sandSkid is set, because currentSkid is taken from it on activation, which the
  // check below makes without a frame in between.
  stage->setActive(false);
  Skidmarker* marker = stage->addComponent<Skidmarker>();
  GameObject* sandObject = engine.createObject("sand");
  ParticleSystem* sand = sandObject->addComponent<ParticleSystem>();
  sand->maxParticles = 55;
  sand->gravityModifier = 0.3f;
  sand->startSize = {2, 3};
  marker->sandSkid = sand;
  stage->setActive(true);
  EXPECT_EQ(marker->currentSkid.get(), sand) << "the current emitter starts as the sand one";
  GameObject* copy = engine.createObject("trail2");
  ParticleSystem* mine = copy->addComponent<ParticleSystem>();
  copy->addComponent<findCurrentSkid>();
  // The look is copied by the end of the first frame. The three values differ from one another, so
  // a mixed-up copy would show.
  frame();
  EXPECT_EQ(mine->maxParticles, 55);
  EXPECT_EQ(mine->gravityModifier, 0.3f);
  EXPECT_EQ(mine->startSize, (Vec2{2, 3}));
}

}  // namespace
}  // namespace zuvo::test
