/*
 * Runs the menu and purchase dialog buttons, one class switched by buttonType. Click, from a
 * message or from the keys polled in Update, locks the button and plays the press; AnimDone then
 * carries out the action. The dialog buttons depend on the purchase manager's paused state, and
 * the price, money and selection are shared through the settings and the round manager. A purchase
 * is checked for display while the dialog is open and again before it is made.
 */
#include "menus/purchase_general_button.h"

#include "common/advert_cover.h"

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/sequence.h"
#include "platform/input/input_api.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tween_api.h"
#include "progress/economy_keys.h"
#include "common/economy_services.h"
#include "progress/my_utils.h"
#include "progress/purchase_manager.h"
#include "round/general_manager.h"
#include "common/round_collaborators.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
constexpr float kDialogCloseDelay = 0.3f;  // real seconds

// The manager's isPaused serves as the sign that the dialog is up; without a manager it counts as
// closed.
bool dialogOpen() {
  const PurchaseManager* manager = PurchaseManager::Instance.get();
  return manager && manager->isPaused;
}
}  // namespace

// The order must match ButtonType, since AnimDone indexes this list with the enum's value.
const std::vector<std::string>& buttonTypeNames() {
  static const std::vector<std::string> names = {
      "sfx", "music", "shadows", "weather", "signIn", "signOut", "openURL", "viewLB", "viewGlobalLB", "zuvocalypse",
      "purchaseStages", "purchaseVehicles", "submitPurchase", "cancelPurchase", "cameraMode", "nextSong", "unpause",
      "quitFromPause", "cloudLoad"};
  return names;
}

// Refuses when there is no round manager, when the money is short or when the selection is already
// owned. Money equal to the price is enough: 500 buys at 500, 499 doesn't.
bool purchaseRefused() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm) return true;
  SettingsStore& settings = Engine::current().settings();
  return settings.getInt(keys::kTotalMoney) < settings.getInt(keys::kCurrentPrice) ||
         productOwned(gm->currentSelection);
}

TweenId playButtonPress(Transform& button, std::function<void()> done) {
  // Starts from full size because a press cut short by tween::kill can leave the button partly
  // scaled. Buttons using this therefore need a resting scale of one.
  button.setLocalScale(Vec3::one());
  TweenOptions press;
  press.duration = MyUtils::buttonDuration;
  press.ease = Ease::OutSine;
  // Two Yoyo loops go to the pressed scale and back, so done runs when the button is at rest
  // again. Unscaled time keeps the press moving while the game's time is stopped.
  press.loops = 2;
  press.loopType = LoopType::Yoyo;
  press.unscaled = true;
  press.onComplete = std::move(done);
  return tween::localScale(button, MyUtils::buttonScaling, std::move(press));
}

void GeneralButton::describe(TypeBuilder<GeneralButton>& b) {
  b.name("GeneralButton")
      .field("buttonType", &GeneralButton::buttonType, buttonTypeNames())
      .field("materials", &GeneralButton::materials)
      .field("teksti", &GeneralButton::teksti)
      .field("taustaplanssi", &GeneralButton::taustaplanssi)
      .field("taustaplanssinMatskut", &GeneralButton::taustaplanssinMatskut)
      .message("Click", &GeneralButton::Click)
      // The pause panel's focus press; with a tap both arrive and the press in progress ignores the second.
      .message("GamepadClick", &GeneralButton::Click)
      .validate([](const GeneralButton& g, std::vector<std::string>& errors) {
        // checkPurchase reads colour 1 for a refused purchase, hence the minimum of two.
        if (g.taustaplanssi && g.taustaplanssinMatskut.size() < 2)
          errors.push_back("taustaplanssinMatskut needs two colours (possible, not possible)");
      });
}

void GeneralButton::Awake() {
  rendi = Ref<MeshRenderer>(getComponent<MeshRenderer>());
  colli = Ref<Collider>(getComponent<Collider>());
  // The purchase types keep the scene's label (translated by its Lokalisaattori).
  if (!teksti) teksti = Ref<TextMesh>(getComponent<TextMesh>());
  // Comes last so that the renderer, collider and text references are already filled.
  awakeSetting();
}

void GeneralButton::Update() {
  switch (buttonType) {
    case ButtonType::submitPurchase:
      // Runs before the confirm key is read, so the plate and badCredit match the selection on the
      // frame of the press. The dialogOpen test below also guards the use of Instance after it.
      checkPurchase();
      // The confirm key buys, from the frame after the dialog opened.
      if (!clicked && dialogOpen() && PurchaseManager::Instance->openedAtFrame < Time::frameCount() &&
          input::getButtonDown("Submit") && !advertCoversScreen())
        Click();
      break;
    case ButtonType::cancelPurchase:
      if (!clicked && dialogOpen() && input::getKeyDown(Key::Escape) && !advertCoversScreen()) Click();
      break;
    default:
      updateSetting();
      break;
  }
}

void GeneralButton::checkPurchase() {
  if (!dialogOpen() || !taustaplanssi || taustaplanssinMatskut.size() < 2) return;
  const GeneralManager* gm = GeneralManager::Instance.get();
  SettingsStore& settings = Engine::current().settings();
  const int bankNow = settings.getInt(keys::kTotalMoney), priceNow = settings.getInt(keys::kCurrentPrice);
  // Skips the ownership lookup and the recolouring while money, price and selection are unchanged.
  // With no round manager there is no selection to compare, so the check runs again each frame.
  if (gm && bankNow == checkedBank_ && priceNow == checkedPrice_ && gm->currentSelection == checkedSelection_) return;
  checkedBank_ = bankNow;
  checkedPrice_ = priceNow;
  checkedSelection_ = gm ? gm->currentSelection : std::string();
  badCredit = purchaseRefused();
  // Colour 0 means the purchase is possible, colour 1 that it is refused.
  if (MeshRenderer* plate = taustaplanssi.get()) plate->material().color = taustaplanssinMatskut[badCredit ? 1 : 0];
}

void GeneralButton::showLook(size_t index) {
  // A button with fewer colours than the look asked for keeps its present one, so materials may be
  // left empty.
  if (index >= materials.size()) return;
  if (MeshRenderer* r = rendi.get()) r->material().color = materials[index];
}

void GeneralButton::Click() {
  if (clicked) return;
  // Set before the animation starts, so a tap that arrives as both Click and GamepadClick acts
  // once.
  clicked = true;
  if (buttonType == ButtonType::cancelPurchase) {
    economySounds().CancelPurchase();
  } else {
    roundSounds().MenuClick(false);
  }
  showLook(1);
  tween::kill(myTween);
  // The button may be destroyed while the tween runs; the Ref then yields null and the action is
  // skipped.
  Ref<GeneralButton> self(this);
  myTween = playButtonPress(transform(), [self] {
    if (GeneralButton* button = self.get()) button->AnimDone();
  });
}

void GeneralButton::AnimDone() {
  showLook(0);
  PurchaseManager* manager = PurchaseManager::Instance.get();
  switch (buttonType) {
    case ButtonType::purchaseStages:
    case ButtonType::purchaseVehicles:
      if (manager) manager->Pause();
      break;
    case ButtonType::submitPurchase:
      // Asks purchaseRefused afresh, as badCredit dates from the last checkPurchase and stays
      // unset on a button without a plate. A refused press does nothing more and leaves the dialog
      // open.
      if (!badCredit && !purchaseRefused()) {
        economySounds().SubmitPurchase();
        // purchaseRefused returns true without a round manager, so Instance is set by the time it
        // is read here.
        if (manager) manager->Product(GeneralManager::Instance->currentSelection);
        startCoroutine(closeDialog(Ref<GeneralButton>(this)));
      }
      break;
    case ButtonType::cancelPurchase:
      startCoroutine(closeDialog(Ref<GeneralButton>(this)));
      break;
    default:
      // settingAction gets the first try at the remaining types; a false result leads to the log
      // line.
      if (settingAction()) break;
      log::info("menus", gameObject().name() + ": the " + buttonTypeNames()[static_cast<size_t>(buttonType)] +
                             " button's action is not built yet");
      break;
  }
  clicked = false;
}

// Waits in real time, so the delay passes even with game time stopped. The button comes in as a
// Ref by value and the manager is fetched after the wait, because either may have gone in the
// meantime.
Task GeneralButton::closeDialog(Ref<GeneralButton> self) {
  co_await WaitForSecondsRealtime{kDialogCloseDelay};
  if (PurchaseManager* manager = PurchaseManager::Instance.get()) manager->UnPause();
  if (GeneralButton* button = self.get()) button->clicked = false;
}

}  // namespace zuvo
