/*
 * Keeps the dialog's name, price and shortage texts current, and can open the dialog as a scene
 * starts. Both parts meet in the stored price: OpenPurchaseDialog writes it, PurchaseSummary reads
 * it on each Update, and PurchaseManager charges it.
 */
#include "progress/purchase_summary.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "platform/text/upper_case.h"
#include "csv/localization_manager.h"
#include "progress/economy_keys.h"
#include "progress/purchase_manager.h"
#include "round/general_manager.h"
#include "common/setting_keys.h"
#include "common/stage_catalogue.h"
#include "common/vehicle_catalogue.h"

namespace zuvo {

void PurchaseSummary::describe(TypeBuilder<PurchaseSummary>& b) {
  b.name("PurchaseSummary")
      .field("nameText", &PurchaseSummary::nameText)
      .field("priceText", &PurchaseSummary::priceText)
      .field("warningText", &PurchaseSummary::warningText);
}

void PurchaseSummary::Start() {
  // Translated once per start, so Update needs no lookup.
  pricePrefix_ = localize("PRICE");
  warning_ = localize("NOT ENOUGH CREDITS");
}

void PurchaseSummary::Update() {
  SettingsStore& settings = Engine::current().settings();
  const int price = settings.getInt(keys::kCurrentPrice);
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (gm && gm->currentSelection != shownName_) {
    // The raw key is remembered for the comparison; upper case affects just the shown text.
    shownName_ = gm->currentSelection;
    setDisplayText(nameText.get(), toUpperText(shownName_));
  }
  price_.show(priceText.get(), pricePrefix_, price);
  // Matches the purchase test: with a price of 3000, a bank of 3000 is enough and 2999 is short.
  const int isShort = settings.getInt(keys::kTotalMoney) < price ? 1 : 0;
  if (isShort == shownShort_) return;
  shownShort_ = isShort;
  setDisplayText(warningText.get(), isShort ? warning_ : std::string());
}

std::optional<int> catalogueProductPrice(std::string_view key) {
  for (const StageInfo& stage : stageList())
    if (stage.key == key) return stage.price;
  for (const VehicleInfo& vehicle : vehicleList())
    if (vehicle.key == key) return vehicle.price;
  // An empty result keeps an unknown key apart from a price of 0.
  return std::nullopt;
}

void OpenPurchaseDialog::describe(TypeBuilder<OpenPurchaseDialog>& b) {
  // One step after the manager, whose start step closes the dialog and would otherwise undo this
  // opening.
  b.name("OpenPurchaseDialog").order(kAfterProgressStore + 1).field("offer", &OpenPurchaseDialog::offer);
}

void OpenPurchaseDialog::Start() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!offer.empty() && gm) {
    if (std::optional<int> price = catalogueProductPrice(offer)) {
      // Selection and price are set as a pair, because Product charges the stored price for
      // whatever is selected.
      gm->DoSelect(offer);
      Engine::current().settings().setInt(keys::kCurrentPrice, *price);
    } else {
      log::warn("purchase", "'" + offer + "' is no stage or vehicle; the dialog offers the current selection");
    }
  }
  if (PurchaseManager* manager = PurchaseManager::Instance.get()) manager->Pause();
}

}  // namespace zuvo
