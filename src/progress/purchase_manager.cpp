/*
 * Sells the current selection for credits, derives the special vehicles from the owned count and
 * shows the dialog by switching a camera. Awake claims the single instance and offers it as the
 * pause service; the start step then finds the scene's camera and closes the dialog. Ownership is
 * held in both the settings and the store's dictionary, so a purchase updates the two together.
 */
#include "progress/purchase_manager.h"

#include "common/persistent_instance.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/camera_component.h"
#include "platform/storage/settings_store.h"
#include "progress/data_manager.h"
#include "progress/economy_keys.h"
#include "common/economy_services.h"
#include "round/general_manager.h"
#include "common/round_collaborators.h"
#include "common/setting_keys.h"
#include "common/stage_catalogue.h"
#include "common/vehicle_catalogue.h"
#include "social/game_services.h"

namespace zuvo {

Ref<PurchaseManager> PurchaseManager::Instance;

namespace {
SettingsStore& purchaseSettings() { return Engine::current().settings(); }
constexpr std::string_view kPurchaseCameraName = "Camera_PURCHASE";

// ASCII lower case; the gateway turns the blanks of "HEAVY VAN" into underscores.
std::string lowerCaseProductKey(std::string_view key) {
  // Only A to Z change; blanks stay, so "HEAVY VAN" becomes "heavy van".
  std::string out(key);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}
}  // namespace

bool productOwned(const std::string& product) {
  // A locked or absent dictionary entry does not settle the matter: the stored key below can still
  // make the product owned.
  if (const DataManager* data = DataManager::Instance.get()) {
    const auto it = data->mySaveData.find(product);
    if (it != data->mySaveData.end() && it->second.unlocked) return true;
  }
  // The screens ask every frame: the stored key ("<product>Purchased") is built
  // in a reused buffer.
  static std::string key;
  // assign replaces the whole previous text. The buffer is shared by all calls, so they must come
  // from one thread.
  key.assign(product).append("Purchased");
  return purchaseSettings().getInt(key) > 0;
}

bool isBuyableProduct(std::string_view key) {
  if (stageIndexOf(key)) return true;
  // Vehicle keys must match exactly, case included. Special vehicles are not filtered out here;
  // Product refuses them with a test of its own.
  for (const VehicleInfo& v : vehicleList())
    if (v.key == key) return true;
  return false;
}

void PurchaseManager::describe(TypeBuilder<PurchaseManager>& b) {
  b.name("PurchaseManager")
      .order(kAfterProgressStore)
      .message("Pause", &PurchaseManager::Pause)
      .message("UnPause", &PurchaseManager::UnPause)
      .message("UnlockSpecials", &PurchaseManager::UnlockSpecials);
}

void PurchaseManager::Awake() {
  // A manager that loses the claim stops here and does not take over the pause service.
  if (!claimPersistentInstance(Instance, *this)) return;
  ServiceSlot<PurchasePause>::provide(*this);
}

void PurchaseManager::OnDestroy() {
  // A surplus manager being destroyed must not withdraw the service or clear the instance held by
  // the surviving one.
  if (Instance.get() != this) return;
  ServiceSlot<PurchasePause>::withdraw(*this);
  Instance = nullptr;
}

void PurchaseManager::StartStep() {
  purchaseCamera = ObjectRef(Engine::current().find(kPurchaseCameraName));
  if (!purchaseCamera) log::info("purchase", "cam not found");
  UnlockSpecials();
  // Has to follow the camera lookup, since it switches off the camera just found.
  UnPause();
  if (RewardAdverts* adverts = rewardAdverts()) adverts->RequestRewardBasedVideo();
}

// All checks come before the first write, so a refusal leaves bank and ownership as they were.
bool PurchaseManager::Product(const std::string& carName) {
  log::info("purchase", "purchase of " + carName);
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm) {
    log::warn("purchase", "no round manager, so no current selection; nothing bought");
    return false;
  }
  const std::string selection = gm->currentSelection;
  SettingsStore& settings = purchaseSettings();
  const int bank = settings.getInt(keys::kTotalMoney);
  const int price = settings.getInt(keys::kCurrentPrice);
  if (!isBuyableProduct(selection)) {
    log::warn("purchase", "'" + selection + "' is no stage or vehicle; nothing bought");
    return false;
  }
  if (isSpecialVehicleKey(selection)) {
    log::warn("purchase", selection + " is unlocked by owned products, never sold");
    return false;
  }
  if (productOwned(selection)) {
    log::info("purchase", selection + " is owned already; nothing charged");
    return false;
  }
  // A negative price would pass the credit test and pay the buyer: bank 100 less -50 is 150. A
  // price of 0 is accepted.
  if (price < 0) {
    log::warn("purchase", "CurrentPrice " + std::to_string(price) + " is negative; nothing bought");
    return false;
  }
  // Widened so the subtraction cannot overflow int when the bank is far below zero. A price equal
  // to the bank is allowed and leaves 0.
  if (static_cast<long long>(bank) - price < 0) {
    log::info("purchase", "not enough money");
    return false;
  }
  // Charge and ownership are both set before the save, so one flush covers them: bank 5000 at
  // price 3000 leaves 2000 and the product owned.
  settings.setInt(keys::kTotalMoney, bank - price);
  settings.setInt(keys::purchased(selection), 1);
  settings.save();
  if (DataManager* store = DataManager::Instance.get()) {
    store->Unlock(selection);
    store->UpdateBank();
    gameServices().UnlockAchievementByName("achievement_" + lowerCaseProductKey(selection));
  }
  // Runs after the product is marked, so the count includes it: a purchase that lifts the count
  // from 4 to 5 also brings TRUCK.
  UnlockSpecials();
  return true;
}

void PurchaseManager::UnlockSpecials() {
  DataManager* store = DataManager::Instance.get();
  if (!store || store->getData().empty()) {
    log::info("purchase", "progress store not ready; special vehicles left as stored");
    return;
  }
  // One count, taken before the writes, decides all three: 10 gives TRUCK and PLANE but not DUMMY.
  const int n = store->unlockedCount();
  SettingsStore& settings = purchaseSettings();
  settings.setInt(keys::purchased("TRUCK"), n > kTruckAbove ? 1 : 0);
  settings.setInt(keys::purchased("PLANE"), n > kPlaneAbove ? 1 : 0);
  settings.setInt(keys::purchased("DUMMY"), n > kDummyAbove ? 1 : 0);
}

void PurchaseManager::showDialog(bool shown) {
  // Without a camera nothing is switched, yet Pause and UnPause still change isPaused.
  if (GameObject* cam = purchaseCamera.get()) {
    if (Camera* camera = cam->getComponent<Camera>()) camera->setEnabled(shown);
  }
}

void PurchaseManager::Pause() {
  showDialog(true);
  if (!isPaused) openedAtFrame = Time::frameCount();
  isPaused = true;
}

void PurchaseManager::UnPause() {
  showDialog(false);
  isPaused = false;
}

void PurchaseInit::describe(TypeBuilder<PurchaseInit>& b) { b.name("PurchaseInit").order(kAfterProgressStore); }

void PurchaseInit::Start() {
  // The manager outlives scenes, so its camera must be looked up again in each scene that holds
  // the dialog.
  if (PurchaseManager* manager = PurchaseManager::Instance.get()) {
    manager->StartStep();
  } else {
    log::info("purchase", "no purchase manager; the purchase dialog stays closed");
  }
}

void PurchaseVehicles::describe(TypeBuilder<PurchaseVehicles>& b) {
  b.name("PurchaseVehicles").field("vehicles", &PurchaseVehicles::vehicles).message("Click", &PurchaseVehicles::Click);
}

void PurchaseVehicles::Click() {
  roundSounds().MenuClick(false);
  if (PurchaseManager* manager = PurchaseManager::Instance.get()) manager->Pause();
  if (RewardAdverts* adverts = rewardAdverts()) adverts->RequestRewardBasedVideo();
}

}  // namespace zuvo
