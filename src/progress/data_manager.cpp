/*
 * Keeps the records of stages and vehicles and the player's bank. The settings store holds the
 * bank itself: each change reads it, writes it back and then calls UpdateBank to refresh the copy
 * in the "global" record, which getMoneyCount returns. Start creates the records that are still
 * absent and then merges stored purchases and best times into them, so lookups by name find
 * nothing for a product before it has run, unless a save was loaded.
 */
#include "progress/data_manager.h"

#include <algorithm>

#include "common/persistent_instance.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/storage/settings_store.h"
#include "progress/credit_math.h"
#include "progress/stored_time.h"
#include "common/stage_catalogue.h"
#include "common/vehicle_catalogue.h"
#include "common/stored_value_ranges.h"
#include "common/setting_keys.h"

namespace zuvo {

Ref<DataManager> DataManager::Instance;

namespace {
SettingsStore& settings() { return Engine::current().settings(); }
// The bank, clamped to what a deposit can leave on every read.
int storedBank() { return readStoredInt(settings(), keys::kTotalMoney); }

std::string nameAt(const std::vector<std::string>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return "N/A";
  return list[static_cast<size_t>(index)];
}
}  // namespace

void DataManager::describe(TypeBuilder<DataManager>& b) {
  b.name("DataManager")
      .message("Save", &DataManager::Save)
      .message("LoadFromPrefs", &DataManager::LoadFromPrefs)
      .message("GainLottery", &DataManager::GainLottery)
      .message("GainMoney", &DataManager::GainMoney)
      .message("Deposit", &DataManager::Deposit);
}

DataManager::DataManager() {
  for (const StageInfo& s : stageList()) levelNames.emplace_back(s.key);
  for (std::string_view key : vehicleKeysInCarTypeOrder()) carNames.emplace_back(key);
  // The order fixes each new record's index: stages, then "global", then vehicles. With 3 stages,
  // "global" is 3 and the first vehicle 4.
  productNames = levelNames;
  productNames.emplace_back("global");
  productNames.insert(productNames.end(), carNames.begin(), carNames.end());
}

void DataManager::Awake() {
  if (!claimPersistentInstance(Instance, *this)) return;
}

void DataManager::OnDestroy() {
  // Only the instance that holds the slot clears it, so destroying a duplicate leaves the live one
  // reachable.
  if (Instance.get() == this) Instance = nullptr;
}

void DataManager::Start() {
  debugUnlocks.assign(productNames.size(), false);
  for (size_t i = 0; i < productNames.size(); ++i) {
    const std::string& key = productNames[i];
    // try_emplace leaves an existing record untouched, so loaded progress survives and only absent
    // products get a new one.
    ZuvoData& record = mySaveData.try_emplace(key, static_cast<int>(i), key).first->second;
    if (settings().getInt(keys::purchased(key)) > 0) {
      // Set directly, so the later Unlock calls in CheckAndUpdateAll find the record unlocked and
      // return before UnlockMe.
      record.unlocked = true;
      debugUnlocks[i] = true;
    }
  }
  // Has to follow the loop, which makes sure the "global" record exists; without it UpdateBank
  // does nothing.
  UpdateBank();
  CheckAndUpdateAll();
}

bool DataManager::isUnlocked(const std::string& name) {
  tmp = keys::purchased(name);
  auto it = mySaveData.find(name);
  // Either source is enough: an unlocked record, or a purchase stored under the product's key.
  if (it != mySaveData.end() && it->second.unlocked) return true;
  return settings().getInt(tmp) > 0;
}

void DataManager::Unlock(const std::string& nameKey) {
  auto it = mySaveData.find(nameKey);
  // Unknown names and repeated unlocks end here, so UnlockMe runs only on a record that is still
  // locked.
  if (it == mySaveData.end() || it->second.unlocked) return;
  it->second.UnlockMe();
  // Indices of loaded records come from saved data: only in-range ones mark the copy.
  const int i = it->second.index;
  if (i >= 0 && i < static_cast<int>(debugUnlocks.size())) debugUnlocks[static_cast<size_t>(i)] = true;
}

void DataManager::SetHighscore(const std::string& myLevel, float myScore) {
  auto it = mySaveData.find(myLevel);
  if (it == mySaveData.end()) return;
  ZuvoData& record = it->second;
  // The record only rises: a lower or equal score changes nothing, and neither does NaN.
  if (myScore > record.timeRecord) record.timeRecord = myScore;
  if (record.index >= 0 && record.index < static_cast<int>(debugTimes.size())) {
    debugTimes[static_cast<size_t>(record.index)] = record.timeRecord;
  }
}

int DataManager::getMoneyCount() const {
  auto it = mySaveData.find("global");
  return it == mySaveData.end() ? 0 : it->second.bank;
}

void DataManager::addToBank(int amount) {
  // The sum saturates at the int range and is then capped: 999999000 + 5000 is stored as
  // 999999999.
  settings().setInt(keys::kTotalMoney, std::min(saturatingAdd(storedBank(), amount), kMaxBank));
  settings().save();
}

void DataManager::announceAmount(int amount) {
  if (GameObject* display = Engine::current().find("gain_money_complete_ad")) display->sendMessage("Amount", amount);
}

void DataManager::Deposit(int plusMoney) {
  addToBank(plusMoney);
  UpdateBank();
}

void DataManager::GainMoney(int amount) {
  addToBank(amount);
  announceAmount(amount);
  UpdateBank();
}

int lotteryPrize(int draw) {
  // The tests run from the rarest prize down, so each bound is inclusive: 5 pays 20000, 6 and 84
  // pay 10000, 85 pays 5000.
  if (draw <= 5) return 20000;
  if (draw <= 84) return 10000;
  return 5000;
}

void DataManager::GainLottery() {
  const int prize = lotteryPrize(gameRandom().Range(0, 100));
  addToBank(prize);
  announceAmount(prize);
  UpdateBank();
}

void DataManager::SpendMoney(int amount) {
  const std::int64_t after = static_cast<std::int64_t>(storedBank()) - amount;
  // A price above the bank changes nothing, and the caller gets no sign of it: with 4000 in the
  // bank, spending 5000 gives -1000 and returns. Callers that hand out goods must check the
  // balance themselves.
  if (after < 0) return;
  settings().setInt(keys::kTotalMoney, saturatingToInt(after));
  settings().save();
  UpdateBank();
}

void DataManager::MaxMoneyClamp() {
  const int bank = storedBank();
  // Compares the raw stored number with its clamped reading, so a value already in range causes no
  // write.
  if (settings().getInt(keys::kTotalMoney) == bank) return;
  settings().setInt(keys::kTotalMoney, bank);
  UpdateBank();
}

void DataManager::UpdateBank() {
  auto it = mySaveData.find("global");
  if (it == mySaveData.end()) return;
  it->second.bank = storedBank();
  debugMoney = it->second.bank;
}

void DataManager::CheckAndUpdateAll() {
  for (const std::string& key : productNames) {
    if (settings().getInt(keys::purchased(key)) > 0) Unlock(key);
    const float t = readStoredTime(keys::bestTime(key));
    // Goes through SetHighscore, so a stored time replaces a loaded record only when it is
    // greater.
    if (t > 0) SetHighscore(key, t);
  }
}

// Leaves out "global", which is in the list to carry the bank and is not a product.
int DataManager::productCount() const { return static_cast<int>(productNames.size()) - 1; }

int DataManager::unlockedCount() const {
  int n = 0;
  // Adds 1 for each unlocked record except "global", to match what productCount counts.
  for (const auto& [key, record] : mySaveData) n += key != "global" && record.unlocked;
  return n;
}

std::string DataManager::getLevelName(int index) const { return nameAt(levelNames, index); }
std::string DataManager::getCarName(int index) const { return nameAt(carNames, index); }

}  // namespace zuvo
