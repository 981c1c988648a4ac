// The volume behaviours: the music volume on the music object, the effects
// volume on the listener, MuteFix's two kinds of source, random pitch.
#include <gtest/gtest.h>

#include "audio/mute_fix.h"
#include "audio/my_volume.h"
#include "audio/random_pitch_cs.h"
#include "audio/volume.h"
#include "platform/audio/audio_listener.h"
#include "sound_test_support.h"
#include "support/warning_capture.h"

namespace zuvo::test {
namespace {

class VolumeTest : public SoundTest {
 protected:
  // An object with a looping source of `clip` and component T, after its first frame.
  template <class T>
  std::pair<AudioSource*, T*> sourceWith(const char* clip, bool music = false) {
    // The object is built while inactive so that the clip, the loop flag and the component's
    // fields are in place before anything wakes. Settings a test needs at start must be stored
    // before this call.
    GameObject* o = engine.createObject(clip);
    o->setActive(false);
    auto* source = o->addComponent<AudioSource>();
    source->setClip(clip);
    source->setLoop(true);
    auto* c = o->addComponent<T>();
    // Compiled only for MuteFix, so T need not have these fields. Just one of the two flags is on,
    // because a music source with the effects rule also on is reported as a mistake.
    if constexpr (std::is_same_v<T, MuteFix>) {
      c->music = music;
      c->sfx = !music;
    }
    o->setActive(true);
    frame();
    return {source, c};
  }
  // The left gain the mixer works with. It includes the listener's volume where the source obeys
  // it, which source->volume() does not show.
  float gain(const AudioSource* s) const { return audio->system().mixParams(s->sourceId()).gainLeft; }
};

TEST_F(VolumeTest, MusicFollowsTheMusicVolumeAndIgnoresTheEffectsVolume) {
  settings().setFloat("MusicVolume", 0.4f);
  auto [music, myVolume] = sourceWith<MyVolume>("music_00");
  EXPECT_TRUE(music->ignoreListenerVolume());
  EXPECT_FLOAT_EQ(music->volume(), 0.4f);

  // Storing a new value does not reach a source that is already running. The source reads the
  // setting again when it gets the SetVolume message.
  settings().setFloat("MusicVolume", 0.9f);
  EXPECT_FLOAT_EQ(music->volume(), 0.4f);  // until told
  music->gameObject().sendMessage("SetVolume");
  EXPECT_FLOAT_EQ(music->volume(), 0.9f);

  settings().setFloat("MusicVolume", 7.0f);  // a bad stored value is held to 0..1
  music->gameObject().sendMessage("SetVolume");
  EXPECT_FLOAT_EQ(music->volume(), 1.0f);
}

TEST_F(VolumeTest, WithoutAStoredMusicVolumeTheSourceKeepsItsOwn) {
  auto [music, myVolume] = sourceWith<MyVolume>("music_00");
  EXPECT_FLOAT_EQ(music->volume(), 1.0f);
  EXPECT_TRUE(music->ignoreListenerVolume());
}

TEST_F(VolumeTest, VolumeBehavioursWithoutASourceDoNothing) {
  GameObject* o = engine.createObject("bare");
  o->addComponent<MyVolume>();
  // Neither behaviour has a source to work on here, so the frames and the message must both cope
  // with a null one.
  o->addComponent<MuteFix>()->music = true;
  settings().setFloat("MusicVolume", 0.5f);
  frame(2);
  o->sendMessage("SetVolume");
  EXPECT_FALSE(o->getComponent<MyVolume>()->asource);
}

TEST_F(VolumeTest, EffectsVolumeZeroSilencesEffectsButNotMusic) {
  struct Case {
    float sfx, music;
  };
  // The volumes differ in each case, so swapping the two settings would show. With effects at 0
  // and music at 1, the music gain stays 1 only if the music ignores the listener. Objects from
  // earlier cases stay alive, but each pass checks its own new pair.
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{0.5f, 0.25f}}) {
    settings().setFloat("SFXVolume", c.sfx);
    settings().setFloat("MusicVolume", c.music);
    auto [music, myVolume] = sourceWith<MyVolume>("music_00");
    auto [effect, volume] = sourceWith<Volume>("car_alarm");
    music->Play();
    effect->Play();
    frame();
    EXPECT_FLOAT_EQ(AudioListener::volume(), c.sfx);
    EXPECT_FLOAT_EQ(gain(effect), c.sfx) << c.sfx << " " << c.music;
    EXPECT_FLOAT_EQ(gain(music), c.music) << c.sfx << " " << c.music;
  }
}

TEST_F(VolumeTest, AnUnsetEffectsVolumeIsFull) {
  // The listener volume is static and outlives a single object. Starting from 0.3 proves that the
  // 1.0 below was set by the Volume component and was not simply there already.
  AudioListener::setVolume(0.3f);
  sourceWith<Volume>("car_alarm");
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(VolumeTest, MuteFixGivesEachKindOfSourceItsVolume) {
  struct Case {
    bool music;
    float sfxVolume, musicVolume;
    float expected;
  };
  const Case cases[] = {
      {false, 0.6f, 0.2f, 1.0f},  // an effect plays full; the listener scales it
      {false, 0.0f, 0.2f, 0.0f},  // and stays silent while effects are off
      {true, 0.6f, 0.2f, 0.2f},   // music at the music volume, whatever the effects
      {true, 0.0f, 0.8f, 0.8f},
  };
  for (const Case& c : cases) {
    settings().setFloat("SFXVolume", c.sfxVolume);
    settings().setFloat("MusicVolume", c.musicVolume);
    // Both settings are stored first, because the component is expected to have applied them by
    // the time this returns.
    auto [source, fix] = sourceWith<MuteFix>("ambience_city", c.music);
    EXPECT_FLOAT_EQ(source->volume(), c.expected) << c.music << " " << c.sfxVolume;
    EXPECT_EQ(source->ignoreListenerVolume(), c.music);
  }
}

TEST_F(VolumeTest, AMusicMuteFixWithTheEffectsRuleOnIsReported) {
  // Has to exist before the object is activated, since the warning is given at that moment.
  test_support::WarningCapture warnings;
  GameObject* o = engine.createObject("music copy");
  o->setActive(false);
  o->addComponent<AudioSource>();
  o->addComponent<MuteFix>()->music = true;  // sfx left on
  o->setActive(true);
  EXPECT_TRUE(warnings.contains("set sfx to false"));
}

TEST_F(VolumeTest, RandomPitchStaysInItsRange) {
  // Both start on the wrong side of the range, so the first pitch replaces them.
  float low = 2, high = 0;
  // Were the pitch spread evenly over 0.94 to 1.05, about 18 in 100 draws would fall below 0.96.
  // Missing that end in 200 draws is then practically impossible, so the test does not fail by
  // chance.
  for (int i = 0; i < 200; ++i) {
    GameObject* o = engine.createObject("prop");
    o->setActive(false);
    o->addComponent<AudioSource>()->setPlayOnAwake(false);
    o->addComponent<RandomPitchCS>();
    o->setActive(true);
    // Read with no frame in between, so the pitch must be set as the object wakes.
    const float p = o->getComponent<AudioSource>()->pitch();
    low = std::min(low, p);
    high = std::max(high, p);
    engine.destroy(o);
  }
  EXPECT_GE(low, 0.94f);
  EXPECT_LE(high, 1.05f);
  // The first two checks hold the limits; these two make sure the pitch really varies and is not
  // stuck at one value.
  EXPECT_LT(low, 0.96f);
  EXPECT_GT(high, 1.03f);
}

}  // namespace
}  // namespace zuvo::test
