#pragma once
// The bumper trigger on a pushing vehicle's front (the bulldozer's bucket,
// the ice cleaner's plough): a pursuer or prop ("Enemy", "Breakable",
// "Explodable") that enters gets "ManualCollision" and becomes harmless
// wreckage: tag "Score" on the wreck layer, so it no longer wrecks the
// player's vehicle. The retag is permanent: a pooled pursuer pushed once
// comes back still tagged "Score".
#include "platform/core/component.h"

namespace zuvo {

class PuskuriCS : public Component {
 public:
  static void describe(TypeBuilder<PuskuriCS>& b);
  void OnTriggerEnter(Collider* other) override;

  static bool pushable(const GameObject& o);
};

}  // namespace zuvo
