// The runner on foot: it holds the round clock while it walks, steals the
// parked car it walks into (the cameras follow the car, the clock starts
// then), and is knocked down once by anything else hard.
#include "cameras/chase_cam_rig.h"
#include "cameras/follower.h"
#include "on_foot_test_support.h"
#include "platform/core/message.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "vehicles/ragdoll_cs.h"

namespace zuvo::test {
namespace {

class Runner : public OnFootTest {};

TEST_F(Runner, WalkingHoldsTheClockThenTheStolenCarIsThePlayersAndTheClockStartsAtTheTheft) {
  GameObject* chase = engine.createObject("ChaseRig");
  ChaseCamRig* chaseRig = chase->addComponent<ChaseCamRig>();
  CarCtrlCS* car = parkedCar({0, 0.05f, 16});
  HumanCtrlCS* walker = runner();
  GameObject* runnerObject = &walker->gameObject();
  const ObjectRef runnerRef(runnerObject);
  frame();
  Follower* rig = engine.find("mainCamRoot")->getComponent<Follower>();
  EXPECT_EQ(rig->target.get(), runnerObject) << "the classic rig follows the runner at first";
  EXPECT_TRUE(gm->dummyIsWalking);

  // Walking to the car takes a couple of seconds: the clock stays at 0 all the way.
  int walked = 0;
  while (runnerRef && walked < 600) {
    EXPECT_FALSE(gm->gameStarted);
    EXPECT_EQ(gm->time, 0.0f);
    frame();
    ++walked;
  }
  ASSERT_LT(walked, 600) << "the runner never reached the car";
  EXPECT_GT(walked, 60);

  GameObject& stolen = car->gameObject();
  EXPECT_FALSE(car->parked);
  EXPECT_EQ(stolen.tag(), "Player");
  EXPECT_EQ(gm->player.get(), &stolen);
  EXPECT_EQ(rig->target.get(), &stolen) << "the classic rig follows the stolen car";
  EXPECT_TRUE(gm->gameStarted);
  EXPECT_FALSE(gm->dummyIsWalking);
  EXPECT_FALSE(gm->gameOver);
  EXPECT_EQ(roundsEnded, 0);
  frame();
  EXPECT_EQ(chaseRig->target.get(), &stolen) << "the chase rig follows whatever is tagged \"Player\"";

  // The walk does not count: one second after the theft the clock reads about one second.
  seconds(1);
  EXPECT_NEAR(gm->time, 1.0f, 0.05f);
  EXPECT_LT(stolen.transform().position().z, 15.0f) << "the stolen car drives off the way it faces";
}

TEST_F(Runner, TurningSlowsItToAWalkAndLettingGoBringsItBackToItsTopSpeed) {
  HumanCtrlCS* walker = runner();
  seconds(3);
  EXPECT_FLOAT_EQ(walker->speed, 8.5f);
  hold(Key::Right);
  seconds(3);
  EXPECT_LE(walker->speed, 0.6f);
  EXPECT_GT(walker->speed, 0.6f - 4.0f / 60 - 1e-4f) << "it drops linearly to just below 0.6";
  release(Key::Right);
  seconds(0.5f);  // the steering eases back
  const float before = walker->speed;
  seconds(1);
  EXPECT_NEAR(walker->speed - before, 5.0f, 0.2f) << "5 per second";
  seconds(1);
  EXPECT_FLOAT_EQ(walker->speed, 8.5f);
}

TEST_F(Runner, TheGroundWreckageAndAParkedCarNeverKnockItDown) {
  // Harmless wreckage right across its path; a parked car further on.
  GameObject* wreck = engine.createObject("Wreck");
  wreck->setTag("Score");
  wreck->setLayer(11);
  wreck->transform().setPosition({0, 0.5f, 6});
  wreck->addComponent<BoxCollider>()->setSize({6, 1, 1});
  CarCtrlCS* car = parkedCar({0, 0.05f, 14});
  HumanCtrlCS* walker = runner();
  ObjectRef runnerObject(&walker->gameObject());
  seconds(5);
  EXPECT_FALSE(runnerObject) << "it walked through to the car and took it";
  EXPECT_EQ(car->gameObject().tag(), "Player");
  EXPECT_FALSE(gm->gameOver);
  EXPECT_EQ(countHarmless("Ragdoll(Clone)"), 0);
}

TEST_F(Runner, AnyKnockDownHappensOnceAndEndsItsWork) {
  enum class Knock { Wall, Fall, Blocker };
  for (Knock knock : {Knock::Wall, Knock::Fall, Knock::Blocker}) {
    SCOPED_TRACE(static_cast<int>(knock));
    enterStage("mall");
    roundsEnded = 0;
    HumanCtrlCS* walker = runner({0, 0.05f, 40});
    frame();
    switch (knock) {
      case Knock::Wall:  // the north wall, 20 m ahead
        seconds(5);
        break;
      case Knock::Fall:
        walker->transform().setPosition({0, -6, 40});
        break;
      case Knock::Blocker:
        walker->gameObject().sendMessage("Blocker", MessageArg(0));
        break;
    }
    frame(2);
    ASSERT_TRUE(walker->done());
    EXPECT_TRUE(gm->gameOver);
    EXPECT_EQ(roundsEnded, 1);
    EXPECT_EQ(countHarmless("Ragdoll(Clone)"), 1);
    EXPECT_EQ(walker->getComponent<Rigidbody>(), nullptr);
    for (Transform* child : walker->transform().children())
      EXPECT_FALSE(child->gameObject().activeSelf()) << child->gameObject().name();

    // Further knocks, steering and frames change nothing: no second ragdoll, no movement.
    const Vec3 at = walker->transform().position();
    walker->gameObject().sendMessage("Blocker", MessageArg(0));
    walker->gameObject().sendMessage("Bump");
    hold(Key::Left);
    frame(30);
    release(Key::Left);
    EXPECT_EQ(countHarmless("Ragdoll(Clone)"), 1);
    EXPECT_EQ(roundsEnded, 1);
    EXPECT_NEAR((walker->transform().position() - at).magnitude(), 0, 1e-4f);
    // The ragdoll rises after 2 s and a standing figure takes its place 1 s later.
    seconds(3.5f);
    EXPECT_EQ(countHarmless("Ragdoll(Clone)"), 0);
    EXPECT_EQ(countHarmless("Figure_Standing(Clone)"), 1);
  }
}

TEST_F(Runner, WithoutRagdollTemplateOrCameraRigItStillPlaysAndLogs) {
  enterStage("suburbia");  // a stage without "mainCamRoot"
  LogCapture log;
  CarCtrlCS* car = parkedCar({0, 0.05f, 12});
  HumanCtrlCS* walker = runner();
  ObjectRef runnerObject(&walker->gameObject());
  seconds(4);
  EXPECT_TRUE(log.contains("no \"mainCamRoot\" with a Follower"));
  EXPECT_FALSE(runnerObject);
  EXPECT_EQ(car->gameObject().tag(), "Player") << "the theft goes on without the rig";

  HumanCtrlCS* second = runner({20, 0.05f, 0});
  second->ragdoll = nullptr;
  frame();
  second->gameObject().sendMessage("Blocker", MessageArg(0));
  frame();
  EXPECT_TRUE(second->done());
  EXPECT_TRUE(log.contains("has no ragdoll template"));
  for (Transform* child : second->transform().children()) EXPECT_FALSE(child->gameObject().activeSelf());
}

TEST_F(Runner, ASecondParkedCarTouchedInTheStepOfTheTheftStaysWhole) {
  CarCtrlCS* taken = parkedCar({-8, 0.05f, 3});
  CarCtrlCS* other = parkedCar({8, 0.05f, 3});
  ObjectRef otherObject(&other->gameObject());
  HumanCtrlCS* walker = runner();
  frame();
  walker->Steal(taken->gameObject());  // retagged "Score", no longer walking, doomed
  Collision c;
  c.gameObject = &walker->gameObject();
  other->OnCollisionEnter(c);
  frame();
  ASSERT_TRUE(otherObject);
  ASSERT_NE(otherObject->getComponent<CarCtrlCS>(), nullptr) << "not broken up";
  EXPECT_TRUE(otherObject->getComponent<CarCtrlCS>()->parked);
  EXPECT_EQ(taken->gameObject().tag(), "Player");
}

TEST_F(Runner, AParkedTagWithoutACarControllerIsNotACarToSteal) {
  GameObject* fake = engine.createObject("Parked_Sign");
  fake->setTag("Parked");
  fake->transform().setPosition({0, 1, 6});
  fake->addComponent<BoxCollider>()->setSize({4, 2, 1});
  HumanCtrlCS* walker = runner();
  LogCapture log;
  seconds(2);
  EXPECT_TRUE(log.contains("has no car controller"));
  EXPECT_FALSE(walker->done());
  EXPECT_EQ(fake->tag(), "Parked");
  EXPECT_FALSE(gm->gameStarted);
}

}  // namespace
}  // namespace zuvo::test
