/*
 * Gives the small menu helpers their registered names and their actions on waking. Sign-in is
 * passed on to the GPManager instance, while the services module is merely tested for presence and
 * its absence logged.
 */
#include "social/sync_score.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services_module.h"
#include "social/gp_manager.h"

namespace zuvo {

void gpSignIn::describe(TypeBuilder<gpSignIn>& b) { b.name("gpSignIn"); }

void gpSignIn::Awake() {
  // The request is made once and not repeated, so it has an effect only if the GPManager instance
  // already exists at this moment.
  if (GPManager* gp = GPManager::Instance.get()) gp->Authenticate();
}

void syncScore::describe(TypeBuilder<syncScore>& b) {
  b.name("syncScore").field("leaderboardName", &syncScore::leaderboardName).message("Tsekkaa", &syncScore::Tsekkaa);
}

void GameCenterInit::describe(TypeBuilder<GameCenterInit>& b) { b.name("GameCenterInit"); }

void GameCenterInit::Awake() {
  if (!Engine::current().module<ServicesModule>()) log::info("services", "no game services in this run");
}

void checkConnection::describe(TypeBuilder<checkConnection>& b) { b.name("checkConnection"); }

}  // namespace zuvo
