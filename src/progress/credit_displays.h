#pragma once
// The bank and unlock readouts of the menus and the game-over screen. Each
// writes its text mesh (`teksti`, the own one when unset) with a localized
// prefix ("CURRENT CREDITS", "UNLOCKED"; a missing key gives "").
#include <string>

#include "common/unlock_counter.h"
#include "platform/core/component.h"
#include "platform/render/text_mesh_component.h"
#include "progress/credit_text.h"

namespace zuvo {

// "CURRENT CREDITS: <bank>" every frame; `prefix` becomes its localized text at start.
class CurrentCredits : public Component {
 public:
  static void describe(TypeBuilder<CurrentCredits>& b);
  Ref<TextMesh> teksti;
  std::string prefix = "CURRENT CREDITS";
  void Start() override;
  void Update() override;

 private:
  CreditLine line_;
};

// As CurrentCredits, keeping `prefix` and the localized text in `kaannos`;
// its text is cleared when created.
class CurrentCreditsCS : public Component {
 public:
  static void describe(TypeBuilder<CurrentCreditsCS>& b);
  Ref<TextMesh> teksti;
  std::string prefix = "CURRENT CREDITS";
  std::string kaannos = "CURRENT CREDITS";
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  CreditLine line_;
};

// The bank while the game-over screen counts the round's credits in: once
// the round's credits are deposited it shows (bank - plusMoney) + the
// credits counted so far ("MoneyCounter", at most plusMoney), so the deposit
// is never counted twice, whenever this display started; at other times the
// bank. "MoneyCounter" is reset to 0 when it starts (a round start).
class BankAnim : public Component {
 public:
  static void describe(TypeBuilder<BankAnim>& b);
  Ref<TextMesh> teksti;
  std::string prefix = "CURRENT CREDITS";
  std::string kaannos = "CURRENT CREDITS";
  int pankki = 0;  // the bank when it started
  void Start() override;
  void Update() override;

 private:
  CreditLine line_;
};

// What BankAnim shows: `counted` is clamped to [0, plusMoney].
long long bankDuringCountUp(int bank, int plusMoney, int counted, bool deposited);

// "UNLOCKED: <owned>/<products>" when started and on UpdateData().
class UnlockCount : public Component, public UnlockCounter {
 public:
  static void describe(TypeBuilder<UnlockCount>& b);
  Ref<TextMesh> teksti;
  int maxUnlocks = 2;  // not used
  std::string prefix = "UNLOCKED";
  std::string kaannos = "UNLOCKED";
  void Awake() override;
  void OnDestroy() override;
  void Start() override { UpdateData(); }
  void UpdateData() override;
};

// Stores "MoneyCounter" = 0: a new round has counted nothing yet.
void resetMoneyCounter();

}  // namespace zuvo
