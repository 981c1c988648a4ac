/*
 * Condenses the engine's current state into a small comparable record, and words the differences
 * between two such records. Physics and navigation are hashed separately, so a mismatch can be
 * traced to one of them. A module or round manager that is absent leaves its fields at 0.
 */
#include "app/replay_digest.h"

#include "platform/core/engine.h"
#include "platform/io/fnv1a.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/body_digest.h"
#include "platform/physics/physics_module.h"
#include "platform/text/number_text.h"
#include "round/general_manager.h"

namespace zuvo {

WorldDigest WorldDigester::take(Engine& engine) {
  WorldDigest d;
  d.frame = engine.clock().frameCount;
  d.gameUs = engine.clock().gameNowUs;
  if (const PhysicsModule* physics = engine.module<PhysicsModule>()) {
    Fnv1a h;
    physics::hashBodies(physics->world(), h);
    d.bodies = h.result();
  }
  if (const NavigationModule* navigation = engine.module<NavigationModule>()) {
    const nav::Crowd& crowd = navigation->crowd();
    crowd.liveAgents(agents_);
    Fnv1a h;
    // The hash depends on the order of the ids, so two runs agree only if they list their agents
    // alike.
    for (const nav::AgentId id : agents_) {
      const Vec3 p = crowd.position(id), v = crowd.velocity(id);
      for (float f : {p.x, p.y, p.z, v.x, v.y, v.z}) h.value(f);
    }
    d.agents = h.result();
  }
  if (const GeneralManager* gm = GeneralManager::Instance.get()) {
    d.roundClock = gm->time;
    d.score = gm->score;
  }
  return d;
}

std::string digestDifference(const WorldDigest& now, const WorldDigest& recorded) {
  std::string out;
  auto add = [&out](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
  if (now.bodies != recorded.bodies) add("bodies");
  if (now.agents != recorded.agents) add("agents");
  // Either clock can trigger this part, but the text shows the round clocks, which may be equal
  // when just the game time differs.
  if (now.gameUs != recorded.gameUs || now.roundClock != recorded.roundClock) {
    add("clock " + formatFloat(now.roundClock) + " s (recorded " + formatFloat(recorded.roundClock) + " s)");
  }
  if (now.score != recorded.score) {
    add("score " + std::to_string(now.score) + " (recorded " + std::to_string(recorded.score) + ")");
  }
  return out;
}

}  // namespace zuvo
