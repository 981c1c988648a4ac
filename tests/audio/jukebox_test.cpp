// The jukebox and the next-song button: the stage's first track, track
// numbers out of range, wrapping, and tracks that are still rendering.
#include "audio/jukebox.h"

#include <gtest/gtest.h>

#include <climits>
#include <condition_variable>
#include <mutex>

#include "audio/button_next_song.h"
#include "platform/render/text_mesh_component.h"
#include "sound_test_support.h"

namespace zuvo::test {
namespace {

// Builds jukeboxes on the sound fixture and reads back what they store under "TrackNum".
class JukeboxTest : public SoundTest {
 protected:
  // A music object tagged "Audio" with `count` tracks, awake but not started.
  Jukebox* makeJukebox(int count, bool manual) {
    GameObject* o = engine.createObject("musa");
    // Kept inactive while it is put together, so that the components wake with their tracks and
    // switches already set.
    o->setActive(false);
    o->setTag("Audio");
    auto* source = o->addComponent<AudioSource>();
    source->setPlayOnAwake(false);
    source->setLoop(true);
    auto* jukebox = o->addComponent<Jukebox>();
    // Names are padded to two digits, so 3 gives "music_03" and 12 gives "music_12"; from index 16
    // on the menu song fills the list.
    for (int i = 0; i < count; ++i) jukebox->tracks.push_back(i < 16 ? "music_" + std::string(i < 10 ? "0" : "") + std::to_string(i) : "music_menu");
    jukebox->manualSetFirstTrack = manual;
    o->setActive(true);
    return jukebox;
  }
  AudioSource& sourceOf(Jukebox* j) { return *j->getComponent<AudioSource>(); }
  // The default of -99 is no track number, so it shows that nothing was ever stored.
  int trackNum() { return settings().getInt("TrackNum", -99); }
};

TEST_F(JukeboxTest, EachStageHasItsTrackAndNoStageStartsOnTrackOne) {
  struct Case {
    const char* scene;
    int track;
  };
  // The last four racing and aftermath stages share track 15; scenes without a track of their own,
  // the empty name included, get 0.
  const Case cases[] = {{"mall", 0},      {"suburbia", 2},  {"cemetery", 3},    {"highway", 4},    {"square", 5},
                        {"oldtown", 6},   {"desert", 7},    {"arena", 8},       {"airport", 9},    {"beach", 10},
                        {"hockey", 11},   {"finland", 12},  {"trailerpark", 13}, {"launchsite", 14}, {"rallycross", 15},
                        {"lakeside", 15}, {"forest", 15},   {"aftermath", 15},  {"moon", 0},       {"holiday", 0},
                        {"title", 0},     {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Jukebox::stageTrack(c.scene), c.track) << c.scene;
}

TEST_F(JukeboxTest, AStageStartsOnItsOwnTrackWhenThereIsOne) {
  struct Case {
    int tracks;
    int expected;
  };
  // The beach wants track 10. Eleven tracks end exactly at index 10, so it plays; with ten the
  // index is one past the end and track 0 is used instead.
  for (const Case c : {Case{16, 10}, Case{11, 10}, Case{10, 0}, Case{8, 0}}) {
    useBareScenes({"beach"});
    enterScene("beach");
    Jukebox* j = makeJukebox(c.tracks, true);
    // The first track is chosen when the jukebox starts, which takes a frame.
    frame();
    EXPECT_EQ(trackNum(), c.expected) << c.tracks << " tracks";
    EXPECT_TRUE(sourceOf(j).isPlaying());
    EXPECT_EQ(sourceOf(j).clip(), j->tracks[static_cast<std::size_t>(c.expected)]);
    engine.destroy(&j->gameObject());
  }
}

TEST_F(JukeboxTest, WithoutTheManualSwitchItStartsOnARandomTrack) {
  useBareScenes({"beach"});
  enterScene("beach");
  Jukebox* j = makeJukebox(16, false);
  frame();
  // The pick differs from run to run, so it is compared with the jukebox's own record of it rather
  // than with a fixed number.
  EXPECT_EQ(trackNum(), j->random);
  EXPECT_EQ(sourceOf(j).clip(), j->tracks[static_cast<std::size_t>(j->random)]);
}

TEST_F(JukeboxTest, TrackNumbersWithoutATrackPlayTrackZero) {
  Jukebox* j = makeJukebox(12, true);
  frame();
  for (const int n : {-1, 12, 13, INT_MAX, INT_MIN}) {
    // Moves off track 0 first; otherwise a bad number that was simply ignored would pass as well.
    j->PlayTrack(5);
    // Sent by name with an int argument, so the message route is covered along with the range
    // check.
    j->gameObject().sendMessage("PlayTrack", n);
    EXPECT_EQ(trackNum(), 0) << n;
    EXPECT_EQ(sourceOf(j).clip(), "music_00") << n;
    EXPECT_TRUE(sourceOf(j).isPlaying()) << n;
  }
  j->PlayTrack(11);
  EXPECT_EQ(sourceOf(j).clip(), "music_11");
}

// The two cases differ in what is stored: without tracks PlayTrack leaves the setting alone, while
// without a source the number is still saved, though nothing can sound.
TEST_F(JukeboxTest, NoTracksOrNoSourceMeansNoMusicAndNoCrash) {
  Jukebox* empty = makeJukebox(0, true);
  frame();
  empty->PlayTrack(3);
  EXPECT_EQ(trackNum(), -99);  // nothing stored

  GameObject* bare = engine.createObject("no source");
  auto* j = bare->addComponent<Jukebox>();
  j->tracks = {"music_00", "music_01"};
  frame();
  j->PlayTrack(1);
  EXPECT_EQ(trackNum(), 1);
}

TEST_F(JukeboxTest, NextSongWrapsAfterTheLastTrackAndShowsTheNumber) {
  Jukebox* j = makeJukebox(12, true);
  GameObject* button = engine.createObject("Song_Button");
  auto* label = button->addComponent<TextMesh>();
  button->addComponent<ButtonNextSong>();
  frame();
  j->PlayTrack(3);
  frame();
  EXPECT_EQ(label->text, "SONG #03");

  // Track 11 is the last of twelve, so one click has to wrap to 0 instead of storing 12.
  j->PlayTrack(11);
  button->sendMessage("Click");
  EXPECT_EQ(trackNum(), 0);
  EXPECT_EQ(sourceOf(j).clip(), "music_00");
  // The label is read after a frame, since its text is refreshed as frames run.
  frame();
  EXPECT_EQ(label->text, "SONG #00");

  // Ten clicks from track 0 reach 10, where the number needs no leading zero.
  for (int i = 0; i < 10; ++i) button->sendMessage("Click");
  frame();
  EXPECT_EQ(label->text, "SONG #10");
  button->sendMessage("Click");
  frame();
  EXPECT_EQ(label->text, "SONG #11");

  // Adding one to INT_MAX would overflow an int, so the click has to fall back to track 0.
  settings().setInt("TrackNum", INT_MAX);  // a stored value that cannot be stepped on
  button->sendMessage("Click");
  EXPECT_EQ(trackNum(), 0);
}

TEST_F(JukeboxTest, TheLabelWaitsForThePauseWhenAskedTo) {
  makeManagers();
  Jukebox* j = makeJukebox(12, true);
  GameObject* button = engine.createObject("Song_Button");
  auto* label = button->addComponent<TextMesh>();
  button->addComponent<ButtonNextSong>()->disableIfNotPaused = true;
  frame();
  // The starting text is remembered rather than spelled out, as only its staying the same matters
  // until the pause.
  const std::string first = label->text;
  j->PlayTrack(7);
  frame();
  EXPECT_EQ(label->text, first);  // the round runs: left alone
  gm->Pause();
  frame();
  EXPECT_EQ(label->text, "SONG #07");
}

// With no jukebox in the scene the button still makes its click sound and leaves the track number
// unset.
TEST_F(JukeboxTest, AClickWithoutMusicOnlyClicks) {
  GameObject* button = engine.createObject("Song_Button");
  button->addComponent<TextMesh>();
  button->addComponent<ButtonNextSong>();
  SoundManager* sounds = makeManager(1);
  frame();
  button->sendMessage("Click");
  EXPECT_EQ(sounds->channels[0]->clip(), "menu_short");
  EXPECT_EQ(trackNum(), -99);
}

// A background recipe that renders only when the test lets it.
class Gate {
 public:
  void open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // The flag is checked under the lock, so a gate opened before the worker arrives lets it
  // straight through. Nothing closes it again.
  void wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

// "ready_song", a clip at hand, and "slow_song", rendered on the worker once the gate opens.
class JukeboxRenderTest : public JukeboxTest {
 protected:
  std::shared_ptr<Gate> slowAndReadySongs() {
    // Shared with the recipe, which holds its own copy and so can still wait on the gate from the
    // worker.
    auto gate = std::make_shared<Gate>();
    // In silent mode the recipe would never run and the gate would have no effect.
    clips().setBackgroundRendering(AudioClipLibrary::BackgroundRendering::Worker);
    clips().registerBackgroundRecipe("slow_song", [gate] {
      gate->wait();
      return makeClip("slow_song", std::vector<float>(4800, 0.25f));
    });
    clips().registerClip("ready_song", makeClip("ready_song", std::vector<float>(4800, 0.1f)));
    return gate;
  }
};

TEST_F(JukeboxRenderTest, ATrackStillRenderingStartsOnceReadyWithoutHoldingUpFrames) {
  const std::shared_ptr<Gate> gate = slowAndReadySongs();
  Jukebox* j = makeJukebox(2, true);
  // Replaced before the first frame, so the jukebox starts on the song that is at hand.
  j->tracks = {"ready_song", "slow_song"};
  frame();
  ASSERT_TRUE(sourceOf(j).isPlaying());

  // The number is stored at once, while the song itself is only noted as pending; the next checks
  // tell the two apart.
  j->PlayTrack(1);
  EXPECT_EQ(trackNum(), 1);
  EXPECT_EQ(j->pendingTrack(), 1);
  EXPECT_FALSE(sourceOf(j).isPlaying());  // the old track stopped
  frame(5);                                // frames go on while it renders
  EXPECT_EQ(j->pendingTrack(), 1);
  EXPECT_FALSE(sourceOf(j).isPlaying());

  // The gate has to open before the wait, or the worker would stay inside the recipe and
  // waitForBackground() would not return.
  gate->open();
  clips().waitForBackground();
  // The finished clip is picked up by the jukebox on a frame, not by the worker.
  frame();
  EXPECT_EQ(j->pendingTrack(), -1);
  EXPECT_TRUE(sourceOf(j).isPlaying());
  EXPECT_EQ(sourceOf(j).clip(), "slow_song");
  // 4800 frames is the length the recipe makes, so the source really holds the rendered clip.
  EXPECT_EQ(audio->system().clip(sourceOf(j).sourceId())->frameCount(), 4800u);

  j->PlayTrack(0);
  j->PlayTrack(1);  // cached now: plays at once
  EXPECT_TRUE(sourceOf(j).isPlaying());
}

TEST_F(JukeboxRenderTest, AStageTrackRendersOnTheWorkerAndThenPlays) {
  clips().setBackgroundRendering(AudioClipLibrary::BackgroundRendering::Worker);
  useBareScenes({"hockey"});
  enterScene("hockey");
  Jukebox* j = makeJukebox(16, true);
  frame();
  EXPECT_EQ(trackNum(), 11);
  clips().waitForBackground();
  frame();
  EXPECT_EQ(j->pendingTrack(), -1);
  ASSERT_TRUE(sourceOf(j).isPlaying());
  const AudioClipPtr track = audio->system().clip(sourceOf(j).sourceId());
  ASSERT_TRUE(track);
  EXPECT_EQ(track->name(), "music_11");
  // The length tells a real song from a short placeholder.
  EXPECT_GE(track->lengthSeconds(), 30.0);
}

TEST_F(JukeboxRenderTest, AnotherTrackChosenWhileOneRendersWins) {
  const std::shared_ptr<Gate> gate = slowAndReadySongs();
  Jukebox* j = makeJukebox(2, true);
  j->tracks = {"ready_song", "slow_song"};
  frame();
  j->PlayTrack(1);
  // Choosing a track at hand must drop the pending one; if it stayed, the slow song would take
  // over on the frame after its render ends.
  j->PlayTrack(0);
  gate->open();
  clips().waitForBackground();
  frame();
  EXPECT_EQ(sourceOf(j).clip(), "ready_song");
  EXPECT_EQ(trackNum(), 0);
}

}  // namespace
}  // namespace zuvo::test
