#pragma once
// A scriptable back end for tests and headless runs. It records every
// request and answers by rules: per kind (or a default rule), with any
// status and payload, at the next pump, after N frames or T seconds, or
// never. Tests can also answer a given handle by hand, in any order, more
// than once, or with a payload of the wrong kind. Nothing is stored.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/due_queue.h"
#include "platform/services/service_backend.h"

namespace zuvo::services {

struct FakeRule {
  Status status = Status::Ok;
  // The payload of an Ok answer; when unset, a plausible one for the kind.
  std::optional<Payload> payload;
  // When to answer; nullopt = never (the test answers by hand or not at all).
  std::optional<AnswerDelay> delay = AnswerDelay{};
};

class FakeServices final : public ServiceBackend {
 public:
  struct Recorded {
    RequestHandle handle;
    Request request;
    PumpTime since;
  };

  // The player a fake sign-in returns, and the one signed in from the start.
  static PlayerProfile defaultPlayer() { return {"fake-player", "Player"}; }
  // The payload the fake gives an Ok answer of `kind` without a rule payload.
  static Payload defaultPayload(RequestKind kind);

  void setDefaultRule(FakeRule rule) { defaultRule_ = std::move(rule); }
  void setRule(RequestKind kind, FakeRule rule) { rules_[kind] = std::move(rule); }
  void setInitialPlayer(std::optional<PlayerProfile> player) { initialPlayer_ = std::move(player); }

  // Answers `handle` (known or not, again or not) after `delay`.
  void answer(RequestHandle handle, Status status, Payload payload = {}, AnswerDelay delay = {});
  // An Ok answer whose payload is of a kind the request never asks for.
  void answerWithWrongPayload(RequestHandle handle, AnswerDelay delay = {});

  const std::vector<Recorded>& requests() const { return requests_; }
  const Recorded* find(RequestHandle handle) const;
  size_t waitingAnswers() const { return answers_.size(); }
  // The player's highest score reported with an Ok answer to `board`, if any.
  std::optional<int64_t> bestScore(const std::string& board) const;

  void submit(RequestHandle handle, const Request& request, const PumpTime& since) override;
  void collect(const PumpTime& now, std::vector<Answer>& out) override;
  std::optional<PlayerProfile> initialPlayer() const override { return initialPlayer_; }

 private:
  FakeRule defaultRule_;
  std::map<RequestKind, FakeRule> rules_;
  std::optional<PlayerProfile> initialPlayer_;
  std::vector<Recorded> requests_;
  std::map<std::string, int64_t> bestScores_;
  DueQueue<Answer> answers_;
  PumpTime lastPump_;
};

}  // namespace zuvo::services
