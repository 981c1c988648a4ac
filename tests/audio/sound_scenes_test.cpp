// The sound in the scene chain: the menu music lives on through the menus and
// ends on the way to a stage, each stage makes its own music and ambience, and
// every shipped scene carries the sound manager and the effects volume.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "audio/jukebox.h"
#include "audio/set_music.h"
#include "sound_test_support.h"

namespace zuvo::test {
namespace {

// Stands in for the scene files: the scenes entered are bare, and setMusic() adds the sound setup
// each would bring.
class SoundScenesTest : public SoundTest {
 protected:
  // What each scene's sound setup does when it loads.
  void setMusic(const char* music, const char* ambience = nullptr) {
    GameObject* o = engine.createObject("SceneSound");
    // Inactive until the templates are set, so SetMusic wakes knowing what to create.
    o->setActive(false);
    auto* set = o->addComponent<SetMusic>();
    set->musa = engine.scenes().loadTemplate(music);
    if (ambience) set->ambient = engine.scenes().loadTemplate(ambience);
    o->setActive(true);
  }
  AudioSource* music() {
    // Looks the music up by tag on each call, so it follows whichever object carries the tag now
    // and gives null when there is none.
    GameObject* o = engine.findWithTag("Audio");
    return o ? o->getComponent<AudioSource>() : nullptr;
  }
  int tagged(const char* tag) { return static_cast<int>(engine.findGameObjectsWithTag(tag).size()); }
};

TEST_F(SoundScenesTest, TheMenuMusicPlaysOnThroughTheMenusAndEachStageMakesItsOwn) {
  useBareScenes({"title", "selectStage", "loading", "mall"});
  settings().setFloat("MusicVolume", 0.5f);
  enterScene("title");
  setMusic("musa_menu");
  frame();
  ASSERT_TRUE(music());
  // Kept to compare addresses after the next scene: an equal clip name alone would not show that
  // the object survived.
  const AudioSource* menu = music();
  EXPECT_EQ(menu->clip(), "music_menu");
  EXPECT_TRUE(menu->isPlaying());
  EXPECT_FLOAT_EQ(menu->volume(), 0.5f);

  enterScene("selectStage");
  // The second menu scene asks for the same music again; the setup must notice the one already
  // playing and not add another.
  setMusic("musa_menu");
  frame(2);
  EXPECT_EQ(tagged("Audio"), 1);
  EXPECT_EQ(music(), menu);  // the same music, never restarted
  EXPECT_TRUE(menu->isPlaying());

  // No sound setup is added here, so the menu music has to end because of the loading scene
  // itself.
  enterScene("loading");
  frame(2);
  EXPECT_EQ(tagged("Audio"), 0);

  // On the second pass the first stage's music and ambience may still be around, so the count of
  // one shows that a restart does not stack them.
  for (int load = 0; load < 2; ++load) {  // the stage, then its restart
    enterScene("mall");
    setMusic("musa", "ambient");
    frame();
    EXPECT_EQ(tagged("Audio"), 1);
    EXPECT_EQ(tagged("Ambient"), 1);
    ASSERT_TRUE(music());
    EXPECT_EQ(music()->clip(), "music_00");
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_TRUE(music()->ignoreListenerVolume());
    EXPECT_EQ(settings().getInt("TrackNum", -1), 0);
    const AudioSource* ambience = engine.findWithTag("Ambient")->getComponent<AudioSource>();
    EXPECT_EQ(ambience->clip(), "ambience_city");
    EXPECT_TRUE(ambience->isPlaying());
  }
}

TEST_F(SoundScenesTest, TheStageMusicTemplateHasATrackForEveryStageIndex) {
  const Jukebox* jukebox = engine.scenes().loadTemplate("musa")->getComponent<Jukebox>();
  ASSERT_TRUE(jukebox);
  EXPECT_TRUE(jukebox->manualSetFirstTrack);
  // Stage tracks run from 0 to 15, so sixteen entries are needed for the last index to exist.
  ASSERT_EQ(jukebox->tracks.size(), 16u);
  for (const std::string& track : jukebox->tracks) EXPECT_TRUE(clips().contains(track)) << track;
  // Track 0 is what a missing track falls back to, so track 15 has to be a song of its own.
  EXPECT_NE(jukebox->tracks[15], jukebox->tracks[0]);
}

// A file that cannot be opened gives an empty string, which the caller checks before searching the
// text.
std::string shipped(const std::string& scene) {
  std::ifstream in(ZUVO_ASSET_DIR "/scenes/" + scene + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scenes are searched as plain text, not parsed, so the patterns depend on the exact spacing
// after each colon in the files.
TEST_F(SoundScenesTest, EveryShippedSceneCarriesTheSoundManagerAndTheEffectsVolume) {
  struct Case {
    const char* scene;
    const char* music;  // the music template, or null for a scene without music
  };
  const Case cases[] = {{"boot", nullptr},     {"splash", nullptr}, {"title", "musa_menu"}, {"loading", nullptr},
                        {"language", nullptr}, {"sandbox", "musa"}, {"mall", "musa"}};
  for (const Case& c : cases) {
    const std::string text = shipped(c.scene);
    ASSERT_FALSE(text.empty()) << c.scene;
    EXPECT_NE(text.find(R"("template": "sound_manager")"), std::string::npos) << c.scene;
    EXPECT_NE(text.find(R"("type": "Volume")"), std::string::npos) << c.scene;
    const bool setsMusic = text.find(R"("type": "SetMusic")") != std::string::npos;
    // Checked both ways: a scene listed without music must not set any.
    EXPECT_EQ(setsMusic, c.music != nullptr) << c.scene;
    if (c.music) {
      // The closing quote and brace are part of the pattern, so "musa" does not match a scene that
      // names "musa_menu".
      EXPECT_NE(text.find(std::string(R"("musa": {"template": ")") + c.music + "\"}"), std::string::npos) << c.scene;
    }
  }
  EXPECT_NE(shipped("mall").find(R"("template": "button_next_song")"), std::string::npos);
}

TEST_F(SoundScenesTest, TheShippedSongButtonAnswersClick) {
  useBareScenes({"mall"});
  enterScene("mall");
  setMusic("musa");
  GameObject* button = engine.instantiate(*engine.scenes().loadTemplate("button_next_song"));
  // The jukebox starts on the mall's track 0 during this frame, so the one click below leads to
  // track 1.
  frame();
  EXPECT_EQ(button->tag(), "Button");
  button->sendMessage("Click");
  EXPECT_EQ(settings().getInt("TrackNum", -1), 1);
  EXPECT_EQ(music()->clip(), "music_01");
}

}  // namespace
}  // namespace zuvo::test
