// The chain of scenes as shipped: boot, splash, title, loading and a stage
// whose loader starts the round (a stand-in stage with the stage loader and
// the restart control), the first-run settings the splash seeds, the boot
// counter, the stored stage the loading screen trusts, and objects that live
// only through the menus.
#include <filesystem>
#include <fstream>

#include "platform/core/core_test_support.h"
#include "platform/core/scene_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_module.h"
#include "platform/render/camera_component.h"
#include "platform/storage/settings_store.h"
#include "game_registry.h"
#include "input/gamepad_manager.h"
#include "round/general_manager.h"
#include "round/level_loader.h"
#include "round/loader.h"
#include "round/manual_restart.h"
#include "round/scene_lifetime.h"
#include "round/splash_detour.h"
#include "support/temp_folder.h"

namespace zuvo::test {
namespace {

class SceneFlow : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    for (const char* shipped : {"boot", "splash", "title", "loading", "selectStage", "selectCar"}) {
      std::filesystem::copy_file(std::string(ZUVO_ASSET_DIR "/scenes/") + shipped + ".json",
                                 scenes_.file(std::string(shipped) + ".json"));
    }
    std::ofstream(scenes_.file("mall.json")) << R"({ "objects": [
        { "id": 1, "name": "Loader", "components": [ { "type": "Loader" } ] },
        { "id": 2, "name": "Restart", "components": [ { "type": "ManualRestart" } ] } ] })";
    engine.scenes().setSceneFolder(scenes_.path());
    engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
    engine.scenes().setRegistry({"boot", "splash", "title", "loading", "mall", "selectStage", "selectCar"});
  }
  void enter(const std::string& scene) {
    engine.scenes().loadScene(scene);
    engine.scenes().processRequests();
  }
  // Frames until `scene` is active; -1 when it is not within `limit` frames.
  int framesUntil(const std::string& scene, int limit = 600) {
    for (int n = 1; n <= limit; ++n) {
      frame();
      if (engine.scenes().activeName() == scene) return n;
    }
    return -1;
  }
  // From the first scene of the build to the title menu.
  void bootToTitle() {
    engine.scenes().loadScene(0);
    engine.scenes().processRequests();
    ASSERT_EQ(engine.scenes().activeName(), "boot");
    ASSERT_EQ(framesUntil("splash"), 31) << "Goto waits half a second after its first frame";
    const int splashFrames = framesUntil("title");
    ASSERT_EQ(splashFrames, 200) << "the splash stays 3.31 s after its first frame";
  }
  // The splash again (as the prompts and ResetAll load it), on to the title.
  int splashOnce() {
    enter("splash");
    EXPECT_NE(framesUntil("title"), -1);
    return settings().getInt("StartNumber");
  }
  GeneralManager* gm() const { return GeneralManager::Instance.get(); }
  SettingsStore& settings() { return engine.settings(); }
  std::string scenesFile(const std::string& name) { return scenes_.file(name); }

 private:
  TempFolder scenes_{"flow-scenes"};
};

TEST_F(SceneFlow, BootToARoundAndARestartThatStartsTheNextRound) {
  bootToTitle();
  ASSERT_NE(gm(), nullptr) << "the splash holds the round manager";
  // PLAY, the stage screen's NEW GAME (the mall is owned from the start), the
  // vehicle screen's start button.
  for (const auto& [button, next] : {std::pair{"Play_Button", "selectStage"}, std::pair{"NewGame_Button", "selectCar"},
                                     std::pair{"Start_Button", "loading"}}) {
    frame();
    GameObject* b = engine.find(button);
    ASSERT_NE(b, nullptr) << button;
    b->sendMessage("Click");
    b->sendMessage("Click");
    ASSERT_NE(framesUntil(next), -1) << next;
  }
  EXPECT_EQ(settings().getString("Levelname"), "mall");
  EXPECT_FLOAT_EQ(settings().getFloat("ESpeed"), 19.0f) << "the pursuers' speed the stage screen would store";
  EXPECT_EQ(framesUntil("mall"), 2) << "the stage is read while the loading screen runs";
  EXPECT_TRUE(gm()->roundActive);
  EXPECT_EQ(gm()->roundStage, "mall");
  EXPECT_FALSE(gm()->gameOver);

  gm()->GameOver();
  frame(168);
  ASSERT_TRUE(gm()->restart);
  engine.find("Restart")->sendMessage("Click");
  EXPECT_TRUE(gm()->manualRestart);
  int reloads = 0;
  for (int i = 0; i < 120; ++i) {
    frame();
    reloads += Time::timeSinceLevelLoad() == 0;
  }
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(engine.scenes().activeName(), "mall");
  EXPECT_TRUE(gm()->roundActive) << "the reloaded stage's loader started the next round";
  EXPECT_FALSE(gm()->gameOver);
  EXPECT_FALSE(gm()->manualRestart);
  EXPECT_EQ(gm()->playCount, 1);
}

// A stage started on its own (no splash before it) goes through the splash
// for the managers and comes straight back, where its loader starts the round.
TEST_F(SceneFlow, AStageOpenedOnItsOwnFetchesTheManagersAndStartsItsRound) {
  LogCapture log;
  enter("mall");
  ASSERT_EQ(gm(), nullptr);
  EXPECT_EQ(framesUntil("splash", 3), 1);
  EXPECT_NE(gm(), nullptr);
  EXPECT_EQ(framesUntil("mall", 3), 1) << "back before the splash moves on to the title";
  ASSERT_NE(gm(), nullptr);
  EXPECT_TRUE(gm()->roundActive);
  EXPECT_EQ(gm()->roundStage, "mall");
  EXPECT_NE(GamepadManager::Instance.get(), nullptr) << "the steering input came with the managers";
  frame(300);
  EXPECT_EQ(engine.scenes().activeName(), "mall");
  EXPECT_TRUE(engine.findObjectsOfType<SplashDetour>().empty()) << "the detour is gone once it brought the stage back";
  EXPECT_TRUE(log.contains("going through 'splash'"));
}

// Without a splash to go through, or with one that makes no round manager,
// the stage stays (or the splash does) with a log line and nothing loops.
TEST_F(SceneFlow, ADetourThatCannotGiveTheManagersStopsAtOnce) {
  LogCapture log;
  engine.scenes().setRegistry({"boot", "title", "loading", "mall"});
  enter("mall");
  frame(10);
  EXPECT_EQ(engine.scenes().activeName(), "mall");
  EXPECT_TRUE(log.contains("no 'splash' scene"));

  std::ofstream(scenesFile("splash.json")) << R"({ "objects": [] })";
  engine.scenes().setRegistry({"boot", "splash", "title", "loading", "mall"});
  enter("mall");
  EXPECT_EQ(framesUntil("splash", 3), 1);
  frame(120);
  EXPECT_EQ(engine.scenes().activeName(), "splash");
  EXPECT_EQ(gm(), nullptr);
  EXPECT_TRUE(engine.findObjectsOfType<SplashDetour>().empty());
  EXPECT_TRUE(log.contains("made no round manager"));
}

TEST_F(SceneFlow, AFreshInstallLeavesTheSplashWithTheFirstRunSettings) {
  bootToTitle();
  EXPECT_EQ(settings().getFloat("MusicVolume"), 1.0f);
  EXPECT_EQ(settings().getFloat("SFXVolume"), 1.0f);
  for (auto [key, value] : {std::pair{"Shadows", 1}, {"WeatherChanges", 0}, {"Score", 0}, {"NagTime", 3},
                            {"StartNumber", 1}, {"FirstBoot", 1}}) {
    EXPECT_TRUE(settings().hasKey(key)) << key;
    // The default of -1 differs from the expected values, so a missing key cannot pass for a
    // stored 0. "unset" does the same for the empty strings below.
    EXPECT_EQ(settings().getInt(key, -1), value) << key;
  }
  for (const char* key : {"PlayerName", "RecordName"}) {
    EXPECT_TRUE(settings().hasKey(key)) << key;
    EXPECT_EQ(settings().getString(key, "unset"), "") << key;
  }
}

TEST_F(SceneFlow, ResetAllThenTheSplashGivesTheStateOfAFreshInstall) {
  bootToTitle();
  // The three settings are changed to non-default values first. The volume and record name must
  // return to what the splash writes, while the stage key must be gone, because the splash does
  // not write it.
  settings().setFloat("MusicVolume", 0.3f);
  settings().setString("Levelname", "mall");
  settings().setString("RecordName", "ACE");
  std::ofstream(scenesFile("reset.json")) << R"({ "objects": [ { "id": 1, "name": "Reset", "components": [ { "type": "ResetAll" } ] } ] })";
  std::vector<std::string> registry = engine.scenes().registry();
  registry.push_back("reset");
  // setRegistry replaces the whole list, so the new scene is appended to a copy of the current
  // one.
  engine.scenes().setRegistry(registry);
  enter("reset");
  ASSERT_EQ(framesUntil("splash", 5), 1);
  ASSERT_NE(framesUntil("title"), -1);
  EXPECT_FALSE(settings().hasKey("Levelname"));
  EXPECT_EQ(settings().getFloat("MusicVolume"), 1.0f);
  EXPECT_EQ(settings().getString("RecordName", "unset"), "");
  // bootToTitle() had already counted to 1, so a counter that survived the reset would read 2
  // after this second splash.
  EXPECT_EQ(settings().getInt("StartNumber"), 1) << "counted from a fresh install again";
  EXPECT_EQ(settings().getInt("FirstBoot"), 1);
}

TEST_F(SceneFlow, TheBootCounterWrapsAfterNagTimeAndKeepsStoredVolumes) {
  // Stored before the first splash, to show that the first-run settings fill in missing keys and
  // leave existing ones alone.
  settings().setFloat("MusicVolume", 0.3f);
  std::vector<int> counters;
  for (int start = 1; start <= 5; ++start) counters.push_back(splashOnce());
  // NagTime is 3 on a first run, so the counter climbs to 3, the fourth splash takes it back to 0
  // and the fifth counts 1 again.
  EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 0, 1}));
  EXPECT_EQ(settings().getFloat("MusicVolume"), 0.3f);
}

TEST_F(SceneFlow, TheLoadingScreenOnlyGoesToStagesOfThisBuild) {
  struct Case {
    const char* stored;
    const char* scene;
  };
  // A null entry means the key is absent. "loading", "splash" and "selectCar" are registered
  // scenes but not stages, so being in the registry is not enough. "MALL" matches regardless of
  // case, and the registered spelling "mall" is what comes back.
  const Case cases[] = {{nullptr, "title"}, {"", "title"}, {"m", "title"}, {"nowhere", "title"},
                        {"../mall", "title"}, {"loading", "title"}, {"splash", "title"}, {"selectCar", "title"},
                        {"mall", "mall"}, {"MALL", "mall"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    if (c.stored) settings().setString("Levelname", c.stored);
    else settings().deleteKey("Levelname");
    EXPECT_EQ(sceneToLoad(settings(), engine.scenes()), c.scene);
  }
  settings().setString("Levelname", "nowhere");
  // The cases above ask the lookup function directly; this runs the real loading screen with a bad
  // name to see it leave for the title.
  enter("loading");
  EXPECT_EQ(framesUntil("title", 10), 2) << "not stuck on the loading screen";
}

TEST_F(SceneFlow, AMenuObjectLivesThroughTheMenusAndEndsOnTheLoadingScreen) {
  enter("title");
  GameObject* music = engine.createObject("MenuMusic");
  music->addComponent<DontDestroyUnless>();
  frame();
  // A reference that turns false when the object is destroyed. The raw pointer could not be tested
  // after that.
  const ObjectRef kept(music);
  // Each load would normally destroy the object with its scene, so it has to outlive three
  // changes, the last of them back to the title where it began.
  for (const char* menu : {"selectStage", "selectCar", "title"}) {
    enter(menu);
    frame();
    EXPECT_TRUE(kept) << menu;
  }
  enter("loading");
  frame();
  EXPECT_FALSE(kept);
}

TEST_F(SceneFlow, TheShippedMallStartsItsOwnRoundAndHoldsItsScreens) {
  LogCapture log;
  // The physics module goes in before the scenes are loaded, because the shipped stage has objects
  // with colliders.
  engine.addModule(std::make_unique<PhysicsModule>(engine));
  // Replaces the fixture's folder and small registry with the shipped ones; the template folder
  // set in SetUp stays in use.
  engine.scenes().setSceneFolder(ZUVO_ASSET_DIR "/scenes");
  ASSERT_TRUE(engine.scenes().loadRegistry());
  // The splash has to come first, since it brings the round manager that the stage's loader needs
  // to start a round.
  enter("splash");
  enter("mall");
  for (const std::string& line : log.lines)
    if (line.rfind("scene: ", 0) == 0 && line.find("activated") == std::string::npos) ADD_FAILURE() << line;
  EXPECT_EQ(engine.findObjectsOfType<Loader>().size(), 1u);
  ASSERT_NE(gm(), nullptr);
  EXPECT_TRUE(gm()->roundActive);
  EXPECT_EQ(gm()->roundStage, "mall");
  // These buttons must carry both the "Button" tag and a collider.
  for (const char* button : {"Restart_Plate", "Pause_Button", "Resume_Button"}) {
    SCOPED_TRACE(button);
    GameObject* o = engine.find(button);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->tag(), "Button");
    EXPECT_NE(o->getComponent<Collider>(), nullptr);
  }
  EXPECT_NE(engine.find("Restart_Plate")->getComponent<ManualRestart>(), nullptr);
}

// What `--scene NAME` starts: every registered scene, entered on its own,
// shows something through an enabled camera once it has settled (a stage
// after its detour for the managers), or moves on by itself within a second.
TEST_F(SceneFlow, EveryRegisteredSceneOpenedOnItsOwnIsSeenThroughACamera) {
  engine.addModule(std::make_unique<PhysicsModule>(engine));
  engine.scenes().setSceneFolder(ZUVO_ASSET_DIR "/scenes");
  ASSERT_TRUE(engine.scenes().loadRegistry());
  const std::vector<std::string> registry = engine.scenes().registry();
  for (const std::string& name : registry) {
    SCOPED_TRACE(name);
    LogCapture quiet;
    enter(name);
    frame(60);
    if (engine.scenes().activeName() != name) continue;  // moved on by itself, as boot and loading do
    bool seen = false;
    for (Camera* camera : engine.findObjectsOfType<Camera>()) seen = seen || camera->isActiveAndEnabled();
    EXPECT_TRUE(seen) << "no enabled camera: the window stays black";
  }
}

}  // namespace
}  // namespace zuvo::test
