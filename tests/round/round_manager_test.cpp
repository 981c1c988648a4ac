// The round manager as a process-wide object, the scene content it comes
// with, and the shared references other behaviours fetch from it.
#include <fstream>

#include "progress/data_manager.h"
#include "progress/score_manager.h"
#include "round/garbage_collect_manager.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

// Checks GeneralManager as the one instance shared across scene loads, then the values and
// references it hands to other behaviours. Tests about scene content load the shipped splash scene
// or a hand-written one and reach the manager through Instance; most others call makeManagers and
// use the fixture's gm. StandInCamera has no behaviour: it only carries the type name Camera, so
// that the rig test has something to find. Log messages are part of the contract here, and a
// LogCapture has to exist before the call that is expected to log.
class StandInCamera : public Component {
 public:
  static void describe(TypeBuilder<StandInCamera>& b) { b.name("Camera"); }
};

using RoundManager = RoundTest;

TEST_F(RoundManager, TheFirstCopyLivesOnAndLaterCopiesDestroyThemselves) {
  useBareScenes({"splash", "mall"});
  enterScene("splash");
  auto* first = engine.createObject("GM")->addComponent<GeneralManager>();
  GameObject* second = engine.createObject("GM again");
  second->addComponent<GeneralManager>();
  // The surplus copy is gone only after a frame, so the lookups come after it.
  frame();
  EXPECT_EQ(GeneralManager::Instance.get(), first);
  EXPECT_EQ(engine.find("GM again"), nullptr);
  // Nothing here asks the engine to keep the object across loads, so the manager has to arrange
  // that itself.
  enterScene("mall");
  EXPECT_EQ(GeneralManager::Instance.get(), first);
  // Destroying the owner must empty Instance, so that later users see null and not a dangling
  // pointer.
  engine.destroy(&first->gameObject());
  frame();
  EXPECT_EQ(GeneralManager::Instance.get(), nullptr);
}

TEST_F(RoundManager, TheSplashSceneHoldsTheManagersThatOutliveTheStageLoad) {
  engine.scenes().setSceneFolder(ZUVO_ASSET_DIR "/scenes");
  engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
  ASSERT_TRUE(engine.scenes().loadRegistry());
  ASSERT_EQ(engine.scenes().registry().front(), "boot");
  EXPECT_TRUE(engine.scenes().indexOf("sandbox"));
  LogCapture logs;
  enterScene("splash");
  enterScene("mall");
  frame();
  // The scene loader reports nothing but the activations: no load errors.
  for (const std::string& line : logs.lines) {
    // rfind with position 0 matches only at the start of the line, so this is a prefix test.
    if (line.rfind("scene: ", 0) == 0) {
      EXPECT_EQ(line.rfind("scene: activated", 0), 0u) << line;
    }
  }
  GeneralManager* gm = GeneralManager::Instance.get();
  ASSERT_NE(gm, nullptr);
  ASSERT_NE(DataManager::Instance.get(), nullptr);
  ASSERT_NE(ScoreManager::Instance.get(), nullptr);
  EXPECT_EQ(ScoreManager::Instance->statistiikka.size(), 19u);
  EXPECT_EQ(gm->bonusSumma, 750);
  EXPECT_EQ(gm->bonusPorras, 30);
  EXPECT_EQ(gm->bonusRajoitin, 1.767f);
  EXPECT_EQ(gm->bonusHilut, 20);
  // A layer mask, not a layer number: 1 << 8 is 256, with only the bit of layer 8 set.
  EXPECT_EQ(gm->groundLayer, 1 << 8);
  EXPECT_FALSE(gm->getCarTextures().empty());
  EXPECT_FALSE(gm->getRandomTexture().empty());
}

TEST_F(RoundManager, BadBonusDivisorsInASceneAreReportedAndReplaced) {
  TempFolder folder("round-bad-scene");
  // Zero and a negative number cover both kinds of rejected divisor. The texture list is left out
  // on purpose, which brings the third message checked below.
  std::ofstream(folder.file("splash.json")) << R"({ "objects": [ { "id": 1, "name": "GM", "components": [
      { "type": "GeneralManager", "fields": { "bonusPorras": 0, "bonusRajoitin": -2 } } ] } ] })";
  engine.scenes().setSceneFolder(folder.path());
  engine.scenes().setRegistry({"splash"});
  LogCapture logs;
  enterScene("splash");
  ASSERT_NE(GeneralManager::Instance.get(), nullptr);
  EXPECT_EQ(GeneralManager::Instance->bonusPorras, 30);
  EXPECT_EQ(GeneralManager::Instance->bonusRajoitin, 1.767f);
  EXPECT_TRUE(logs.contains("bonusPorras must be positive"));
  EXPECT_TRUE(logs.contains("bonusRajoitin"));
  EXPECT_TRUE(logs.contains("no defaultCarTextures"));
}

TEST_F(RoundManager, PaintTexturesFallBackToTheFirstAndToNoneWhenThereAreNone) {
  makeManagers();
  gm->setCarTextures({"white", "red", "blue"});
  // With three textures the valid indices are 0 to 2; 3 is the first one past the end, and each
  // index out of range gives "white".
  const std::pair<int, const char*> cases[] = {{0, "white"}, {2, "blue"}, {3, "white"}, {-1, "white"}, {99, "white"}};
  for (auto [paint, texture] : cases) EXPECT_EQ(gm->getCarTexture(paint), texture) << paint;
  gm->setCarTextures({});
  EXPECT_EQ(gm->getCarTexture(0), "");
  gm->NPCRandomTextures.clear();
  EXPECT_EQ(gm->getRandomTexture(), "");
  gm->NPCRandomTextures = {"a", "b"};
  // Each draw is checked only for coming from the list, not for how often each texture appears, so
  // the test cannot fail by chance.
  for (int i = 0; i < 20; ++i) {
    const std::string t = gm->getRandomTexture();
    EXPECT_TRUE(t == "a" || t == "b");
  }
}

TEST_F(RoundManager, ExplodeCopiesTheEffectAtThePointOrSaysItHasNone) {
  makeManagers();
  {
    LogCapture logs;
    // makeManagers sets no exploPrefab, so this first call has nothing to copy and must log
    // instead of failing.
    gm->Explode({1, 2, 3});
    EXPECT_TRUE(logs.contains("exploPrefab"));
  }
  GameObject* effect = engine.createObject("Boom");
  gm->exploPrefab = effect;
  gm->Explode({1, 2, 3});
  // The copy's name ends in (Clone), which tells it apart from the original Boom still in the
  // scene.
  GameObject* copy = engine.find("Boom(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), (Vec3{1, 2, 3}));
}

TEST_F(RoundManager, CameraRigsAndThePlayerAreKeptAsHandles) {
  makeManagers();
  GameObject* rig = engine.createObject("ChaseRig");
  GameObject* holder = engine.createObject("Holder");
  holder->transform().setParent(&rig->transform());
  holder->addComponent<StandInCamera>();
  gm->SetChaseCam(rig);
  // The handle points at the child that holds the camera, not at the rig passed in.
  EXPECT_EQ(gm->chaseCam.get(), holder);
  gm->SetClassicCam(engine.createObject("EmptyRig"));
  EXPECT_EQ(gm->classicCam.get(), nullptr) << "a rig without a camera changes nothing";

  GameObject* car = engine.createObject("PELAAJA_CAR");
  LogCapture logs;
  gm->MarkPlayer(&car->transform());
  EXPECT_TRUE(logs.contains("player is PELAAJA_CAR"));
  EXPECT_EQ(gm->getPlayer(), &car->transform());
  engine.destroy(car);
  frame();
  // The player is held by a handle that notices destruction, so callers of getPlayer must expect
  // null.
  EXPECT_EQ(gm->getPlayer(), nullptr);
}

TEST_F(RoundManager, ShadowsTogglesTheQualityAndStoresAntialiasingOnce) {
  makeManagers();
  // With nothing stored yet, shadows count as on, so the first toggle stores 0.
  gm->Shadows();
  EXPECT_EQ(settings().getInt("Shadows"), 0);
  EXPECT_TRUE(settings().hasKey("Antialiasing"));
  // Changed while shadows are off: the second toggle must apply this stored 4 and not overwrite
  // it.
  settings().setInt("Antialiasing", 4);
  gm->Shadows();
  EXPECT_EQ(settings().getInt("Shadows"), 1);
  EXPECT_EQ(graphicsQuality().antiAliasing(), 4);
}

TEST_F(RoundManager, PowerUpsSetTheirFlagAndDuration) {
  makeManagers();
  gm->BulletTime(3);
  EXPECT_TRUE(gm->bullettime);
  EXPECT_EQ(Time::timeScale(), 0.1f);
  // Poison starts while bullet time is still running, and the duration becomes 5, not 3 + 5.
  // ReturnNormal then has to clear both flags and restore the global time scale.
  gm->Poison(5);
  EXPECT_EQ(gm->duration, 5);
  gm->ReturnNormal();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(gm->bullettime || gm->poisoned || gm->godmode);
}

TEST_F(RoundManager, GarbageCollectManagerMarksEveryThirtiethFrameAndRejectsZero) {
  auto* gc = engine.createObject("GC")->addComponent<GarbageCollectManager>();
  frame(90);
  EXPECT_EQ(gc->collections, 3u);
  GameObject* o = engine.createObject("GC2");
  // Kept inactive until frameFreq is set, so the component first wakes with the bad value already
  // in place.
  o->setActive(false);
  auto* bad = o->addComponent<GarbageCollectManager>();
  bad->frameFreq = 0;
  LogCapture logs;
  o->setActive(true);
  frame(30);
  EXPECT_EQ(bad->frameFreq, 30);
  EXPECT_TRUE(logs.contains("frameFreq"));
}

TEST_F(RoundManager, TheStoredSelectionIsRestoredWhenLongerThanOneCharacter) {
  // Stored before makeManagers, because the manager reads the selection as it wakes.
  settings().setString("CurrentSelection", "beach");
  makeManagers();
  EXPECT_EQ(gm->currentSelection, "beach");
  // Built outside the engine, this one keeps the default although the store holds "beach", so the
  // constructor does not do the restoring.
  GeneralManager fresh;
  EXPECT_EQ(fresh.currentSelection, "mall");
}

// The round clock counts from the round's start in the engine's microseconds,
// so a round after long uptime is timed as exactly as the first one.
TEST_F(RoundManager, RoundTimesStayExactAfterLongUptime) {
  useBareScenes({"splash", "mall", "title"});
  makeManagers();
  enterScene("mall");
  for (const int64_t uptimeHours : {0, 4, 40}) {
    SCOPED_TRACE(uptimeHours);
    Clock& clock = engine.clock();
    const int64_t uptimeUs = uptimeHours * 3600 * Clock::kMicros;
    // The clocks are only ever moved forward, and all three together so that they agree; the 0
    // hour case leaves them as they are.
    if (clock.gameNowUs < uptimeUs) {
      clock.gameNowUs = clock.fixedTimeUs = clock.realNowUs = uptimeUs;
    }
    startRound();
    const int64_t startUs = clock.gameNowUs;
    frame(37);
    const int64_t elapsedUs = clock.gameNowUs - startUs;
    // The subtraction is done in whole microseconds and rounded to float last, which allows an
    // exact comparison. At 40 hours, 144,000 s, neighbouring floats are 1/64 s apart, nearly a
    // whole frame, so subtracting float times would be visibly off.
    EXPECT_EQ(gm->time, static_cast<float>(static_cast<double>(elapsedUs) / Clock::kMicros));
    EXPECT_EQ(gm->getTime(), gm->time);
  }
}

}  // namespace
}  // namespace zuvo::test
