/*
 * Raises the shown credit count toward the stored round earnings, one step per Update, and writes
 * each new count to both the settings and the text. Start zeroes the count; Update advances it
 * while the round manager has restart and gameStarted set.
 */
#include "progress/gain_credits.h"

#include <algorithm>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/settings_store.h"
#include "progress/alpha_fade_hook.h"
#include "progress/credit_displays.h"
#include "progress/credit_text.h"
#include "progress/economy_keys.h"
#include "progress/economy_services.h"
#include "round/general_manager.h"
#include "common/setting_keys.h"

namespace zuvo {

int countUpStep(int shown, int total, int divisor) {
  if (shown >= total || divisor < 1) return total;
  // With the default divisor of 28, a total of 500 steps by 17: 29 steps reach 493 and the 30th
  // lands on 500.
  const int step = std::max(1, total / divisor);
  return total - shown <= step ? total : shown + step;
}

void GainCredits::describe(TypeBuilder<GainCredits>& b) {
  b.name("GainCredits").field("teksti", &GainCredits::teksti);
}

void GainCredits::Start() {
  laske = 0;
  lisatty = false;
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm || !gm->gameOver) resetMoneyCounter();
}

void GainCredits::Update() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm || !gm->restart || !gm->gameStarted) return;
  SettingsStore& settings = Engine::current().settings();
  const int plusMoney = settings.getInt(keys::kPlusMoney);
  TextMesh* text = displayText(teksti, *this);
  if (plusMoney <= 0) {
    setDisplayText(text, " ");
    return;
  }
  if (laske < plusMoney) {
    laske = countUpStep(laske, plusMoney);
    economySounds().Money();
  } else {
    laske = plusMoney;
    // The flag keeps the fade from being added again on each later frame at the total.
    if (!lisatty) {
      lisatty = true;
      addAlphaFade(gameObject());
    }
  }
  // Settings and text are written just when the count has changed.
  if (laske == shownText_) return;
  shownText_ = laske;
  settings.setInt(keys::kMoneyCounter, laske);
  setDisplayText(text, "+" + std::to_string(laske) + " CREDITS");
}

}  // namespace zuvo
