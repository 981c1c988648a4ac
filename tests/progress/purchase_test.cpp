// Buying the current selection, the special vehicles that follow the owned
// count, and the purchase dialog's camera.
#include "platform/render/camera_component.h"
#include "progress/economy_test_support.h"

namespace zuvo::test {
namespace {

// Checks the purchase manager without its buttons. Product sells the named selection at the price
// in CurrentPrice, takes the credits from totalMoney, marks the item as owned in both the settings
// and the progress store, and then lets the special vehicles follow the new count. Tests put an
// offer or a number of owned products in place first and then read the settings back. The last
// tests use a barer fixture, because there the order in which the managers are made is itself
// under test.
class Purchases : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    makeEconomy();
  }
  void offer(const std::string& selection, int price, int bankBefore) {
    gm->currentSelection = selection;
    // Product receives just the name, so the price has to be stored before it is called.
    settings().setInt("CurrentPrice", price);
    settings().setInt("totalMoney", bankBefore);
  }
  // Owns `n` products in all: "mall", "CAR" and n - 2 more vehicles.
  void ownProducts(int n) {
    // Sixteen names allow n up to 18. The specials are left out, since they are granted by count.
    static const char* more[] = {"MUSCLE", "HEARSE", "GROOVEBUS", "RICKSHAW", "SEDAN", "RALLY", "PICKUP", "VAN",
                                 "WAGON", "RV", "BUS", "TROLLEY", "CLASSIC", "BULLDOZER", "MONSTER", "POLICE"};
    for (int k = 0; k < n - 2; ++k) {
      // Both sides are set: the key is what is stored, while the count goes by the dictionary.
      // Calling again with a larger n repeats the earlier names without counting them twice.
      settings().setInt(std::string(more[k]) + "Purchased", 1);
      store->Unlock(more[k]);
    }
  }
};

TEST_F(Purchases, AProductIsBoughtOnlyWithEnoughCreditsAndOnlyOnce) {
  struct Case {
    const char* selection;
    int price, bank;
    bool bought;
    int bankAfter;
  } cases[] = {
      {"SUPER", 9999, 9998, false, 9998},  // one credit short
      {"SUPER", 9999, 9999, true, 0},      // exactly the price
      {"HEAVY VAN", 500, 800, true, 300},
      {"beach", 0, 0, true, 0},            // a free product
      {"CAR", 100, 800, false, 800},       // owned from the start
      {"TRUCK", 100, 800, false, 800},     // special: unlocked by count, never sold
      {"SEDAN", -5000, 10, false, 10},     // a negative price would pay the player
      {"global", 100, 800, false, 800},    // not a product one can own
      {"nowhere", 100, 800, false, 800},
  };
  // The cases share one store, so their order matters: ownership gained in one carries over to the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    offer(c.selection, c.price, c.bank);
    // "beach" is the fifth product owned, after "mall", "CAR", SUPER and HEAVY VAN, so it grants
    // the truck. TRUCK is therefore already owned when its own case comes, and the refusal must
    // leave that key alone.
    const bool ownedBefore = settings().getInt(std::string(c.selection) + "Purchased") > 0;
    EXPECT_EQ(purchases->Product(c.selection), c.bought);
    EXPECT_EQ(bank(), c.bankAfter);
    EXPECT_EQ(settings().getInt(std::string(c.selection) + "Purchased") > 0, c.bought || ownedBefore);
    if (c.bought) {
      EXPECT_TRUE(store->isUnlocked(c.selection));
      EXPECT_EQ(store->getMoneyCount(), c.bankAfter) << "the store's copy of the bank follows";
    }
  }
  // One call for each sale, in order, with the name in lower case and its space kept; refused
  // offers add none.
  EXPECT_EQ(services->calls, (std::vector<std::string>{"byName achievement_super", "byName achievement_heavy van",
                                                        "byName achievement_beach"}));
}

TEST_F(Purchases, SpecialVehiclesFollowTheOwnedCountBothWays) {
  struct Step {
    int owned;
    int truck, plane, dummy;
  } steps[] = {{4, 0, 0, 0}, {5, 1, 0, 0}, {9, 1, 0, 0}, {10, 1, 1, 0}, {14, 1, 1, 0}, {15, 1, 1, 1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.owned);
    ownProducts(s.owned);
    // The truck granted at 5 must not count as owned here, or specials would help to unlock one
    // another.
    ASSERT_EQ(store->unlockedCount(), s.owned);
    purchases->UnlockSpecials();
    EXPECT_EQ(settings().getInt("TRUCKPurchased"), s.truck);
    EXPECT_EQ(settings().getInt("PLANEPurchased"), s.plane);
    EXPECT_EQ(settings().getInt("DUMMYPurchased"), s.dummy);
  }
  // Only the dictionary entry changes while CLASSIC's stored key stays 1, so the special must
  // follow the dictionary's count.
  store->getData().at("CLASSIC").unlocked = false;  // fourteen again
  purchases->UnlockSpecials();
  EXPECT_EQ(settings().getInt("DUMMYPurchased"), 0) << "a lower count takes the special back";
}

TEST_F(Purchases, TheFifthBoughtProductGrantsTheTruck) {
  // "mall", "CAR", MUSCLE and HEARSE; COUPE makes five, and the sale itself must update the
  // specials.
  ownProducts(4);
  offer("COUPE", 1000, 1000);
  ASSERT_TRUE(purchases->Product("COUPE"));
  EXPECT_EQ(settings().getInt("TRUCKPurchased"), 1);
}

TEST_F(Purchases, TheDialogCameraSwitchesWithPauseAndIsFoundAgainByTheScenesInit) {
  EXPECT_FALSE(purchases->isPaused);
  purchases->Pause();
  EXPECT_TRUE(purchases->isPaused) << "without a dialog camera the flag still follows";

  GameObject* cam = engine.createObject("Camera_PURCHASE");
  Camera* camera = cam->addComponent<Camera>();
  // The manager was made before this camera existed, so the scene's init has to hand it over.
  engine.createObject("Init")->addComponent<PurchaseInit>();
  frame();
  EXPECT_EQ(purchases->purchaseCamera.get(), cam);
  EXPECT_FALSE(purchases->isPaused) << "a scene's start closes the dialog";
  EXPECT_FALSE(camera->enabled());
  purchases->Pause();
  EXPECT_TRUE(camera->enabled());
  purchases->UnPause();
  EXPECT_FALSE(camera->enabled());
  engine.destroy(cam);
  frame();
  EXPECT_FALSE(purchases->purchaseCamera) << "a destroyed camera reads as gone";
  // Pausing after the camera is gone must still set the flag and not touch the destroyed object.
  purchases->Pause();
  EXPECT_TRUE(purchases->isPaused);
}

TEST_F(Purchases, ASecondManagerRemovesItselfAndTheFirstStaysTheInstance) {
  GameObject* copy = engine.createObject("PurchaseManager copy");
  copy->addComponent<PurchaseManager>();
  // The reference is taken while the copy exists, because the plain pointer must not be used after
  // the frame that removes it.
  const ObjectRef copyRef(copy);
  frame();
  EXPECT_FALSE(copyRef) << "the copy removed its own object";
  EXPECT_EQ(PurchaseManager::Instance.get(), purchases);
}

// Built on the plain round fixture, so no purchase manager or progress store exists until a test
// makes one.
class SpecialsAtStart : public RoundTest {};

TEST_F(SpecialsAtStart, SkippedWithoutAProgressStoreOrBeforeItsDictionaryIsBuilt) {
  // Counting with no products would find fewer than five and reset this key to 0, so a 1 that
  // stays shows the step was skipped.
  settings().setInt("TRUCKPurchased", 1);
  GameObject* o = keep("PurchaseManager");
  PurchaseManager* manager = o->addComponent<PurchaseManager>();
  manager->UnlockSpecials();
  EXPECT_EQ(settings().getInt("TRUCKPurchased"), 1) << "no store: nothing to count";
  keep("DataManager")->addComponent<DataManager>();  // awake, not started: no dictionary
  manager->UnlockSpecials();
  EXPECT_EQ(settings().getInt("TRUCKPurchased"), 1);
}

TEST_F(SpecialsAtStart, TheStoreStartsFirstEvenWhenThePurchaseManagerIsMadeFirst) {
  // These three with "mall" and "CAR" make exactly five, the least that grants the truck. A count
  // taken before the store had started would miss them.
  for (const char* v : {"MUSCLE", "HEARSE", "SEDAN"}) settings().setInt(std::string(v) + "Purchased", 1);
  keep("PurchaseManager")->addComponent<PurchaseManager>();
  keep("DataManager")->addComponent<DataManager>();
  frame();
  EXPECT_EQ(DataManager::Instance->unlockedCount(), 5);
  EXPECT_EQ(settings().getInt("TRUCKPurchased"), 1) << "the count was taken from the started store";
}

}  // namespace
}  // namespace zuvo::test
