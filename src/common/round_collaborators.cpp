#include "common/round_collaborators.h"

#include "platform/core/engine.h"
#include "platform/input/input_api.h"

namespace zuvo {

namespace {
class NoPools final : public RoundPools {
 public:
  void Reset() override {}
};
class NoAdverts final : public RoundAdverts {
 public:
  void GameStart() override {}
  void RequestBanner() override {}
  void TuhoaBanneri() override {}
  void ShowInterstitial() override {}
};
class SilentSounds final : public RoundSounds {
 public:
  void MenuClick(bool) override {}
};
// The input button "Cancel": Escape or the controller's Back button.
class InputBackKey final : public BackKey {
 public:
  bool cancelPressedThisFrame() override { return input::getButtonDown("Cancel"); }
};
// Keeps the values in memory until the renderer supplies real quality levels,
// so a quality toggle still toggles.
class RememberedQuality final : public GraphicsQuality {
 public:
  int qualityLevel() const override { return level_; }
  void setQualityLevel(int level, bool) override { level_ = level; }
  // The interface has no getter for this, so there is nothing to remember.
  void setShadowResolutionHigh(bool) override {}
  int antiAliasing() const override { return antiAliasing_; }
  void setAntiAliasing(int level) override { antiAliasing_ = level; }

 private:
  int level_ = 1;
  int antiAliasing_ = 0;
};

template <class Fallback>
Fallback& standIn() {
  static Fallback fallback;
  return fallback;
}

template <class I, class Fallback>
I& providedOr() {
  if (I* provided = ServiceSlot<I>::find()) return *provided;
  return standIn<Fallback>();
}
}  // namespace

// Assigns over the existing object, so references already handed out stay valid and read level 1
// and anti-aliasing 0 again.
void resetRoundStandIns() { standIn<RememberedQuality>() = RememberedQuality(); }

RoundPools& roundPools() { return providedOr<RoundPools, NoPools>(); }
RoundAdverts& roundAdverts() { return providedOr<RoundAdverts, NoAdverts>(); }
RoundSounds& roundSounds() { return providedOr<RoundSounds, SilentSounds>(); }
BackKey& backKey() { return providedOr<BackKey, InputBackKey>(); }
GraphicsQuality& graphicsQuality() { return providedOr<GraphicsQuality, RememberedQuality>(); }

RoundScreens* activeRoundScreens() {
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->findObjectOfType<RoundScreens>() : nullptr;
}

}  // namespace zuvo
