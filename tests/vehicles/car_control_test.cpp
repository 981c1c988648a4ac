// The wheel-physics controller: its rules on their own numbers, and the game's
// rally and aftermath templates driving, steering, leaning and wrecking on a
// flat stage.
#include <cmath>

#include "driving_test_support.h"
#include "platform/core/message.h"
#include "platform/physics/wheel_collider.h"
#include "stage/destroy_soon_cs.h"
#include "vehicles/axle_info.h"
#include "vehicles/car_control.h"
#include "vehicles/car_control_rules.h"
#include "vehicles/npc.h"
#include "vehicles/tilt_cs.h"
#include "vehicles/npc_waypoint.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"

namespace zuvo::test {
namespace {

using namespace car_control;

// Full throttle gives friction 3 times speed 2 times four wheels, 24. The pull is throttle minus
// brake, and a negative pull is worth half: 0.25 against 0.75 is -0.5, so -12 halved is -6. Equal
// pedals cancel to 0.
TEST(CarControlRules, MotorTorqueIsHalvedWhenPullingBackwards) {
  struct Case { float accel, brake, want; };
  // friction 3, speed 2, four wheels: 24 per unit of pull.
  for (const Case c : {Case{1, 0, 24}, Case{0.5f, 0, 12}, Case{0, 1, -12}, Case{0.25f, 0.75f, -6}, Case{1, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.accel << " - " << c.brake);
    EXPECT_FLOAT_EQ(motorTorque(3, c.accel, c.brake, 2, 4), c.want);
  }
}

// Feeds the throttle back into the rule frame by frame from standstill. A steady 1.1 per second
// would pass 0.9 after 50 frames, so needing more than 60 shows that the rise is slower than
// linear. The cap of 1000 frames ends the loop if the throttle never gets to full.
TEST(CarControlRules, PlayerThrottleRisesThenSnapsToFull) {
  float a = 0;
  int frames = 0;
  while (a < 1 && frames < 1000) {
    const float before = a;
    a = nextPlayerThrottle(a, 1.1f, 1.0f / 60);
    ++frames;
    if (a < 1) {
      EXPECT_GT(a, before);
    }
    // The snap is judged by the value handed to the rule, not by the one it returned: a step that
    // starts at 0.9 or more must land on exactly 1, while one that merely ends there may still be
    // below full.
    if (before >= 0.9f) {
      EXPECT_EQ(a, 1.0f) << "past 0.9 it is exactly full";
    }
  }
  EXPECT_EQ(a, 1.0f);
  EXPECT_GT(frames, 60) << "a gentle rise, not a jump";
}

// Runs the wreck rule on plain facts, without physics. The angle rows find the limit; the
// exemption rows then reuse the sideways normal that wrecks in the "side hit" row, so that just
// the tag, name, layer, flag or count under test can spare the vehicle.
TEST(CarControlRules, ContactsWreckOnlyFromTheSideOrAbove) {
  struct Case { const char* what; Vec3 normal; std::string tag; std::string name; int layer; int points; bool roundOver; bool tank; bool wrecks; };
  const Vec3 up{0, 1, 0};
  // Normals one degree to either side of 60 degrees from up. Their share along up is about 0.485
  // at 61 degrees, which wrecks, and 0.515 at 59, which still counts as ground.
  const float c61 = std::cos(61 * 3.14159265f / 180), s61 = std::sin(61 * 3.14159265f / 180);
  const float c59 = std::cos(59 * 3.14159265f / 180), s59 = std::sin(59 * 3.14159265f / 180);
  const Case cases[] = {
      {"landing", up, "Untagged", "Ground", 8, 1, false, false, false},
      {"59 degrees off up", {s59, c59, 0}, "Untagged", "Ramp", 0, 1, false, false, false},
      {"61 degrees off up", {s61, c61, 0}, "Untagged", "Ramp", 0, 1, false, false, true},
      {"side hit", {1, 0, 0}, "Untagged", "Wall", 0, 1, false, false, true},
      {"roof hit", {0, -1, 0}, "Enemy", "police", 0, 1, false, false, true},
      {"track border", {1, 0, 0}, "TrackBorder", "Tyres", 0, 1, false, false, false},
      {"a driver", {1, 0, 0}, "Untagged", "driver", 0, 1, false, false, false},
      {"a wreck", {1, 0, 0}, "Score", "Wreck", 11, 1, false, false, false},
      {"soft dressing", {1, 0, 0}, "Untagged", "Bush", 14, 1, false, false, false},
      {"round over", {1, 0, 0}, "Untagged", "Wall", 0, 1, true, false, false},
      {"a tank itself", {1, 0, 0}, "Untagged", "Wall", 0, 1, false, true, false},
      {"no contact points", {1, 0, 0}, "Untagged", "Wall", 0, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each row, so a flag such as roundOver cannot carry over into the next one.
    ContactFacts f;
    f.firstNormal = c.normal;
    f.up = up;
    f.otherTag = c.tag;
    f.otherName = c.name;
    f.otherLayer = c.layer;
    // With a count of 0 the normal is still filled in and points sideways, so the rule has to look
    // at the count before it believes the normal.
    f.contactCount = c.points;
    f.roundOver = c.roundOver;
    f.selfIsTank = c.tank;
    EXPECT_EQ(contactWrecks(f), c.wrecks);
  }
}

// The main part takes eight tenths and the others split the rest: with five parts 800 + 4 x 50
// gives back the full 1000. The divisor is the count less one, held at one for a lone part; for a
// count of zero the test asks just for a finite result.
TEST(CarControlRules, PartMassesShareTheVehicle) {
  EXPECT_FLOAT_EQ(partMass(1000, 5, true), 800);
  EXPECT_FLOAT_EQ(partMass(1000, 5, false), 50) << "2/10 shared by the four other parts";
  EXPECT_FLOAT_EQ(partMass(1000, 1, false), 200) << "a lone part divides by one, never by zero";
  EXPECT_TRUE(std::isfinite(partMass(1000, 0, false)));
}

// Lean is zero at 14.9 and complete at 16, so it sets in abruptly instead of growing with speed.
// The yaw rate of 3 loses 0.05 at standstill, 0.5 at speed 10 and 1 at speed 40; the loss comes
// off the size, so steering left mirrors steering right.
TEST(CarControlRules, LeanOnlyAboveSpeedFifteenAndYawSlowsWithSpeed) {
  EXPECT_EQ(leanDegrees(14.9f, 1, 30), 0);
  EXPECT_FLOAT_EQ(leanDegrees(16, 1, 30), 30) << "speed counts at most 10";
  EXPECT_FLOAT_EQ(leanDegrees(16, -0.5f, 30), -15);
  EXPECT_FLOAT_EQ(yawRate(1, 3, 0), 2.95f);
  EXPECT_FLOAT_EQ(yawRate(1, 3, 40), 2);
  EXPECT_FLOAT_EQ(yawRate(-1, 3, 10), -2.5f);
}

// Puts real vehicle templates on small stages: flat ground, a wall and a track border. A test
// enters the stage it needs, spawns a car, advances frames and then reads the controller's fields,
// so the rules above are seen working together with physics and the round manager.
class CarControlDriving : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    useStages({{"rallycross", "driving_flat"}, {"wall", "driving_wall"}, {"border", "driving_border"}});
  }
  // Places a copy of the template and returns its controller. A missing template is reported with
  // EXPECT and a null result, because ASSERT cannot be used in a function that returns a value;
  // callers that go on to use the pointer should check it first.
  CarControl* spawnWheeled(const std::string& name, Vec3 at = {0, 0.3f, 0}) {
    GameObject* source = engine.scenes().loadTemplate(name);
    EXPECT_NE(source, nullptr) << name;
    if (!source) return nullptr;
    InstantiateOptions options;
    options.position = at;
    // Facing straight along z makes x the sideways drift, which the straight-line, steering and
    // border tests measure.
    options.rotation = Quat::identity();
    return engine.instantiate(*source, options)->getComponent<CarControl>();
  }
  static float heading(const CarControl& car) { return car.transform().eulerAngles().y; }
};

// Enters the stage again for each vehicle, so that it starts on an empty track, and gives it six
// seconds to settle at its top speed.
TEST_F(CarControlDriving, EveryRallyAndAftermathVehicleReachesItsTunedSpeedOnFourWheels) {
  for (const char* key : {"bubble", "atv", "crossbike", "streetbike", "wreck", "dune", "trike"}) {
    SCOPED_TRACE(key);
    enterStage("rallycross");
    CarControl* car = spawnWheeled(std::string("vehicle_") + key);
    ASSERT_NE(car, nullptr);
    frame(6 * 60);
    ASSERT_FALSE(car->crashed) << "driving straight on flat ground never wrecks";
    EXPECT_EQ(car->groundedWheels, 4);
    EXPECT_EQ(car->accel, 1.0f);
    // The same product as the full-throttle torque rule for four wheels. It reads the speed of
    // this copy, not the template's, because copies differ by up to 0.3, which four wheels and the
    // friction would multiply.
    const float top = 4 * car->friction * car->speed;
    EXPECT_NEAR(car->velMag, top, top * 0.1f);
    EXPECT_GT(car->velMag, 18) << "fast enough to outrun the police";
    EXPECT_LT(std::fabs(car->transform().position().x), 1.0f) << "it keeps straight";
    EXPECT_NEAR(car->transform().up().y, 1, 0.05f) << "upright";
  }
}

// Drives four seconds straight first, since the body does not lean at low speed. The steering
// value is looked at after 20 frames and the path after 40, because the car needs time to move
// sideways once the wheel has turned.
TEST_F(CarControlDriving, SteeringRightTurnsRightAndLeansTheBody) {
  CarControl* car = spawnWheeled("vehicle_bubble");
  frame(4 * 60);
  const float before = car->transform().position().x;
  hold(Key::Right);
  frame(20);
  EXPECT_GT(car->tmpSteer, 0.5f);
  frame(20);
  EXPECT_GT(car->transform().position().x, before + 1) << "heading " << heading(*car);
  EXPECT_FALSE(car->crashed);
  // An assertion, not an expectation: below this speed an upright body would be correct and the
  // lean check after it would mean nothing.
  ASSERT_GT(car->velMag, 15) << "fast enough to lean";
  EXPECT_NE(car->carBody->transform().localRotation(), Quat::identity());
  release(Key::Right);
}

TEST_F(CarControlDriving, ACarGlancingOffATrackBorderDoesNotClimbIt) {
  // At full speed into a 1.8 m border at a glancing angle the car is pressed
  // nose up against it; wheels that only reach the ground while the body
  // stands on its nose must not count, or the pull along the facing drives it
  // up the wall and over.
  for (float yaw : {15.0f, 20.0f}) {
    SCOPED_TRACE(yaw);
    enterStage("border");
    CarControl* car = spawnWheeled("vehicle_bubble");
    ASSERT_NE(car, nullptr);
    frame(120);
    // Turned on the spot once the car has had two seconds to gain speed, so it meets the border at
    // a known angle and not along a steered curve.
    car->transform().setRotation(Euler(0, yaw, 0));
    float highest = 0;
    for (int i = 0; i < 240; ++i) {
      frame();
      // The peak is kept over four seconds because a car that climbed and dropped back would look
      // fine in the last frame. The limit of 1.5 lies under the border's 1.8 m, and the sideways
      // limit catches a car that went over.
      highest = std::max(highest, car->transform().position().y);
    }
    EXPECT_LT(highest, 1.5f) << "it never rides up onto the border";
    EXPECT_LT(car->transform().position().x, 3.6f) << "it stays on the near side of the border";
  }
}

// The two copies stand 20 apart so that they cannot touch. The speed is varied when a copy starts,
// hence the frames before the comparison; the template keeps the untouched value, and 1e-5 allows
// for float rounding.
TEST_F(CarControlDriving, SpeedsDifferSlightlyBetweenCopiesOfOneTemplate) {
  CarControl* a = spawnWheeled("vehicle_bubble", {-10, 0.3f, 0});
  CarControl* b = spawnWheeled("vehicle_bubble", {10, 0.3f, 0});
  frame(2);
  const float base = engine.scenes().loadTemplate("vehicle_bubble")->getComponent<CarControl>()->speed;
  EXPECT_NE(a->speed, b->speed);
  EXPECT_LE(std::fabs(a->speed - base), 0.3f + 1e-5f);
  EXPECT_LE(std::fabs(b->speed - base), 0.3f + 1e-5f);
}

TEST_F(CarControlDriving, AWallWrecksThePlayerOnceAndThrowsItsParts) {
  enterStage("wall");
  CarControl* car = spawnWheeled("vehicle_dune");
  GameObject* root = &car->gameObject();
  // Mass, parts and driver are noted before the drive, because the crash takes the vehicle apart
  // and the checks need to know what belonged to it.
  const float mass = car->rb->mass();
  const std::vector<ObjectRef> parts = car->vehicleParts;
  const ObjectRef driver = car->driver;
  int n = 0;
  // At most 900 frames, 15 seconds, so that a car which never reaches the wall fails the next
  // assertion instead of hanging the run.
  while (!gm->gameOver && n < 900) {
    frame();
    ++n;
  }
  ASSERT_TRUE(gm->gameOver) << "the wall ends the round";
  EXPECT_TRUE(car->crashed);
  EXPECT_FALSE(root->activeSelf()) << "the vehicle object is put away";
  EXPECT_EQ(roundsEnded, 1);
  ASSERT_TRUE(driver);
  EXPECT_EQ(driver->transform().parent(), nullptr) << "the driver is thrown out";
  int loose = 0;
  for (const ObjectRef& p : parts) {
    ASSERT_TRUE(p);
    SCOPED_TRACE(p->name());
    EXPECT_EQ(p->layer(), 15);
    EXPECT_EQ(p->transform().parent(), nullptr);
    EXPECT_TRUE(p->activeInHierarchy());
    const Rigidbody* body = p->getComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    // The split of the part mass rule: "kori" gets 0.8 of the vehicle and the remaining parts
    // share 0.2. With five parts and a mass of 1000 that is 800 and 50.
    const float want = p->name() == "kori" ? mass * 0.8f : mass * 0.2f / float(parts.size() - 1);
    EXPECT_FLOAT_EQ(body->mass(), want);
    EXPECT_EQ(p->getComponent<DestroySoonCS>(), nullptr) << "the player's parts stay";
    ++loose;
  }
  EXPECT_GE(loose, 5);
  EXPECT_NE(engine.find("Explosion(Clone)"), nullptr);
  // Called directly on a car that has already crashed and is switched off; the round must not be
  // ended a second time.
  car->CarCrash();
  frame(2);
  EXPECT_EQ(roundsEnded, 1) << "a second wreck is ignored";
}

TEST_F(CarControlDriving, AComputerDrivenCarCountsAsAnEnemyWhileItLives) {
  // The player's car has to be there, because a driver that has neither a target nor a player
  // removes itself and would give no throttle.
  CarControl* player = spawnWheeled("vehicle_bubble", {0, 0.3f, 0});
  CarControl* npc = spawnWheeled("rally_npc_buggy", {0, 0.3f, -30});
  ASSERT_NE(npc, nullptr);
  // Read before the first frame, as the computer car joins the count when it starts. Its wreck
  // must bring the count back to this same number.
  const int before = gm->currentEnemies;
  frame(2);
  EXPECT_EQ(gm->currentEnemies, before + 1);
  ASSERT_NE(npc->getComponent<NPC>(), nullptr);
  frame(3 * 60);
  EXPECT_GT(npc->velMag, 5) << "its driver gives it throttle";
  EXPECT_FALSE(player->crashed);
  // Copied while the car is whole; the references are used again seven seconds after the wreck,
  // when the parts must be switched off but still readable.
  const std::vector<ObjectRef> parts = npc->vehicleParts;
  npc->gameObject().sendMessage("Kill", 0.5f);
  EXPECT_TRUE(npc->crashed) << "Kill wrecks at once, whatever the delay";
  EXPECT_EQ(gm->currentEnemies, before);
  EXPECT_FALSE(gm->gameOver) << "only the player's wreck ends the round";
  for (const ObjectRef& p : parts) EXPECT_NE(p->getComponent<DestroySoonCS>(), nullptr) << p->name();
  frame(7 * 60);
  for (const ObjectRef& p : parts) EXPECT_FALSE(p->activeSelf()) << p->name() << " is cleared away";
}

// Starts far below the ground, so the fall rule applies at once without a contact. The driver is
// cleared before the first frame, and the wreck has to get past the empty reference and still end
// the round.
TEST_F(CarControlDriving, FallingOffTheWorldWrecksAndAMissingDriverIsSkipped) {
  CarControl* car = spawnWheeled("vehicle_atv", {0, -60, 0});
  car->driver = ObjectRef();
  frame(2);
  EXPECT_TRUE(car->crashed);
  EXPECT_TRUE(gm->gameOver);
}

}  // namespace
}  // namespace zuvo::test

namespace zuvo::test {
namespace {

// A computer driver whose car does not move (its motor gives nothing) backs
// off after 2 s of standing, and on its second stuck spell is lifted and
// turned toward its target.
TEST_F(CarControlDriving, AStuckDriverReversesThenIsLiftedAndTurnedTowardItsTarget) {
  GameObject* target = engine.createObject("Target");
  // To the right and behind: seen from the start heading the direction to the target has a dot
  // product of about -0.32, so the facing check at the end cannot pass unless the car was really
  // turned.
  target->transform().setPosition({30, 0, -10});
  GameObject* source = engine.scenes().loadTemplate("rally_npc_buggy");
  InstantiateOptions at;
  at.position = Vec3{0, 0.3f, 0};
  // Kept inactive until the target is set. There is no player here, so a driver that started
  // without a target would remove itself.
  at.startInactive = true;
  GameObject* car = engine.instantiate(*source, at);
  NPC* driver = car->getComponent<NPC>();
  driver->target = target->ref();
  car->setActive(true);
  CarControl* ctrl = car->getComponent<CarControl>();
  frame();
  // Set after the first frame, since starting the car changes its speed. With a speed of zero the
  // motor product is zero whatever the throttle.
  ctrl->speed = 0;  // stuck where it stands
  bool reversed = false, lifted = false;
  float reverseStarted = -1;
  // Stops in the frame of the lift, so the facing is checked before the car can drop or roll away.
  // Twelve seconds is the cap.
  for (int i = 0; i < 12 * 60 && !lifted; ++i) {
    frame();
    if (!reversed && driver->reverseTime > 0) {
      reversed = true;
      reverseStarted = static_cast<float>(i) / 60;
      EXPECT_EQ(ctrl->brake, 1) << "reversing: the brake beats the throttle";
    }
    if (car->transform().position().y > 1.5f) lifted = true;
  }
  ASSERT_FALSE(ctrl->crashed);
  EXPECT_TRUE(reversed);
  EXPECT_GT(reverseStarted, 2.0f) << "only after two seconds of standing";
  ASSERT_TRUE(lifted) << "the second stuck spell lifts the car";
  // Height is left out, because the car hangs above the target's level. A dot product over 0.95
  // means within about 18 degrees.
  const Vec3 to = target->transform().position() - car->transform().position();
  EXPECT_GT(Dot(car->transform().forward(), Vec3{to.x, 0, to.z} / std::hypot(to.x, to.z)), 0.95f)
      << "turned toward its target";
}

TEST_F(CarControlDriving, ADriverWithoutTargetOrPlayerRemovesItself) {
  GameObject* source = engine.scenes().loadTemplate("rally_npc_bubble");
  InstantiateOptions at;
  at.position = Vec3{0, 0.3f, 0};
  // Must exist before the car is created to catch the driver's message.
  LogCapture log;
  GameObject* car = engine.instantiate(*source, at);
  frame(2);
  EXPECT_EQ(car->getComponent<NPC>(), nullptr);
  EXPECT_TRUE(log.contains("no player found"));
  EXPECT_NE(car->getComponent<CarControl>(), nullptr) << "the car stays, driverless";
}

// The lean comes from the parent's change of heading, here 3 degrees a frame for 30 frames, with
// no controller on the car. Once disabled, the body gets an opposite turn that would otherwise
// move it, and its local rotation must stay exactly the same.
TEST_F(CarControlDriving, ABodyLeansFromItsOwnTurnsOnly) {
  GameObject* car = engine.createObject("police");
  GameObject* body = engine.createObject("body");
  body->transform().setParent(&car->transform());
  TiltCS* tilt = body->addComponent<TiltCS>();
  tilt->tiltType = TiltType::AI;
  frame();
  for (int i = 0; i < 30; ++i) {
    car->transform().rotate({0, 3, 0});
    frame();
  }
  EXPECT_EQ(tilt->tilttaus, 1) << "3 degrees a frame to the right";
  EXPECT_GT(body->transform().localEulerAngles().z, 5);
  tilt->disabled = true;
  const Quat held = body->transform().localRotation();
  car->transform().rotate({0, -3, 0});
  frame();
  EXPECT_EQ(body->transform().localRotation(), held) << "disabled: nothing moves";
}

}  // namespace
}  // namespace zuvo::test

namespace zuvo::test {
namespace {

TEST_F(CarControlDriving, ThePlayersVehicleTakesItsPaintSteeringAndInTheZuvocalypseAGun) {
  // Paint, mode and gun template are set before the vehicle is spawned, because it picks them up
  // while starting.
  settings().setInt("BUBBLEpaint", 1);
  settings().setInt("Zuvocalypse", 1);
  GameObject* gunTemplate = engine.createObject("Gun");
  gunTemplate->setActive(false);
  gm->gunPrefab = gunTemplate;
  CarControl* car = spawnWheeled("vehicle_bubble");
  frame();
  ASSERT_FALSE(car->myParts.empty());
  for (const ObjectRef& part : car->myParts) {
    if (auto* r = part->getComponent<MeshRenderer>()) {
      EXPECT_EQ(r->material().texture, "paint_red") << part->name();
    }
  }
  EXPECT_EQ(pad->steerSpeed, car->turnSpeed) << "the steering eases at the vehicle's turn speed";
  Transform* mounted = nullptr;
  // Looks at direct children only, so a gun hung deeper in the vehicle would not be found.
  for (Transform* t : car->transform().children())
    if (t->gameObject().name() == "Gun(Clone)") mounted = t;
  ASSERT_NE(mounted, nullptr) << "without a gun of its own it mounts the round manager's";
  EXPECT_EQ(mounted->localPosition(), (Vec3{0, 1, 0}));
  settings().setInt("Zuvocalypse", 0);
}

}  // namespace
}  // namespace zuvo::test

namespace zuvo::test {
namespace {

TEST_F(CarControlDriving, WheelsOnAnEnemyWreckTheVehicleAndTheStepEndsThere) {
  GameObject* tank = engine.createObject("Tank_Hull");
  tank->setTag("Enemy");
  // The hull is 1 high and centred at 0.5, so its top is at 1. The vehicle starts 0.3 above that,
  // as it does over the ground, and lands on its wheels: an upward contact does not wreck, so the
  // wheels must notice the enemy.
  tank->transform().setPosition({0, 0.5f, 0});
  tank->addComponent<BoxCollider>()->setSize({8, 1, 8});
  CarControl* car = spawnWheeled("vehicle_atv", {0, 1.3f, 0});
  int n = 0;
  while (!car->crashed && n < 120) {
    frame();
    ++n;
  }
  EXPECT_TRUE(car->crashed) << "a wheel on an enemy wrecks the vehicle";
  EXPECT_TRUE(gm->gameOver);
  EXPECT_FALSE(car->gameObject().activeSelf());
}

}  // namespace
}  // namespace zuvo::test

namespace zuvo::test {
namespace {

TEST_F(CarControlDriving, AWaypointHandsCiviliansTheirNextTargetAndNobodyElse) {
  GameObject* next = engine.createObject("Next");
  waypoint* point = engine.createObject("Waypoint")->addComponent<waypoint>();
  point->nextTarget = next->ref();
  GameObject* source = engine.scenes().loadTemplate("rally_npc_bubble");
  GameObject* first = engine.createObject("First");
  // Builds a car whose driver already has a target when it starts; activating it earlier would let
  // the driver look for a player that is not there.
  auto make = [&](const char* tag, Vec3 at) {
    InstantiateOptions where;
    where.position = at;
    where.startInactive = true;
    GameObject* car = engine.instantiate(*source, where);
    car->setTag(tag);
    car->getComponent<NPC>()->target = first->ref();
    car->setActive(true);
    return car;
  };
  GameObject* civilian = make("Civilian", {0, 0.3f, 0});
  GameObject* rival = make("Enemy", {20, 0.3f, 0});
  frame();
  Collider* part = civilian->getComponentInChildren<Collider>();
  // The trigger is called by hand, so the result does not depend on a car driving through the
  // waypoint.
  point->OnTriggerEnter(part);
  EXPECT_EQ(civilian->getComponent<NPC>()->target.get(), next) << "a part of a civilian car counts as the car";
  point->OnTriggerEnter(rival->getComponent<Collider>());
  EXPECT_EQ(rival->getComponent<NPC>()->target.get(), first) << "only civilians follow waypoints";
  point->nextTarget = ObjectRef();
  // Put back to the first target, so that keeping the old one can be told apart from having been
  // given the next one earlier.
  civilian->getComponent<NPC>()->target = first->ref();
  point->OnTriggerEnter(part);
  EXPECT_EQ(civilian->getComponent<NPC>()->target.get(), first) << "no next target: the old one stays";
}

}  // namespace
}  // namespace zuvo::test
