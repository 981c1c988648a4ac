#pragma once
// The purchase operation: credits from the bank (stored "totalMoney") buy the
// current selection (a stage or a vehicle) at the stored "CurrentPrice". It
// also keeps the three special vehicles' ownership in step with the number of
// owned products, and opens and closes the purchase dialog (the camera object
// "Camera_PURCHASE"). One manager lives for the whole run (Instance).
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace zuvo {

// Dispatch order key: the purchase manager starts after the progress store
// (order 0) in the same start pass, so the special unlocks see its dictionary.
inline constexpr int kAfterProgressStore = 50;

// Owned-product counts above which the special vehicles are owned.
inline constexpr int kTruckAbove = 4, kPlaneAbove = 9, kDummyAbove = 14;

class PurchaseManager : public Component {
 public:
  static Ref<PurchaseManager> Instance;
  static void describe(TypeBuilder<PurchaseManager>& b);

  bool isPaused = false;     // the purchase dialog is open
  ObjectRef purchaseCamera;  // the scene object "Camera_PURCHASE"

  void Awake() override;
  void Start() override { StartStep(); }
  void OnDestroy() override;

  // Finds the dialog's camera in the active scene, re-evaluates the special
  // vehicles, closes the dialog and asks the adverts for a rewarded video.
  void StartStep();
  // Buys GeneralManager::currentSelection for the stored "CurrentPrice";
  // `carName` is only logged. Refused (logged, nothing changes) without the
  // round manager, for what is no stage or vehicle, an owned product, a
  // special vehicle, a negative price or too few credits. True when bought.
  bool Product(const std::string& carName);
  // Stores "TRUCKPurchased", "PLANEPurchased" and "DUMMYPurchased" from the
  // owned count, both ways. Skipped while the progress store is absent or
  // has not built its dictionary yet.
  void UnlockSpecials();
  void Pause();
  void UnPause();

 private:
  void showDialog(bool shown);
};

// Re-runs the purchase manager's start step when its scene starts (menu
// scenes that hold the purchase dialog).
class PurchaseInit : public Component {
 public:
  static void describe(TypeBuilder<PurchaseInit>& b);
  void Start() override;
};

// The vehicle screen's buy button: opens the purchase dialog.
class PurchaseVehicles : public Component {
 public:
  static void describe(TypeBuilder<PurchaseVehicles>& b);
  bool vehicles = true;  // not read
  void Click();
};

// Owned: as the progress store sees it (its dictionary or the stored
// "Purchased" key), or by the stored key alone while there is no store.
bool productOwned(const std::string& product);

// A stage or vehicle key that can be bought (the holiday stage and "global" cannot).
bool isBuyableProduct(std::string_view key);

}  // namespace zuvo
