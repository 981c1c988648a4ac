/*
 * Takes adverts from request to payout in one persistent manager, reached through Instance or the
 * service slots. The rewarded advert and the interstitial each go through a request, an answer
 * polled in Update, a show and a close. Showing stops game time and opens the shared overlay;
 * CloseShownAdvert undoes both and then pays, with credits for an interstitial and the reward
 * scene for an earned rewarded advert. Loads, countdowns and the cool-down are measured in real
 * time, so they run on while the game is stopped.
 */
#include "ads/ad_manager.h"

#include "ads/advert_overlay.h"
#include "common/my_scene_loader.h"
#include "common/persistent_instance.h"
#include "menus/start_up_prompts.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_api.h"
#include "platform/os/open_address.h"
#include "platform/storage/settings_store.h"
#include "progress/data_manager.h"
#include "progress/economy_keys.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr int kInterstitialCredits = 1000;
constexpr int kSkippedCredits = 100;
constexpr float kRewardCoolDown = 60;  // real seconds before the next rewarded advert is offered

// A missing setting is logged but not fatal, so start-up carries on with the remaining ids.
std::string idSetting(const char* key) {
  if (std::optional<std::string> id = os::buildSettingText("adverts", key)) return *id;
  log::warn("adverts", std::string("build settings have no advert id '") + key + "'; its loads will fail");
  return "";
}
}  // namespace

Ref<AdManager> AdManager::Instance;
std::string AdManager::myAppID, AdManager::myBannerID, AdManager::myInterstitialID, AdManager::myRewardedVideoID;
std::string AdManager::testAppID, AdManager::testBannerID, AdManager::testInterstitialID,
    AdManager::testInterstitialVideoID, AdManager::testRewardedVideoID;

AdvertUnitIds loadAdvertUnitIds() {
  AdvertUnitIds ids;
  ids.appId = idSetting("app");
  ids.bannerId = idSetting("banner");
  ids.interstitialId = idSetting("interstitial");
  ids.rewardedVideoId = idSetting("rewarded_video");
  ids.testAppId = idSetting("test_app");
  ids.testBannerId = idSetting("test_banner");
  ids.testInterstitialId = idSetting("test_interstitial");
  ids.testInterstitialVideoId = idSetting("test_interstitial_video");
  ids.testRewardedVideoId = idSetting("test_rewarded_video");
  return ids;
}

void AdManager::describe(TypeBuilder<AdManager>& b) {
  b.name("AdManager")
      .field("forceTest", &AdManager::forceTest)
      .field("fillRate", &AdManager::fillRate)
      .field("loadSeconds", &AdManager::loadSeconds)
      .field("countdownSeconds", &AdManager::countdownSeconds)
      .field("overlay", &AdManager::overlay);
}

void AdManager::Awake() {
  // An instance whose claim is refused stops here, before it could replace the surviving manager
  // in the service slots.
  if (!claimPersistentInstance(Instance, *this)) return;
  ServiceSlot<RoundAdverts>::provide(*this);
  ServiceSlot<RewardAdverts>::provide(*this);
  ServiceSlot<AdvertCover>::provide(*this);
}

void AdManager::Start() {
  const AdvertUnitIds ids = loadAdvertUnitIds();
  myAppID = ids.appId;
  myBannerID = ids.bannerId;
  myInterstitialID = ids.interstitialId;
  myRewardedVideoID = ids.rewardedVideoId;
  testAppID = ids.testAppId;
  testBannerID = ids.testBannerId;
  testInterstitialID = ids.testInterstitialId;
  testInterstitialVideoID = ids.testInterstitialVideoId;
  testRewardedVideoID = ids.testRewardedVideoId;
  // Has to come after the live ids are stored, which it overwrites, and before LoadRewardedAd
  // makes the first request with them. The app id is left as it is.
  if (forceTest) {
    myBannerID = testBannerID;
    myInterstitialID = testInterstitialID;
    myRewardedVideoID = testRewardedVideoID;
  }
  // Set ahead of the LoadRewardedAd call below, which already draws from `fill_`.
  fill_.setRate(fillRate);
  unattended = !startUpPromptsEnabled();
  if (GameObject* shown = overlay.get()) {
    shown->setActive(false);
  } else {
    log::warn("adverts", "no advert overlay; adverts cannot be shown");
  }
  busy = false;
  LoadRewardedAd();
}

void AdManager::OnDestroy() {
  ServiceSlot<RoundAdverts>::withdraw(*this);
  ServiceSlot<RewardAdverts>::withdraw(*this);
  ServiceSlot<AdvertCover>::withdraw(*this);
  // Only the registered manager clears the reference, so the end of a duplicate leaves the
  // survivor reachable.
  if (Instance.get() == this) Instance = Ref<AdManager>();
}

void AdManager::Update() {
  const float now = Time::realtimeSinceStartup();
  if (rewarded_.answerDue(now)) {
    if (rewarded_.state() == AdvertState::Loaded) {
      log::info("adverts", "Rewarded ad loaded with response : house advert " + rewarded_.unitId());
    } else {
      log::error("adverts", "Rewarded ad failed to load an ad with error : " + rewarded_.error());
    }
  }
  if (interstitial_.answerDue(now) && interstitial_.state() == AdvertState::Failed) {
    log::error("adverts", "interstitial ad failed to load an ad with error : " + interstitial_.error());
  }
  // With nobody at the controls, a rewarded advert is closed once its countdown is done.
  // Interstitials need no such step, because ShowInterstitial refuses to open one while
  // `unattended` is set.
  if (unattended && rewarded_.countdownDone(now)) CloseShownAdvert();
  // A controller's confirm closes the advert as its close button does (not
  // in the frame it opened in, whose press opened it).
  if (coversScreen() && Time::frameCount() > shownFrame_ && input::getButtonDown("Submit")) CloseShownAdvert();
}

// --- Rewarded ------------------------------------------------------------------------

void AdManager::RequestRewardedAd() {
  busy = false;
  LoadRewardedAd();
}

void AdManager::LoadRewardedAd() {
  if (rewarded_.state() == AdvertState::Showing) return;  // the one on screen finishes first
  // Drops any earlier advert, even one that is loaded and ready, whereas LoadInterstitialAd keeps
  // a ready one.
  rewarded_.destroy();
  rewarded_.request(myRewardedVideoID, fill_.next(), Time::realtimeSinceStartup(), loadSeconds);
}

bool AdManager::isRewardedVideoLoaded() const {
  // During the cool-down a loaded video is still reported as unavailable. ShowRewardBasedVideo
  // does not look at the cool-down itself, so callers have to ask here first.
  return Time::realtimeSinceStartup() > nextVideoRewardAvailableAt && rewarded_.canShow();
}

void AdManager::ShowRewardBasedVideo() {
  if (!rewarded_.canShow()) return;
  // Showing without an overlay would stop the game with nothing on screen, so the advert is
  // dropped before its state or the clock changes.
  if (!overlay) {
    log::error("adverts", "rewarded ad failed to show: no overlay");
    rewarded_.destroy();
    busy = false;
    return;
  }
  rewarded_.show(Time::realtimeSinceStartup(), countdownSeconds);
  showOnOverlay(true);
}

void AdManager::rewardedClosed(bool earned) {
  // The reward is handed over first, then the close clears `busy`; closed
  // early, nothing is paid.
  if (earned) {
    busy = true;
    // Stored before the load is requested, while loadedLevelName still gives the scene to come
    // back to.
    Engine::current().settings().setString(keys::kFromLevel, MySceneLoader::loadedLevelName());
    MySceneLoader::LoadLevel("chooseReward");
    // Only an earned reward starts the cool-down: one closed at 100 s of real time keeps the next
    // offer hidden until just after 160 s.
    nextVideoRewardAvailableAt = Time::realtimeSinceStartup() + kRewardCoolDown;
  }
  busy = false;
}

// --- Interstitial --------------------------------------------------------------------

void AdManager::GameStart() {
  TuhoaBanneri();
  LoadInterstitialAd();
}

void AdManager::LoadInterstitialAd() {
  // A ready or showing interstitial is kept; one that failed or is still loading is discarded and
  // requested afresh.
  if (interstitial_.canShow() || interstitial_.state() == AdvertState::Showing) return;
  interstitial_.destroy();
  interstitial_.request(myInterstitialID, fill_.next(), Time::realtimeSinceStartup(), loadSeconds);
}

void AdManager::ShowInterstitial() {
  if (unattended || !interstitial_.canShow()) return;
  if (!overlay) {
    log::error("adverts", "interstitial failed to show: no overlay");
    interstitial_.destroy();
    busy = false;
    return;
  }
  busy = true;
  interstitial_.show(Time::realtimeSinceStartup(), countdownSeconds);
  showOnOverlay(false);
}

// Pays the full 1000 credits however early the interstitial was closed, unlike rewardedClosed,
// which pays nothing for an early close. The round and the store are each optional: a missing one
// skips only its own step.
void AdManager::interstitialClosed() {
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->InterstitialDone();
  if (DataManager* store = DataManager::Instance.get()) store->GainMoney(kInterstitialCredits);
  busy = false;
}

// --- Overlay -------------------------------------------------------------------------

void AdManager::showOnOverlay(bool rewarded) {
  // The game holds still under a full-screen advert, as the app pauses
  // under a network's one; the close gives the clock back.
  pausedTimeScale_ = Time::timeScale();
  shownFrame_ = Time::frameCount();
  // The running scale must be saved before this line; in the other order 0 would be saved and the
  // game would stay stopped after the close.
  Time::setTimeScale(0);
  if (GameObject* o = overlay.get()) {
    o->setActive(true);
    if (AdvertOverlay* shown = o->getComponent<AdvertOverlay>()) shown->open(rewarded);
  }
}

AdvertOverlay* AdManager::overlayShown() const {
  GameObject* o = overlay.get();
  return o && o->activeSelf() ? o->getComponent<AdvertOverlay>() : nullptr;
}

bool AdManager::coversScreen() const {
  return interstitial_.state() == AdvertState::Showing || rewarded_.state() == AdvertState::Showing;
}

// The frame of the close still counts, so the press that closed the advert does not also act on
// the game behind it.
bool AdManager::swallowsInput() const { return coversScreen() || Time::frameCount() == closedFrame_; }

void AdManager::CloseShownAdvert() {
  if (!coversScreen()) return;
  closedFrame_ = Time::frameCount();
  const float now = Time::realtimeSinceStartup();
  if (GameObject* o = overlay.get()) o->setActive(false);
  // Restored only if the clock is still stopped, so a scale set by other code during the advert is
  // kept.
  if (Time::timeScale() == 0) Time::setTimeScale(pausedTimeScale_);
  // The close handlers run last, once the overlay is hidden and the clock restored, because they
  // notify the round or request a scene load.
  if (interstitial_.state() == AdvertState::Showing) {
    interstitial_.close(now);
    interstitialClosed();
  }
  // The result of close says whether the reward was earned, and rewardedClosed pays by that alone.
  if (rewarded_.state() == AdvertState::Showing) rewardedClosed(rewarded_.close(now));
}

// --- Banner ----------------------------------------------------------------------------

void AdManager::CreateBannerView() {
  log::info("adverts", "Creating banner view");
  // The banner is only a flag here. Without a banner id it stays false, so the next LoadAd comes
  // back to this method.
  bannerView_ = !myBannerID.empty();
}

void AdManager::LoadAd() {
  if (!bannerView_) CreateBannerView();
  log::info("adverts", "Loading banner ad.");
}

void AdManager::TuhoaBanneri() {
  // GameStart calls this without checking for a banner, so a call with none has to do nothing.
  if (!bannerView_) return;
  log::info("adverts", "Destroying banner view.");
  bannerView_ = false;
}

// --- Other credit hooks ----------------------------------------------------------------

void AdManager::Palkitse() {
  if (DataManager* store = DataManager::Instance.get()) store->GainLottery();
}

void AdManager::Skipattu() {
  if (DataManager* store = DataManager::Instance.get()) store->GainMoney(kSkippedCredits);
}

// A free function, so that the dialog button can open the failure screen even when there is no
// AdManager. The current scene is stored first because AdFailedScreen reads it to find the way
// back.
void openAdFailedScreen() {
  Engine::current().settings().setString(keys::kFromLevel, MySceneLoader::loadedLevelName());
  MySceneLoader::LoadLevel("adFailed");
}

void AdManager::Virhe() { openAdFailedScreen(); }

}  // namespace zuvo
