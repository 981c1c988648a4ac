/*
 * Keeps the credit and unlock texts in step with the stored values. The three bank displays read
 * the settings store every frame and pass the number to a CreditLine, which skips the work while
 * it is unchanged. UnlockCount instead writes only when UpdateData is called, and offers itself
 * through ServiceSlot so that other code can ask for that.
 */
#include "progress/credit_displays.h"

#include <algorithm>

#include "common/service_slot.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/settings_store.h"
#include "csv/localization_manager.h"
#include "progress/data_manager.h"
#include "progress/economy_keys.h"
#include "round/general_manager.h"
#include "common/setting_keys.h"
#include "common/stored_value_ranges.h"

namespace zuvo {

namespace {
SettingsStore& displaySettings() { return Engine::current().settings(); }
int bankOnDisplay() { return readStoredInt(displaySettings(), keys::kTotalMoney); }
void clampBank() {
  if (DataManager* store = DataManager::Instance.get()) store->MaxMoneyClamp();
}
}  // namespace

void resetMoneyCounter() {
  // Writes only when the value is non-zero or the key is missing, so afterwards the key exists and
  // holds 0 without a needless write.
  if (displaySettings().getInt(keys::kMoneyCounter) != 0 || !displaySettings().hasKey(keys::kMoneyCounter))
    displaySettings().setInt(keys::kMoneyCounter, 0);
}

// --- CurrentCredits ---------------------------------------------------------------

void CurrentCredits::describe(TypeBuilder<CurrentCredits>& b) {
  b.name("CurrentCredits").field("teksti", &CurrentCredits::teksti).field("prefix", &CurrentCredits::prefix);
}

void CurrentCredits::Start() {
  // Replaces the key with its translation, so the key itself is gone after this.
  prefix = localize(prefix);
  clampBank();
}

void CurrentCredits::Update() { line_.show(displayText(teksti, *this), prefix, bankOnDisplay()); }

// --- CurrentCreditsCS -------------------------------------------------------------

void CurrentCreditsCS::describe(TypeBuilder<CurrentCreditsCS>& b) {
  b.name("CurrentCreditsCS")
      .field("teksti", &CurrentCreditsCS::teksti)
      .field("prefix", &CurrentCreditsCS::prefix)
      .field("kaannos", &CurrentCreditsCS::kaannos);
}

void CurrentCreditsCS::Awake() { setDisplayText(displayText(teksti, *this), ""); }

void CurrentCreditsCS::Start() {
  // Must be set before the first show: CreditLine compares the number and the mesh but not the
  // prefix, so a later change of kaannos appears only once one of those changes.
  kaannos = localize(prefix);
  clampBank();
}

void CurrentCreditsCS::Update() { line_.show(displayText(teksti, *this), kaannos, bankOnDisplay()); }

// --- BankAnim ----------------------------------------------------------------------

long long bankDuringCountUp(int bank, int plusMoney, int counted, bool deposited) {
  // A plusMoney of zero or less also has to leave here because std::clamp needs a lower bound no
  // greater than the upper one.
  if (!deposited || plusMoney <= 0) return bank;
  // A bank of 10750 with plusMoney 750 and 300 counted shows 10750 - 750 + 300 = 10300, and
  // reaches 10750 when counting ends. The widening comes before the subtraction so that it cannot
  // overflow int.
  return static_cast<long long>(bank) - plusMoney + std::clamp(counted, 0, plusMoney);
}

void BankAnim::describe(TypeBuilder<BankAnim>& b) {
  b.name("BankAnim")
      .field("teksti", &BankAnim::teksti)
      .field("prefix", &BankAnim::prefix)
      .field("kaannos", &BankAnim::kaannos);
}

void BankAnim::Start() {
  pankki = bankOnDisplay();
  kaannos = localize(prefix);
  const GeneralManager* gm = GeneralManager::Instance.get();
  // A display that starts after the round has ended leaves the counter alone, since the count-up
  // may already be under way.
  if (!gm || !gm->gameOver) resetMoneyCounter();
}

void BankAnim::Update() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  SettingsStore& settings = displaySettings();
  // The end of the round is taken as the sign that the bank already contains plusMoney.
  const bool deposited = gm && gm->gameOver;
  line_.show(displayText(teksti, *this), kaannos,
             bankDuringCountUp(settings.getInt(keys::kTotalMoney), settings.getInt(keys::kPlusMoney),
                               settings.getInt(keys::kMoneyCounter), deposited));
}

// --- UnlockCount -------------------------------------------------------------------

void UnlockCount::describe(TypeBuilder<UnlockCount>& b) {
  b.name("UnlockCount")
      .field("teksti", &UnlockCount::teksti)
      .field("maxUnlocks", &UnlockCount::maxUnlocks)
      .field("prefix", &UnlockCount::prefix)
      .field("kaannos", &UnlockCount::kaannos)
      .message("UpdateData", &UnlockCount::UpdateData);
}

void UnlockCount::Awake() {
  setDisplayText(displayText(teksti, *this), "");
  ServiceSlot<UnlockCounter>::provide(*this);
}

// Pairs with provide in Awake, so the slot does not keep pointing at a destroyed display.
void UnlockCount::OnDestroy() { ServiceSlot<UnlockCounter>::withdraw(*this); }

void UnlockCount::UpdateData() {
  // Looked up again on each call, so a changed language shows at the next update. Without a
  // DataManager the old text stays.
  kaannos = localize(prefix);
  const DataManager* store = DataManager::Instance.get();
  if (!store) return;
  setDisplayText(displayText(teksti, *this), kaannos + ": " + std::to_string(store->unlockedCount()) + "/" +
                                                 std::to_string(store->productCount()));
}

}  // namespace zuvo
