#pragma once
// The online-services client: one asynchronous request queue in front of a
// back end. Every request returns a handle at once; its answer runs later on
// the main thread, from pump() (once per frame, after input), never inside
// the request call. Each answer is bound to its own request and to an owner:
// when the owner is gone, doomed or inactive by then, the answer is dropped.
// There is no shared "current query" state: two rank queries for two boards
// get two answers, each with its own board. An empty id answers InvalidId;
// nothing is retried.
//
//   auto& services = engine.module<ServicesModule>()->client();
//   services.loadPlayerScore(boardId, this, [](const services::Answer& a) {
//     if (const auto* s = a.get<services::PlayerScore>()) ...;
//   });
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/services/service_backend.h"

namespace zuvo {
class Component;
class GameObject;
}  // namespace zuvo

namespace zuvo::services {

// Who waits for an answer: a component or an object, kept as a handle.
class Owner {
 public:
  Owner() = default;
  Owner(const Component* component);
  Owner(const GameObject* object);
  // Live, not doomed, and on an object active in the hierarchy.
  bool canReceive() const;

 private:
  SlotId component_;
  ObjectRef object_;
};

using Callback = std::function<void(const Answer&)>;

class Client {
 public:
  explicit Client(std::unique_ptr<ServiceBackend> backend);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Any request; the typed calls below build one.
  RequestHandle send(Request request, Owner owner, Callback done = {});

  RequestHandle signIn(Owner owner, Callback done = {});
  RequestHandle signOut(Owner owner, Callback done = {});
  RequestHandle unlockAchievement(std::string id, Owner owner, Callback done = {});
  RequestHandle incrementAchievement(std::string id, int steps, Owner owner, Callback done = {});
  RequestHandle loadAchievements(Owner owner, Callback done);
  // Scores are int64 (survival times in milliseconds).
  RequestHandle reportScore(std::string boardId, int64_t score, Owner owner, Callback done = {});
  RequestHandle loadPlayerScore(std::string boardId, Owner owner, Callback done);
  RequestHandle loadBoard(std::string boardId, BoardQuery query, Owner owner, Callback done);
  // Opens (creating if missing) a named save slot; answers its SlotInfo.
  RequestHandle openSlot(std::string name, Owner owner, Callback done);
  RequestHandle readSlot(std::string name, Owner owner, Callback done);
  RequestHandle commitSlot(std::string name, Bytes bytes, Owner owner, Callback done = {});
  // Every slot of the player, by name, for a picker.
  RequestHandle listSlots(Owner owner, Callback done);
  // Deletes the player's saved game `name`; fails when there is none.
  RequestHandle deleteSlot(std::string name, Owner owner, Callback done = {});
  RequestHandle incrementEvent(std::string name, int steps, Owner owner, Callback done = {});

  // Delivers the answers due at `now`. Called by ServicesModule in the services phase.
  void pump(const PumpTime& now);
  // Quitting: the back end carries out its waiting writes; no more answers.
  void finish();

  // The sign-in state as of the last delivered sign-in or sign-out answer
  // (or the stored state at start). Reading it never touches disk.
  bool signedIn() const { return player_.has_value(); }
  const std::optional<PlayerProfile>& player() const { return player_; }

  size_t pendingCount() const { return pending_.size(); }
  ServiceBackend& backend() { return *backend_; }

 private:
  struct Pending {
    RequestKind kind;
    Owner owner;
    Callback done;
  };
  void deliver(Answer& answer);

  std::unique_ptr<ServiceBackend> backend_;
  std::map<uint64_t, Pending> pending_;
  std::vector<Answer> local_;  // answers the client gives itself (empty ids)
  std::vector<Answer> due_;    // reused by every pump
  std::optional<PlayerProfile> player_;
  PumpTime lastPump_;
  uint64_t nextHandle_ = 1;
  bool finished_ = false;
};

}  // namespace zuvo::services
