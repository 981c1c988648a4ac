// The edge blockers (who is told to stop, who passes) and the beach's speed
// radar (its reading, its idle text, and no nonsense after a pause or at the
// first frame of a vehicle spawned far from the origin).
#include "actors/pursuit_test_support.h"
#include "platform/core/clock.h"
#include "platform/render/text_mesh_component.h"
#include "stage/blocker.h"
#include "stage/kiekko_cs.h"
#include "stage/speed_radar_cs.h"
#include "vehicles/speeding_value.h"

namespace zuvo::test {
namespace {

// Counts deliveries of the message named "Blocker", which describe() binds to Blocked(), so a test
// can see who was told and how often. Each delivery must carry the code 0.
class BlockerProbe : public Component {
 public:
  static void describe(TypeBuilder<BlockerProbe>& b) { b.name("BlockerProbe").message("Blocker", &BlockerProbe::Blocked); }
  int blocked = 0;
  void Blocked(int code) {
    EXPECT_EQ(code, 0);
    ++blocked;
  }
};

class Edges : public PursuitTest {
 protected:
  Blocker* blocker(Vec3 at, Vec3 size, bool destroyNPC = false) {
    GameObject* o = engine.createObject("Blocker");
    o->transform().setPosition(at);
    BoxCollider* box = o->addComponent<BoxCollider>();
    box->setSize(size);
    // As a trigger the box reports what enters it without stopping it, so a car can drive through
    // the edge.
    box->setIsTrigger(true);
    Blocker* b = o->addComponent<Blocker>();
    b->destroyNPC = destroyNPC;
    return b;
  }
};

TEST_F(Edges, ABlockerTellsTheRootOfThePlayerOfWrecksAndIfAskedOfPursuersNeverOfBullets) {
  struct Case {
    const char* rootTag;
    const char* colliderTag;  // on a child of the root
    int colliderLayer;
    bool destroyNPC;
    int told;  // "Blocker" messages the root gets
    bool sensor = false;  // the collider is a trigger
  };
  // The rows show two separate grounds for a message: the root's tag and the collider's layer. An
  // Enemy root gets one when destroyNPC is set, a layer 11 part gets one too, and a case meeting
  // both expects 2. A Bullet tag or a trigger collider cancels either ground.
  const Case cases[] = {
      {"Player", "Untagged", 0, false, 1},  // the player's vehicle, by a child collider
      {"Player", "Untagged", 0, true, 1},
      {"Untagged", "Score", 11, false, 1},  // a wreck or the puck
      {"Enemy", "Untagged", 0, false, 0},   // pursuers pass unless asked
      {"Enemy", "Untagged", 0, true, 1},
      {"Enemy", "Untagged", 11, true, 2},   // a pursuer's wreck-layer part, when asked: twice, harmless
      {"Civilian", "Untagged", 0, true, 0},
      {"Untagged", "Untagged", 0, false, 0},
      {"Player", "Bullet", 0, true, 0},     // bullets never
      {"Untagged", "Bullet", 11, false, 0},
      {"Player", "Untagged", 0, true, 0, true},  // the gun's aiming sphere reaching the edge
      {"Untagged", "Score", 11, false, 0, true},
  };
  Blocker* b = blocker({0, 1, 0}, {4, 2, 4});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rootTag << " root, " << c.colliderTag << " collider on layer "
                                      << c.colliderLayer << (c.destroyNPC ? ", destroyNPC" : "")
                                      << (c.sensor ? ", trigger" : ""));
    // One blocker serves all the cases, so its flag has to be set afresh for each.
    b->destroyNPC = c.destroyNPC;
    GameObject* root = engine.createObject("Root");
    root->setTag(c.rootTag);
    // The probe sits on the root while the collider is on a child, so a message sent just to the
    // touched object would go uncounted.
    BlockerProbe* probe = root->addComponent<BlockerProbe>();
    GameObject* part = engine.createObject("Part");
    part->transform().setParent(&root->transform());
    part->setTag(c.colliderTag);
    part->setLayer(c.colliderLayer);
    BoxCollider* collider = part->addComponent<BoxCollider>();
    collider->setIsTrigger(c.sensor);
    b->OnTriggerEnter(collider);
    EXPECT_EQ(probe->blocked, c.told);
    engine.destroy(root);
  }
  b->OnTriggerEnter(nullptr);  // nothing to tell
}

TEST_F(Edges, ThePlayerDrivingIntoTheEdgeIsToldOnceAndThePuckGoesBackToItsSpot) {
  bakeFloor(60);
  blocker({0, 1, 20}, {40, 2, 1});
  GameObject* car = engine.createObject("Car");
  car->setTag("Player");
  car->transform().setPosition({0, 0.8f, 10});
  // Frozen rotation and zero friction on both car and ground keep the car straight and near its
  // starting speed, so the timing below holds.
  car->addComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeRotation);
  BoxCollider* body = car->addComponent<BoxCollider>();
  body->setSize({1.8f, 1.4f, 4});
  body->setFriction(0);
  engine.find("Ground")->getComponent<BoxCollider>()->setFriction(0);
  BlockerProbe* probe = car->addComponent<BlockerProbe>();

  GameObject* puck = engine.createObject("kiekko");
  puck->setTag("Score");
  puck->setLayer(11);
  puck->transform().setPosition({8, 0.2f, 10});
  puck->addComponent<Rigidbody>()->setMass(1);
  BoxCollider* disc = puck->addComponent<BoxCollider>();
  disc->setSize({0.6f, 0.2f, 0.6f});
  disc->setFriction(0);
  puck->addComponent<KiekkoCS>();
  frame();
  // The spot is read after one frame and before the puck gets its speed, so it is the resting
  // place the puck should return to.
  const Vec3 spot = puck->transform().position();
  car->getComponent<Rigidbody>()->setVelocity({0, 0, 8});
  puck->getComponent<Rigidbody>()->setVelocity({0, 0, 14});
  // At 8 m/s the car's front covers the 7.5 m to the box in about 0.9 s and its rear is out after
  // about 1.6 s, so the whole passage fits. The puck, at 14 m/s, would end near z = 45 if nothing
  // put it back.
  seconds(2.5f);
  EXPECT_EQ(probe->blocked, 1) << "told once as it enters";
  EXPECT_LT((puck->transform().position() - spot).magnitude(), 2.0f) << "the puck was put back on its spot";
  EXPECT_LT(puck->transform().position().z, 18);
}

class Radar : public PursuitTest {
 protected:
  // The beach has to be entered before any vehicle is made, because the meter removes itself in
  // other scenes, as the last test shows.
  void SetUp() override {
    PursuitTest::SetUp();
    useBareScenes({"splash", "mall", "beach"});
    enterScene("beach");
    startRound();
  }
  SpeedRadarCS* radar() {
    GameObject* o = engine.createObject("Radar");
    o->transform().setPosition({0, 1, 0});
    BoxCollider* box = o->addComponent<BoxCollider>();
    box->setSize({6, 2, 1});
    box->setIsTrigger(true);
    GameObject* display = engine.createObject("Display");
    SpeedRadarCS* r = o->addComponent<SpeedRadarCS>();
    r->teksti = display->addComponent<TextMesh>();
    // A text unlike both the idle dots and a number, so the first check proves that the radar
    // wrote the dots itself.
    r->teksti->text = "RADAR";
    return r;
  }
  // The player's vehicle: a kinematic body the test moves by hand.
  GameObject* vehicle(Vec3 at) {
    GameObject* o = engine.createObject("Car");
    o->setTag("Player");
    o->transform().setPosition(at);
    // A kinematic body ignores gravity and pushes, so the car's speed comes purely from the
    // positions that drive() sets.
    o->addComponent<Rigidbody>()->setIsKinematic(true);
    o->addComponent<BoxCollider>()->setSize({1.8f, 1.4f, 4});
    o->addComponent<SpeedingValue>();
    return o;
  }
  void drive(GameObject& car, Vec3 perSecond, int frames) {
    for (int i = 0; i < frames; ++i) {
      // One frame stands for 1/60 s, so the step per frame is the wanted speed divided by 60.
      car.transform().setPosition(car.transform().position() + perSecond * (1.0f / 60));
      frame();
    }
  }
  std::string shown(SpeedRadarCS& r) { return r.teksti->text; }
};

TEST_F(Radar, ShowsDotsThenTheSpeedOfThePassingPlayerForThreeSeconds) {
  SpeedRadarCS* r = radar();
  GameObject* car = vehicle({0, 0.7f, -20});
  seconds(1.1f);
  EXPECT_EQ(shown(*r), ". . .") << "idle until the player passes";
  // 200 frames carry the car about 24 m, from z = -20 to about 4. Its front meets the radar after
  // roughly 2.4 s, so the reading is about 0.9 s old at the check, inside its three seconds.
  drive(*car, {0, 0, 7.25f}, 200);  // through the radar at 7.25 m/s
  EXPECT_EQ(shown(*r), "14.5") << "the meter reads twice the speed";
  const float reading = r->lastSpeed;
  // The car's rear is already past the box, so the higher speed must not reach the stored reading.
  drive(*car, {0, 0, 20}, 60);  // faster, past it: the reading stays
  EXPECT_EQ(r->lastSpeed, reading);
  seconds(3);
  EXPECT_EQ(shown(*r), ". . .");
}

TEST_F(Radar, RoundsTheReadingToOneDecimalHalvesToEvenAndIgnoresOthers) {
  SpeedRadarCS* r = radar();
  // The car stands far from the radar at the origin, so the one trigger contact is the direct call
  // in the loop.
  GameObject* car = vehicle({50, 0.7f, 0});
  frame();
  SpeedingValue* meter = car->getComponent<SpeedingValue>();
  struct Case {
    float nopeus;
    const char* text;
  };
  // 2.25 and 2.75 are exact in binary, so they are true ties: 22.5 tenths goes to the even 22 and
  // 27.5 to the even 28. Whole numbers are shown without a decimal, as 40 is.
  for (const Case c : {Case{2.25f, "2.2"}, Case{2.75f, "2.8"}, Case{14.5f, "14.5"}, Case{40, "40"}, Case{0, "0"},
                       Case{33.333f, "33.3"}}) {
    // No frame runs between setting the value and reading it, so the meter cannot replace it with
    // its own measurement.
    meter->nopeus = c.nopeus;
    r->OnTriggerEnter(car->getComponent<BoxCollider>());
    EXPECT_EQ(shown(*r), c.text) << c.nopeus;
  }
  GameObject* pursuer = vehicle({60, 0.7f, 0});
  pursuer->setTag("Enemy");
  // A reading of 99 would be plain to see on the display if the pursuer's meter were used.
  pursuer->getComponent<SpeedingValue>()->nopeus = 99;
  r->OnTriggerEnter(pursuer->getComponent<BoxCollider>());
  GameObject* bare = engine.createObject("NoMeter");
  bare->setTag("Player");
  // A player without a meter must be passed over, leaving the previous text in place.
  r->OnTriggerEnter(bare->addComponent<BoxCollider>());
  EXPECT_EQ(shown(*r), "33.3") << "only the player's meter is read";
}

TEST_F(Radar, TheMeterReadsNothingOddAtItsFirstFrameOrAfterAPause) {
  GameObject* car = vehicle({200, 0.7f, 200});  // far from the origin, standing still
  SpeedingValue* meter = car->getComponent<SpeedingValue>();
  frame(2);
  // A first sample measured from the origin would see about 283 m covered in one frame, a reading
  // near 34000.
  EXPECT_EQ(meter->nopeus, 0) << "the first sample starts from where it stands";
  drive(*car, {0, 0, 5}, 30);
  EXPECT_NEAR(meter->nopeus, 10, 0.01f);
  Time::setTimeScale(0);
  for (int i = 0; i < 20; ++i) frame();  // paused: frame time 0
  // Standing still in a frame of zero length would make the speed 0 / 0, which is not a number and
  // would stay on the meter.
  EXPECT_TRUE(std::isfinite(meter->nopeus));
  EXPECT_NEAR(meter->nopeus, 10, 0.01f) << "a paused frame keeps the last reading";
  Time::setTimeScale(1);
  SpeedRadarCS* r = radar();
  // No frame has run since the time scale came back, so the radar has to show the reading kept
  // from before the pause.
  r->OnTriggerEnter(car->getComponent<BoxCollider>());  // in the first step after resuming
  EXPECT_EQ(shown(*r), "10");
  drive(*car, {0, 0, 5}, 10);
  EXPECT_NEAR(meter->nopeus, 10, 0.01f);
}

TEST_F(Radar, TheMeterRemovesItselfOffTheBeach) {
  useBareScenes({"splash", "mall", "beach"});
  enterScene("mall");
  GameObject* car = vehicle({0, 0.7f, 0});
  frame(2);
  // The meter alone goes; the car itself is still there to be asked.
  EXPECT_EQ(car->getComponent<SpeedingValue>(), nullptr);
}

}  // namespace
}  // namespace zuvo::test
