/*
 * Connects the game to the services client for sign-in, achievements, scores, leaderboards and
 * ranks, and passes cloud save calls on to the scene's CloudSave. Awake must run first: it claims
 * the single instance, fills the board list and the id table, and offers the object as
 * GameServices. Requests go out only for a signed-in player, and their answers arrive later in
 * callbacks that write to the settings, the score manager or this object. The ranks of all stages
 * are fetched one at a time from Update.
 */
#include "social/gp_manager.h"

#include <algorithm>

#include "common/persistent_instance.h"
#include "common/service_ids.h"
#include "common/service_slot.h"
#include "common/stage_catalogue.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/services/services_client.h"
#include "platform/services/services_module.h"
#include "platform/storage/settings_store.h"
#include "progress/score_manager.h"
#include "round/general_manager.h"
#include "social/cloud_save.h"
#include "social/gp_rank_rules.h"
#include "social/gp_setting_keys.h"
#include "social/leaderboard_overlay.h"

namespace zuvo {

Ref<GPManager> GPManager::Instance;

namespace {
constexpr std::string_view kGpLog = "services";
SettingsStore& gpSettings() { return Engine::current().settings(); }
int settingsFlag(std::string_view key) { return gpSettings().getInt(key, 0); }
}  // namespace

void GPManager::describe(TypeBuilder<GPManager>& b) {
  b.name("GPManager")
      .message("SigningIn", &GPManager::SigningIn)
      .message("SigningOut", &GPManager::SigningOut)
      .message("SignIn", &GPManager::SignIn)
      .message("SignOut", &GPManager::SignOut)
      .message("Authenticate", &GPManager::Authenticate)
      .message("ShowLeaderBoardById", &GPManager::ShowLeaderBoardById)
      .message("ShowLeaderBoard", &GPManager::GPShowLevelLeaderboardUI)
      .message("UnlockAchievementByName", &GPManager::UnlockAchievementByName)
      .message("LoadRank", static_cast<void (GPManager::*)()>(&GPManager::LoadRank))
      .message("LoadAllRanks", &GPManager::LoadAllRanks)
      .message("ShowAchievementUI", &GPManager::ShowAchievementUI)
      .message("RestoreMyProgress", &GPManager::RestoreMyProgress)
      .message("showUI", &GPManager::showUI)
      .message("Save", &GPManager::Save);
}

void GPManager::Awake() {
  // A second manager stops here and provides nothing. The same instance test in OnDestroy keeps it
  // from withdrawing the service of the first one.
  if (!claimPersistentInstance(Instance, *this)) return;
  koodit.clear();
  // The position in koodit is the stage index that the score and rank methods take, so the order
  // of the stage list matters. Clearing first keeps a repeated Awake from shifting it.
  for (const StageInfo& stage : stageList()) koodit.emplace_back(stage.leaderboard);
  ids_ = services::ServiceIdTable::loadShipped();
  ServiceSlot<GameServices>::provide(*this);
}

void GPManager::OnDestroy() {
  if (Instance.get() != this) return;
  Instance = nullptr;
  ServiceSlot<GameServices>::withdraw(*this);
}

services::Client* GPManager::client() const {
  ServicesModule* module = Engine::current().module<ServicesModule>();
  return module ? &module->client() : nullptr;
}

// True only when a client exists, which is why methods that have passed this test use client()
// without a null check.
bool GPManager::IsUserAuthenticated() const {
  const services::Client* c = client();
  return c && c->signedIn();
}

// Writes only the numeric flag. The kRegged text is written by Authenticate and by the sign-in
// answer.
void GPManager::storeRegistered(bool signedIn) { gpSettings().setInt(gp_keys::kRegistered, signedIn ? 1 : 0); }

void GPManager::Start() {
  if (Instance.get() != this) return;
  // The state known now first, then the answer's.
  const bool before = IsUserAuthenticated();
  storeRegistered(before);
  // The automatic attempt is skipped while the cancel flag is 1. It passes false, so its success
  // does not remove that flag.
  if (!before && settingsFlag(gp_keys::kCancelAutomaticLogin) != 1) requestSignIn(false);
}

void GPManager::requestSignIn(bool clearCancelOnSuccess) {
  services::Client* c = client();
  if (!c) {
    log::info(kGpLog, "no game services in this run; staying signed out");
    return;
  }
  // The callback touches only the settings and captures no pointer to the manager, so it does not
  // depend on the manager still existing.
  c->signIn(this, [clearCancelOnSuccess](const services::Answer& a) {
    SettingsStore& s = gpSettings();
    s.setInt(gp_keys::kRegistered, a.ok() ? 1 : 0);
    s.setString(gp_keys::kRegged, a.ok() ? "Authenticated" : "NotAuthenticated");
    if (a.ok() && clearCancelOnSuccess) s.deleteKey(gp_keys::kCancelAutomaticLogin);
    if (!a.ok()) log::info(kGpLog, "sign-in failed: " + std::string(services::statusName(a.status)));
  });
}

void GPManager::Authenticate() {
  if (IsUserAuthenticated()) {
    storeRegistered(true);
    return;
  }
  storeRegistered(false);
  gpSettings().setString(gp_keys::kRegged, "NotAuthenticated");
  requestSignIn(false);
}

void GPManager::SigningIn() {
  if (IsUserAuthenticated()) storeRegistered(true);
  else Authenticate();
}

void GPManager::SignIn() {
  // An explicit sign-in overrides the remembered cancel at once, whatever the answer turns out to
  // be. SignIn also passes true, so a success deletes the flag again.
  gpSettings().deleteKey(gp_keys::kCancelAutomaticLogin);
  if (IsUserAuthenticated()) {
    storeRegistered(true);
    return;
  }
  storeRegistered(false);
  requestSignIn(true);
}

// Only at quit: the manager is disabled no other way, and while the engine
// tears down the services may already be gone.
void GPManager::OnApplicationQuit() {
  // Quitting while signed out makes the next Start skip its automatic sign-in, until SignIn
  // removes the flag.
  if (Instance.get() == this && !IsUserAuthenticated()) gpSettings().setInt(gp_keys::kCancelAutomaticLogin, 1);
}

void GPManager::UnlockAchievement(const std::string& id) {
  if (!IsUserAuthenticated()) return;
  if (id.empty()) {
    log::info(kGpLog, "no achievement id to unlock");
    return;
  }
  client()->unlockAchievement(achievementConsoleId(id), this);
}

void GPManager::UnlockAchievementByName(const std::string& name) {
  // The table's constants have underscores where callers may write blanks: "achievement mall noob"
  // is looked up as "achievement_mall_noob".
  std::string constant = name;
  std::replace(constant.begin(), constant.end(), ' ', '_');
  // A name the table lacks gives the empty id, which unlocks nothing.
  UnlockAchievement(GetAchievementID(constant));
}

void GPManager::IncrementAchievement(const std::string& id, int steps) {
  if (!IsUserAuthenticated() || id.empty()) return;
  client()->incrementAchievement(achievementConsoleId(id), steps, this);
}

// Accepts either kind of id: one the table knows is translated, any other is returned unchanged
// and so can already be a console id. boardConsoleId does the same for boards.
std::string GPManager::achievementConsoleId(const std::string& id) const {
  std::string console = ids_.achievementId(id);
  return console.empty() ? id : console;
}

std::string GPManager::boardConsoleId(const std::string& board) const {
  std::string id = ids_.boardId(board);
  return id.empty() ? board : id;
}

void GPManager::SubmitScoreById(const std::string& boardId, std::int64_t score) {
  if (!IsUserAuthenticated()) {
    log::warn(kGpLog, "Not reporting score, auth = False " + std::to_string(score) +
                             " <= " + std::to_string(mHighestPostedScore));
    return;
  }
  client()->reportScore(boardConsoleId(boardId), score, this, [](const services::Answer& a) {
    if (a.ok()) log::info(kGpLog, "score posted");
    else log::info(kGpLog, "score not posted: " + std::string(services::statusName(a.status)));
  });
  mHighestPostedScore = score;
}

// The index is checked before the sign-in state, so a bad stage is logged even when signed out. A
// posted score can change the player's place, so success asks for that stage's rank again.
void GPManager::ReportScore(int stageIndex, std::int64_t score) {
  if (stageIndex < 0 || stageIndex >= static_cast<int>(koodit.size())) {
    log::warn(kGpLog, "ReportScore error");
    return;
  }
  if (!IsUserAuthenticated()) return;
  Ref<GPManager> self(this);
  client()->reportScore(boardConsoleId(koodit[static_cast<size_t>(stageIndex)]), score, this,
                        [self, stageIndex](const services::Answer& a) {
                          if (!a.ok()) {
                            log::info(kGpLog, "Failed to report score");
                            return;
                          }
                          log::info(kGpLog, "Reported score successfully");
                          if (self) self->LoadRank(stageIndex);
                        });
}

void GPManager::ShowLeaderBoardById(const std::string& boardId) {
  if (!IsUserAuthenticated()) return;
  // Resolved once and captured, so the page that arrives is compared with the very id that was
  // requested.
  const std::string id = boardConsoleId(boardId);
  Ref<GPManager> self(this);
  client()->loadBoard(id, {services::BoardSpan::Top, 10}, this, [self, id](const services::Answer& a) {
    const auto* page = a.get<services::BoardPage>();
    if (!self) return;
    // Only the page of the board asked for; another board's page is a bad answer.
    if (!page || page->boardId != id) {
      log::info(kGpLog, "leaderboard " + id + " could not be loaded");
      return;
    }
    self->shownBoard = *page;
    const services::Client* c = self->client();
    // The overlay gets the player's id along with the page, or an empty string when the client has
    // no player at that moment.
    LeaderboardOverlay::open(*page, c && c->player() ? c->player()->id : std::string());
  });
}

void GPManager::GPShowLeaderboardUI() { ShowLeaderBoardById(std::string(ServiceIds::leaderboard_global)); }

void GPManager::GPShowLevelLeaderboardUI() {
  int stage = GeneralManager::Instance ? GeneralManager::Instance->lastSelectedStage : 0;
  // An out-of-range selection falls back to the first stage, as does a missing GeneralManager.
  if (stage < 0 || stage >= static_cast<int>(koodit.size())) stage = 0;
  ShowLeaderBoardById(koodit[static_cast<size_t>(stage)]);
}

void GPManager::LoadRank(int stageIndex) {
  if (stageIndex < 0 || stageIndex >= static_cast<int>(koodit.size()) || !IsUserAuthenticated()) return;
  // The stage travels with its own request: an answer that comes late, or
  // after a newer query, still lands on the stage it asked about.
  client()->loadPlayerScore(boardConsoleId(koodit[static_cast<size_t>(stageIndex)]), this,
                            [stageIndex](const services::Answer& a) {
                              const auto* mine = a.get<services::PlayerScore>();
                              if (!mine) return;
                              // The rank is handed to the score manager and not kept here; without
                              // a score manager the answer is dropped.
                              if (ScoreManager* stats = ScoreManager::Instance.get())
                                stats->setLastRank(stageIndex, mine->rank);
                            });
}

// Keeps the stored rank text in step with the query: "..." at the start and while signed out, ".."
// while waiting, then the rank, or "-" on failure. The movement is reset first, so a failed query
// leaves 0 and not an old value.
void GPManager::LoadRank() {
  SettingsStore& s = gpSettings();
  s.setInt(gp_keys::kRankMovement, 0);
  s.setString(strRankCode, "...");
  if (!IsUserAuthenticated()) return;
  previousRank = s.getInt(strPrevRankCode, 0);
  s.setString(strRankCode, "..");
  // Lets the newest query win. If queries 1 and 2 are both open, answer 1 no longer equals
  // playerRankQuery_ and is ignored, and the pending flag stays set until answer 2.
  const std::uint64_t query = ++playerRankQuery_;
  rankQueryPending_ = true;
  Ref<GPManager> self(this);
  client()->loadPlayerScore(boardConsoleId(std::string(ServiceIds::leaderboard_mall)), this,
                            [self, query](const services::Answer& a) {
                              if (self) self->onPlayerRank(a, query);
                            });
}

void GPManager::onPlayerRank(const services::Answer& answer, std::uint64_t query) {
  if (query != playerRankQuery_) return;  // a newer query has been asked; its answer counts
  rankQueryPending_ = false;
  SettingsStore& s = gpSettings();
  const auto* mine = answer.get<services::PlayerScore>();
  if (!mine) {
    log::info(kGpLog, "rank query failed: " + std::string(services::statusName(answer.status)));
    rankStr = "-";
    s.setString(strRankCode, rankStr);
    return;
  }
  // Compares with the previous rank read when the query was made. The stored previous rank is
  // replaced only if the rule returns a value for it; otherwise the old one stays for the next
  // comparison.
  const RankUpdate u = rankUpdate(previousRank, mine->rank);
  s.setInt(gp_keys::kRankMovement, u.movement);
  if (u.storePrevious) s.setInt(strPrevRankCode, *u.storePrevious);
  rankStr = u.text;
  s.setString(gp_keys::kBestTime, mine->hasScore ? mine->formatted : "");
  s.setString(strRankCode, rankStr);
}

// The callback runs before this method returns when signed out, and later otherwise, so callers
// must be ready for both. A failed answer and an invalid rank both arrive as nullopt.
void GPManager::requestBoardRank(const std::string& board, std::function<void(std::optional<int>)> done) {
  if (!IsUserAuthenticated()) return done(std::nullopt);
  client()->loadPlayerScore(boardConsoleId(board), this, [done = std::move(done)](const services::Answer& a) {
    const auto* mine = a.get<services::PlayerScore>();
    done(mine && isValidRank(mine->rank) ? std::optional<int>(mine->rank) : std::nullopt);
  });
}

// Only arms the sequence; Update sends the queries. With the gap at 0 the first one goes out on
// the next Update.
void GPManager::LoadAllRanks() {
  if (loadingBusy) return;  // the running sequence asks for every stage already
  loadingBusy = true;
  nextRankIndex_ = 0;
  rankGapLeft_ = 0;
}

void GPManager::Update() {
  // Stands before the early return because it has to run on every frame, also when no rank
  // sequence is active.
  stepProgressCheck();
  if (nextRankIndex_ < 0) return;
  // Counts unscaled time, so the spacing of the queries does not follow the game's time scale.
  rankGapLeft_ -= Time::unscaledDeltaTime();
  if (rankGapLeft_ > 0) return;
  // Sends one query per gap. If the player signs out midway, LoadRank asks nothing for the
  // remaining stages, but the index still moves on and the sequence ends normally.
  LoadRank(nextRankIndex_++);
  rankGapLeft_ = kRankQueryGap;
  // With 3 stages the index reaches 3 right after stage 2 was asked, and -1 makes Update idle
  // again. loadingBusy therefore means that queries are still to be sent, not that answers are
  // still due.
  if (nextRankIndex_ >= static_cast<int>(koodit.size())) {
    nextRankIndex_ = -1;
    loadingBusy = false;
  }
}

void GPManager::showUI() {
  // Looked up at each call instead of being kept, so no pointer can go stale when scenes change.
  if (CloudSave* cloud = Engine::current().findObjectOfType<CloudSave>()) cloud->showUI();
  else log::info(kGpLog, "no cloud save in this scene");
}

void GPManager::Save() {
  if (CloudSave* cloud = Engine::current().findObjectOfType<CloudSave>()) cloud->Save();
  else log::info(kGpLog, "no cloud save in this scene");
}

}  // namespace zuvo
