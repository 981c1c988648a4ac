/*
 * Puts the manager's advert state on screen, keeping no countdown of its own. Opening picks which
 * of the two adverts to follow, and Update() then polls that one's remaining time. A click goes
 * back to the manager.
 */
#include "ads/advert_overlay.h"

#include <cmath>

#include "ads/ad_manager.h"
#include "common/advert_cover.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera_component.h"

namespace zuvo {

void AdvertOverlay::describe(TypeBuilder<AdvertOverlay>& b) {
  b.name("AdvertOverlay")
      .field("countdownText", &AdvertOverlay::countdownText)
      .field("rewardedBadge", &AdvertOverlay::rewardedBadge);
}

// Needs the advert's show() first: the Update() at the end reads its countdown, and an advert not
// yet showing reports 0, which displays as "X".
void AdvertOverlay::open(bool rewarded) {
  rewarded_ = rewarded;
  // No countdown yields -1, so opening replaces whatever the last advert left in the text.
  shownSeconds_ = -1;
  constexpr int kAdvertBit = 1 << kAdvertLayer;
  for (Camera* camera : Engine::current().findObjectsOfType<Camera>()) {
    if (camera->gameObject().layer() != kAdvertLayer) camera->cullingMask &= ~kAdvertBit;
  }
  if (GameObject* badge = rewardedBadge.get()) badge->setActive(rewarded);
  Update();
}

void AdvertOverlay::Update() {
  const AdManager* ads = AdManager::Instance.get();
  if (!ads) return;
  const HouseAdvert& shown = rewarded_ ? ads->rewardedAd() : ads->interstitialAd();
  // Rounded up, so 4.2 seconds left reads 5 and "X" waits for exactly 0.
  const int seconds = static_cast<int>(std::ceil(shown.countdownLeft(Time::realtimeSinceStartup())));
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  if (TextMesh* text = countdownText.get()) text->text = seconds > 0 ? std::to_string(seconds) : "X";
}

void AdvertCloseButton::describe(TypeBuilder<AdvertCloseButton>& b) {
  b.name("AdvertCloseButton").message("Click", &AdvertCloseButton::Click);
}

void AdvertCloseButton::Click() {
  if (AdManager* ads = AdManager::Instance.get()) ads->CloseShownAdvert();
}

}  // namespace zuvo
