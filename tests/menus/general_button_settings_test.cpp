// The settings, services and pause buttons: the volume cycles and their
// labels, the switches' stored values, the sign-in buttons' visibility, the
// by-name service calls, the privacy address and quitting a paused round.
#include <string>
#include <vector>

#include "common/round_collaborators.h"
#include "menus/button_save.h"
#include "menus/gui_manager.h"
#include "menus/open_url_button.h"
#include "menus/purchase_general_button.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_module.h"
#include "platform/os/open_address.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween_module.h"
#include "progress/economy_test_support.h"

namespace zuvo::test {
namespace {

// Stands in for the game services' object and the music player.
class CallRecorder : public Component {
 public:
  // Binds each method to the message name through which sendMessage reaches it. The names keep the
  // callers' mixed spelling, such as "showUI" beside "ShowLeaderBoardById", so a renamed method
  // must keep its string here.
  static void describe(TypeBuilder<CallRecorder>& b) {
    b.name("CallRecorder")
        .message("SigningIn", &CallRecorder::SigningIn)
        .message("SigningOut", &CallRecorder::SigningOut)
        .message("ShowLeaderBoardById", &CallRecorder::ShowLeaderBoardById)
        .message("showUI", &CallRecorder::showUI)
        .message("SetVolume", &CallRecorder::SetVolume)
        .message("PlayTrack", &CallRecorder::PlayTrack)
        .message("UnSelect", &CallRecorder::UnSelect)
        .message("Save", &CallRecorder::Save);
  }
  // Holds the calls in order of arrival, with any argument written into the text. Tests compare
  // the whole vector, so an extra, missing or misplaced call fails as well as a wrong one.
  std::vector<std::string> calls;
  void SigningIn() { calls.push_back("SigningIn"); }
  void SigningOut() { calls.push_back("SigningOut"); }
  void ShowLeaderBoardById(const std::string& id) { calls.push_back("board " + id); }
  void showUI() { calls.push_back("showUI"); }
  void SetVolume() { calls.push_back("SetVolume"); }
  void PlayTrack(int track) { calls.push_back("PlayTrack " + std::to_string(track)); }
  void UnSelect() { calls.push_back("UnSelect"); }
  void Save() { calls.push_back("Save"); }
};

// Builds the world the buttons need: a tween module for the press animation, an audio module
// without output, input, three bare scenes to switch between, and the economy. The modules go in
// after the base set-up and before any button exists, so a button finds them when it wakes.
class SettingsButtons : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine.addModule(std::make_unique<TweenModule>(engine));
    engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    useInput();
    useBareScenes({"splash", "mall", "selectStage"});
    makeEconomy();
  }
  // The object stays inactive while it is put together, because a button reads its type and sets
  // its label when it wakes. Setting buttonType after activation would be too late. The
  // placeholder text shows that a label seen later was written by the button and not left from the
  // scene.
  GeneralButton* button(ButtonType type) {
    GameObject* o = engine.createObject("Button");
    o->setActive(false);
    o->addComponent<MeshRenderer>();
    o->addComponent<BoxCollider>();
    o->addComponent<TextMesh>()->text = "SCENE LABEL";
    GeneralButton* b = o->addComponent<GeneralButton>();
    b->buttonType = type;
    o->setActive(true);
    frame();
    return b;
  }
  // Twelve frames are 0.2 s at 60 frames a second, so the press has ended and its action has run
  // when this returns.
  void press(GeneralButton& b) {
    b.gameObject().sendMessage("Click");
    frame(12);  // the 0.14 s press
  }
  // The tag matters only for the music player, which the tests create with "Audio"; the services
  // object is told apart by its name, "GPManager".
  CallRecorder* recorder(const std::string& name, const std::string& tag = "Untagged") {
    GameObject* o = engine.createObject(name);
    o->setTag(tag);
    return o->addComponent<CallRecorder>();
  }
  // Needs a TextMesh on the button's object, which button() adds.
  static const std::string& label(const GeneralButton& b) { return b.getComponent<TextMesh>()->text; }
};

// Seven presses from silence cover the whole cycle and its wrap: 0.2, 0.4, 0.6, 0.8, 1.0, then 0
// shown as OFF, then 0.2 again. Both buttons follow the same steps but pass the volume on
// differently.
TEST_F(SettingsButtons, VolumeButtonsCycleInFifthsAndReachTheSound) {
  CallRecorder* music = recorder("Music", "Audio");
  const std::vector<std::string> labels = {"20%", "40%", "60%", "80%", "100%", "OFF", "20%"};
  struct Case {
    ButtonType type;
    const char* volumeKey;
    const char* muteKey;
    const char* base;
  } cases[] = {{ButtonType::sfx, "SFXVolume", "MuteSFX", "SFX"}, {ButtonType::music, "MusicVolume", "Mute", "MUSIC"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    settings().setFloat(c.volumeKey, 0);
    GeneralButton* b = button(c.type);
    EXPECT_EQ(label(*b), std::string(c.base) + ": OFF");
    // Drops whatever the button sent while waking, so that the count below covers the presses
    // alone.
    music->calls.clear();
    for (size_t n = 0; n < labels.size(); ++n) {
      press(*b);
      const float volume = settings().getFloat(c.volumeKey);
      EXPECT_EQ(label(*b), std::string(c.base) + ": " + labels[n]);
      // The presence of the mute key is the flag, not its value: it exists while the volume is off
      // and is removed by the next step up.
      EXPECT_EQ(settings().hasKey(c.muteKey), labels[n] == "OFF");
      // The effects volume goes to the listener directly, while the music button reports to the
      // player with a message.
      if (c.type == ButtonType::sfx) {
        EXPECT_FLOAT_EQ(AudioListener::volume(), volume);
      }
    }
    EXPECT_FLOAT_EQ(settings().getFloat(c.volumeKey), 0.2f);
    // One message for each music press, seven in all; the effects button sends the music player
    // nothing.
    EXPECT_EQ(music->calls.size(), c.type == ButtonType::music ? labels.size() : 0u);
  }
  // A stored volume beyond the top is shown as it stands, 1.5 as 150%, and is not clamped when
  // read. The next press does not add another fifth but wraps to 0.
  settings().setFloat("MusicVolume", 1.5f);
  GeneralButton* fromOldStore = button(ButtonType::music);
  EXPECT_EQ(label(*fromOldStore), "MUSIC: 150%");
  press(*fromOldStore);
  EXPECT_EQ(label(*fromOldStore), "MUSIC: OFF") << "above the top goes straight to off";
  // The default of -1 tells a stored 0 from a missing key: muting writes the key with the value 0.
  EXPECT_EQ(settings().getInt("Mute", -1), 0);
}

TEST_F(SettingsButtons, TheEffectsButtonAppliesTheStoredVolumeWhenItWakes) {
  settings().setFloat("SFXVolume", 0.4f);
  // Full volume first, so the 0.4 found below can only have come from the waking button.
  AudioListener::setVolume(1);
  GeneralButton* b = button(ButtonType::sfx);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);
  EXPECT_EQ(label(*b), "SFX: 40%");
}

// Each switch goes off, on, off, on, with the store and the label checked after the first two
// presses. The third leaves 1 behind, and a new button must then show ON from the stored value
// alone.
TEST_F(SettingsButtons, SwitchesStoreTheirValueAndRelabel) {
  struct Case {
    ButtonType type;
    const char* key;
    const char* on;
    const char* off;
  } cases[] = {{ButtonType::shadows, "Shadows", "SHADOWS: ON", "SHADOWS: OFF"},
               {ButtonType::weather, "WeatherChanges", "WEATHER: ON", "WEATHER: OFF"},
               {ButtonType::zuvocalypse, "Zuvocalypse", "ZUVOCALYPSE: ON", "ZUVOCALYPSE: OFF"}};
  // The shadows button takes its first state from the quality level, so the level has to be 0 for
  // its label to begin at OFF like the others.
  graphicsQuality().setQualityLevel(0, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    settings().setInt(c.key, 0);
    GeneralButton* b = button(c.type);
    EXPECT_EQ(label(*b), c.off);
    press(*b);
    EXPECT_EQ(settings().getInt(c.key), 1);
    EXPECT_EQ(label(*b), c.on);
    press(*b);
    EXPECT_EQ(settings().getInt(c.key), 0);
    EXPECT_EQ(label(*b), c.off);
    press(*b);
    // The old button has to be gone before the next one is made, so that the label read below
    // belongs to a button that woke with the stored value.
    engine.destroy(&b->gameObject());
    frame();
    EXPECT_EQ(label(*button(c.type)), c.on) << "a new button reads the stored value back";
  }
  // The shadows case ended on its third press, which is on, and the later cases leave the level
  // alone.
  EXPECT_EQ(graphicsQuality().qualityLevel(), 1) << "the shadows button sets the quality level";
  // A missing key counts as off, the same as a stored 0.
  settings().deleteKey("Zuvocalypse");
  EXPECT_EQ(label(*button(ButtonType::zuvocalypse)), "ZUVOCALYPSE: OFF");
}

// The key says off and the quality level says on, so the label shows which of the two wins. The
// press then turns shadows off from the level's state: had the button trusted the key, it would
// have gone to 1.
TEST_F(SettingsButtons, TheShadowsButtonStartsFromTheQualityLevelNotTheStoredKey) {
  settings().setInt("Shadows", 0);
  graphicsQuality().setQualityLevel(1, true);
  GeneralButton* b = button(ButtonType::shadows);
  EXPECT_EQ(label(*b), "SHADOWS: ON");
  press(*b);
  EXPECT_EQ(graphicsQuality().qualityLevel(), 0);
  EXPECT_EQ(settings().getInt("Shadows", -1), 0);
}

// Registered has three outcomes: 0 shows sign-in, 1 shows sign-out, and 2 hides both. The last
// case returns to 0 to prove that a hidden button comes back.
TEST_F(SettingsButtons, SignInShowsOnlyWhileSignedOutAndSignOutOnlyWhileSignedIn) {
  GeneralButton* in = button(ButtonType::signIn);
  GeneralButton* out = button(ButtonType::signOut);
  struct Case {
    int registered;
    bool inShown, outShown;
  } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}, {0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.registered);
    settings().setInt("Registered", c.registered);
    // One frame is enough for both buttons to pick up the changed value; no message tells them of
    // it.
    frame();
    EXPECT_EQ(in->getComponent<MeshRenderer>()->enabled(), c.inShown);
    EXPECT_EQ(in->getComponent<TextMesh>()->enabled(), c.inShown);
    // The collider follows the renderer, so a hidden button cannot be hit by a touch either.
    EXPECT_EQ(in->getComponent<BoxCollider>()->enabled(), c.inShown);
    EXPECT_EQ(out->getComponent<MeshRenderer>()->enabled(), c.outShown);
    EXPECT_EQ(out->getComponent<BoxCollider>()->enabled(), c.outShown);
  }
}

// The buttons are made before the services object exists and still reach it later, so the lookup
// happens at the press and not when the button wakes.
TEST_F(SettingsButtons, ServiceButtonsCallTheServicesObjectByNameWhenItIsThere) {
  GeneralButton* in = button(ButtonType::signIn);
  GeneralButton* board = button(ButtonType::viewGlobalLB);
  GeneralButton* cloud = button(ButtonType::cloudLoad);
  {
    LogCapture logs;
    // With no services object the press logs the missing name and must still reset clicked, or the
    // button would stay locked.
    press(*in);
    EXPECT_TRUE(logs.contains("no object named GPManager"));
    EXPECT_FALSE(in->clicked) << "a press without services still ends";
  }
  CallRecorder* services = recorder("GPManager");
  press(*in);
  press(*board);
  press(*cloud);
  press(*button(ButtonType::signOut));
  // The order is that of the presses: sign in, leaderboard, cloud load, sign out.
  EXPECT_EQ(services->calls,
            (std::vector<std::string>{"SigningIn", "board leaderboard_global", "showUI", "SigningOut"}));
}

TEST_F(SettingsButtons, ThePrivacyButtonsOpenOnlyAllowListedAddresses) {
  // Addresses are noted in a list instead of being opened, so no browser starts during the test.
  os::setRecordOnly(true);
  os::clearRecordedAddresses();
  press(*button(ButtonType::openURL));
  OpenURL* link = engine.createObject("Link")->addComponent<OpenURL>();
  frame();
  link->gameObject().sendMessage("Click");
  // Checked without a frame in between: the link's click leaves the object at its full size.
  EXPECT_EQ(link->transform().localScale(), Vec3::one());
  link->url = "javascript:alert(1)";
  link->Click();
  // The two equal entries come from the settings button and from the link with its default
  // address. The third attempt adds nothing to the list.
  EXPECT_EQ(os::recordedAddresses(),
            (std::vector<std::string>{"https://zuvo.example.com/privacy", "https://zuvo.example.com/privacy"}))
      << "an address that is not a build-settings key is refused";
  // Recording is switched for the whole process and not for this fixture, so it is put back for
  // the tests that follow.
  os::setRecordOnly(false);
}

TEST_F(SettingsButtons, TheSaveButtonAsksTheServicesToSaveAtFullSpeed) {
  CallRecorder* services = recorder("GPManager");
  buttonSave* save = engine.createObject("Save")->addComponent<buttonSave>();
  // A time scale of 0 is what a paused round leaves behind. Both results are checked right after
  // the message, with no frame between, so the handler has to do its work at once.
  Time::setTimeScale(0);
  save->gameObject().sendMessage("Click");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(services->calls, std::vector<std::string>{"Save"});
}

// Track numbers are padded to two digits, so 7 reads #07 and 12 reads #12. A press asks the player
// for the following track, 8 and 13 here, while the label shows the stored one.
TEST_F(SettingsButtons, CameraAndSongLabelsAndTheirActions) {
  CallRecorder* music = recorder("Music", "Audio");
  struct Case {
    int track;
    const char* shown;
  } tracks[] = {{7, "SONG #07"}, {12, "SONG #12"}};
  for (const Case& c : tracks) {
    settings().setInt("TrackNum", c.track);
    GeneralButton* song = button(ButtonType::nextSong);
    EXPECT_EQ(label(*song), c.shown);
    press(*song);
    EXPECT_EQ(music->calls.back(), "PlayTrack " + std::to_string(c.track + 1));
  }
  // The camera setting is read by the key's presence: a stored 0 already means the second camera.
  settings().setInt("ThirdPersonMode", 0);
  GeneralButton* camera = button(ButtonType::cameraMode);
  EXPECT_EQ(label(*camera), "CAMERA #02");
  LogCapture logs;
  press(*camera);
  // The switch needs a camera component that this world lacks, so the button logs it and must
  // leave the key as it was.
  EXPECT_TRUE(logs.contains("tpm NOT found"));
  EXPECT_TRUE(settings().hasKey("ThirdPersonMode")) << "without a camera switcher nothing changes";
}

TEST_F(SettingsButtons, QuitFromPauseSavesAndLeavesForTheStageScreenAtFullSpeed) {
  enterScene("mall");
  // The round runs in the mall scene, so arriving at selectStage later is a real change of scene.
  startRound();
  GeneralButton* quit = button(ButtonType::quitFromPause);
  gm->Pause();
  // The press starts with game time stopped and must still run to its end.
  Time::setTimeScale(0);
  // Leaves an unsaved change in the store, so that finding none afterwards proves the button wrote
  // it out.
  settings().setInt("totalMoney", 1234);
  press(*quit);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(settings().hasUnsavedChanges()) << "the round's progress is on disk before the stage is left";
  // The press requests the scene, and this further frame lets the change take effect.
  frame();
  EXPECT_EQ(engine.scenes().activeName(), "selectStage");
}

TEST_F(SettingsButtons, UnpauseResumesTheRound) {
  startRound();
  gm->Pause();
  press(*button(ButtonType::unpause));
  EXPECT_FALSE(gm->isPaused);
}

// The menu manager's by-name operations.
TEST_F(SettingsButtons, TheMenuManagerStepsEffectsInTenthsAndMusicInFifths) {
  CallRecorder* music = recorder("Music", "Audio");
  GUIManager* manager = engine.createObject("GUIManager")->addComponent<GUIManager>();
  settings().setFloat("SFXVolume", 0);
  // Effects climb by 0.1 to a top of 0.6 and then drop to 0, unlike the settings button, which
  // climbs by 0.2 to 1. Eight steps cover the climb, the wrap and the first step after it.
  const float effects[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0, 0.1f};
  for (float expected : effects) {
    manager->gameObject().sendMessage("Sfx");
    EXPECT_FLOAT_EQ(settings().getFloat("SFXVolume"), expected);
    EXPECT_FLOAT_EQ(AudioListener::volume(), expected);
    EXPECT_EQ(settings().hasKey("MuteSFX"), expected == 0);
  }
  settings().setFloat("MusicVolume", 0.8f);
  // From 0.8 the first call gives 1.0 and the second wraps to 0, which also writes the mute key.
  // The player is told after each of them.
  manager->Music();
  manager->Music();
  EXPECT_FLOAT_EQ(settings().getFloat("MusicVolume"), 0);
  EXPECT_EQ(settings().getInt("Mute", -1), 0);
  EXPECT_EQ(music->calls, (std::vector<std::string>{"SetVolume", "SetVolume"}));
}

TEST_F(SettingsButtons, TheMenuManagerSwitchesRoundTripThroughTheStore) {
  GUIManager* manager = engine.createObject("GUIManager")->addComponent<GUIManager>();
  // The first call turns the mode on by storing 0 under ThirdPersonMode, and the second turns it
  // off by deleting that key. ThirdPersonModeActivated is written by the first and outlives the
  // second.
  manager->CameraTitle();
  EXPECT_EQ(settings().getInt("ThirdPersonMode", -1), 0);
  EXPECT_EQ(settings().getInt("ThirdPersonModeActivated"), 1);
  manager->CameraTitle();
  EXPECT_FALSE(settings().hasKey("ThirdPersonMode"));
  EXPECT_TRUE(settings().hasKey("ThirdPersonModeActivated")) << "activation is remembered";

  settings().deleteKey("Zuvocalypse");
  // A missing key and a negative value both count as off, so the two switches run through 1, 0, 1
  // in step from different starts.
  settings().setInt("WeatherChanges", -3);
  for (int expected : {1, 0, 1}) {
    manager->Zuvocalypse();
    manager->Weather();
    EXPECT_EQ(settings().getInt("Zuvocalypse"), expected);
    EXPECT_EQ(settings().getInt("WeatherChanges"), expected);
  }
}

// The manager remembers the highlighted button. Naming it again sends nothing; naming another
// sends UnSelect to the old one alone.
TEST_F(SettingsButtons, TheMenuManagerKeepsOneHighlightAndSwitchesTheRoundScreens) {
  GUIManager* manager = engine.createObject("GUIManager")->addComponent<GUIManager>();
  CallRecorder* first = recorder("First");
  CallRecorder* second = recorder("Second");
  manager->gameObject().sendMessage("Selection", ObjectRef(&first->gameObject()));
  manager->gameObject().sendMessage("Selection", ObjectRef(&first->gameObject()));
  EXPECT_TRUE(first->calls.empty()) << "the button that keeps the highlight is not unselected";
  manager->gameObject().sendMessage("Selection", ObjectRef(&second->gameObject()));
  EXPECT_EQ(first->calls, std::vector<std::string>{"UnSelect"});
  EXPECT_TRUE(second->calls.empty());

  GameObject* playing = engine.createObject("HUD");
  GameObject* over = engine.createObject("GameOverScreen");
  // Both screens start active, so the hidden one after each step was switched off by the manager:
  // the game-over screen when the round starts, the playing screen when it ends.
  manager->gameplayGUI = ObjectRef(playing);
  manager->gameoverGUI = ObjectRef(over);
  startRound();
  EXPECT_TRUE(playing->activeSelf());
  EXPECT_FALSE(over->activeSelf());
  gm->GameOver();
  EXPECT_FALSE(playing->activeSelf());
  EXPECT_TRUE(over->activeSelf());
}

TEST_F(SettingsButtons, TheMenuManagerLeavesTheRoundAtFullSpeed) {
  GUIManager* manager = engine.createObject("GUIManager")->addComponent<GUIManager>();
  Time::setTimeScale(0);
  manager->gameObject().sendMessage("Goto", std::string("selectStage"));
  // Time runs again as soon as the message is handled, while the scene changes only on the next
  // frame.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  frame();
  EXPECT_EQ(engine.scenes().activeName(), "selectStage");
}

}  // namespace
}  // namespace zuvo::test
