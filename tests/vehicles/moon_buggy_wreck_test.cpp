// How the moon buggy is wrecked: contacts, laser hits, blockers and falls,
// once each; the break-up (parts, crash dummy, explosion, no physics wheels
// left) and the stored flags a wreck writes.
#include <algorithm>

#include "moon_buggy_test_support.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/physics/collision.h"

namespace zuvo::test {
namespace {

// These tests wreck a spawned buggy by driving it into a wall, by handing it contacts and messages
// directly, or by moving it below the stage. A hit first sets the bump flag, and the break-up is
// looked for after a further frame. Since the break-up removes the controller, tests that look
// past it hold the root object, its parts or a checked reference instead of the controller
// pointer.
class MoonBuggyWreck : public MoonBuggyTest {
 protected:
  // Returns the frames used, or the limit if the round never ended, which is why the caller
  // asserts a result below 900.
  int runUntilGameOver(int limit = 900) {
    int n = 0;
    while (!gm->gameOver && n < limit) {
      frame();
      ++n;
    }
    return n;
  }
  GameObject* thing(const std::string& name, const std::string& tag, int layer) {
    GameObject* o = engine.createObject(name);
    o->setTag(tag);
    o->setLayer(layer);
    return o;
  }
  // Objects are found by tag, so only those tagged "Untagged" or "Score" are counted; an object
  // has one tag and is not counted twice.
  static int objectsNamed(Engine& engine, const std::string& name) {
    int n = 0;
    for (const std::string tag : {"Untagged", "Score"})
      for (GameObject* o : engine.findGameObjectsWithTag(tag)) n += o->name() == name;
    return n;
  }
};

TEST_F(MoonBuggyWreck, AWallWrecksItOnceAndItFliesApart) {
  enterStage("crater");
  MoonCarCtrl* buggy = spawnBuggy();
  // The root outlives the wreck while the controller does not, so everything after the crash goes
  // through this reference.
  GameObject& root = buggy->gameObject();
  gm->score = 2;
  // The stored count grows by the round's score: 5 + 2 = 7.
  settings().setInt("WreckedCarCount", 5);
  ASSERT_LT(runUntilGameOver(), 900) << "the buggy drives into the wall";
  const Vec3 wreckAt = root.transform().position();
  frame();
  EXPECT_EQ(roundsEnded, 1);
  EXPECT_EQ(settings().getInt("WreckedCarCount"), 7);
  EXPECT_EQ(root.getComponent<MoonCarCtrl>(), nullptr) << "the controller removes itself";
  EXPECT_EQ(root.getComponent<Rigidbody>(), nullptr);
  EXPECT_TRUE(root.getComponentsInChildren<WheelCollider>(true).empty()) << "the physics wheels go with the body";
  EXPECT_EQ(root.layer(), 15);
  ASSERT_NE(root.getComponent<Collider>(), nullptr);
  EXPECT_TRUE(root.getComponent<Collider>()->isTrigger());
  int parts = 0;
  // Only direct children are visited. Every one not named "Wheel_..." must carry its own body,
  // with mass 200 for "kori" and 50 for the others.
  for (Transform* child : root.transform().children()) {
    GameObject& part = child->gameObject();
    if (part.name().rfind("Wheel_", 0) == 0) continue;  // the wheels' holders stay bare
    SCOPED_TRACE(part.name());
    ++parts;
    EXPECT_EQ(part.layer(), 15);
    const Rigidbody* body = part.getComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass(), part.name() == "kori" ? 200 : 50);
  }
  EXPECT_EQ(parts, 5) << "the body and four tyres";
  const GameObject* dummy = engine.find("Crash_Dummy(Clone)");
  ASSERT_NE(dummy, nullptr) << "the crash dummy is thrown out";
  EXPECT_EQ(dummy->tag(), "Score");
  EXPECT_EQ(objectsNamed(engine, "Explosion(Clone)"), 1);
  EXPECT_NEAR(dummy->transform().position().x, wreckAt.x, 1.5f) << "thrown out where the buggy was";

  // Further frames with the wreckage lying about would show a second round end or a second
  // addition to the stored count.
  frame(120);
  EXPECT_EQ(roundsEnded, 1) << "wrecked once";
  EXPECT_EQ(settings().getInt("WreckedCarCount"), 7);
  EXPECT_GT(dummy->transform().position().y, -1) << "the dummy lands on the ground";
}

TEST_F(MoonBuggyWreck, WhatWrecksIt) {
  struct Case {
    const char* what;
    const char* name;
    const char* tag;
    int layer;
    bool roundOver;
    bool wrecks;
  };
  const Case cases[] = {
      {"the ground", "Ground", "Ground", 8, false, false},   {"a crater rim on the ground layer", "Rim", "Untagged", 8, false, false},
      {"the crash dummy", "Crash_Dummy", "Score", 11, false, false}, {"a driver", "driver", "Untagged", 0, false, false},
      {"a boulder", "Boulder", "Untagged", 0, false, true},  {"a UFO", "UFO", "Enemy", 12, false, true},
      {"a UFO after the round", "UFO", "Enemy", 12, true, false},
  };
  enterStage("moon");
  MoonCarCtrl* buggy = spawnBuggy();
  frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The flag is cleared for each case because an earlier one may have set it. No frame runs
    // inside the loop, so a set flag is not acted on and the same buggy serves all cases.
    buggy->bump = false;
    gm->gameOver = c.roundOver;
    GameObject* other = thing(c.name, c.tag, c.layer);
    Collision hit;
    hit.gameObject = other;
    buggy->OnCollisionEnter(hit);
    EXPECT_EQ(buggy->bump, c.wrecks);
    engine.destroy(other);
  }
  for (bool roundOver : {false, true}) {
    SCOPED_TRACE(roundOver ? "a laser hit after the round" : "a laser hit");
    buggy->bump = false;
    gm->gameOver = roundOver;
    // The hit is sent by name with an argument, while other tests call GotHit directly without
    // one.
    buggy->gameObject().sendMessage("GotHit", 1);
    EXPECT_EQ(buggy->bump, !roundOver);
  }
}

TEST_F(MoonBuggyWreck, ABlockedBuggyRollsToAStopOnItsFadingMotorAndIsWreckedAfterItsTimer) {
  enterStage("moon");
  MoonCarCtrl* buggy = spawnBuggy();
  seconds(2);
  buggy->gameObject().sendMessage("Blocker", 0);
  EXPECT_TRUE(gm->godmode);
  EXPECT_TRUE(gm->blocked);
  frame();
  const float first = buggy->FrontLeftWheel->motorTorque();
  EXPECT_GT(first, 0) << "the motor still pushes";
  frame(30);
  EXPECT_LT(buggy->FrontLeftWheel->motorTorque(), first * 0.7f) << "and fades";
  EXPECT_FALSE(buggy->stopAll);
  // A checked reference turns false when the controller is destroyed, which the raw pointer could
  // not show.
  const Ref<MoonCarCtrl> controller(buggy);
  // After 31 frames (about 0.52 s) it was still whole; these bring the total to 61, about 1.02 s.
  frame(30);  // 61 frames: past the 0.9 s
  EXPECT_FALSE(controller) << "wrecked: the controller is gone";
  EXPECT_EQ(roundsEnded, 1);
}

TEST_F(MoonBuggyWreck, FallingBelowTheStageWrecksItInThatFrame) {
  enterStage("moon");
  MoonCarCtrl* buggy = spawnBuggy();
  // Held as a checked reference to prove that the object itself survives and only its controller
  // is gone.
  const ObjectRef root(&buggy->gameObject());
  frame();
  buggy->transform().setPosition({0, -6, 0});
  frame();
  EXPECT_TRUE(gm->gameOver);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->getComponent<MoonCarCtrl>(), nullptr);
}

TEST_F(MoonBuggyWreck, AWreckClearsThePostedFlagOnlyWhileSignedIn) {
  for (int registered : {0, 1}) {
    SCOPED_TRACE(registered ? "signed in" : "not signed in");
    enterStage("moon");
    // Both flags are stored before the buggy is spawned, because dontPost is already expected to
    // reflect "Registered" after its first frame.
    settings().setInt("Registered", registered);
    settings().setInt("Posted", 1);
    MoonCarCtrl* buggy = spawnBuggy();
    frame();
    EXPECT_EQ(buggy->dontPost, registered == 0);
    buggy->GotHit();
    frame();
    // When signed in, the wreck turns 1 into 0; otherwise the stored 1 must remain.
    EXPECT_EQ(settings().getInt("Posted"), registered ? 0 : 1);
  }
}

TEST_F(MoonBuggyWreck, APartKeepsTheNavigationObstacleItAlreadyHas) {
  enterStage("moon");
  MoonCarCtrl* buggy = spawnBuggy();
  frame();
  // The body and tyre are fetched before the hit, while the controller that leads to them still
  // exists.
  GameObject* kori = buggy->carBody.get();
  Transform* tyreAt = buggy->transform().find("rengas_FL");
  ASSERT_NE(kori, nullptr);
  ASSERT_NE(tyreAt, nullptr);
  GameObject* tyre = &tyreAt->gameObject();
  // Only the body gets an obstacle beforehand, so the tyre shows the other case: both must end
  // with exactly one.
  kori->addComponent<NavMeshObstacle>();
  buggy->GotHit();
  frame();
  EXPECT_EQ(kori->getComponents<NavMeshObstacle>().size(), 1u);
  EXPECT_EQ(tyre->getComponents<NavMeshObstacle>().size(), 1u) << "a part without one gets one";
}

}  // namespace
}  // namespace zuvo::test
