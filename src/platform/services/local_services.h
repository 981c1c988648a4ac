#pragma once
// The local services back end (the default on desktop): everything lives in
// its own SQLite file, services.db in the data folder, apart from the
// settings so a settings reset keeps it. WAL with synchronous=FULL; every
// request is carried out in one transaction when its answer falls due, so
// a crash loses at most requests not yet answered and never leaves half of
// one. A file that cannot be read is renamed aside and a fresh one started.
//
// Boards hold only local profiles: each keeps the best score per player
// (higher or lower is better per board), and the player's rank is the
// position among the board's entries, so a lone player has rank 1 once a
// score is in. Achievements, scores, slots and events need a signed-in player.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/services/due_queue.h"
#include "platform/services/service_backend.h"
#include "platform/services/service_id_table.h"

struct sqlite3;

namespace zuvo::services {

struct LocalServicesConfig {
  PlayerProfile profile{"local-player", "Player"};  // the one who signs in
  // Boards and achievements by console id; a request for another id fails
  // with InvalidId. An empty map accepts any id (higher-is-better time
  // boards, unlock-only achievements).
  std::map<std::string, BoardSettings, std::less<>> boards;
  std::map<std::string, AchievementSettings, std::less<>> achievements;
  AnswerDelay delay{1, 0};             // every answer but sign-in
  AnswerDelay signInDelay{30, 500'000};  // the "short delay" of a sign-in
  // Seconds since 1970 for the dates of achievements and slots (defaults to the wall clock).
  std::function<int64_t()> clock;

  // The shipped table's boards and achievements, keyed by their console ids.
  static LocalServicesConfig fromTable(const ServiceIdTable& table);
};

class LocalServices final : public ServiceBackend {
 public:
  static constexpr int64_t kMaxSlotBytes = 3 * 1024 * 1024;
  static constexpr size_t kMaxSlotName = 100;

  // Opens (or creates) the file; when no file can be used, every request fails (logged).
  LocalServices(std::string path, LocalServicesConfig config);
  ~LocalServices() override;
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  bool isOpen() const { return db_ != nullptr; }

  void submit(RequestHandle handle, const Request& request, const PumpTime& since) override;
  void collect(const PumpTime& now, std::vector<Answer>& out) override;
  std::optional<PlayerProfile> initialPlayer() const override { return initialPlayer_; }
  void finish() override;

 private:
  struct Queued {
    RequestHandle handle;
    Request request;
  };
  bool open();
  bool tryOpen(bool& unreadable);
  void close();
  Answer run(const Queued& q);
  Status carryOut(const Request& request, Payload& payload);
  Status signIn(Payload& payload);
  Status signOut();
  Status unlock(const std::string& id);
  Status increment(const std::string& id, int64_t steps);
  Status loadAchievements(Payload& payload);
  Status reportScore(const std::string& board, int64_t score);
  Status loadPlayerScore(const std::string& board, Payload& payload);
  Status loadBoard(const Request& request, Payload& payload);
  Status openSlot(const std::string& name, Payload& payload);
  Status readSlot(const std::string& name, Payload& payload);
  Status commitSlot(const std::string& name, const Bytes& bytes);
  Status listSlots(Payload& payload);
  Status deleteSlot(const std::string& name);
  Status incrementEvent(const std::string& name, int64_t steps);

  const BoardSettings* board(const std::string& id) const;
  int64_t now() const;
  bool exec(const char* sql, const char* what);
  bool fail(const std::string& what);

  std::string path_;
  LocalServicesConfig config_;
  sqlite3* db_ = nullptr;
  std::optional<PlayerProfile> initialPlayer_;
  std::optional<std::string> signedIn_;  // the signed-in player's id, as stored
  DueQueue<Queued> queue_;
  BoardSettings anyBoard_;
};

}  // namespace zuvo::services
