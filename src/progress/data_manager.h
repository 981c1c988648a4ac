#pragma once
// The progress store: which products (stages, vehicles) are owned, the best
// time per product and the credit bank. The stored settings hold the
// authoritative copy ("<product>Purchased", "<stage>_time", "totalMoney"); the
// product dictionary mirrors them and is what "MySaves" and the cloud save
// carry. One store lives for the whole run (Instance).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "progress/zuvo_data.h"

namespace zuvo {

class DataManager : public Component {
 public:
  static Ref<DataManager> Instance;
  static void describe(TypeBuilder<DataManager>& b);

  ProductDictionary mySaveData;
  int debugMoney = 0;                            // copy of the bank for the debug view
  std::vector<float> debugTimes = std::vector<float>(20, 0.0f);  // timeRecord by product index
  std::vector<bool> debugUnlocks;                // unlocked by product index, made at start
  std::vector<std::string> productNames;         // 19 stages, "global", 39 vehicles in CarType order
  std::vector<std::string> levelNames;
  std::vector<std::string> carNames;             // CarType order
  std::string tmp;                               // the "Purchased" key isUnlocked tested last

  DataManager();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  ProductDictionary& getData() { return mySaveData; }
  void Load(ProductDictionary products) { mySaveData = std::move(products); }

  bool isUnlocked(const std::string& name);
  // Marks an owned product in the dictionary; the caller stores "Purchased".
  void Unlock(const std::string& nameKey);
  void SetHighscore(const std::string& myLevel, float myScore);

  // --- The bank (stored "totalMoney"); sums saturate instead of wrapping -------
  int getMoneyCount() const;
  void Deposit(int plusMoney);
  void GainMoney(int amount);
  void GainLottery();
  void SpendMoney(int amount);
  void MaxMoneyClamp();
  void UpdateBank();

  void CheckAndUpdateAll();
  // Writes "MySaves" and flushes the stored settings.
  void Save();
  // Merges "MySaves" into the stored settings. Text that does not decode
  // changes nothing (logged).
  void LoadFromPrefs();

  int productCount() const;   // without "global": 58
  int unlockedCount() const;  // owned, without "global"
  std::string getLevelName(int index) const;
  std::string getCarName(int index) const;

 private:
  void addToBank(int amount);
  void announceAmount(int amount);
};

// The scratch-card prize for a draw in 0..99: 20000 for 0-5, 10000 for 6-84, 5000 for 85-99.
int lotteryPrize(int draw);

}  // namespace zuvo
