// Animation clips and the mixer's rules: key sampling, wrap modes, play,
// stop and cross-fade, clip ends, and blending across layers.
#include "platform/render/animation_mixer.h"

#include <gtest/gtest.h>

#include "platform/core/core_test_support.h"
#include "platform/math/quaternion.h"

namespace zuvo {
namespace {

// A clip moving bone "b" along x from 0 at t = 0 to `to` at t = length.
AnimationClip slide(const std::string& name, float to, float length = 1, WrapMode wrap = WrapMode::Loop) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.wrapMode = wrap;
  BoneCurves b;
  b.path = "b";
  // With two keys the bone moves at an even pace: within the clip, x = to * t / length.
  b.position = {{0, {0, 0, 0}}, {length, {to, 0, 0}}};
  c.bones.push_back(b);
  return c;
}

// The clips made by slide all drive the one bone "b", so its pose is entry 0. That entry remains
// when no clip drives the bone, but its position is empty, which is reported as -999, a value no
// test clip reaches.
float boneX(const AnimationMixer& m) {
  std::vector<BonePose> poses;
  m.blend(poses);
  return poses.at(0).position ? poses[0].position->x : -999;
}

TEST(AnimationKeysTest, SamplesAreLinearAndHeldOutsideTheKeys) {
  // The keys are unevenly spaced and start at 1, so the cases cover times before, on, between and
  // after them. At t = 3, halfway between the keys at 2 and 4, y is half of 20.
  const std::vector<Keyframe<Vec3>> keys = {{1, {0, 0, 0}}, {2, {10, 0, 0}}, {4, {10, 20, 0}}};
  const struct {
    float t;
    Vec3 expected;
  } cases[] = {{0, {0, 0, 0}}, {1, {0, 0, 0}}, {1.5f, {5, 0, 0}}, {3, {10, 10, 0}}, {4, {10, 20, 0}}, {9, {10, 20, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    const Vec3 v = sampleKeys(keys, c.t);
    EXPECT_NEAR(v.x, c.expected.x, 1e-5);
    EXPECT_NEAR(v.y, c.expected.y, 1e-5);
  }
  const std::vector<Keyframe<Quat>> turn = {{0, Euler(0, 0, 0)}, {1, Euler(0, 90, 0)}};
  EXPECT_NEAR(EulerAngles(sampleKeys(turn, 0.5f)).y, 45, 1e-3);
}

TEST(AnimationKeysTest, WrapModesMapTheRunningTime) {
  const struct {
    WrapMode mode;
    // The clip is 2 long in each case. Loop takes the remainder, so 4 maps to 0. PingPong repeats
    // every 4 and runs back in the second half: 2.5 gives 4 - 2.5 = 1.5, and 4.5 gives 0.5. Once
    // and ClampForever hold the end, and a negative time is held at 0.
    float time, expected;
  } cases[] = {{WrapMode::Once, 2.5f, 2},      {WrapMode::ClampForever, 7, 2}, {WrapMode::Loop, 2.5f, 0.5f},
               {WrapMode::Loop, 4, 0},         {WrapMode::PingPong, 2.5f, 1.5f}, {WrapMode::PingPong, 4.5f, 0.5f},
               {WrapMode::Once, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " at " + std::to_string(c.time));
    EXPECT_NEAR(wrapClipTime(c.time, 2, c.mode), c.expected, 1e-5);
  }
  // Wrapping by a length of 0 would have no defined remainder, so this case has its own result.
  EXPECT_EQ(wrapClipTime(1, 0, WrapMode::Loop), 0) << "a zero-length clip stays at 0";
}

TEST(AnimationParseTest, BadEntriesAreSkippedAndTheLengthDefaultsToTheLastKey) {
  test::LogCapture log;
  std::vector<AnimationClip> clips;
  // A position or scale key needs four numbers, the time and three values. The leg's key has two
  // and the root's second scale key has five, so both bones are dropped. The entry without a name
  // is skipped, while the unknown "oops" is only logged and its clip is kept.
  ASSERT_TRUE(parseAnimationClips(R"({"clips": [
      {"name": "wave", "wrap": "pingpong", "bones": [
         {"path": "arm", "rotation": [[0, 0, 0, 0], [0.8, 0, 0, 90]]},
         {"path": "leg", "position": [[0, 1]]},
         {"path": "", "scale": [[0, 1, 1, 1], [0.5, 2, 2, 2, 2]]}]},
      {"bones": []},
      {"name": "idle", "length": 3, "speed": 0.5, "oops": 1}]})",
                                  "test", clips));
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0].wrapMode, WrapMode::PingPong);
  // No length is given, so it comes from the last key of the arm, at 0.8.
  EXPECT_FLOAT_EQ(clips[0].length, 0.8f);
  ASSERT_EQ(clips[0].bones.size(), 1u) << "the leg's keys and the root's scale keys are malformed";
  EXPECT_EQ(clips[1].length, 3);
  EXPECT_EQ(clips[1].speed, 0.5f);
  EXPECT_TRUE(log.contains("unknown key 'oops'"));
  EXPECT_TRUE(log.contains("needs a \"name\""));
  // The text is valid JSON, but the top level must be an object.
  EXPECT_FALSE(parseAnimationClips("[]", "test", clips));
}

// The clips end at x = 1, 10 and 100, so a blended x shows which of them contributed. "walk" and
// "run" share layer 0, and "wave" is alone on layer 1.
class AnimationMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer.addClip(slide("walk", 1));
    mixer.addClip(slide("run", 10));
    AnimationClip wave = slide("wave", 100);
    mixer.addClip(wave);
    // The layer belongs to the clip's state, which exists once the clip has been added.
    mixer.state("wave")->layer = 1;
  }
  AnimationMixer mixer;
};

TEST_F(AnimationMixerTest, PlayRewindsAndStopsOnlyItsOwnLayer) {
  mixer.play("walk");
  mixer.play("wave");
  // Both layers advance together, so "walk" has a time to lose when "run" replaces it.
  mixer.advance(0.5f);
  EXPECT_NEAR(mixer.state("walk")->time, 0.5f, 1e-6);
  mixer.play("run");
  EXPECT_FALSE(mixer.isPlaying("walk"));
  EXPECT_EQ(mixer.state("walk")->time, 0) << "stopping rewinds";
  EXPECT_TRUE(mixer.isPlaying("wave")) << "another layer keeps playing";
  // "run" must have moved off 0 for the rewind below to show.
  mixer.advance(0.25f);
  mixer.play("run");
  EXPECT_EQ(mixer.state("run")->time, 0) << "play rewinds a playing clip";
  EXPECT_FALSE(mixer.play("fly"));
  // Without a name, stop ends the clips on both layers.
  mixer.stop();
  EXPECT_FALSE(mixer.isPlaying());
}

TEST_F(AnimationMixerTest, CrossFadeMovesWeightsLinearlyAndStopsTheFadedOut) {
  mixer.play("walk");
  mixer.advance(0.1f);
  mixer.crossFade("run", 0.4f);
  mixer.advance(0.1f);
  // A quarter of the 0.4 s fade has passed: "run" rises from 0 to 0.25 as "walk" falls from 1 to
  // 0.75.
  EXPECT_NEAR(mixer.state("run")->weight, 0.25f, 1e-5);
  EXPECT_NEAR(mixer.state("walk")->weight, 0.75f, 1e-5);
  // This step completes the 0.4 s, and the clip that reached weight 0 is stopped.
  mixer.advance(0.3f);
  EXPECT_NEAR(mixer.state("run")->weight, 1, 1e-6);
  EXPECT_FALSE(mixer.isPlaying("walk"));
  EXPECT_TRUE(mixer.isPlaying("run"));
}

TEST_F(AnimationMixerTest, CrossFadeNeverRestartsAClipAlreadyPlaying) {
  mixer.play("walk");
  mixer.crossFade("run", 1);
  mixer.advance(0.3f);
  // The repeated request must leave both the time and the running fade alone. A new 1 s fade
  // starting from weight 0.3 would reach only 0.3 + 0.7 * 0.1 = 0.37 below, not 0.4.
  mixer.crossFade("run", 1);  // again while it fades in
  mixer.advance(0.1f);
  EXPECT_NEAR(mixer.state("run")->time, 0.4f, 1e-5);
  EXPECT_NEAR(mixer.state("run")->weight, 0.4f, 1e-5);

  mixer.crossFade("walk", 1);  // back to the clip fading out
  // "walk" has run through both steps, 0.3 + 0.1, and fading back in does not rewind it.
  EXPECT_NEAR(mixer.state("walk")->time, 0.4f, 1e-5) << "the fading-out clip keeps its time";
}

TEST_F(AnimationMixerTest, CallingCrossFadeEveryFrameFadesLikeCallingItOnce) {
  // The copy is taken before either mixer plays, so both start from the same state and differ only
  // in how often crossFade is called.
  AnimationMixer once = mixer;
  mixer.play("walk");
  once.play("walk");
  once.crossFade("run", 0.5f);
  // Twenty steps are 0.33 s of the 0.5 s fade, so the weights are compared while it is still
  // running. The second loop takes it to 0.67 s, past the end.
  for (int i = 0; i < 20; ++i) {
    mixer.crossFade("run", 0.5f);
    mixer.advance(1 / 60.0f);
    once.advance(1 / 60.0f);
    ASSERT_NEAR(mixer.state("run")->weight, once.state("run")->weight, 1e-6) << "frame " << i;
  }
  for (int i = 0; i < 20; ++i) {
    mixer.crossFade("run", 0.5f);
    mixer.advance(1 / 60.0f);
  }
  EXPECT_FALSE(mixer.isPlaying("walk")) << "the fade completes";
}

TEST_F(AnimationMixerTest, AOnceClipHoldsItsLastPoseForOneFrameThenStops) {
  mixer.addClip(slide("hop", 4, 1, WrapMode::Once));
  mixer.play("hop");
  // The step goes past the 1 s end, so the clip no longer counts as playing, but its end pose, x =
  // 4, is still blended until the next advance.
  mixer.advance(1.5f);
  EXPECT_FALSE(mixer.isPlaying("hop"));
  EXPECT_NEAR(boneX(mixer), 4, 1e-5) << "the end pose is shown the frame it ends";
  mixer.advance(0.01f);
  EXPECT_FALSE(mixer.state("hop")->enabled);
  std::vector<BonePose> poses;
  mixer.blend(poses);
  // The bone keeps its entry in the list; only its position is empty.
  EXPECT_FALSE(poses[0].position.has_value()) << "a stopped clip no longer drives the bone";
}

TEST_F(AnimationMixerTest, HigherLayersTakeTheirWeightFirst) {
  mixer.play("walk");  // layer 0 at x = 0.5 after 0.5 s
  mixer.play("wave");  // layer 1 at x = 50
  mixer.advance(0.5f);
  // Weight is handed out from the top layer down. At weight 1 "wave" takes all of it and leaves
  // nothing for "walk".
  EXPECT_NEAR(boneX(mixer), 50, 1e-4) << "a full-weight upper layer overrides";
  mixer.state("wave")->weight = 0.5f;
  // "wave" takes half, and "walk" gets the half that remains: 25 + 0.25 = 25.25.
  EXPECT_NEAR(boneX(mixer), 0.5f * 50 + 0.5f * 0.5f, 1e-4);
  mixer.stop("wave");
  // With the upper layer stopped, the full weight goes back to "walk" at x = 0.5.
  EXPECT_NEAR(boneX(mixer), 0.5f, 1e-5);
}

TEST_F(AnimationMixerTest, SpeedScalesTheTimeStep) {
  mixer.play("walk");
  mixer.state("walk")->speed = 2;
  mixer.advance(0.2f);
  // The step is multiplied by the speed: 0.2 * 2 = 0.4.
  EXPECT_NEAR(mixer.state("walk")->time, 0.4f, 1e-6);
  EXPECT_NEAR(boneX(mixer), 0.4f, 1e-5);
  mixer.advance(0);
  mixer.advance(-1);
  EXPECT_NEAR(mixer.state("walk")->time, 0.4f, 1e-6) << "no step for zero or negative time";
}

}  // namespace
}  // namespace zuvo
