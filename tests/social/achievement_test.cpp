// Restoring owned items from the platform's achievements, and the local
// achievement flags.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "round/round_test_support.h"
#include "social/achievement_flags.h"
#include "social/achievement_haistelija.h"
#include "social/achievement_list_text.h"
#include "social/achievement_records.h"

namespace zuvo::test {
namespace {

// Achievements as the platform would list them; ids are "id:" + constant
// name, and constants in `unknownNames` do not exist on the console.
class FakeAchievementRecords : public Component, public AchievementRecords {
 public:
  std::map<std::string, bool> table;
  std::vector<AchievementInfo> list;
  std::vector<std::string> unknownNames;
  int rebuilds = 0;
  // The fake offers itself through the service slot as soon as it is added, and withdraws on
  // destruction so that the slot does not keep pointing at a dead component.
  void Awake() override { ServiceSlot<AchievementRecords>::provide(*this); }
  void OnDestroy() override { ServiceSlot<AchievementRecords>::withdraw(*this); }
  // Only counts the request. The table stays as the test filled it, so it has to be filled before
  // the restorer reads it.
  void BuildAchievementTable() override { ++rebuilds; }
  const std::map<std::string, bool>& achievementTable() const override { return table; }
  // An unknown name gives an empty id rather than "id:" plus the name, which lets a test tell a
  // missing constant from one that is merely absent from the table.
  std::string achievementId(std::string_view name) const override {
    for (const std::string& unknown : unknownNames)
      if (unknown == name) return {};
    return "id:" + std::string(name);
  }
  // Answers inside the call, so a caller has its list before loadAchievements returns.
  void loadAchievements(ListDone done) override { done(list); }
};

class FakePurchaseManager : public Component {
 public:
  // Registers the method under its message name, so that a sender who knows only "UnlockSpecials"
  // and not this type can reach it.
  static void describe(TypeBuilder<FakePurchaseManager>& b) {
    b.name("FakePurchaseManager").message("UnlockSpecials", &FakePurchaseManager::UnlockSpecials);
  }
  int specials = 0;
  void UnlockSpecials() { ++specials; }
};

class FakeUnlockCounter : public Component, public UnlockCounter {
 public:
  int updates = 0;
  void Awake() override { ServiceSlot<UnlockCounter>::provide(*this); }
  void OnDestroy() override { ServiceSlot<UnlockCounter>::withdraw(*this); }
  void UpdateData() override { ++updates; }
};

// Builds table keys the same way achievementId does, from the constant name, so the tests' tables
// and the lookups agree.
std::string idOf(std::string_view item) { return "id:" + achievementConstantName(item); }

class AchievementTest : public RoundTest {
 protected:
  // Tests that leave this out run with a null `store`, and must check the settings instead of
  // calling ownedInStore.
  void withStore() {
    store = keep("DataManager")->addComponent<DataManager>();
    frame();
  }
  FakeAchievementRecords* withRecords() { return keep("Services")->addComponent<FakeAchievementRecords>(); }
  FakePurchaseManager* withPurchases() { return engine.createObject("PurchaseManager")->addComponent<FakePurchaseManager>(); }
  // The frame after adding the component lets it start, so the times the tests pass to seconds()
  // count from a running restorer.
  AchievementHaistelija* openMenu() {
    auto* restorer = engine.createObject("Achievements")->addComponent<AchievementHaistelija>();
    frame();
    return restorer;
  }
  // at() throws on a key the progress does not hold, so a misspelt item fails the test instead of
  // reading as not owned.
  bool ownedInStore(const std::string& key) { return store->mySaveData.at(key).unlocked; }
  DataManager* store = nullptr;
};

TEST_F(AchievementTest, ItemTableNamesEachItemsAchievement) {
  const auto& items = achievementItemKeys();
  EXPECT_EQ(items.size(), 56u);
  // The two items every fresh device owns are kept out of the table, so no achievement can restore
  // them.
  EXPECT_EQ(std::count(items.begin(), items.end(), "mall"), 0);
  EXPECT_EQ(std::count(items.begin(), items.end(), "CAR"), 0);
  const std::pair<const char*, const char*> names[] = {
      {"ICE CLEANER", "achievement_ice_cleaner"}, {"BIG RIG", "achievement_big_rig"},
      {"VANTA_Q", "achievement_vanta_q"},         {"beach", "achievement_beach"},
      {"LAW", "achievement_law"}};
  // The constant is "achievement_" plus the item in lower case with spaces turned into
  // underscores: "BIG RIG" becomes "achievement_big_rig", and the underscore in "VANTA_Q" stays.
  for (auto [item, name] : names) EXPECT_EQ(achievementConstantName(item), name);
}

TEST_F(AchievementTest, AReinstalledGameGetsBackEveryItemWhoseAchievementIsCompleted) {
  withStore();
  FakeAchievementRecords* records = withRecords();
  // Two completed items are mixed with entries that must restore nothing: an uncompleted one, a
  // free item and an id that belongs to no item.
  records->table = {{idOf("beach"), true},     {idOf("ICE CLEANER"), true}, {idOf("SUV"), false},
                    {idOf("mall"), true},      {"id:achievement_made_up", true}};
  FakePurchaseManager* purchases = withPurchases();
  auto* counter = engine.createObject("UnlockCount")->addComponent<FakeUnlockCounter>();
  openMenu();
  EXPECT_EQ(records->rebuilds, 1);
  // The two waits, 1.9 s and then 0.2 s, fall on either side of the 2 s delay, so the first check
  // sees the state before the online pass and the later ones see it at 2.1 s.
  seconds(1.9f);
  EXPECT_FALSE(settings().hasKey("beachPurchased")) << "the online pass waits 2 s for the list";

  seconds(0.2f);
  EXPECT_EQ(settings().getInt("beachPurchased"), 1);
  EXPECT_EQ(settings().getInt("ICE CLEANERPurchased"), 1);
  // An uncompleted achievement leaves the key absent; it does not store a 0.
  EXPECT_FALSE(settings().hasKey("SUVPurchased"));
  EXPECT_FALSE(settings().hasKey("mallPurchased")) << "the free items are not the table's";
  EXPECT_TRUE(ownedInStore("beach"));
  EXPECT_TRUE(ownedInStore("ICE CLEANER"));
  EXPECT_FALSE(ownedInStore("SUV"));
  EXPECT_EQ(purchases->specials, 2) << "after the online pass and after the offline pass";
  EXPECT_EQ(counter->updates, 2);
}

TEST_F(AchievementTest, AnAchievementTheConsoleDoesNotKnowRestoresNothing) {
  withStore();
  FakeAchievementRecords* records = withRecords();
  records->unknownNames = {"achievement_beach"};
  // Looking up "beach" yields an empty id here, and the table holds a completed entry under
  // exactly that key. Without a check for the empty id, the lookup would find it and restore the
  // item. The regular beach entry cannot be reached, because its id is never handed out.
  records->table = {{"", true}, {idOf("beach"), true}, {"id:achievement_made_up", true}};
  openMenu();
  seconds(2.1f);
  EXPECT_FALSE(settings().hasKey("beachPurchased"));
  EXPECT_FALSE(ownedInStore("beach"));
}

TEST_F(AchievementTest, WithoutAnAnswerTheStoredPurchasesAreStillApplied) {
  settings().setInt("desertPurchased", 1);
  withStore();
  // Clearing the flag after the store is up means that only the restorer's offline pass can make
  // the check below true, not the store's own start.
  store->mySaveData.at("desert").unlocked = false;  // as if the copy had been replaced
  FakePurchaseManager* purchases = withPurchases();
  openMenu();  // no records at all: signed out or no services client
  seconds(2.1f);
  EXPECT_TRUE(ownedInStore("desert"));
  EXPECT_EQ(purchases->specials, 2);
}

TEST_F(AchievementTest, WithoutProgressStoreOrPurchaseManagerThePurchasesAreStillStored) {
  // Only the records exist here, so the restorer has to get past the absent store and purchase
  // manager and still write the setting.
  FakeAchievementRecords* records = withRecords();
  records->table = {{idOf("moon"), true}};
  openMenu();
  seconds(2.1f);
  EXPECT_EQ(settings().getInt("moonPurchased"), 1);
}

class FlagTest : public AchievementTest {
 protected:
  GameObject* player() {
    GameObject* p = engine.createObject("Player");
    p->setTag("Player");
    return p;
  }
  // Fills in just the other object, which may be null to stand for a contact that has none.
  static Collision hitBy(GameObject* other) {
    Collision c;
    c.gameObject = other;
    return c;
  }
};

TEST_F(FlagTest, AchieveStoresTheFoundVehicleFlagOnce) {
  struct Case {
    bool onCommand, police, eldorado, monster;
    const char* key;  // null: nothing stored
  };
  // When several vehicle flags are set, police wins over eldorado and eldorado over monster; with
  // none set the default key is used. The first row shows that onCommand gates them all, since
  // police is set there and still nothing is stored.
  const Case cases[] = {
      {false, true, false, false, nullptr},
      {true, true, true, true, "foundPoliceCar"},
      {true, false, true, true, "foundEldorado"},
      {true, false, false, true, "foundMonsterTruck"},
      {true, false, false, false, "HeikkoaJaata"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key ? c.key : "off");
    // Each case needs empty settings: a key left by the previous one would count as stored
    // already, and the switched-off case expects no keys at all.
    settings().deleteAll();
    auto* flag = engine.createObject("Found")->addComponent<AchievementCS>();
    flag->onCommand = c.onCommand;
    flag->foundPoliceCar = c.police;
    flag->foundEldorado = c.eldorado;
    flag->foundMonsterTruck = c.monster;
    // The first call goes by message name and the second directly, so both routes are covered.
    flag->gameObject().sendMessage("Achieve");
    if (c.key) {
      EXPECT_EQ(settings().getInt(c.key), 1);
      EXPECT_EQ(flag->achievementID, c.key);
      // 5 differs from the 1 that Achieve stores, so a second write would show.
      settings().setInt(c.key, 5);  // stored already: a later start changes nothing
      flag->Achieve();
      EXPECT_EQ(settings().getInt(c.key), 5);
    } else {
      EXPECT_TRUE(settings().keys().empty());
    }
  }
}

TEST_F(FlagTest, ContactsByThePlayerStoreTheFlagWhenSwitchedOn) {
  GameObject* p = player();
  GameObject* stranger = engine.createObject("Stranger");
  auto* flag = engine.createObject("Ice")->addComponent<AchievementCS>();
  // Both contact switches are still off, so neither the player's contact nor one without an object
  // may store anything.
  flag->OnCollisionEnter(hitBy(p));
  flag->OnCollisionEnter(hitBy(nullptr));
  EXPECT_FALSE(settings().hasKey("HeikkoaJaata")) << "switched off";
  flag->onCollisionEnter = true;
  flag->OnCollisionEnter(hitBy(stranger));
  EXPECT_FALSE(settings().hasKey("HeikkoaJaata")) << "not the player";
  flag->OnCollisionEnter(hitBy(p));
  EXPECT_EQ(settings().getInt("HeikkoaJaata"), 1);

  auto* trigger = engine.createObject("Gate")->addComponent<AchievementCS>();
  // A component given its own id stores under that id, not under the default "HeikkoaJaata" used
  // above.
  trigger->achievementID = "GateFlag";
  trigger->onTriggerEnter = true;
  trigger->OnTriggerEnter(nullptr);
  EXPECT_FALSE(settings().hasKey("GateFlag"));
  trigger->OnTriggerEnter(p->addComponent<BoxCollider>());
  EXPECT_EQ(settings().getInt("GateFlag"), 1);
}

TEST_F(FlagTest, TheHooliganFlagNeedsSixDifferentObjectsInOneScene) {
  GameObject* p = player();
  std::vector<AchHooligan*> hooligans;
  // All six have to exist before the first contact, because each new instance resets the shared
  // count.
  for (int i = 0; i < 6; ++i) hooligans.push_back(engine.createObject("Hooligan")->addComponent<AchHooligan>());
  // Six hits on one object count as 1, the next four objects bring the count to 5, and the
  // stranger adds nothing, leaving it one short of the flag.
  for (int i = 0; i < 6; ++i) hooligans[0]->OnCollisionEnter(hitBy(p));
  for (int i = 1; i < 5; ++i) hooligans[size_t(i)]->OnCollisionEnter(hitBy(p));
  hooligans[5]->OnCollisionEnter(hitBy(engine.createObject("Stranger")));
  EXPECT_EQ(AchHooligan::runover, 5);
  EXPECT_FALSE(settings().hasKey("OldtownHooligan")) << "the same object twice counts once";

  // A new instance (a new scene) starts the count again.
  auto* another = engine.createObject("Hooligan")->addComponent<AchHooligan>();
  // This object had not counted yet, so without the reset it would have been the sixth and stored
  // the flag. After the reset it makes 1 and the new object makes 2.
  hooligans[5]->OnCollisionEnter(hitBy(p));
  EXPECT_FALSE(settings().hasKey("OldtownHooligan"));
  another->OnCollisionEnter(hitBy(p));
  EXPECT_EQ(AchHooligan::runover, 2);

  std::vector<AchHooligan*> fresh;
  for (int i = 0; i < 6; ++i) fresh.push_back(engine.createObject("Hooligan")->addComponent<AchHooligan>());
  for (AchHooligan* h : fresh) h->OnCollisionEnter(hitBy(p));
  EXPECT_EQ(settings().getInt("OldtownHooligan"), 1);
}

TEST_F(AchievementTest, TheDiagnosticListShowsOneLinePerAchievement) {
  FakeAchievementRecords* records = withRecords();
  // The rows cover both number forms: 100 prints without decimals and 37.5 keeps its one. An empty
  // date still leaves the space before it.
  records->list = {{"CgkI1", 100, true, "2026-12-31"}, {"CgkI2", 37.5, false, ""}};
  auto* list = engine.createObject("List")->addComponent<AchTesti>();
  frame();
  EXPECT_EQ(list->teksti, "My achievements:\n\tCgkI1 100 True 2026-12-31\n\tCgkI2 37.5 False \n");
  records->list.clear();
  // A repeated request replaces the text instead of adding to it, so the two earlier lines are
  // gone.
  list->loadAchievements();
  EXPECT_EQ(list->teksti, "No achievements returned");
}

}  // namespace
}  // namespace zuvo::test
