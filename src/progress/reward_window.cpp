/*
 * Closes the reward scene and animates its payout. Ready arms a real-time deadline and settles the
 * return scene, after which Update waits for a confirming press and loads it. The payout counter
 * runs on its own: Amount rewinds its state, and Update then counts up frame by frame, starting
 * the fade once the full amount is reached.
 */
#include "progress/reward_window.h"

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/math/random.h"
#include "platform/storage/settings_store.h"
#include "progress/alpha_fade_hook.h"
#include "progress/credit_text.h"
#include "progress/economy_keys.h"
#include "progress/economy_services.h"
#include "progress/gain_credits.h"
#include "round/confirming_press.h"
#include "common/my_scene_loader.h"

namespace zuvo {

namespace {
constexpr float kPayoutAlpha = 1.1f;
}  // namespace

// --- RewardWindow --------------------------------------------------------------------

std::string rewardReturnScene(const std::string& stored) {
  // A stored name shorter than two characters counts as none and falls through without a warning.
  // The final "title" is returned even when no candidate is registered.
  const SceneManager& scenes = Engine::current().scenes();
  if (stored.size() >= 2 && scenes.indexOf(stored)) return stored;
  for (const char* fallback : {"selectStage", "title"}) {
    if (scenes.indexOf(fallback)) {
      if (stored.size() >= 2) log::warn("reward", "no scene '" + stored + "' to return to; going to " + fallback);
      return fallback;
    }
  }
  return "title";
}

void RewardWindow::describe(TypeBuilder<RewardWindow>& b) {
  b.name("RewardWindow")
      .field("myGraphic", &RewardWindow::myGraphic)
      .field("delay", &RewardWindow::delay)
      .field("paluu", &RewardWindow::paluu)
      .message("Ready", &RewardWindow::Ready);
}

void RewardWindow::Start() {
  // Infinity keeps Update's time test failing until Ready sets a deadline. Ready has to come after
  // Start, which would otherwise wipe the deadline out.
  readyAt = std::numeric_limits<float>::infinity();
  if (GameObject* graphic = myGraphic.get()) graphic->setActive(false);
}

void RewardWindow::Ready() {
  // Real time passes even while the time scale is 0. With delay 2, a Ready at 10.0 s accepts
  // presses from 12.0 s.
  readyAt = Time::realtimeSinceStartup() + delay;
  paluu = rewardReturnScene(Engine::current().settings().getString(keys::kFromLevel));
  if (GameObject* graphic = myGraphic.get()) graphic->setActive(true);
}

void RewardWindow::Update() {
  // Presses before the deadline are never looked at, and leaving_ lets the load be requested only
  // once.
  if (leaving_ || Time::realtimeSinceStartup() < readyAt || !confirmingPress()) return;
  leaving_ = true;
  // The time scale is global, so a slowed or paused value would carry over into the next scene.
  if (Time::timeScale() < 1) Time::setTimeScale(1);
  MySceneLoader::LoadLevel(paluu);
}

// --- GainAdCredits ------------------------------------------------------------------

void GainAdCredits::describe(TypeBuilder<GainAdCredits>& b) {
  b.name("GainAdCredits")
      .field("teksti", &GainAdCredits::teksti)
      .field("rendi", &GainAdCredits::rendi)
      .field("amount", &GainAdCredits::amount)
      .field("speed", &GainAdCredits::speed)
      .message("Amount", &GainAdCredits::Amount);
}

void GainAdCredits::tilt(int fromDegrees, int toDegrees) {
  Vec3 e = transform().localEulerAngles();
  e.z = static_cast<float>(effectsRandom().Range(fromDegrees, toDegrees));  // a look only
  transform().setLocalEulerAngles(e);
}

void GainAdCredits::Start() {
  TextMesh* text = displayText(teksti, *this);
  if (!rendi) rendi = Ref<Renderer>(text);
  setDisplayText(text, " ");
  tilt(-5, 5);
}

void GainAdCredits::Amount(int n) {
  tilt(-8, 8);
  if (TextMesh* text = displayText(teksti, *this)) {
    Color c = text->color;
    c.a = kPayoutAlpha;
    text->color = c;
  }
  // An earlier payout may have ended by adding a fade, so its alpha and fade are reset before the
  // new count.
  restartAlphaFade(gameObject());
  animatedNumbers = 0;
  lisatty = false;
  // No count equals -1, so the next Update is sure to write the label.
  shownText_ = -1;
  amount = n;
}

void GainAdCredits::Update() {
  if (amount <= 0) return;
  if (animatedNumbers < amount) {
    animatedNumbers = countUpStep(animatedNumbers, amount, speed);
    economySounds().Money();
  } else if (!lisatty) {
    // Runs one frame after the count reaches the amount; lisatty keeps the fade and the last sound
    // from repeating.
    animatedNumbers = amount;
    lisatty = true;
    addAlphaFade(gameObject());
    economySounds().Money();
  }
  if (animatedNumbers == shownText_) return;
  shownText_ = animatedNumbers;
  setDisplayText(displayText(teksti, *this), "+" + std::to_string(animatedNumbers));
}

}  // namespace zuvo
