#pragma once
// The interface between the services client and a back end (the local
// SQLite one, the scriptable test fake). The client hands every request to
// submit() with its handle and collects due answers once per frame; a back
// end never calls back on its own.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/services/service_types.h"

namespace zuvo::services {

// The moment of a pump: the engine's frame count and real time.
struct PumpTime {
  uint64_t frame = 0;
  int64_t realUs = 0;
};

// How long a back end takes to answer, counted from the last pump before the
// request: at least `frames` pumps (1 = the next one) and `realUs` of real
// time. Headless real time is virtual, so both are deterministic there.
struct AnswerDelay {
  uint32_t frames = 1;
  int64_t realUs = 0;
};

class ServiceBackend {
 public:
  virtual ~ServiceBackend() = default;
  // Takes a request; `since` is the last pump before it. Ids are non-empty
  // where the kind needs one (the client answers empty ones itself).
  virtual void submit(RequestHandle handle, const Request& request, const PumpTime& since) = 0;
  // Appends the answers due at `now`, in the order they became due.
  virtual void collect(const PumpTime& now, std::vector<Answer>& out) = 0;
  // The player signed in when the back end was opened (a stored state), if any.
  virtual std::optional<PlayerProfile> initialPlayer() const { return std::nullopt; }
  // Quitting: carries out writes still waiting for their delay; their answers are not delivered.
  virtual void finish() {}
};

}  // namespace zuvo::services
