#pragma once
// Shared pieces of the round and progress tests: recording stand-ins for the
// game services and the adverts, a scripted back key, and a fixture that runs
// rounds on bare stage scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "game_registry.h"
#include "platform/core/core_test_support.h"
#include "platform/storage/settings_store.h"
#include "progress/data_manager.h"
#include "progress/score_manager.h"
#include "round/general_manager.h"
#include "common/round_collaborators.h"
#include "social/game_services.h"
#include "support/temp_folder.h"

namespace zuvo::test {

// Records every game-services call as one line: "unlock <id>", "byName <name>",
// "increment <id> <steps>", "submit <board> <score>".
class RecordingGameServices : public Component, public GameServices {
 public:
  std::vector<std::string> calls;
  void Awake() override { ServiceSlot<GameServices>::provide(*this); }
  void OnDestroy() override { ServiceSlot<GameServices>::withdraw(*this); }
  void UnlockAchievement(const std::string& id) override { calls.push_back("unlock " + id); }
  void UnlockAchievementByName(const std::string& name) override { calls.push_back("byName " + name); }
  void IncrementAchievement(const std::string& id, int steps) override {
    calls.push_back("increment " + id + " " + std::to_string(steps));
  }
  void SubmitScoreById(const std::string& board, std::int64_t score) override {
    calls.push_back("submit " + board + " " + std::to_string(score));
  }
};

class RecordingAdverts : public Component, public RoundAdverts {
 public:
  std::vector<std::string> calls;
  void Awake() override { ServiceSlot<RoundAdverts>::provide(*this); }
  void OnDestroy() override { ServiceSlot<RoundAdverts>::withdraw(*this); }
  void GameStart() override { calls.push_back("GameStart"); }
  void RequestBanner() override { calls.push_back("RequestBanner"); }
  void TuhoaBanneri() override { calls.push_back("TuhoaBanneri"); }
  void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
  int count(const std::string& call) const {
    int n = 0;
    for (auto& c : calls) n += c == call;
    return n;
  }
};

// The back key, pressed for exactly the frames the test asks for.
class ScriptedBackKey : public Component, public BackKey {
 public:
  bool pressed = false;
  void Awake() override { ServiceSlot<BackKey>::provide(*this); }
  void OnDestroy() override { ServiceSlot<BackKey>::withdraw(*this); }
  bool cancelPressedThisFrame() override { return pressed; }
};

class RoundTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();  // scene files name the game's types
  }
  // Scenes with no objects, registered under these names ("splash" first).
  void useBareScenes(std::initializer_list<std::string> names) {
    std::vector<std::string> registry;
    for (const std::string& name : names) {
      std::ofstream(scenes_.file(name + ".json")) << R"({ "objects": [] })";
      registry.push_back(name);
    }
    engine.scenes().setSceneFolder(scenes_.path());
    engine.scenes().setRegistry(registry);
  }
  void enterScene(const std::string& name) {
    engine.scenes().loadScene(name);
    engine.scenes().processRequests();
  }
  // The three managers and a recording services gateway, all kept across
  // loads, after their first frame (so they have started).
  void makeManagers() {
    // As the splash scene sets it up: textures in place before it wakes.
    GameObject* round = keep("GeneralManager");
    round->setActive(false);
    gm = round->addComponent<GeneralManager>();
    gm->defaultCarTextures = {"paint_white", "paint_red"};
    gm->NPCRandomTextures = {"road_user_grey"};
    round->setActive(true);
    store = keep("DataManager")->addComponent<DataManager>();
    stats = keep("ScoreManager")->addComponent<ScoreManager>();
    services = keep("Services")->addComponent<RecordingGameServices>();
    frame();
  }
  // What a stage's loader does.
  void startRound() {
    gm->Start();
    gm->GameStart();
  }
  // Sets the round clock as if `t` seconds had passed, then ends the round.
  void endRoundAt(float t) {
    gm->time = t;
    gm->currentTimeScore = t;
    gm->GameOver();
  }
  void seconds(float s) { frame(static_cast<int>(std::lround(s * 60.0f))); }
  SettingsStore& settings() { return engine.settings(); }
  GameObject* keep(const std::string& name) {
    GameObject* o = engine.createObject(name);
    engine.dontDestroyOnLoad(o);
    return o;
  }

  GeneralManager* gm = nullptr;
  DataManager* store = nullptr;
  ScoreManager* stats = nullptr;
  RecordingGameServices* services = nullptr;

 private:
  TempFolder scenes_{"round-scenes"};
};

}  // namespace zuvo::test
