/*
 * Drives the advert labels, the dialog button and the small advert screens. The labels and the
 * preview poll AdManager every frame instead of waiting for events, and a missing manager simply
 * reads as no advert available. The dialog button leads either to a rewarded video or to the
 * failure screen, which waits for a press and then returns to the scene stored under kFromLevel.
 */
#include "ads/ad_buttons.h"

#include <string_view>

#include "ads/ad_manager.h"
#include "common/localized_text.h"
#include "common/my_scene_loader.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/settings_store.h"
#include "progress/economy_keys.h"
#include "progress/purchase_manager.h"
#include "progress/reward_window.h"
#include "round/confirming_press.h"

namespace zuvo {

namespace {
constexpr std::string_view kOpenAnAd = "OPEN AN AD!";
constexpr std::string_view kNoAds = "NO ADS AVAILABLE AT THE MOMENT.";
constexpr std::string_view kWinUpTo = "WIN UP TO 50 000 CREDITS";

bool rewardedAvailable() {
  const AdManager* ads = AdManager::Instance.get();
  return ads && ads->isRewardedVideoLoaded();
}

// Writes the label only when the availability changed, so a steady frame allocates nothing.
void showAvailability(TextMesh* text, int& shown, bool available, std::string_view yes, std::string_view no) {
  // `shown` starts at -1, which matches neither 0 nor 1, so the first call always writes the
  // label.
  if (shown == static_cast<int>(available)) return;
  shown = available;
  if (text) text->text = localizedText(available ? yes : no);
}

void closePurchaseDialog() {
  if (PurchaseManager* purchases = PurchaseManager::Instance.get()) purchases->UnPause();
}
}  // namespace

void ButtonAdsPls::describe(TypeBuilder<ButtonAdsPls>& b) {
  b.name("ButtonAdsPls")
      .field("teksti", &ButtonAdsPls::teksti)
      .field("rendi", &ButtonAdsPls::rendi)
      .field("taustalappu", &ButtonAdsPls::taustalappu)
      .field("blacken", &ButtonAdsPls::blacken)
      .message("Click", &ButtonAdsPls::Click);
}

void ButtonAdsPls::Update() {
  // The cover shown while the video starts goes once the video is over, so
  // a dialog opened later is not hidden under it.
  if (GameObject* cover = blacken.get(); cover && cover->activeSelf()) {
    const AdManager* ads = AdManager::Instance.get();
    if (!ads || !ads->coversScreen()) cover->setActive(false);
  }
  const bool available = rewardedAvailable();
  showAvailability(teksti.get(), shown_, available, kOpenAnAd, kNoAds);
  if (Renderer* plate = taustalappu.get()) plate->setEnabled(available);
  if (Renderer* r = rendi.get()) r->setEnabled(available);
}

void ButtonAdsPls::Click() {
  AdManager* ads = AdManager::Instance.get();
  if (!ads || ads->rewardedLoadFailed()) {
    closePurchaseDialog();
    openAdFailedScreen();
    return;
  }
  if (!ads->isRewardedVideoLoaded()) return;
  if (GameObject* cover = blacken.get()) cover->setActive(true);
  ads->ShowRewardBasedVideo();
  closePurchaseDialog();
}

void AdGuide::describe(TypeBuilder<AdGuide>& b) { b.name("AdGuide"); }

void AdGuide::Start() {
  // Both references come from this object's own components, which is why AdGuide registers no
  // scene fields.
  teksti = Ref<TextMesh>(getComponent<TextMesh>());
  rendi = Ref<Renderer>(getComponent<Renderer>());
}

void AdGuide::Update() {
  showAvailability(teksti.get(), shown_, rewardedAvailable(), kWinUpTo, kNoAds);
  // Unlike the dialog button's renderers, this one stays on without an advert, because the label
  // then carries the no-adverts text.
  if (Renderer* r = rendi.get()) r->setEnabled(true);
}

void AdFailedScreen::describe(TypeBuilder<AdFailedScreen>& b) {
  b.name("AdFailedScreen").field("delay", &AdFailedScreen::delay);
}

// `readyAt` is infinite until this runs, so no press can leave the screen earlier. Real time keeps
// the wait going even if game time is stopped.
void AdFailedScreen::Start() { readyAt = Time::realtimeSinceStartup() + delay; }

void AdFailedScreen::Update() {
  if (leaving_ || Time::realtimeSinceStartup() < readyAt || !confirmingPress()) return;
  // Latched before the load is requested, so further presses while the scene changes do not
  // request it again.
  leaving_ = true;
  MySceneLoader::LoadLevel(rewardReturnScene(Engine::current().settings().getString(keys::kFromLevel)));
}

void AdvertPreview::describe(TypeBuilder<AdvertPreview>& b) { b.name("AdvertPreview"); }

void AdvertPreview::Update() {
  AdManager* ads = AdManager::Instance.get();
  if (shown_ || !ads) return;
  if (!ads->getInterstitialStatus()) {
    // LoadInterstitialAd drops a pending request and starts over, so calling it every frame during
    // a load would keep resetting that load. A failed load is not in the Loading state and is
    // therefore asked for again.
    if (ads->interstitialAd().state() != AdvertState::Loading) ads->LoadInterstitialAd();
    return;
  }
  shown_ = true;
  // ShowInterstitial returns at once while `unattended` is set, so the flag has to be cleared
  // first.
  ads->unattended = false;  // the preview is there to be looked at, in screenshot runs too
  ads->ShowInterstitial();
}

void MyAdLoader::describe(TypeBuilder<MyAdLoader>& b) { b.name("MyAdLoader"); }
void Banneri::describe(TypeBuilder<Banneri>& b) { b.name("Banneri"); }

}  // namespace zuvo
