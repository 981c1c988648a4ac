/*
 * Turns each request into a numbered entry in pending_ and matches answers to entries when pump()
 * runs. The typed calls build a Request and go through send(), which hands it to the back end or,
 * when it cannot go there, queues a ready answer in local_. pump() gathers both kinds of answer
 * into due_ and passes them to deliver(), which settles the status, updates the signed-in player
 * and runs the callback if its owner can still receive. finish() ends the traffic to the back end
 * and forgets whatever is still waiting.
 */
#include "platform/services/services_client.h"

#include <exception>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace zuvo::services {

namespace {
constexpr std::string_view kClientTag = "services";

// Leaves query and bytes at their defaults; loadBoard() and commitSlot() fill them in afterwards.
Request makeRequest(RequestKind kind, std::string id = {}, int64_t value = 0) {
  Request r;
  r.kind = kind;
  r.id = std::move(id);
  r.value = value;
  return r;
}
}  // namespace

Owner::Owner(const Component* component) {
  if (component) component_ = component->slot();
}

Owner::Owner(const GameObject* object) : object_(object) {}

// Evaluated at delivery, not when the request is made, so an owner switched off and on again in
// between still gets its answer. A component handle takes precedence over the object reference.
bool Owner::canReceive() const {
  if (!component_.empty()) {
    const Component* c = detail::resolveComponent(component_);
    return c && !c->isDoomed() && !c->gameObject().isDoomed() && c->gameObject().activeInHierarchy();
  }
  const GameObject* o = object_.get();
  return o && !o->isDoomed() && o->activeInHierarchy();
}

// The back end must not be null: it is asked for the starting player right here.
Client::Client(std::unique_ptr<ServiceBackend> backend) : backend_(std::move(backend)) {
  player_ = backend_->initialPlayer();
}

Client::~Client() = default;

// Handles count up from 1, so 0 stays free to mean no request. The entry is registered before the
// request is submitted, and every path gives a handle, even one that has already failed.
RequestHandle Client::send(Request request, Owner owner, Callback done) {
  const RequestHandle handle{nextHandle_++};
  const RequestKind kind = request.kind;
  pending_.emplace(handle.value, Pending{kind, owner, std::move(done)});
  if (finished_) {
    // Failures found here are queued rather than reported at once, so the callback runs from a
    // later pump() and never inside the caller's own call.
    local_.push_back({handle, kind, Status::Failed, {}});
  } else if (needsId(kind) && request.id.empty()) {
    log::warn(kClientTag, std::string(kindName(kind)) + " with an empty id fails");
    local_.push_back({handle, kind, Status::InvalidId, {}});
  } else {
    backend_->submit(handle, request, lastPump_);
  }
  return handle;
}

RequestHandle Client::signIn(Owner owner, Callback done) {
  return send(makeRequest(RequestKind::SignIn), owner, std::move(done));
}
RequestHandle Client::signOut(Owner owner, Callback done) {
  return send(makeRequest(RequestKind::SignOut), owner, std::move(done));
}
RequestHandle Client::unlockAchievement(std::string id, Owner owner, Callback done) {
  return send(makeRequest(RequestKind::UnlockAchievement, std::move(id)), owner, std::move(done));
}
RequestHandle Client::incrementAchievement(std::string id, int steps, Owner owner, Callback done) {
  return send(makeRequest(RequestKind::IncrementAchievement, std::move(id), steps), owner, std::move(done));
}
RequestHandle Client::loadAchievements(Owner owner, Callback done) {
  return send(makeRequest(RequestKind::LoadAchievements), owner, std::move(done));
}
RequestHandle Client::reportScore(std::string boardId, int64_t score, Owner owner, Callback done) {
  return send(makeRequest(RequestKind::ReportScore, std::move(boardId), score), owner, std::move(done));
}
RequestHandle Client::loadPlayerScore(std::string boardId, Owner owner, Callback done) {
  return send(makeRequest(RequestKind::LoadPlayerScore, std::move(boardId)), owner, std::move(done));
}
RequestHandle Client::loadBoard(std::string boardId, BoardQuery query, Owner owner, Callback done) {
  Request r = makeRequest(RequestKind::LoadBoard, std::move(boardId));
  // Without this the default query would ask for the top 10 entries.
  r.query = query;
  return send(std::move(r), owner, std::move(done));
}
RequestHandle Client::openSlot(std::string name, Owner owner, Callback done) {
  return send(makeRequest(RequestKind::OpenSlot, std::move(name)), owner, std::move(done));
}
RequestHandle Client::readSlot(std::string name, Owner owner, Callback done) {
  return send(makeRequest(RequestKind::ReadSlot, std::move(name)), owner, std::move(done));
}
RequestHandle Client::commitSlot(std::string name, Bytes bytes, Owner owner, Callback done) {
  Request r = makeRequest(RequestKind::CommitSlot, std::move(name));
  r.bytes = std::move(bytes);
  return send(std::move(r), owner, std::move(done));
}
RequestHandle Client::listSlots(Owner owner, Callback done) {
  return send(makeRequest(RequestKind::ListSlots), owner, std::move(done));
}
RequestHandle Client::deleteSlot(std::string name, Owner owner, Callback done) {
  return send(makeRequest(RequestKind::DeleteSlot, std::move(name)), owner, std::move(done));
}
RequestHandle Client::incrementEvent(std::string name, int steps, Owner owner, Callback done) {
  return send(makeRequest(RequestKind::IncrementEvent, std::move(name), steps), owner, std::move(done));
}

// due_ and local_ trade places so that both buffers are reused. A callback that sends a request
// with an empty id appends to local_, which leaves the vector being looped over untouched.
void Client::pump(const PumpTime& now) {
  lastPump_ = now;
  due_.clear();
  // Answers made while this pump runs (by callbacks) wait for the next one.
  std::swap(due_, local_);
  if (!finished_) backend_->collect(now, due_);
  for (Answer& answer : due_) deliver(answer);
  due_.clear();
}

void Client::deliver(Answer& answer) {
  const auto it = pending_.find(answer.handle.value);
  if (it == pending_.end()) {
    log::warn(kClientTag, "dropped an answer to request " + std::to_string(answer.handle.value) +
                              ", which is unknown or already answered");
    return;
  }
  // The entry is moved out and erased before the callback runs, so the callback may send requests
  // or call finish() without disturbing its own data. A second answer to the same handle then
  // finds nothing and is dropped.
  Pending request = std::move(it->second);
  pending_.erase(it);
  // The kind comes from the recorded request, not from the back end, so the payload is checked
  // against what was asked.
  answer.kind = request.kind;
  if (answer.ok() && !payloadFits(answer.kind, answer.payload)) {
    log::error(kClientTag, std::string(kindName(answer.kind)) + " answered with a payload of the wrong kind");
    answer.status = Status::BadAnswer;
    answer.payload = std::monostate{};
  }
  // The sign-in state follows the answers, whoever asked.
  if (answer.ok() && answer.kind == RequestKind::SignIn) player_ = std::get<PlayerProfile>(answer.payload);
  if (answer.ok() && answer.kind == RequestKind::SignOut) player_.reset();
  if (!request.done) return;
  if (!request.owner.canReceive()) {
    log::write(log::Level::Debug, kClientTag, std::string(kindName(answer.kind)) + " answer dropped: its owner is gone");
    return;
  }
  // A handler that throws a std::exception is logged here, so the remaining answers of this pump
  // are still delivered.
  try {
    request.done(answer);
  } catch (const std::exception& e) {
    log::error(kClientTag, std::string(kindName(answer.kind)) + " answer handler threw: " + e.what());
  }
}

// Callable more than once: the quit handler and the module's destructor both call it. Waiting
// callbacks are discarded without being run. If a callback calls this during a pump, the answers
// left in due_ no longer find an entry and are dropped.
void Client::finish() {
  if (finished_) return;
  finished_ = true;
  backend_->finish();
  pending_.clear();
  local_.clear();
}

}  // namespace zuvo::services
