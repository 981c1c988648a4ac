#pragma once
// GPManager: the one gateway between the game and the online game services.
// It signs the player in and mirrors the sign-in state into "Registered",
// unlocks and increments achievements, submits survival times to the stage
// boards and loads the player's ranks. Every request goes through the
// engine's services client and is answered later on the main thread; each
// answer is bound to its own request, so a late rank answer always lands on
// the stage it asked about. The first instance lives for the whole process
// and provides itself as the game's GameServices; a duplicate removes itself.
// A run that ended signed out ("CancelAutomaticLogin") is not signed in
// automatically at the next start; the sign-in button still signs in.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/service_id_table.h"
#include "platform/services/service_types.h"
#include "social/game_services.h"

namespace zuvo {

namespace services {
class Client;
}

class GPManager : public Component, public GameServices {
 public:
  static void describe(TypeBuilder<GPManager>& b);
  static Ref<GPManager> Instance;
  static constexpr float kRankQueryGap = 1.0f;  // real seconds between LoadAllRanks queries

  std::vector<std::string> koodit;  // stage boards by stage index (constant names)
  std::string rankStr = "N/A";
  std::string strRankCode = "zuvoandroid_rank";
  std::string strPrevRankCode = "zuvoandroid_previousRank";
  int previousRank = 0;
  bool loadingBusy = false;
  std::int64_t mHighestPostedScore = 0;
  // The top page of the board asked for last by ShowLeaderBoardById, once it
  // has arrived; it is drawn by a LeaderboardOverlay under the main camera.
  std::optional<services::BoardPage> shownBoard;
  // The last non-empty achievement list LoadAchievements received.
  std::vector<services::AchievementState> loadedAchievements;
  bool stageProgressQueueBusy = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // The services client's sign-in state; false when the engine has no services.
  bool IsUserAuthenticated() const;
  void Authenticate();
  void SigningIn();
  void SignIn();
  void SigningOut() {}
  void SignOut() {}

  void UnlockAchievement(const std::string& id) override;
  void UnlockAchievementByName(const std::string& name) override;
  void IncrementAchievement(const std::string& id, int steps) override;
  void SubmitScoreById(const std::string& boardId, std::int64_t score) override;
  void ReportScore(int stageIndex, std::int64_t score);

  // The achievement list, drawn by an AchievementOverlay under the main camera.
  void ShowAchievementUI();
  void LoadAchievements();
  bool IsAchievementComplete(const std::string& id) const;
  // Kept by the achievement tracker's records (AchievementRecordsAdapter).
  void BuildAchievementTable();
  std::map<std::string, bool> getCachedAchievementTable() const;
  // A new table at once, filled when the list arrives.
  std::shared_ptr<std::map<std::string, bool>> getAchievementTable();
  // Asks again; answers what is known now and stores it under "TestiTeksti".
  bool CheckAchievement(const std::string& id);

  void ShowLeaderBoardById(const std::string& boardId);
  void ShowScores(const std::string& boardId) { ShowLeaderBoardById(boardId); }
  void GPShowLeaderboardUI();
  void GPShowLevelLeaderboardUI();

  // The player's own score on `boardId`, stored under "DebugLB".
  void GetMyHighscore(const std::string& boardId);
  // A status text; signed in, it also asks for the board round the player (the answer is unused).
  std::string LoadScores(const std::string& boardId);
  // The stage progress check: asks for the player's mall score, waits for a
  // rank query still under way (up to 4 s of game time), then asks again.
  void RestoreMyProgress();
  void ReportEvent(const std::string& eventId, unsigned steps);
  void CheckScore(const std::string&) {}

  // The player's rank on one stage board, into ScoreManager::setLastRank.
  void LoadRank(int stageIndex);
  // The player's rank on the mall board, into the stored rank text and movement.
  void LoadRank();
  // Every stage's rank, one query per second.
  void LoadAllRanks();
  // The player's rank on `board` (a constant name) as answered now: `done`
  // gets it, or nullopt when signed out, unranked or failed (at once when signed out).
  void requestBoardRank(const std::string& board, std::function<void(std::optional<int>)> done);
  const std::string& getRankString() const { return rankStr; }
  const std::string& getRankString(int) const { return rankStr; }

  // The cloud save's operations, passed on to the scene's CloudSave.
  void showUI();
  void Save();

  // The console id of an achievement constant name; empty when unknown.
  std::string GetAchievementID(const std::string& name) const { return ids_.achievementId(name); }
  // The console id of a board or achievement constant name (the round code
  // reports by constant name); a name the table lacks is taken as an id.
  std::string boardConsoleId(const std::string& board) const;
  std::string achievementConsoleId(const std::string& id) const;
  // The id table in use (the shipped one from Awake).
  void setIdTable(services::ServiceIdTable ids) { ids_ = std::move(ids); }

 private:
  services::Client* client() const;
  void storeRegistered(bool signedIn);
  void requestSignIn(bool clearCancelOnSuccess);
  void onPlayerRank(const services::Answer& answer, std::uint64_t query);
  void askPlayerCentredMall();
  void beginProgressCheck();
  void endProgressCheck();
  void stepProgressCheck();

  // The stage progress check's steps.
  enum class ProgressCheck { Idle, FirstWait, Polling };
  ProgressCheck progressCheck_ = ProgressCheck::Idle;
  float progressWaitLeft_ = 0;
  int progressPolls_ = 0;
  bool progressStartPending_ = false;
  bool rankQueryPending_ = false;  // a LoadRank() answer is still to come
  std::map<std::string, bool> checkedAchievements_;  // CheckAchievement's answers by id

  services::ServiceIdTable ids_;
  std::uint64_t playerRankQuery_ = 0;  // the newest LoadRank() query; older answers are dropped
  int nextRankIndex_ = -1;             // LoadAllRanks: the next stage to ask about, -1 = idle
  float rankGapLeft_ = 0;
};

}  // namespace zuvo
