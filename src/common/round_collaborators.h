#pragma once
// What the round manager needs from managers of later subsystems: the pools,
// the adverts, the menu sounds, the back key and the graphics quality. Each is
// reached through its interface; while no manager provides one, a stand-in
// answers (doing nothing; the back key reads the input button "Cancel"), so a
// round runs and no later step is skipped.
#include <string>

#include "common/service_slot.h"

namespace zuvo {

// The object pools: Reset() empties every pool of the previous round's objects.
class RoundPools {
 public:
  virtual ~RoundPools() = default;
  virtual void Reset() = 0;
};

// The advert manager (optional at run time).
class RoundAdverts {
 public:
  virtual ~RoundAdverts() = default;
  virtual void GameStart() = 0;
  virtual void RequestBanner() = 0;
  virtual void TuhoaBanneri() = 0;  // removes the banner
  virtual void ShowInterstitial() = 0;
};

// The sound manager's menu click.
class RoundSounds {
 public:
  virtual ~RoundSounds() = default;
  virtual void MenuClick(bool longClick) = 0;
};

// The menu manager of the active scene (found in the scene, not a singleton):
// GameInit shows the in-round interface, GameOver the game-over interface.
class RoundScreens {
 public:
  virtual ~RoundScreens() = default;
  virtual void GameInit() = 0;
  virtual void GameOver() = 0;
};

// The input button "Cancel" (the back key).
class BackKey {
 public:
  virtual ~BackKey() = default;
  virtual bool cancelPressedThisFrame() = 0;
};

// The engine's graphics quality settings.
class GraphicsQuality {
 public:
  virtual ~GraphicsQuality() = default;
  virtual int qualityLevel() const = 0;
  virtual void setQualityLevel(int level, bool applyExpensiveChanges) = 0;
  virtual void setShadowResolutionHigh(bool high) = 0;
  virtual int antiAliasing() const = 0;
  virtual void setAntiAliasing(int level) = 0;
};

RoundPools& roundPools();
RoundAdverts& roundAdverts();
RoundSounds& roundSounds();
BackKey& backKey();
GraphicsQuality& graphicsQuality();
// The menu manager of the active scene, or null.
RoundScreens* activeRoundScreens();

// Puts the stand-ins that keep values (the remembered graphics quality) back
// to their first state, as in a fresh process.
void resetRoundStandIns();

}  // namespace zuvo
