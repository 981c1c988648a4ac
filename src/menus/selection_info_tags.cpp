/*
 * Three text lines poll the settings store and the round manager each frame and hand a new string
 * to show() only when the polled value differs from the one last shown. The cached values start at
 * -1, which stands for nothing shown yet.
 */
#include "menus/selection_info_tags.h"

#include "common/localized_text.h"
#include "common/setting_keys.h"
#include "common/vehicle_catalogue.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "progress/my_utils.h"
#include "round/general_manager.h"

namespace zuvo {

void StageBestTime::describe(TypeBuilder<StageBestTime>& b) {
  b.name("StageBestTime").field("stage", &StageBestTime::stage);
}

void StageBestTime::Update() {
  // Built on the first frame and then kept, so a later change of `stage` does not change which
  // time is read.
  if (key_.empty()) key_ = keys::bestTime(stage);
  const float best = Engine::current().settings().getFloat(key_);
  if (best == shown_) return;
  shown_ = best;
  show(localizedText("BEST TIME") + ": " + MyUtils::formattedTime(best));
}

void BankTag::describe(TypeBuilder<BankTag>& b) { b.name("BankTag"); }

void BankTag::Update() {
  const int bank = Engine::current().settings().getInt(keys::kTotalMoney);
  if (bank == shown_) return;
  shown_ = bank;
  show(localizedText("CURRENT CREDITS") + ": " + std::to_string(bank));
}

void OwnedCountTag::describe(TypeBuilder<OwnedCountTag>& b) { b.name("OwnedCountTag"); }

void OwnedCountTag::Update() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  const int set = gm ? gm->lastSelectedCarSet : 0;
  // Set 1 is rally and 2 is aftermath; any other value, and a missing manager, counts the basic
  // set.
  const int start = set == 1 ? kRallySetStart : set == 2 ? kAftermathSetStart : kBasicSetStart;
  const int size = set == 1 ? kRallySetSize : set == 2 ? kAftermathSetSize : kBasicSetSize;
  const SettingsStore& s = Engine::current().settings();
  static std::string key;  // reused: counting builds no new strings
  int owned = 0;
  for (int i = start; i < start + size; ++i) {
    key.assign(vehicleList()[static_cast<size_t>(i)].key).append("Purchased");
    // The comparison adds 1 or 0, so a key stored with 0 is not counted as owned.
    owned += s.getInt(key) > 0;
  }
  if (owned == shown_ && set == shownSet_) return;
  shown_ = owned;
  shownSet_ = set;
  show(localizedText("OWNED") + ": " + std::to_string(owned) + "/" + std::to_string(size));
}

}  // namespace zuvo
