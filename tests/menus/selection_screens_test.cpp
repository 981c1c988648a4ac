// The shipped stage and vehicle screens: what the tape shows for owned,
// locked and not yet built stages, the vehicle row's sets and locks, and that
// every button text fits its button in all seven languages.
#include <filesystem>
#include <memory>

#include "csv/kieli.h"
#include "csv/localization_manager.h"
#include "menus/car_selection.h"
#include "menus/menu_scroll.h"
#include "menus/selection_start_continue.h"
#include "menus/selection_start_new.h"
#include "menus/stage_tape_menuttaja.h"
#include "platform/core/game_object.h"
#include "platform/io/files.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_module.h"
#include "platform/render/text_mesh_component.h"
#include "round/round_test_support.h"
#include "support/shipped_stage.h"
#include "support/temp_folder.h"

namespace zuvo::test {
namespace {

// Plays the shipped stage, vehicle and title screens on a test engine and checks labels, colours,
// colliders and stored settings. A test writes the store first, calls open() to enter the scene,
// and then reads objects back by name. Where a stage has to lack its scene file,
// withoutSceneFile() comes before open() as well, since it redirects the asset root. The store
// outlives each scene change within a test, so loops over cases rewrite the keys they depend on.
class SelectionScreens : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    ASSERT_TRUE(useShippedScenes(engine));
    makeManagers();
    keep("LocalizationManager")->addComponent<LocalizationManager>();
    frame();
  }
  void TearDown() override {
    // The asset root is set through a free function and not on the engine, so a redirect by
    // withoutSceneFile() would reach later tests in the same process unless it is reset here.
    setAssetRoot("");
    RoundTest::TearDown();
  }
  // The game data as shipped, but without the scene file of `stage`: the stage
  // is still in the scene list, so it is an owned stage whose scene is missing.
  void withoutSceneFile(const std::string& stage) {
    namespace fs = std::filesystem;
    const fs::path shipped(ZUVO_ASSET_DIR);
    const fs::path copy(assetCopy_.path());
    // Everything but scenes is linked as a whole. create_symlink throws if the link already
    // exists, so call this once per test.
    for (const fs::directory_entry& e : fs::directory_iterator(shipped))
      if (e.path().filename() != "scenes") fs::create_symlink(e.path(), copy / e.path().filename());
    // A real directory, not a link, so that one entry can be left out: for "arena" only arena.json
    // is skipped, and the shipped folder stays untouched.
    fs::create_directories(copy / "scenes");
    for (const fs::directory_entry& e : fs::directory_iterator(shipped / "scenes"))
      if (e.path().filename() != stage + ".json") fs::create_symlink(e.path(), copy / "scenes" / e.path().filename());
    setAssetRoot(copy.string());
  }
  void open(const std::string& scene) {
    enterScene(scene);
    frame(2);
  }
  bool active(const std::string& name) const {
    GameObject* o = engine.find(name);
    return o && o->activeInHierarchy();
  }
  std::string textOf(const std::string& name) const {
    GameObject* o = engine.find(name);
    TextMesh* t = o ? o->getComponent<TextMesh>() : nullptr;
    return t ? t->text : "<none>";
  }
  Color colorOf(const std::string& name) const { return engine.find(name)->getComponent<TextMesh>()->color; }

 private:
  TempFolder assetCopy_{"assets-copy"};
};

TEST_F(SelectionScreens, TheTapeShowsOwnedLockedAndComingStagesAsTheyAre) {
  struct Case {
    const char* what;
    int stage;                // index the tape opens on
    bool owned;               // "<stage>Purchased" stored
    int bank;
    bool showsLock;           // the lock, price and buy button instead of NEW GAME
    const char* startLabel;   // NEW GAME's label when it shows
    const char* price;
    bool priceGreen;
  };
  const Case cases[] = {
      {"the mall, free and built", 0, false, 0, false, "NEW GAME", "", false},
      {"a locked stage, too dear", 1, false, 100, true, "", "PRICE: 9999", false},
      {"a locked stage within the bank", 1, false, 20000, true, "", "PRICE: 9999", true},
      {"an owned stage not built yet", 7, true, 0, false, "COMING SOON", "", false},
  };
  withoutSceneFile("arena");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings().setInt("lastPlayedStage", c.stage);
    settings().setInt("totalMoney", c.bank);
    // Stage 1 is suburbia and stage 7 arena. The mall's case also clears suburbia's key, which has
    // no bearing on the mall: it is free.
    const char* owned = c.stage == 7 ? "arenaPurchased" : "suburbiaPurchased";
    if (c.owned) {
      settings().setInt(owned, 1);
    } else {
      settings().deleteKey(owned);
    }
    open("selectStage");
    EXPECT_EQ(active("Locked"), c.showsLock);
    EXPECT_EQ(active("NewGame_Button"), !c.showsLock);
    if (!c.showsLock) {
      EXPECT_EQ(textOf("NewGame_Button"), c.startLabel);
    }
    if (c.showsLock) {
      EXPECT_EQ(textOf("Price"), c.price);
      // Compares channels rather than an exact colour: green above red means affordable, as with
      // 20000 against 9999.
      EXPECT_EQ(colorOf("Price").g > colorOf("Price").r, c.priceGreen);
      EXPECT_TRUE(active("Buy_Button"));
    }
  }
}

TEST_F(SelectionScreens, AStageThatIsNotBuiltStaysOnTheMenuWhenStarted) {
  withoutSceneFile("arena");
  settings().setInt("lastPlayedStage", 7);
  settings().setInt("arenaPurchased", 1);
  open("selectStage");
  engine.find("NewGame_Button")->sendMessage("Click");
  // Enough frames for a scene change to show, so that still being on selectStage means the press
  // was refused.
  frame(30);
  EXPECT_EQ(engine.scenes().activeName(), "selectStage");
  // The vehicle screen picks its set from Levelname, so a refused start must not leave arena
  // there.
  EXPECT_NE(settings().getString("Levelname"), "arena");
}

TEST_F(SelectionScreens, TheTapeWrapsAtBothEndsAndSizesLongNames) {
  // 18 is the last of the 19 indices, so one step forward has to wrap to 0 and one step back to
  // 18.
  settings().setInt("lastPlayedStage", 18);
  open("selectStage");
  auto* menu = engine.find("StageMenu")->getComponent<Menuttaja>();
  ASSERT_EQ(menu->stageCount(), 19);
  EXPECT_EQ(textOf("Stage_Name"), "AFTERMATH");
  EXPECT_FLOAT_EQ(engine.find("Stage_Name")->getComponent<TextMesh>()->characterSize, 0.4f);
  engine.find("Tape")->sendMessage("Forward");
  frame(60);  // the slide out, the turn and the slide back in
  EXPECT_EQ(menu->i, 0);
  EXPECT_EQ(textOf("Stage_Name"), "MALL");
  EXPECT_FLOAT_EQ(engine.find("Stage_Name")->getComponent<TextMesh>()->characterSize, 0.5f);
  EXPECT_EQ(gm->currentStage, "mall");
  // Called directly and read without a frame between, so the index and CurrentPrice must change
  // inside the call.
  menu->Backward();
  EXPECT_EQ(menu->i, 18);
  EXPECT_EQ(settings().getInt("CurrentPrice"), 61600) << "the price of the stage shown";
}

TEST_F(SelectionScreens, TheVehicleScreenShowsTheSetOfTheChosenStage) {
  struct Case {
    const char* stage;
    size_t models;
    const char* first;
  };
  for (const Case& c : {Case{"mall", 32, "CAR"}, Case{"lakeside", 4, "BUBBLE"}, Case{"aftermath", 3, "WRECK"}}) {
    SCOPED_TRACE(c.stage);
    settings().setString("Levelname", c.stage);
    // With the key gone, the 1 read below can only come from opening the screen.
    settings().deleteKey(std::string(c.first) + "Purchased");
    open("selectCar");
    auto* row = engine.findObjectOfType<CarSelection>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->currentCars.size(), c.models);
    EXPECT_EQ(gm->currentSelection, c.first);
    EXPECT_EQ(settings().getInt(std::string(c.first) + "Purchased"), 1) << "the first of every set is free";
    EXPECT_EQ(textOf("Start_Button"), "PLAY");
  }
}

TEST_F(SelectionScreens, ALockedVehicleCannotStartUntilItIsBought) {
  settings().setString("Levelname", "mall");
  open("selectCar");
  engine.find("VehicleRow")->sendMessage("Forward");
  frame();
  // One step from CAR, the first of the mall's set. The rest depends on this being a vehicle not
  // owned, hence the ASSERT.
  ASSERT_EQ(gm->currentSelection, "MUSCLE");
  auto* start = engine.findObjectOfType<ButtonStartContinue>();
  EXPECT_EQ(textOf("Start_Button"), "LOCKED");
  EXPECT_FALSE(start->colli->enabled());
  EXPECT_TRUE(start->colliyla->enabled()) << "the buy plate takes taps";
  EXPECT_TRUE(active("Red_Stripe"));
  // Calling Click() bypasses the disabled collider, so the component has to refuse by itself while
  // the vehicle is locked.
  start->Click();
  frame(60);
  EXPECT_EQ(engine.scenes().activeName(), "selectCar");
  // Buys by writing the store alone; one frame later the button must have picked it up without the
  // scene being entered again.
  settings().setInt("MUSCLEPurchased", 1);
  frame();
  EXPECT_EQ(textOf("Start_Button"), "PLAY");
  EXPECT_TRUE(start->colli->enabled());
  EXPECT_FALSE(start->colliyla->enabled());
  EXPECT_FALSE(active("Red_Stripe"));
}

TEST_F(SelectionScreens, EveryButtonTextFitsItsButtonInAllSevenLanguages) {
  auto* table = engine.findObjectOfType<LocalizationManager>();
  ASSERT_NE(table, nullptr);
  for (const char* scene : {"title", "selectStage", "selectCar", "selectCarXmas"}) {
    open(scene);
    for (BoxCollider* box : engine.findObjectsOfType<BoxCollider>()) {
      GameObject& button = box->gameObject();
      if (!button.compareTag("Button")) continue;
      for (TextMesh* label : button.getComponentsInChildren<TextMesh>(true)) {
        // The texts this label can show: its scene text, and NEW GAME's and
        // the start plate's state texts.
        std::vector<std::string> keys = {label->text};
        if (button.getComponent<ButtonStartNew>() || button.getComponent<ButtonStartContinue>())
          keys.insert(keys.end(), {"LOCKED", "LOADING", "COMING SOON"});
        for (const std::string& key : keys) {
          for (int language = 0; language < kKieliCount; ++language) {
            const std::string* shown = table->find(language, key);
            if (!shown) continue;  // not a key: shown as it is, e.g. "<"
            // The label is filled with each text only to measure it and then put back, so the
            // scene's own text survives.
            const std::string saved = label->text;
            label->text = *shown;
            // Layout width and box width are both multiplied by the lossy scale to compare them in
            // world units. The 0.2 is a margin: a box 3 wide at scale 1 leaves 2.8 for the text.
            const float width = label->layoutSize().x * label->transform().lossyScale().x;
            label->text = saved;
            EXPECT_LE(width, box->size().x * button.transform().lossyScale().x - 0.2f)
                << '"' << *shown << "\" on " << button.name() << " in " << scene;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace zuvo::test

namespace zuvo::test {
namespace {

TEST_F(SelectionScreens, TheTitleHasAPagePerStageWhoseStartButtonShowsTheStagesState) {
  settings().setInt("cemeteryPurchased", 1);
  settings().setInt("arenaPurchased", 1);
  withoutSceneFile("arena");
  open("title");
  auto* scroll = engine.findObjectOfType<MenuScroll>();
  ASSERT_NE(scroll, nullptr);
  // 19 stage pages and two more, 0 and 1; the mall's page is therefore 2, the one JumpTo() gets
  // below.
  EXPECT_EQ(scroll->pageCount(), 21);
  EXPECT_EQ(scroll->startButtons.size(), 19u);
  EXPECT_EQ(scroll->mones, 1) << "the main page first";
  EXPECT_EQ(textOf("Start_mall"), "PLAY");
  EXPECT_EQ(textOf("Start_suburbia"), "LOCKED");
  EXPECT_EQ(textOf("Start_cemetery"), "PLAY") << "owned and built";
  EXPECT_EQ(textOf("Start_arena"), "COMING SOON") << "owned, but its scene is not built";

  scroll->JumpTo(2);
  scroll->StartGame();
  // The limit ends the wait if the load never happens; the check after the loop then reports it.
  int frames = 0;
  while (engine.scenes().activeName() != "selectCar" && frames++ < 60) frame();
  EXPECT_EQ(engine.scenes().activeName(), "selectCar");
  EXPECT_EQ(settings().getString("Levelname"), "mall");
  EXPECT_EQ(gm->alkuMenu, 2) << "coming back to the title reopens this page";
}

}  // namespace
}  // namespace zuvo::test
