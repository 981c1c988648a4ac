/*
 * Start finds the agent and the target, then a timer repeats TracePlayer, which hands the target's
 * current position to the agent as its destination.
 */
#include "actors/destination_cs.h"

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace zuvo {

namespace {
constexpr float kFirstTrace = 0.5f;
}

void DestinationCS::describe(TypeBuilder<DestinationCS>& b) {
  b.name("DestinationCS")
      .field("player", &DestinationCS::player)
      .field("tracingFrequency", &DestinationCS::tracingFrequency)
      .message("TracePlayer", &DestinationCS::TracePlayer)
      .validate([](const DestinationCS& d, auto& errors) {
        // Written as a negated comparison so that NaN is refused as well as 0 and negative values.
        if (!(d.tracingFrequency > 0)) errors.push_back("tracingFrequency must be above 0");
      });
}

void DestinationCS::Start() {
  navMeshAgent = getComponent<NavMeshAgent>();
  if (!player) player = Engine::current().findWithTag("Player");
  invokeRepeating("TracePlayer", kFirstTrace, tracingFrequency);
}

void DestinationCS::TracePlayer() {
  // Covers a player that did not exist yet in Start or has been destroyed since.
  if (!player) player = Engine::current().findWithTag("Player");
  GameObject* target = player.get();
  NavMeshAgent* agent = navMeshAgent.get();
  if (target && agent) agent->setDestination(target->transform().position());
}

}  // namespace zuvo
