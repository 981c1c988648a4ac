#include "social/sync_score.h"

#include "social/gp_manager.h"

namespace zuvo {

void gpSignIn::describe(TypeBuilder<gpSignIn>& b) { b.name("gpSignIn"); }

void gpSignIn::Awake() {
  if (GPManager* gp = GPManager::Instance.get()) gp->Authenticate();
}

void syncScore::describe(TypeBuilder<syncScore>& b) {
  b.name("syncScore").field("leaderboardName", &syncScore::leaderboardName).message("Tsekkaa", &syncScore::Tsekkaa);
}

}  // namespace zuvo
