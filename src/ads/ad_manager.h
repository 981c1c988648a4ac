#pragma once
// The process-wide advert manager (Instance, in "splash"). It keeps one
// rewarded advert and one interstitial loaded from the game's house-advert
// stand-in (house_advert.h), shows them on the full-screen overlay `overlay`
// (its child in template "house_advert", kept across scenes) and turns their outcomes
// into credits: a rewarded advert watched to the end of its countdown sends
// the player to "chooseReward"; a closed interstitial pays 1000 credits and
// resets the round manager's play count. The banner is bookkeeping only (the
// house adverts have no banner to draw).
//
// Unit ids come from assets/build_settings.json ("adverts"); `forceTest`
// uses its test ids. Loads answer `loadSeconds` of real time after the
// request, filled at `fillRate`. `unattended` (set at start for runs nobody
// watches: headless, scripted, autopilot, screenshot): the round manager's
// interstitials are not shown at all (as when none is loaded), so those runs
// never wait on an advert and their banks hold exactly the rounds' credits;
// a rewarded advert shown there closes itself when its countdown ends.
// While an advert shows, the game clock stands still (time scale 0) and the
// menu pickers of every other camera and the controllers' menu confirm do
// nothing (advert_cover.h); a controller's confirm closes the advert.
#include <cstdint>
#include <limits>
#include <string>

#include "ads/house_advert.h"
#include "common/advert_cover.h"
#include "common/economy_services.h"
#include "common/round_collaborators.h"
#include "platform/core/component.h"

namespace zuvo {

class AdvertOverlay;

// The advert unit ids of the build settings; a missing one is empty (its
// loads then fail, logged).
struct AdvertUnitIds {
  std::string appId, bannerId, interstitialId, rewardedVideoId;
  std::string testAppId, testBannerId, testInterstitialId, testInterstitialVideoId, testRewardedVideoId;
};
// The "adverts" ids of assets/build_settings.json.
AdvertUnitIds loadAdvertUnitIds();

// Stores "FromLevel" = the current scene and opens "adFailed".
void openAdFailedScreen();

class AdManager : public Component, public RoundAdverts, public RewardAdverts, public AdvertCover {
 public:
  static Ref<AdManager> Instance;
  static void describe(TypeBuilder<AdManager>& b);

  static std::string myAppID, myBannerID, myInterstitialID, myRewardedVideoID;
  static std::string testAppID, testBannerID, testInterstitialID, testInterstitialVideoID, testRewardedVideoID;

  bool forceTest = false;
  float fillRate = 1;          // share of requests filled, 0..1
  float loadSeconds = 1;       // real time until a request is answered
  float countdownSeconds = 5;  // a rewarded advert pays only after this
  bool unattended = false;
  ObjectRef overlay;           // the full-screen overlay, under this object

  bool busy = false;
  float nextVideoRewardAvailableAt = 0;  // real time

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Round manager.
  void GameStart() override;
  void ShowInterstitial() override;
  void RequestBanner() override {}
  void TuhoaBanneri() override;
  // Purchase screens.
  void RequestRewardBasedVideo() override { LoadRewardedAd(); }

  bool getInterstitialStatus() const { return interstitial_.canShow(); }
  void LoadInterstitialAd();
  void TuhoaInterstitiaali() { interstitial_.destroy(); }
  bool isRewardedVideoLoaded() const;
  void ShowRewardBasedVideo();
  void RequestRewardedAd();
  void LoadRewardedAd();
  void CreateBannerView();
  void LoadAd();
  void Palkitse();
  void Skipattu();
  void Virhe();

  // The overlay's close button.
  void CloseShownAdvert();
  // The last rewarded request failed (the purchase dialog then says so).
  bool rewardedLoadFailed() const { return rewarded_.state() == AdvertState::Failed; }
  bool hasBanner() const { return bannerView_; }
  const HouseAdvert& interstitialAd() const { return interstitial_; }
  const HouseAdvert& rewardedAd() const { return rewarded_; }
  bool coversScreen() const;
  bool swallowsInput() const override;
  AdvertOverlay* overlayShown() const;

 private:
  void showOnOverlay(bool rewarded);
  void interstitialClosed();
  void rewardedClosed(bool earned);

  HouseAdvert interstitial_;
  HouseAdvert rewarded_;
  FillPattern fill_;
  bool bannerView_ = false;
  float pausedTimeScale_ = 1;  // the game clock's scale before the advert showed
  uint64_t shownFrame_ = 0;
  uint64_t closedFrame_ = UINT64_MAX;
};

}  // namespace zuvo
