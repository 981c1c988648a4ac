/*
 * Adds the component types of this area to the registry it is given. A new component class here
 * needs its own add line besides its describe.
 */
#include "progress/purchase_components.h"

#include "platform/core/type_info.h"
#include "progress/credit_bell.h"
#include "progress/credit_displays.h"
#include "progress/gain_credits.h"
#include "progress/mover_cs.h"
#include "progress/purchase_manager.h"
#include "progress/purchase_summary.h"
#include "progress/reward_shortcut.h"
#include "progress/reward_window.h"
#include "progress/scratch_cards.h"

namespace zuvo {

void registerPurchaseComponents(ComponentRegistry& registry) {
  // Purchases.
  registry.add<PurchaseManager>();
  // PurchaseInit and PurchaseVehicles are declared in the purchase manager's header, and
  // OpenPurchaseDialog in the summary's, so they have no includes of their own.
  registry.add<PurchaseInit>();
  registry.add<PurchaseVehicles>();
  registry.add<PurchaseSummary>();
  registry.add<OpenPurchaseDialog>();
  // Credit displays.
  registry.add<CurrentCredits>();
  registry.add<CurrentCreditsCS>();
  registry.add<BankAnim>();
  registry.add<UnlockCount>();
  registry.add<GainCredits>();
  registry.add<CreditBell>();
  // The scratch-card screen.
  registry.add<Arpoja>();
  registry.add<GamblingCard>();
  registry.add<MoverCS>();
  registry.add<RewardWindow>();
  registry.add<GainAdCredits>();
  registry.add<RewardSceneShortcut>();
}

}  // namespace zuvo
