// The endless floor: a tile the player touches lays the free cells of the
// grid around it from the stage pool, once per touch; tiles farther from the
// player than the grid reaches put themselves away (the corners at once).
#include <algorithm>
#include <memory>
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "pooling/stage_pooler.h"
#include "pooling/stage_populate.h"
#include "round/round_test_support.h"

namespace zuvo::test {
namespace {

// The tests build a stage pool and one tile at the origin, then let a player touch that tile and
// look at what gets laid around it. Some run frames so that physics reports the overlap, while
// others call the tile's trigger methods directly to control the exact order of touches. Results
// are read from tile names, which carry grid offsets, from the logged number of tiles laid and
// from the pool's total. The floor has to be made first, since it sets the pool and first tile
// that the tests use.
class StagePopulateTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
    useBareScenes({"splash", "moon"});
    enterScene("moon");
  }
  // The stage pool of moon tiles and the first tile at the origin.
  StagePopulate* makeFloor(int pooled = 10, bool grows = true) {
    GameObject* tile = engine.scenes().loadTemplate("moon_tile");
    EXPECT_NE(tile, nullptr);
    GameObject* holder = engine.createObject("StagePooler");
    // The holder is inactive while the template, amount and growth flag are set, so the pool sees
    // them all when it wakes.
    holder->setActive(false);
    pool = holder->addComponent<StagePooler>();
    pool->pooledObject = tile;
    pool->pooledAmount = pooled;
    pool->willGrow = grows;
    holder->setActive(true);
    // The origin tile is copied straight from the template and not taken from the pool, so it
    // counts neither towards the pool's total nor against its free tiles.
    first = engine.instantiate(*tile, InstantiateOptions{})->getComponent<StagePopulate>();
    frame();
    return first;
  }
  // A "Player" body standing on the tile (inside its trigger volume).
  GameObject* makePlayer(Vec3 at = {0, 1, 0}) {
    GameObject* p = engine.createObject("Buggy");
    p->setTag("Player");
    p->transform().setPosition(at);
    p->addComponent<BoxCollider>()->setSize({1.6f, 0.6f, 2.8f});
    Rigidbody* body = p->addComponent<Rigidbody>();
    // Without gravity the body stays at the height it was given instead of falling during the
    // frames a test runs.
    body->setUseGravity(false);
    return p;
  }
  int activeTiles() const {
    int n = 0;
    // Searching backwards from position 0 makes this a starts-with test. It leaves out other
    // objects tagged Ground, such as the origin tile, whose name has no grid offset.
    for (GameObject* o : engine.findGameObjectsWithTag("Ground")) n += o->name().rfind("stage_", 0) == 0;
    return n;
  }
  StagePooler* pool = nullptr;
  StagePopulate* first = nullptr;
};

TEST_F(StagePopulateTest, ThePlayerDrivingOntoATileLaysTheGridAroundIt) {
  makeFloor();
  LogCapture log;
  makePlayer();
  frame(2);  // the trigger overlap is seen in the next step
  EXPECT_TRUE(first->alreadyDone);
  // Offsets run from -3 to 3 on both axes, which makes 7 * 7 = 49 cells, and the touched tile
  // already fills the middle one.
  EXPECT_TRUE(log.contains("48 stages created"));
  EXPECT_NE(engine.find("stage_-3_2"), nullptr) << "tiles are named by their grid offset";
  EXPECT_NE(engine.find("stage_3_-2"), nullptr);
  const GameObject* laid = engine.find("stage_1_0");
  ASSERT_NE(laid, nullptr);
  // One grid step is 10 units, so offset (1, 0) from the origin tile lies at x = 10.
  EXPECT_EQ(laid->transform().position(), (Vec3{10, 0, 0}));
  // Past the pool's ten, it grew.
  EXPECT_EQ(pool->pooledObjects.howManyObjTotal(), 48);
}

TEST_F(StagePopulateTest, TheCornerTilesOfAFreshGridGoAwayAtOnce) {
  makeFloor();
  makePlayer();
  frame(2);
  // The first two frames get the grid laid, and this one gives the new tiles a turn to measure
  // their distance to the player.
  frame();
  // Tiles within 40 of the player stay; (30, 30) is 42.4 away.
  for (const char* corner : {"stage_-3_-3", "stage_-3_3", "stage_3_-3", "stage_3_3"}) {
    SCOPED_TRACE(corner);
    EXPECT_EQ(engine.find(corner), nullptr);
  }
  // This tile is at (30, 20), about 36.1 from the player and so within 40. Only the four cells
  // with both offsets at 3 or -3 are too far.
  EXPECT_NE(engine.find("stage_3_2"), nullptr);
  EXPECT_EQ(activeTiles(), 48 - 4);
}

TEST_F(StagePopulateTest, ATouchLaysOnceAndAfterLeavingOnlyIntoFreedCells) {
  makeFloor();
  LogCapture log;
  GameObject* player = makePlayer();
  Collider* body = player->getComponent<Collider>();
  // No frame runs after the player is made, so these direct calls are the only touches the tile
  // receives, and no laid tile gets a frame in which to put itself away.
  first->OnTriggerEnter(body);
  first->OnTriggerEnter(body);  // still touching
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "pooling: 48 stages created"), 1);
  // Two cells are emptied while the player still touches the tile. They are refilled only after an
  // exit and a new entry, and the count of 2 shows that occupied cells are skipped.
  engine.find("stage_1_1")->setActive(false);
  engine.find("stage_-2_0")->setActive(false);
  first->OnTriggerExit(body);
  first->OnTriggerEnter(body);
  EXPECT_TRUE(log.contains("2 stages created"));
  EXPECT_NE(engine.find("stage_1_1"), nullptr);
}

TEST_F(StagePopulateTest, ASomeoneElseTouchingFirstHoldsThePlayerOffUntilThePlayerLeaves) {
  makeFloor();
  LogCapture log;
  // The player stands well away from the tile at the origin, so the touches come only from the
  // calls below.
  GameObject* player = makePlayer({50, 1, 50});
  GameObject* rock = engine.createObject("Crash_Dummy");
  rock->setTag("Score");
  Collider* rockCollider = rock->addComponent<BoxCollider>();
  Collider* playerCollider = player->getComponent<Collider>();
  // The first toucher claims the tile even though it is not the player, so the player's entry
  // right after it lays nothing. Only an exit by the player clears that claim, which is why the
  // player has to leave and enter again.
  first->OnTriggerEnter(rockCollider);
  first->OnTriggerEnter(playerCollider);
  EXPECT_FALSE(log.contains("stages created"));
  first->OnTriggerExit(rockCollider);
  first->OnTriggerEnter(playerCollider);
  EXPECT_FALSE(log.contains("stages created")) << "the other one leaving does not count";
  first->OnTriggerExit(playerCollider);
  first->OnTriggerEnter(playerCollider);
  EXPECT_TRUE(log.contains("48 stages created"));
}

TEST_F(StagePopulateTest, AnExhaustedPoolThatDoesNotGrowLaysWhatItHas) {
  makeFloor(10, false);
  LogCapture log;
  // The pool's ten tiles go to ten of the 48 free cells and the rest stay empty; running out ends
  // the laying early, and the log gives the number actually laid.
  first->OnTriggerEnter(makePlayer()->getComponent<Collider>());
  EXPECT_TRUE(log.contains("10 stages created"));
}

TEST_F(StagePopulateTest, TilesAreTintedGreyDarkWhenLaidAndLighterWhenTouched) {
  makeFloor();
  for (float k : {0.1f, 0.9f}) {
    SCOPED_TRACE(k);
    float brightest = 0;
    // Each call draws a new shade, so one sample says little. Over 40 draws none may exceed k, and
    // the brightest must pass half of k, which a shade stuck near black would fail.
    for (int i = 0; i < 40; ++i) {
      first->Tint(k);
      const Color c = first->rend->material().color;
      // Building the expected colour from the red channel checks that green and blue equal it and
      // that alpha is 1, whatever shade was drawn.
      EXPECT_EQ(c, (Color{c.r, c.r, c.r, 1})) << "grey";
      EXPECT_LE(c.r, k);
      brightest = std::max(brightest, c.r);
    }
    EXPECT_GT(brightest, k * 0.5f) << "up to the tint";
  }
}

}  // namespace
}  // namespace zuvo::test
