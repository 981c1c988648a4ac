#pragma once
// What the credit displays, the purchases and the scratch cards need from the
// sound manager and the advert manager. Each manager provides itself through
// its ServiceSlot; until one does, a silent stand-in answers, so every credit
// step still runs without sound or adverts.
#include "common/service_slot.h"

namespace zuvo {

// The economy's sound effects.
class EconomySounds {
 public:
  virtual ~EconomySounds() = default;
  virtual void Money() = 0;           // one tick of a credit count-up
  virtual void Bell() = 0;            // a bonus step reached in the round
  virtual void Paint() = 0;           // a repaint in the paint shop
  virtual void SubmitPurchase() = 0;  // the purchase dialog's confirm
  virtual void CancelPurchase() = 0;  // the purchase dialog's cancel
};

// The rewarded video the purchase dialog offers.
class RewardAdverts {
 public:
  virtual ~RewardAdverts() = default;
  virtual void RequestRewardBasedVideo() = 0;
};

EconomySounds& economySounds();
// Null while no advert manager provides itself (its effect is then skipped).
RewardAdverts* rewardAdverts();

}  // namespace zuvo
