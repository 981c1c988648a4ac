#pragma once
// What the online-services client sends and gets back: request kinds, the
// status of an answer and the payloads of each kind. Plain data, shared by
// the client, its back ends and the game's gateway.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zuvo::services {

// Names one request; an answer carries the handle of the request it answers.
struct RequestHandle {
  uint64_t value = 0;  // 0 = no request
  constexpr bool empty() const { return value == 0; }
  constexpr bool operator==(const RequestHandle&) const = default;
  constexpr auto operator<=>(const RequestHandle&) const = default;
};

enum class RequestKind {
  SignIn,
  SignOut,
  UnlockAchievement,
  IncrementAchievement,
  LoadAchievements,
  ReportScore,
  LoadPlayerScore,
  LoadBoard,
  OpenSlot,
  ReadSlot,
  CommitSlot,
  ListSlots,
  IncrementEvent,
  DeleteSlot,
};
std::string_view kindName(RequestKind kind);
// Kinds addressed by an id (achievement, board, slot or event name); an empty id fails.
bool needsId(RequestKind kind);

enum class Status {
  Ok,
  Failed,       // the service could not do it
  NotSignedIn,  // the request needs a signed-in player
  InvalidId,    // empty or unknown id, or a slot name that cannot be one
  BadAnswer,    // the answer's payload does not fit the request
};
std::string_view statusName(Status status);

struct PlayerProfile {
  std::string id;
  std::string name;
  bool operator==(const PlayerProfile&) const = default;
};

struct AchievementState {
  std::string id;
  bool completed = false;
  double percent = 0;     // 0..100
  int64_t updatedAt = 0;  // seconds since 1970 of the last change, 0 = never
  bool operator==(const AchievementState&) const = default;
};

// The player's own entry on a board: rank 0 and no score when the player has none.
struct PlayerScore {
  bool hasScore = false;
  int64_t score = 0;
  int rank = 0;
  std::string formatted;
  bool operator==(const PlayerScore&) const = default;
};

struct ScoreEntry {
  int rank = 0;  // 1 = best
  PlayerProfile player;
  int64_t score = 0;
  std::string formatted;  // as the board shows it ("01:23.45" for times)
  bool operator==(const ScoreEntry&) const = default;
};

struct BoardPage {
  std::string boardId;
  std::vector<ScoreEntry> entries;  // best first
  int localRank = 0;                // the signed-in player's rank, 0 = none
  bool operator==(const BoardPage&) const = default;
};

struct SlotInfo {
  std::string name;
  int64_t size = 0;        // bytes
  int64_t modifiedAt = 0;  // seconds since 1970, 0 = never written
  bool operator==(const SlotInfo&) const = default;
};

// Which part of a board a query returns.
enum class BoardSpan { Top, AroundPlayer };
struct BoardQuery {
  BoardSpan span = BoardSpan::Top;
  int count = 10;  // entries wanted, 1..100
};

struct Request {
  RequestKind kind = RequestKind::SignIn;
  std::string id;     // achievement, board, slot or event name
  int64_t value = 0;  // score, or steps of an increment
  BoardQuery query;
  std::string bytes;  // data of a commit
};

using Bytes = std::string;
// The payload of each kind: none for writes and sign-out, a profile for
// sign-in, the list for achievements and slots, the score, page, slot info
// or slot bytes for the rest.
using Payload = std::variant<std::monostate, PlayerProfile, std::vector<AchievementState>, PlayerScore, BoardPage,
                             SlotInfo, std::vector<SlotInfo>, Bytes>;

// Whether `payload` is what an Ok answer to `kind` must carry.
bool payloadFits(RequestKind kind, const Payload& payload);

struct Answer {
  RequestHandle handle;
  RequestKind kind = RequestKind::SignIn;
  Status status = Status::Failed;
  Payload payload;

  bool ok() const { return status == Status::Ok; }
  // The payload of the kind asked for, or null (always null unless ok()).
  template <typename T>
  const T* get() const {
    return ok() ? std::get_if<T>(&payload) : nullptr;
  }
};

}  // namespace zuvo::services
