/*
 * Looks up the sound and advert providers on each call, so one that registers late is still picked
 * up; without a sound provider, one shared do-nothing object answers.
 */
#include "progress/economy_services.h"

namespace zuvo {

namespace {
class SilentEconomySounds final : public EconomySounds {
 public:
  void Money() override {}
  void Bell() override {}
  void Paint() override {}
  void SubmitPurchase() override {}
  void CancelPurchase() override {}
};
}  // namespace

EconomySounds& economySounds() {
  if (EconomySounds* provided = ServiceSlot<EconomySounds>::find()) return *provided;
  static SilentEconomySounds silent;
  return silent;
}

RewardAdverts* rewardAdverts() { return ServiceSlot<RewardAdverts>::find(); }

}  // namespace zuvo
