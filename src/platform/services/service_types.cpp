/*
 * Holds the per-kind rules of a request: its display name, whether it must carry an id, and which
 * payload type its answer must hold. The functions are stateless switches over the enums, so a new
 * request kind has to be considered in each of them.
 */
#include "platform/services/service_types.h"

namespace zuvo::services {

// The switch has no default, so compilers can warn about a kind left out; the line after it
// catches values outside the enum. The views point to string literals and stay valid for the whole
// run.
std::string_view kindName(RequestKind kind) {
  switch (kind) {
    case RequestKind::SignIn: return "sign-in";
    case RequestKind::SignOut: return "sign-out";
    case RequestKind::UnlockAchievement: return "unlock achievement";
    case RequestKind::IncrementAchievement: return "increment achievement";
    case RequestKind::LoadAchievements: return "load achievements";
    case RequestKind::ReportScore: return "report score";
    case RequestKind::LoadPlayerScore: return "load player score";
    case RequestKind::LoadBoard: return "load board";
    case RequestKind::OpenSlot: return "open slot";
    case RequestKind::ReadSlot: return "read slot";
    case RequestKind::CommitSlot: return "commit slot";
    case RequestKind::ListSlots: return "list slots";
    case RequestKind::IncrementEvent: return "increment event";
    case RequestKind::DeleteSlot: return "delete slot";
  }
  return "unknown request";
}

// Kinds not listed count as needing an id, so a new kind without one must be added here.
bool needsId(RequestKind kind) {
  switch (kind) {
    case RequestKind::SignIn:
    case RequestKind::SignOut:
    case RequestKind::LoadAchievements:
    case RequestKind::ListSlots: return false;
    default: return true;
  }
}

std::string_view statusName(Status status) {
  switch (status) {
    case Status::Ok: return "ok";
    case Status::Failed: return "failed";
    case Status::NotSignedIn: return "not signed in";
    case Status::InvalidId: return "invalid id";
    case Status::BadAnswer: return "bad answer";
  }
  return "unknown status";
}

// Compares only the type held, not its contents: an empty achievement list still fits
// LoadAchievements, while a PlayerScore there does not.
bool payloadFits(RequestKind kind, const Payload& payload) {
  switch (kind) {
    case RequestKind::SignIn: return std::holds_alternative<PlayerProfile>(payload);
    case RequestKind::LoadAchievements: return std::holds_alternative<std::vector<AchievementState>>(payload);
    case RequestKind::LoadPlayerScore: return std::holds_alternative<PlayerScore>(payload);
    case RequestKind::LoadBoard: return std::holds_alternative<BoardPage>(payload);
    case RequestKind::OpenSlot: return std::holds_alternative<SlotInfo>(payload);
    case RequestKind::ReadSlot: return std::holds_alternative<Bytes>(payload);
    case RequestKind::ListSlots: return std::holds_alternative<std::vector<SlotInfo>>(payload);
    // These kinds return no data, so their payload must be monostate; any other type is a
    // mismatch.
    case RequestKind::SignOut:
    case RequestKind::UnlockAchievement:
    case RequestKind::IncrementAchievement:
    case RequestKind::ReportScore:
    case RequestKind::CommitSlot:
    case RequestKind::IncrementEvent:
    case RequestKind::DeleteSlot: return std::holds_alternative<std::monostate>(payload);
  }
  // A value outside the enum fits no payload.
  return false;
}

}  // namespace zuvo::services
