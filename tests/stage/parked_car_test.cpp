// Parked cars and trucks waiting to be blown aside: held kinematic (or with
// the body off) until a real hit, then thrown away from what hit them; a
// blast's "Bump" with no hitter, or one whose hitter is gone, loosens the car
// without a push; a truck goes up with its explosion and flames.
#include "platform/math/quaternion.h"
#include "platform/math/vector_math.h"
#include "prop_test_support.h"
#include "stage/car_exploder.h"
#include "stage/truck_exploder.h"

namespace zuvo::test {
namespace {

// Drives the exploders by hand: a test builds a car or truck, calls OnCollisionEnter or sends
// "Bump", then reads the body. Flags and copies are read straight after the call, but velocity
// only after steps(1), because a push takes effect in a physics step. Gravity is off on these
// bodies, so it adds nothing to the velocities checked.
class ParkedCars : public PropTest {
 protected:
  // A parked car at `at` with its body on or off, awake.
  CarExploder* parkedCar(Vec3 at, bool bodyOn = true) {
    GameObject* car = engine.createObject("Shopper_Car");
    // Kept inactive while it is put together, so the exploder wakes with the collider and body in
    // place and can hold that body still.
    car->setActive(false);
    car->transform().setPosition(at);
    car->addComponent<BoxCollider>()->setSize({1.9f, 1.5f, 4.3f});
    Rigidbody* body = car->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setEnabled(bodyOn);
    CarExploder* exploder = car->addComponent<CarExploder>();
    car->setActive(true);
    return exploder;
  }
  static Rigidbody& body(const Component& c) { return *c.getComponent<Rigidbody>(); }
};

TEST_F(ParkedCars, TheGroundOrAWreckLeavesItParkedAnythingElseThrowsItAway) {
  CarExploder* car = parkedCar({0, 1, 0});
  EXPECT_TRUE(body(*car).isKinematic()) << "held still when it wakes";
  // Both touch at speed 20, above the 12 that sets the car off below, so speed cannot be why they
  // are refused.
  for (const char* harmless : {"Ground", "Score"}) {
    car->OnCollisionEnter(contact(toucher(harmless, harmless[0] == 'G' ? 8 : 11), 20));
    EXPECT_FALSE(car->bump) << harmless;
    EXPECT_TRUE(body(*car).isKinematic()) << harmless;
  }
  GameObject* police = toucher("Enemy");
  // Yaw 90 turns forward from +z to +x, and the car at x = 0 lies on that side of x = -3, so the
  // hitter's forward also points away from it.
  police->transform().setPositionAndRotation({-3, 0.5f, 0}, Euler(0, 90, 0));
  car->OnCollisionEnter(contact(police, 12));
  EXPECT_TRUE(car->bump);
  EXPECT_EQ(car->bumper.get(), police);
  EXPECT_NEAR(car->impakti, 12, 1e-4f);
  EXPECT_NEAR(car->suunta.x, 1, 1e-4f) << "the hitter's forward";
  EXPECT_FALSE(body(*car).isKinematic());
  // parkedCar leaves the mass alone; 500 is what the exploder is expected to give.
  EXPECT_EQ(body(*car).mass(), 500);
  steps(1);
  const Vec3 v = body(*car).velocity();
  EXPECT_GT(v.x, 0.5f) << "away from the hitter";
  EXPECT_GT(v.y, 0.0f);

  GameObject* second = toucher("Player");
  car->OnCollisionEnter(contact(second, 3));
  EXPECT_EQ(car->bumper.get(), police) << "the first hitter is kept";
}

TEST_F(ParkedCars, ABumpWithoutAHitterOrAfterItIsGoneLoosensTheCarWithoutAPush) {
  CarExploder* blasted = parkedCar({0, 1, 0});
  blasted->gameObject().sendMessage("Bump");
  EXPECT_TRUE(blasted->bump);
  EXPECT_FALSE(body(*blasted).isKinematic());

  CarExploder* hit = parkedCar({10, 1, 0});
  GameObject* police = toucher("Enemy");
  police->transform().setPosition({7, 1, 0});
  hit->bumper = police;
  engine.destroy(police);
  frame();
  EXPECT_FALSE(hit->bumper) << "reads empty once the hitter is gone";
  hit->gameObject().sendMessage("Bump");
  steps(1);
  EXPECT_EQ(body(*blasted).velocity(), Vec3{});
  EXPECT_EQ(body(*hit).velocity(), Vec3{});
  EXPECT_FALSE(body(*hit).isKinematic());
}

TEST_F(ParkedCars, ACarWhoseBodyWaitsSwitchedOffGetsItOnWhenHit) {
  CarExploder* car = parkedCar({0, 1, 0}, false);
  EXPECT_FALSE(body(*car).enabled());
  GameObject* police = toucher("Enemy");
  // Unrotated at z = -3, the hitter faces +z towards the car, hence the check on velocity z.
  police->transform().setPosition({0, 1, -3});
  car->OnCollisionEnter(contact(police, 10));
  // The body must be on and in the physics world before the next step, or the push would have
  // nothing to act on.
  EXPECT_TRUE(body(*car).enabled());
  EXPECT_TRUE(body(*car).inWorld());
  steps(1);
  EXPECT_GT(body(*car).velocity().z, 0.5f);
}

TEST_F(ParkedCars, ATruckGoesUpWithItsExplosionAndCarriesItsFlames) {
  GameObject* blast = makeTemplate("Blast");
  GameObject* flames = makeTemplate("Flames");
  GameObject* truck = engine.createObject("Tanker");
  truck->setActive(false);
  truck->transform().setPositionAndRotation({5, 1.5f, 5}, Euler(0, 30, 0));
  truck->addComponent<BoxCollider>()->setSize({2.5f, 3, 8});
  truck->addComponent<Rigidbody>()->setUseGravity(false);
  GameObject* point = engine.createObject("Tank_Hatch");
  point->transform().setParent(&truck->transform());
  // With the truck at yaw 30 this lands at about (4, 3, 3.27) in the world: 2 m back along forward
  // (0.5, 0, 0.87) and 1.5 m up from (5, 1.5, 5). The blast has to appear there, not at the
  // truck's centre.
  point->transform().setLocalPosition({0, 1.5f, -2});
  TruckExploder* t = truck->addComponent<TruckExploder>();
  t->rajahdys = blast;
  t->liekit = flames;
  t->explosionPoint = point;
  truck->setActive(true);
  EXPECT_TRUE(truck->getComponent<Rigidbody>()->isKinematic());

  truck->getComponent<TruckExploder>()->OnCollisionEnter(contact(toucher("Player"), 8));
  ASSERT_EQ(copiesOf("Blast"), 1);
  EXPECT_EQ(copyOf("Blast")->transform().position(), point->transform().position());
  EXPECT_EQ(copyOf("Blast")->transform().rotation(), Quat::identity());
  GameObject* fire = copyOf("Flames");
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->transform().parent(), &truck->transform());
  // The flames hang under the truck but must not take on its yaw of 30, which would make w cos 15,
  // about 0.966.
  EXPECT_NEAR(fire->transform().rotation().w, 1, 1e-6f) << "unrotated";
  steps(1);
  const Vec3 v = truck->getComponent<Rigidbody>()->velocity();
  // A force of 65000 on a mass of 500 for one step of 0.02 s gives 2.6 m/s.
  EXPECT_NEAR(v.y, 65000 * 0.02f / 500, 1e-2f) << "straight up";
  EXPECT_NEAR(v.x, 0, 1e-4f);

  truck->sendMessage("Bump");  // every blast sets it off again
  EXPECT_EQ(copiesOf("Blast"), 2);
  EXPECT_EQ(copiesOf("Flames"), 2);
}

}  // namespace
}  // namespace zuvo::test
