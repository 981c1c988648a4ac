// The audio module and its components inside a running engine, headless (no
// device): playback state, gains, lifetime of sources and scene loads.
#include "platform/audio/audio_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/audio_api.h"
#include "platform/core/core_test_support.h"
#include "platform/core/scene_loader.h"

namespace zuvo::test {
namespace {

// Each test starts with "audio_stage" loaded and its three sources at hand. No device is opened,
// so playback moves on with the engine's frames and the expected times are exact.
class AudioModuleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The types must be known before the scene loads, because its file names components by type.
    ComponentRegistry::instance().add<AudioSource>();
    ComponentRegistry::instance().add<AudioListener>();
    // Added before the scene loads: without a module, sources stay silent.
    audio = &engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.scenes().setRegistry({"audio_stage", "audio_quiet"});
    engine.scenes().loadScene("audio_stage");
    frame();  // activated at the end of this frame
    music = source("Music");
    horn = source("Horn");
    motor = source("Motor");
    ASSERT_TRUE(music && horn && motor);
  }
  AudioSource* source(const char* name) const {
    GameObject* o = engine.find(name);
    return o ? o->getComponent<AudioSource>() : nullptr;
  }
  // Reads the left ear alone, which is enough for volume checks; the test that moves objects
  // compares both ears.
  float gain(const AudioSource* s) const { return audio->system().mixParams(s->sourceId()).gainLeft; }
  // Takes the id and not the component, since the component may already be destroyed when this is
  // asked.
  bool alive(AudioSourceId id) const { return audio->system().isAlive(id); }

  AudioModule* audio = nullptr;
  AudioSource *music = nullptr, *horn = nullptr, *motor = nullptr;
};

TEST_F(AudioModuleTest, PlayOnAwakeSourcesStartWithTheSceneAndRunOnRealTime) {
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(motor->isPlaying());
  EXPECT_FALSE(horn->isPlaying());
  EXPECT_EQ(audio::findSourceWithTag("Audio"), music);

  Time::setTimeScale(0);  // a paused game still hears its music
  frame(30);
  // Thirty frames of 1/60 s make 0.5 s, although the time scale is 0.
  EXPECT_NEAR(music->time(), 0.5f, 1e-4f);
  EXPECT_NEAR(motor->time(), 0.5f * 1.15f, 1e-4f);  // real time × pitch

  horn->Play();
  EXPECT_TRUE(horn->isPlaying());
  // Two frames last about 33 ms, just longer than the clip.
  frame(2);  // the 30 ms click is over
  EXPECT_FALSE(horn->isPlaying());
}

TEST_F(AudioModuleTest, GainIsVolumeTimesListenerVolumeUnlessIgnored) {
  struct Case {
    float listener;
    bool ignore;
    float gain;
  };
  // The horn's own volume is 0.8, so a listener at 0.5 gives 0.4, and ignoring the listener gives
  // back 0.8 even when that is at 0.
  const Case cases[] = {{0.5f, false, 0.4f}, {0.5f, true, 0.8f}, {0.0f, false, 0.0f}, {0.0f, true, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("listener " + std::to_string(c.listener) + (c.ignore ? ", ignored" : ""));
    AudioListener::setVolume(c.listener);
    horn->setIgnoreListenerVolume(c.ignore);
    EXPECT_FLOAT_EQ(AudioListener::volume(), c.listener);
    EXPECT_FLOAT_EQ(gain(horn), c.gain);
  }
  EXPECT_FLOAT_EQ(gain(music), 0.8f);  // music set to ignore it in the scene file

  // The listener's volume is a global setting, not part of a scene, so loading another scene must
  // leave it alone.
  AudioListener::setVolume(0.3f);
  engine.scenes().loadScene("audio_quiet");
  frame();
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
}

TEST_F(AudioModuleTest, DeactivationOrDisablingStopsAndReenablingPlaysOnAwakeAgain) {
  GameObject* holder = engine.createObject("Holder");
  // The music gets a parent so that one case can silence it without touching the object itself.
  music->transform().setParent(&holder->transform());
  GameObject& m = music->gameObject();
  struct Case {
    const char* name;
    std::function<void(bool)> setOn;
  };
  const Case cases[] = {
      {"object deactivated", [&](bool on) { m.setActive(on); }},
      {"parent deactivated", [&](bool on) { holder->setActive(on); }},
      {"source disabled", [&](bool on) { music->setEnabled(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets the position move away from 0; otherwise the zero checks below could not tell a restart
    // from a source that simply went on.
    frame(10);
    ASSERT_TRUE(music->isPlaying());
    c.setOn(false);
    // Asked before any frame runs: stopping takes effect within the call, and so does the start
    // after switching on again.
    EXPECT_FALSE(music->isPlaying());
    frame(5);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->time(), 0.0f);
    c.setOn(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->time(), 0.0f);
  }
}

TEST_F(AudioModuleTest, DestroyingFreesTheSourceAtOnceAndCopiesHaveTheirOwn) {
  GameObject* copy = engine.instantiate(music->gameObject());
  auto* copied = copy->getComponent<AudioSource>();
  // The ids are noted now because the components cannot be asked once they are destroyed.
  const AudioSourceId original = music->sourceId(), duplicate = copied->sourceId();
  EXPECT_NE(duplicate, original);
  EXPECT_TRUE(copied->isPlaying());

  engine.destroy(copy);
  EXPECT_FALSE(alive(duplicate));  // at once, not at the flush
  frame(3);
  // Removing the copy must not stop the original, as the two have separate sources.
  EXPECT_TRUE(music->isPlaying());

  engine.destroy(&music->gameObject());
  EXPECT_FALSE(alive(original));
  frame();
  EXPECT_EQ(audio::findSourceWithTag("Audio"), nullptr);
}

TEST_F(AudioModuleTest, APersistentSourcePlaysOnAcrossASceneLoad) {
  engine.dontDestroyOnLoad(&music->gameObject());
  const AudioSourceId kept = music->sourceId(), hornId = horn->sourceId(), motorId = motor->sourceId();
  // A Ref becomes empty when its component is destroyed, so the check after the load is valid even
  // if the music did not survive.
  Ref<AudioSource> musicRef(music);
  frame(10);
  engine.scenes().loadScene("audio_quiet");
  frame(10);

  ASSERT_TRUE(musicRef);
  EXPECT_EQ(musicRef->sourceId(), kept);
  EXPECT_TRUE(musicRef->isPlaying());
  // Ten frames before the load and ten from it on add up to 20 / 60 s; a restart would show about
  // half of that.
  EXPECT_NEAR(musicRef->time(), 20.0f / 60.0f, 1e-4f);  // no restart at the load
  EXPECT_FALSE(alive(hornId));
  EXPECT_FALSE(alive(motorId));
}

TEST_F(AudioModuleTest, TheListenerAndSourcesFollowTheirObjects) {
  // Logarithmic rolloff from 1 unit, straight ahead: both ears get 1 / distance.
  Transform& camera = engine.find("Camera")->transform();
  struct Case {
    const char* name;
    std::function<void()> move;
    float gain;
  };
  // The moves add up. The distance is 10 at first and 5 with the listener at z = 5; the source at
  // z = 25 is then 20 away, hence 1 / 20 = 0.05.
  const Case cases[] = {
      {"as loaded", [] {}, 0.1f},
      {"listener moved closer", [&] { camera.setPosition({0, 0, 5}); }, 0.2f},
      {"source moved away", [&] { motor->transform().setPosition({0, 0, 25}); }, 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.move();
    // The mixer gets the new positions during a frame, not at the moment an object moves.
    frame();
    const VoiceParams p = audio->system().mixParams(motor->sourceId());
    EXPECT_NEAR(p.gainLeft, c.gain, 1e-5f);
    EXPECT_NEAR(p.gainRight, c.gain, 1e-5f);
  }
}

TEST_F(AudioModuleTest, RegisteredClipsAreFoundByName) {
  for (const char* recipe : {"engine_hum", "siren", "click", "crash"}) EXPECT_TRUE(audio->clips().contains(recipe)) << recipe;
  // A tenth of a second of samples: still playing after 5 frames (0.083 s), over after 7 (0.117
  // s).
  audio->clips().registerClip("beep", makeClip("beep", std::vector<float>(kAudioSampleRate / 10, 0.25f)));
  horn->setClip("beep");
  horn->Play();
  ASSERT_TRUE(horn->isPlaying());
  EXPECT_EQ(audio->system().clip(horn->sourceId())->name(), "beep");
  frame(5);
  EXPECT_TRUE(horn->isPlaying());
  frame(2);  // past 0.1 s
  EXPECT_FALSE(horn->isPlaying());
}

TEST_F(AudioModuleTest, BadValuesAndUnknownNamesAreLoggedAndHarmless) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(AudioSource&)> act;
    std::function<bool(AudioSource&)> holds;
    const char* logged;
  };
  // The cases share one horn and run in this order. The last one deactivates it, so a case added
  // after it would start with an inactive source.
  const Case cases[] = {
      {"volume NaN", [&](AudioSource& s) { s.setVolume(nan); },
       [](AudioSource& s) { return s.volume() == 0.8f; }, "not a number"},
      {"pitch too high", [](AudioSource& s) { s.setPitch(9); },
       [](AudioSource& s) { return s.pitch() == 4.0f; }, "clamped to 0..4"},
      {"distance range upside down", [](AudioSource& s) { s.setDistanceRange(5, 2); },
       [](AudioSource& s) { return s.minDistance() == 1.0f && s.maxDistance() == 500.0f; }, "min < max"},
      {"unknown clip", [](AudioSource& s) { s.setClip("nope"); s.Play(); },
       [](AudioSource& s) { return !s.isPlaying(); }, "no clip named \"nope\""},
      {"unknown one-shot clip", [](AudioSource& s) { s.PlayOneShot("nope"); },
       [](AudioSource& s) { return !s.isPlaying(); }, "no clip named \"nope\""},
      {"play while inactive", [](AudioSource& s) { s.setClip("click"); s.gameObject().setActive(false); s.Play(); },
       [](AudioSource& s) { return !s.isPlaying(); }, "inactive or disabled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so a message from an earlier one cannot satisfy the check.
    LogCapture logs;
    c.act(*horn);
    EXPECT_TRUE(c.holds(*horn));
    EXPECT_TRUE(logs.contains(c.logged));
    frame();
  }
}

// The same kinds of mistake that a setter logs while the game runs are reported as errors when
// they come from a scene file.
TEST_F(AudioModuleTest, SceneValuesOutOfRangeAreLoadErrors) {
  const char* text = R"({ "objects": [ { "id": 1, "name": "Loud", "components": [ { "type": "AudioSource",
      "fields": { "clip": "nope", "volume": 2, "pitch": -1, "spatialBlend": 3, "minDistance": 5, "maxDistance": 2 } } ] } ] })";
  std::vector<std::string> errors;
  auto parsed = parseSceneText(text, "loud.json", errors);
  // Parsing succeeds because the text is well formed; bad field values do not make it fail.
  ASSERT_TRUE(parsed);
  buildSceneObjects(engine, *parsed, errors);
  auto reported = [&](const std::string& fragment) {
    for (const auto& e : errors)
      if (e.find(fragment) != std::string::npos) return true;
    return false;
  };
  // All five problems must be reported from one load, so the first does not hide the rest. The
  // distance error comes from a minimum of 5 above a maximum of 2.
  for (const char* fragment : {"volume", "pitch", "spatialBlend", "minDistance", "no clip named \"nope\""})
    EXPECT_TRUE(reported(fragment)) << fragment;
}

TEST(AudioWithoutModule, SourcesAreSilentAndTheListenerVolumeReadsOne) {
  LogCapture logs;
  Engine engine;
  auto* s = engine.createObject("Speaker")->addComponent<AudioSource>();
  s->setClip("siren");
  s->Play();
  s->PlayOneShot("click");
  // One frame of a sixtieth of a second, given in microseconds.
  engine.runFrame(16'667);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  int warnings = 0;
  for (const auto& line : logs.lines) warnings += line.find("no audio module") != std::string::npos;
  // Several calls needed the module, yet the warning appears once and does not flood the log.
  EXPECT_EQ(warnings, 1);
  AudioListener::setVolume(0.2f);
  // With no module to hold it, the 0.2 set above is dropped and the volume reads as full.
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

}  // namespace
}  // namespace zuvo::test
