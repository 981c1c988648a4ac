// The Animation component inside a running engine: clips from inline data
// drive child transforms in game time; the last cross-fade request of a
// frame wins; sampling applies a pose without a frame.
#include "platform/render/animation.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/clock.h"
#include "platform/render/render_log.h"
#include "render_engine_support.h"

namespace zuvo::test {
namespace {

// The paths are relative to the object that carries the Animation, and an empty path means that
// object itself. "swing" puts the arm at x = 6 * t and "lift" at y = 6 * t, so the axis that moves
// tells which clip is driving it. "reach" gives no length, so it ends at its last key, t = 1.
constexpr const char* kClips = R"({"clips": [
  {"name": "swing", "length": 1, "wrap": "loop", "bones": [{"path": "Arm", "position": [[0, 0, 0, 0], [1, 6, 0, 0]]}]},
  {"name": "lift", "length": 1, "wrap": "loop", "bones": [{"path": "Arm", "position": [[0, 0, 0, 0], [1, 0, 6, 0]]}]},
  {"name": "nod", "length": 2, "wrap": "clamp", "bones": [{"path": "", "rotation": [[0, 0, 0, 0], [2, 40, 0, 0]]}]},
  {"name": "reach", "bones": [{"path": "Arm/Hand", "scale": [[0, 1, 1, 1], [1, 3, 3, 3]]}]}]})";

// Runs `onUpdate` in its Update, for requests made during a frame.
class Controller : public Component {
 public:
  void Update() override {
    // A controller without a callback does nothing, because calling an empty std::function would
    // throw.
    if (onUpdate) onUpdate();
  }
  std::function<void()> onUpdate;
};

class AnimationComponentTest : public RenderEngineTest {
 protected:
  void SetUp() override {
    // The base setup comes first, before anything is created in the engine.
    RenderEngineTest::SetUp();
    GameObject* body = engine.createObject("Body");
    // The names and the parent chain form the paths used in kClips: "Arm" is a child of the body
    // and "Arm/Hand" a child of that. Renaming either object breaks the bone lookup.
    GameObject* arm = engine.createObject("Arm");
    arm->transform().setParent(&body->transform());
    GameObject* hand = engine.createObject("Hand");
    hand->transform().setParent(&arm->transform());
    anim = body->addComponent<Animation>();
    // No default clip is set here, so nothing moves until a test calls play or crossFade.
    anim->inlineClips = kClips;
    // The locals hide the members of the same name, so this-> is needed to store the transforms.
    this->arm = &arm->transform();
    this->hand = &hand->transform();
  }
  Animation* anim = nullptr;
  Transform* arm = nullptr;
  Transform* hand = nullptr;
};

TEST_F(AnimationComponentTest, ClipsMoveBonesFoundByPathInGameTime) {
  anim->play("swing");
  frame(15);  // 0.25 s
  // At 60 frames per second, 15 frames are 0.25 s, and 6 * 0.25 = 1.5.
  EXPECT_NEAR(arm->localPosition().x, 1.5f, 1e-3);
  Time::setTimeScale(0);
  frame(30);
  EXPECT_NEAR(arm->localPosition().x, 1.5f, 1e-3) << "paused game time holds the pose";
  Time::setTimeScale(1);
  anim->state("swing")->speed = 2;
  frame(6);  // 0.1 s at double speed
  // The clip stood at 0.25 s; 0.1 s at speed 2 adds 0.2 s, and 6 * 0.45 = 2.7.
  EXPECT_NEAR(arm->localPosition().x, 2.7f, 1e-3);

  anim->play("reach");  // same layer: swing stops, the hand two levels down scales
  frame(30);
  // Half a second into "reach" the scale is halfway from 1 to 3.
  EXPECT_NEAR(hand->localScale().x, 2, 1e-3);
}

TEST_F(AnimationComponentTest, TheDefaultClipPlaysAutomaticallyAsTheObjectEnables) {
  GameObject* o = engine.createObject("Nodder");
  // The object is inactive while its fields are filled in, so the clips and the default name are
  // in place when it enables.
  o->setActive(false);
  Animation* a = o->addComponent<Animation>();
  a->inlineClips = kClips;
  a->clip = "nod";
  o->setActive(true);
  EXPECT_TRUE(a->isPlaying("nod"));
  // One second is half of the 2 s nod, which gives 20 of its 40 degrees. The next 120 frames carry
  // the time to 3 s, past the end.
  frame(60);
  EXPECT_NEAR(EulerAngles(o->transform().localRotation()).x, 20, 0.05);
  frame(120);
  EXPECT_TRUE(a->isPlaying("nod")) << "a clamped clip holds its last pose and keeps playing";
  EXPECT_NEAR(EulerAngles(o->transform().localRotation()).x, 40, 0.05);
}

TEST_F(AnimationComponentTest, TheLastCrossFadeOfAFrameWins) {
  anim->play("swing");
  frame(30);
  Controller* c = anim->gameObject().addComponent<Controller>();
  c->onUpdate = [this] {
    anim->crossFade("lift", 0.2f);
    anim->crossFade("swing", 0.2f);  // changes its mind in the same frame
  };
  // The 20 frames last 0.33 s, longer than the 0.2 s fade, so a "lift" request that had taken
  // effect would show by now.
  frame(20);
  EXPECT_TRUE(anim->isPlaying("swing"));
  EXPECT_FALSE(anim->isPlaying("lift")) << "the first request of each frame never happened";
  EXPECT_EQ(anim->state("lift")->weight, 0);
}

TEST_F(AnimationComponentTest, CrossFadingEveryFrameCompletesInTheFadeTime) {
  anim->play("swing");
  Controller* c = anim->gameObject().addComponent<Controller>();
  c->onUpdate = [this] { anim->crossFade("lift", 0.25f); };
  frame(9);  // 0.15 s of the 0.25 s fade
  // Nine frames are 0.15 s, and 0.15 / 0.25 = 0.6. A fade restarted by each call would never get
  // that far.
  EXPECT_NEAR(anim->state("lift")->weight, 0.6f, 1e-3);
  EXPECT_TRUE(anim->isPlaying("swing"));
  frame(7);  // the fade's end, give or take a frame of rounding
  EXPECT_FALSE(anim->isPlaying("swing"));
  EXPECT_NEAR(anim->state("lift")->time, 16 / 60.0f, 1e-3) << "it kept running from the first request";
}

TEST_F(AnimationComponentTest, PlayCancelsACrossFadeStillWaitingOnItsLayer) {
  anim->play("swing");
  frame();
  // The fade is only requested here. The play that follows is on the same layer and comes before
  // the next frame, so the request must be dropped.
  anim->crossFade("lift", 0.3f);
  anim->play("reach");
  frame();
  EXPECT_TRUE(anim->isPlaying("reach"));
  EXPECT_FALSE(anim->isPlaying("lift"));
}

TEST_F(AnimationComponentTest, SampleAppliesThePoseAtOnce) {
  anim->play("swing");
  frame(30);
  EXPECT_NEAR(arm->localPosition().x, 3, 1e-3);
  // Setting the time does not move the arm by itself; sample() writes the pose for t = 0 without
  // running a frame.
  anim->state("swing")->time = 0;
  anim->sample();
  EXPECT_NEAR(arm->localPosition().x, 0, 1e-6);
}

TEST_F(AnimationComponentTest, UnknownClipsAndMissingBonesAreLoggedOnce) {
  // Warnings already given are forgotten first, so that an earlier one cannot suppress those
  // counted below.
  render::resetWarnOnce();
  LogCapture log;
  EXPECT_FALSE(anim->play("dance"));
  anim->crossFade("dance", 0.2f);
  // The hand is destroyed and a frame runs before "reach" plays, so its path finds nothing. Three
  // frames then sample the clip, yet one warning is expected.
  arm->gameObject().engine().destroy(&hand->gameObject());
  frame();
  anim->play("reach");
  frame(3);
  int bone = 0, clip = 0;
  for (const std::string& l : log.lines) {
    // Each matching line adds 1, so a repeated warning would raise the count above 1.
    bone += l.find("no bone 'Arm/Hand'") != std::string::npos;
    clip += l.find("no animation clip 'dance'") != std::string::npos;
  }
  EXPECT_EQ(bone, 1);
  EXPECT_EQ(clip, 1);
}

}  // namespace
}  // namespace zuvo::test
