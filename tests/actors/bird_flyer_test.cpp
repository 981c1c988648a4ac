// Birds: idle until a vehicle comes close, then off for good, switched off
// above their ceiling.
#include "actors/bird_flyer.h"
#include "platform/physics/box_collider.h"
#include "platform/render/animation.h"
#include "vehicles/moon_buggy_test_support.h"

namespace zuvo::test {
namespace {

// Runs on the moon stage, entered after the base fixture is set up, and builds birds and vehicle
// colliders for direct OnTriggerEnter calls, so no test here has to drive a vehicle into a
// trigger.
class BirdTest : public MoonBuggyTest {
 protected:
  void SetUp() override {
    MoonBuggyTest::SetUp();
    enterStage("moon");
  }
  BirdFlyer* bird(Vec3 at, int ceiling = 70) {
    GameObject* source = engine.scenes().loadTemplate("bird");
    EXPECT_NE(source, nullptr);
    InstantiateOptions options;
    options.position = at;
    // The copy starts inactive so that the ceiling is in place before the bird first wakes; set
    // afterwards, it would miss the adjustment by height that the second test checks.
    options.startInactive = true;
    GameObject* b = engine.instantiate(*source, options);
    b->getComponent<BirdFlyer>()->ceiling = ceiling;
    b->setActive(true);
    return b->getComponent<BirdFlyer>();
  }
  // A vehicle's collider on a child of a root with this tag.
  Collider* vehicle(const std::string& tag) {
    GameObject* root = engine.createObject("Vehicle");
    root->setTag(tag);
    // The child is given no tag of its own, so a bird can recognise the vehicle only by looking up
    // to the tagged root.
    GameObject* body = engine.createObject("kori");
    body->transform().setParent(&root->transform());
    return body->addComponent<BoxCollider>();
  }
};

TEST_F(BirdTest, FliesOffWhenAVehicleComesCloseAndOnlyThen) {
  struct Case {
    const char* tag;
    bool flies;
  };
  for (const Case c : {Case{"Civilian", true}, Case{"Player", true}, Case{"Enemy", true}, Case{"Score", false},
                       Case{"Untagged", false}}) {
    SCOPED_TRACE(c.tag);
    BirdFlyer* b = bird({0, 0, 0});
    frame();
    EXPECT_TRUE(b->anim->isPlaying("bird_idle"));
    b->OnTriggerEnter(vehicle(c.tag));
    EXPECT_EQ(b->fly, c.flies);
    EXPECT_EQ(b->anim->isPlaying("bird_fly"), c.flies);
    engine.destroy(&b->gameObject());
  }
}

TEST_F(BirdTest, ASecondVehicleChangesNothingAndTheBirdIsGoneAboveItsCeiling) {
  LogCapture log;
  BirdFlyer* b = bird({0, 2.3f, 0}, 6);
  // A ceiling of 6 at height 2.3 makes 8.3, which rounds up to 9.
  EXPECT_EQ(b->ceiling, 9) << "raised by its height, rounded up";
  b->OnTriggerEnter(vehicle("Civilian"));
  b->OnTriggerEnter(vehicle("Player"));
  int lines = 0;
  for (const std::string& l : log.lines) lines += l.find("bird hit by") != std::string::npos;
  EXPECT_EQ(lines, 1);
  const GameObject& object = b->gameObject();
  // At 60 frames a second the cap is 30 seconds, so a bird that never leaves fails the test
  // instead of hanging it.
  for (int i = 0; i < 60 * 30 && object.activeSelf(); ++i) {
    frame();
    EXPECT_GE(b->MoveSpeed, 4);
    EXPECT_LE(b->MoveSpeed, 6);
  }
  EXPECT_FALSE(object.activeSelf()) << "it flew above its ceiling";
  EXPECT_GT(object.transform().position().y, 9);
}

}  // namespace
}  // namespace zuvo::test
