// Merging a saved or cloud "MySaves" into the stored settings.
#include <climits>

#include "progress/product_dictionary_codec.h"
#include "progress/progress_test_support.h"
#include "progress/settings_serializer.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

// Builds saves with storeSave, lets LoadFromPrefs merge them and compares the settings and
// dictionary afterwards. Ownership is only ever added, times keep the larger value, and the bank
// is taken from the save within its limits. A save that cannot be read must leave everything as it
// was, which snapshot shows by copying all settings. The fixture starts the store on empty
// settings, so keys a test writes later are local progress the dictionary has not seen.
class MergeTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    engine.setSettings(countingStore(flushes));
    store = keep("DataManager")->addComponent<DataManager>();
    frame();
  }
  // A save made by another store: the fresh dictionary with `edit` applied.
  void storeSave(const std::function<void(ProductDictionary&)>& edit) {
    // Made without a game object and used only for its list of product names. A name's position in
    // that list becomes its index, and the ZuvoData constructor decides which entries start
    // unlocked.
    DataManager other;
    ProductDictionary d;
    for (size_t i = 0; i < other.productNames.size(); ++i) {
      d.emplace(other.productNames[i], ZuvoData(static_cast<int>(i), other.productNames[i]));
    }
    edit(d);
    ASSERT_TRUE(SettingsSerializer::Save("MySaves", d));
  }
  std::map<std::string, SettingValue> snapshot() {
    std::map<std::string, SettingValue> all;
    // Values are kept with their types, so a key that changed from int to float would also show up
    // as a difference.
    for (const std::string& k : settings().keys()) {
      switch (*settings().typeOf(k)) {
        case SettingType::Int: all[k] = settings().getInt(k); break;
        case SettingType::Float: all[k] = settings().getFloat(k); break;
        case SettingType::String: all[k] = settings().getString(k); break;
      }
    }
    return all;
  }
  int flushes = 0;
};

TEST_F(MergeTest, AnOwnedRallyStageGrantsItsVehicleAndALockedRecordKeepsALocalPurchase) {
  settings().setInt("SUPERPurchased", 1);
  // The save says nothing of SUPER being owned, while the local settings do; the merge must keep
  // the local purchase.
  storeSave([](ProductDictionary& d) { d.at("rallycross").unlocked = true; });
  store->LoadFromPrefs();
  EXPECT_EQ(settings().getInt("rallycrossPurchased"), 1);
  EXPECT_EQ(settings().getInt("BUBBLEPurchased"), 1);
  EXPECT_EQ(settings().getInt("SUPERPurchased"), 1);
  // Holiday was bought neither locally nor in the save, so this key comes from the merge itself.
  EXPECT_EQ(settings().getInt("holidayPurchased"), 1);
  // A product owned on neither side gets no key at all, rather than a key holding 0.
  EXPECT_FALSE(settings().hasKey("WRECKPurchased"));
}

TEST_F(MergeTest, TimesOnlyRiseAndTheSavedBankReplacesTheLocalOne) {
  settings().setFloat("mall_time", 50);
  settings().setFloat("beach_time", 20);
  settings().setInt("totalMoney", 90000);
  // One time is below the local value and one above: mall stays at 50 against 40, and beach rises
  // from 20 to 33.5.
  storeSave([](ProductDictionary& d) {
    d.at("mall").timeRecord = 40;
    d.at("beach").timeRecord = 33.5f;
    d.at("global").bank = 1200;
  });
  store->LoadFromPrefs();
  EXPECT_EQ(settings().getFloat("mall_time"), 50);
  EXPECT_EQ(settings().getFloat("beach_time"), 33.5f);
  EXPECT_EQ(settings().getInt("totalMoney"), 1200) << "the saved bank wins even when smaller";
  EXPECT_EQ(store->getMoneyCount(), 1200);
}

TEST_F(MergeTest, ASavedBankOutsideTheRangeIsClamped) {
  const std::pair<int, int> cases[] = {{-5, 0}, {INT_MAX, 999999999}, {INT_MIN, 0}, {999999999, 999999999}};
  for (auto [saved, kept] : cases) {
    storeSave([saved = saved](ProductDictionary& d) { d.at("global").bank = saved; });
    store->LoadFromPrefs();
    EXPECT_EQ(settings().getInt("totalMoney"), kept) << saved;
    EXPECT_EQ(store->getMoneyCount(), kept);
    // From the cap this gives 1000000000, which still fits an int, and from 0 it gives 1. An
    // unclamped INT_MAX would have no room for it.
    store->Deposit(1);  // and the next deposit cannot wrap
    EXPECT_GT(settings().getInt("totalMoney"), 0);
  }
}

TEST_F(MergeTest, AMergeThatChangedSomethingIsFlushedAtOnce) {
  storeSave([](ProductDictionary& d) { d.at("forest").unlocked = true; });
  // Flushes the save just stored, so that the one flush counted next belongs to the merge alone.
  settings().save();
  const int before = flushes;
  store->LoadFromPrefs();
  EXPECT_EQ(flushes, before + 1);
  store->LoadFromPrefs();
  EXPECT_EQ(flushes, before + 1) << "merging the same save again changes nothing";
}

TEST_F(MergeTest, SavedIndicesOutOfRangeNeverReachTheDebugCopies) {
  storeSave([](ProductDictionary& d) {
    // Both indices lie outside the 59 entries, one below and one far above. The merge takes them
    // into the dictionary, so whatever uses an index later has to check its range.
    d.at("SUPER").index = -7;
    d.at("SUPER").unlocked = false;
    d.at("beach").index = 100000;
  });
  store->LoadFromPrefs();
  // Copied after the merge and before the two updates. Unlock and SetHighscore find their entries
  // by name, so the dictionary changes while the debug copies must stay the same.
  const std::vector<bool> unlocks = store->debugUnlocks;
  const std::vector<float> times = store->debugTimes;
  store->Unlock("SUPER");
  store->SetHighscore("beach", 12);
  EXPECT_TRUE(store->getData().at("SUPER").unlocked);
  EXPECT_EQ(store->getData().at("beach").timeRecord, 12);
  EXPECT_EQ(store->debugUnlocks, unlocks);
  EXPECT_EQ(store->debugTimes, times);
}

TEST_F(MergeTest, TextThatDoesNotDecodeChangesNothing) {
  settings().setInt("totalMoney", 4321);
  settings().setFloat("mall_time", 12);
  store->Unlock("TRUCK");
  const ProductDictionary dictionary = store->getData();
  auto encoded = SettingsSerializer::ToText(dictionary);
  ASSERT_TRUE(encoded.ok());
  const std::string good = encoded.value();
  // Besides texts that are no save, the list holds a valid one cut short by eight characters and
  // one with four added, so both missing and surplus data must be refused.
  const std::string cases[] = {"x", "!!!!", "QUJD", good.substr(0, good.size() - 8), good + "AAAA",
                               "WlZSQwIAAAABAAAAAAAAAA=="};  // a record of another type
  for (const std::string& text : cases) {
    settings().setString("MySaves", text);
    // Taken after the bad text is stored, so the comparison also demands that the merge leaves
    // that text in place.
    const auto before = snapshot();
    LogCapture logs;
    store->LoadFromPrefs();
    EXPECT_EQ(snapshot(), before) << text;
    EXPECT_EQ(store->getData(), dictionary) << text;
    // The one-character text must change nothing either, but no log line is required for it.
    if (text.size() > 1) {
      EXPECT_TRUE(logs.contains("MySaves could not be read")) << text;
    }
  }
  // Here the key exists with the wrong type, which is reported with a message of its own.
  settings().setInt("MySaves", 3);
  LogCapture logs;
  store->LoadFromPrefs();
  EXPECT_EQ(store->getData(), dictionary);
  EXPECT_TRUE(logs.contains("does not hold text"));
}

TEST_F(MergeTest, SaveWritesTheDictionaryAndFlushes) {
  store->Unlock("ATV");
  // Counted after Unlock, so only the flush made by Save is measured.
  const int before = flushes;
  store->Save();
  EXPECT_EQ(flushes, before + 1);
  auto back = SettingsSerializer::Load<ProductDictionary>("MySaves");
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.value(), store->getData());
}

}  // namespace
}  // namespace zuvo::test
