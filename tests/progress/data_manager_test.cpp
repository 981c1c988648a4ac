// The progress store: products owned, best times, and the bank.
#include <climits>
#include <cmath>
#include <limits>

#include "platform/math/random.h"
#include "progress/progress_test_support.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

// Checks the progress store against settings held in memory. Ownership lives both in a "Purchased"
// key and in the store's dictionary, and the bank both in totalMoney and in the store's own copy,
// so many tests compare the two sides. Values stored before makeStore are picked up when the store
// starts; later ones show what is read afresh. The receiver here stands in for the payout counter
// and records each amount sent to it as a message.
class AmountReceiver : public Component {
 public:
  static void describe(TypeBuilder<AmountReceiver>& b) {
    b.name("AmountReceiver").message("Amount", &AmountReceiver::Amount);
  }
  std::vector<int> amounts;
  void Amount(int a) { amounts.push_back(a); }
};

class ProgressStore : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    // The counting backend loads nothing, so each test begins with empty settings, and flushes
    // rises only for writes that carry a change. It has to be installed before a test stores
    // values for the store to read.
    engine.setSettings(countingStore(flushes));
  }
  void makeStore() {
    store = keep("DataManager")->addComponent<DataManager>();
    // The store builds its dictionary when it starts, which takes this frame.
    frame();
  }
  int bank() { return settings().getInt("totalMoney"); }
  int flushes = 0;
};

TEST_F(ProgressStore, AFreshInstallOwnsTheFirstStageAndCar) {
  makeStore();
  EXPECT_EQ(store->getData().size(), 59u);
  for (const char* owned : {"mall", "CAR", "global"}) EXPECT_TRUE(store->getData().at(owned).unlocked) << owned;
  EXPECT_FALSE(store->getData().at("BUBBLE").unlocked);
  EXPECT_EQ(store->getData().at("DUNE").index, 58);
  // "global" is marked unlocked but is not a product: 59 entries give 58 products, and only "mall"
  // and "CAR" count as owned.
  EXPECT_EQ(store->unlockedCount(), 2);
  EXPECT_EQ(store->productCount(), 58);
  EXPECT_EQ(store->getMoneyCount(), 0);
}

TEST_F(ProgressStore, StartReadsStoredOwnershipTimesAndBank) {
  settings().setInt("SUPERPurchased", 1);
  settings().setInt("beachPurchased", 1);
  settings().setFloat("beach_time", 61.5f);
  settings().setFloat("suburbia_time", std::numeric_limits<float>::infinity());
  settings().setInt("totalMoney", 777);
  // Capturing has to begin before the store starts, because that is when the unusable time is
  // reported.
  LogCapture logs;
  makeStore();
  // "mall" and "CAR" from the start, plus the stored SUPER and beach.
  EXPECT_EQ(store->unlockedCount(), 4);
  EXPECT_TRUE(store->debugUnlocks[42]) << "SUPER is product 20 + 22";
  EXPECT_EQ(store->getData().at("beach").timeRecord, 61.5f);
  EXPECT_EQ(store->debugTimes[9], 61.5f);
  EXPECT_EQ(store->getData().at("suburbia").timeRecord, 0) << "a stored time that is no number is read as 0";
  EXPECT_TRUE(logs.contains("suburbia_time"));
  EXPECT_EQ(store->getMoneyCount(), 777);
  EXPECT_EQ(store->debugMoney, 777);
}

TEST_F(ProgressStore, OwnershipIsSeenFromTheStoredKeyBeforeTheDictionaryKnows) {
  makeStore();
  EXPECT_FALSE(store->isUnlocked("TRUCK"));
  settings().setInt("TRUCKPurchased", 1);
  EXPECT_TRUE(store->isUnlocked("TRUCK"));
  EXPECT_EQ(store->tmp, "TRUCKPurchased");
  // The count goes by the dictionary, so a stored key alone leaves it at 2 until Unlock marks the
  // entry.
  EXPECT_EQ(store->unlockedCount(), 2);
  store->Unlock("TRUCK");
  EXPECT_EQ(store->unlockedCount(), 3);
  // Unknown names must be ignored without adding an entry, or the product count would grow.
  store->Unlock("NO SUCH CAR");
  store->SetHighscore("nowhere", 5);
  EXPECT_EQ(store->getData().size(), 59u);
}

TEST_F(ProgressStore, HighscoresOnlyRise) {
  makeStore();
  store->SetHighscore("mall", 40);
  store->SetHighscore("mall", 30);
  EXPECT_EQ(store->getData().at("mall").timeRecord, 40);
  EXPECT_EQ(store->debugTimes[0], 40);
}

TEST_F(ProgressStore, SpendingNeverTakesTheBankBelowZero) {
  makeStore();
  // One credit short leaves the bank untouched, the exact price empties it, and 501 leaves 1.
  const std::pair<int, int> cases[] = {{499, 499}, {500, 0}, {501, 1}};
  for (auto [start, after] : cases) {
    settings().setInt("totalMoney", start);
    store->SpendMoney(500);
    EXPECT_EQ(bank(), after) << start;
  }
  EXPECT_EQ(store->getMoneyCount(), 1);
  settings().setInt("totalMoney", 10);
  // Neither -INT_MIN nor 10 - INT_MIN fits in an int, so the sum has to be held at INT_MAX.
  // Spending does not apply the lower limit that deposits keep.
  store->SpendMoney(INT_MIN);
  EXPECT_EQ(bank(), INT_MAX) << "a negative price pays in, saturating";
}

TEST_F(ProgressStore, DepositsFlushAndSaturateInsteadOfWrapping) {
  makeStore();
  // Starting the store may flush as well, so the deposit is measured from here.
  const int before = flushes;
  store->Deposit(1650);
  EXPECT_EQ(bank(), 1650);
  EXPECT_EQ(flushes, before + 1);
  // Adding 1000 here would pass INT_MAX and wrap to a negative bank in plain int arithmetic.
  settings().setInt("totalMoney", INT_MAX - 10);
  store->Deposit(1000);
  EXPECT_EQ(bank(), 999999999) << "a deposit stops at the bank's limit";
  store->GainMoney(5);
  EXPECT_EQ(bank(), 999999999);
  store->MaxMoneyClamp();
  EXPECT_EQ(bank(), 999999999);
  EXPECT_EQ(store->getMoneyCount(), 999999999);
}

TEST_F(ProgressStore, MaxMoneyClampLeavesAnythingUpToTheLimit) {
  makeStore();
  for (int b : {0, 999999999}) {
    settings().setInt("totalMoney", b);
    store->MaxMoneyClamp();
    EXPECT_EQ(bank(), b);
  }
  settings().setInt("totalMoney", 1000000000);
  store->MaxMoneyClamp();
  EXPECT_EQ(bank(), 999999999);
}

TEST_F(ProgressStore, LotteryPrizesByDraw) {
  // The pairs sit on both sides of each boundary: of the draws 0 to 99, 6 pay 20000, 79 pay 10000
  // and 15 pay 5000.
  const std::pair<int, int> cases[] = {{0, 20000}, {5, 20000}, {6, 10000}, {84, 10000}, {85, 5000}, {99, 5000}};
  for (auto [draw, prize] : cases) EXPECT_EQ(lotteryPrize(draw), prize) << draw;
}

TEST_F(ProgressStore, GainsAreAnnouncedToThePayoutCounter) {
  makeStore();
  // The store knows nothing of this test type, so the object's name and the "Amount" message are
  // what connect them.
  auto* counter = engine.createObject("gain_money_complete_ad")->addComponent<AmountReceiver>();
  store->GainMoney(1200);
  seedRandom(42);
  const int expectedPrize = lotteryPrize(gameRandom().Range(0, 100));
  // Seeding again makes GainLottery repeat the draw just predicted. This holds only while that
  // draw is the first random number it takes.
  seedRandom(42);
  store->GainLottery();
  EXPECT_EQ(counter->amounts, (std::vector<int>{1200, expectedPrize}));
  EXPECT_EQ(bank(), 1200 + expectedPrize);
  engine.destroy(&counter->gameObject());
  // The destroyed object is gone after this frame, and counter must not be used from here on.
  frame();
  store->GainMoney(1);  // no counter in the scene: nothing to tell
  EXPECT_EQ(bank(), 1201 + expectedPrize);
}

TEST_F(ProgressStore, OnlyOneStoreLives) {
  makeStore();
  GameObject* copy = engine.createObject("DataManager copy");
  copy->addComponent<DataManager>();
  // The copy removes its whole object, not just the component, and the first store stays the
  // instance.
  frame();
  EXPECT_EQ(DataManager::Instance.get(), store);
  EXPECT_EQ(engine.find("DataManager copy"), nullptr);
}

TEST(ZuvoDataRecord, OwnsTheStartProductsRaisesRecordsAndDescribesItself) {
  EXPECT_TRUE(ZuvoData(0, "mall").unlocked);
  EXPECT_TRUE(ZuvoData(20, "CAR").unlocked);
  EXPECT_TRUE(ZuvoData(19, "global").unlocked);
  EXPECT_FALSE(ZuvoData(21, "MUSCLE").unlocked);
  ZuvoData d(3, "highway");
  d.UpdateData(75.258f, 4);
  // Both values are lower than the records, so neither replaces them.
  d.UpdateData(10, 2);
  EXPECT_EQ(d.timeRecord, 75.258f);
  EXPECT_EQ(d.crashRecord, 4);
  // 75.258 s is 1 minute and 15.258 s; the hundredths are cut, not rounded, or it would read
  // 15.26.
  EXPECT_EQ(d.Specs(), "ID3 - highway\nTIME RECORD: 01:15.25\nCRASH RECORD: 4");
  d.UnlockMe();
  EXPECT_TRUE(d.unlocked);
}

}  // namespace
}  // namespace zuvo::test
