/*
 * Records each request and, if its rule has a delay, queues an answer that collect() releases once
 * due. The payload is built at submit time, so changing a rule later does not alter answers
 * already queued. Answers given by hand join the same queue, timed from the last pump.
 */
#include "platform/services/fake_services.h"

#include <algorithm>

#include "platform/services/service_id_table.h"

namespace zuvo::services {

Payload FakeServices::defaultPayload(RequestKind kind) {
  switch (kind) {
    case RequestKind::SignIn: return defaultPlayer();
    case RequestKind::LoadAchievements: return std::vector<AchievementState>{};
    case RequestKind::LoadPlayerScore: return PlayerScore{};
    case RequestKind::LoadBoard: return BoardPage{};
    case RequestKind::OpenSlot: return SlotInfo{};
    case RequestKind::ReadSlot: return Bytes{};
    case RequestKind::ListSlots: return std::vector<SlotInfo>{};
    default: return std::monostate{};
  }
}

void FakeServices::submit(RequestHandle handle, const Request& request, const PumpTime& since) {
  requests_.push_back({handle, request, since});
  const auto it = rules_.find(request.kind);
  const FakeRule& rule = it != rules_.end() ? it->second : defaultRule_;
  // The request stays recorded but gets no automatic answer, and a score reported under such a
  // rule is not kept.
  if (!rule.delay) return;
  // A status other than Ok drops the rule's payload.
  Payload payload = rule.status != Status::Ok ? Payload{}
                    : rule.payload            ? *rule.payload
                                              : defaultPayload(request.kind);
  if (rule.status == Status::Ok && request.kind == RequestKind::ReportScore) {
    // Keeps the highest score per board: reports of 500, 300 and 700 leave 500, 500 and 700.
    auto [it, fresh] = bestScores_.try_emplace(request.id, request.value);
    if (!fresh) it->second = std::max(it->second, request.value);
  }
  // A payload set by the rule is left alone; the default one is filled from the kept score, with
  // rank 1.
  if (auto* mine = std::get_if<PlayerScore>(&payload); mine && !rule.payload) {
    if (const auto best = bestScore(request.id)) *mine = {true, *best, 1, formatScore(*best, ScoreFormat::Time)};
  }
  // A board page names its board unless the rule says otherwise.
  if (auto* page = std::get_if<BoardPage>(&payload); page && page->boardId.empty()) page->boardId = request.id;
  answers_.add({handle, request.kind, rule.status, std::move(payload)}, since, *rule.delay);
}

void FakeServices::answer(RequestHandle handle, Status status, Payload payload, AnswerDelay delay) {
  const Recorded* r = find(handle);
  // An unknown handle has no recorded kind, so SignIn fills the field.
  answers_.add({handle, r ? r->request.kind : RequestKind::SignIn, status, std::move(payload)}, lastPump_, delay);
}

void FakeServices::answerWithWrongPayload(RequestHandle handle, AnswerDelay delay) {
  const Recorded* r = find(handle);
  // Slot bytes where anything else is expected, a board page where bytes are.
  const bool wantsBytes = r && r->request.kind == RequestKind::ReadSlot;
  // The length is explicit because the second byte is zero, where a C string would end.
  answer(handle, Status::Ok, wantsBytes ? Payload{BoardPage{}} : Payload{Bytes{"\xff\x00garbage", 9}}, delay);
}

std::optional<int64_t> FakeServices::bestScore(const std::string& board) const {
  const auto it = bestScores_.find(board);
  if (it == bestScores_.end()) return std::nullopt;
  return it->second;
}

const FakeServices::Recorded* FakeServices::find(RequestHandle handle) const {
  for (const Recorded& r : requests_)
    if (r.handle == handle) return &r;
  return nullptr;
}

void FakeServices::collect(const PumpTime& now, std::vector<Answer>& out) {
  lastPump_ = now;
  answers_.takeDue(now, [&](Answer&& a) { out.push_back(std::move(a)); });
}

}  // namespace zuvo::services
