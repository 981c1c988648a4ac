// The manager's named pools: copies made up front and inactive, handed out
// from the lowest index, put away by deactivation, never grown; reset at
// every round start and on every scene that is not a stage; game-phase-only
// operations; removing and adding pools; one manager per process.
#include "pooling/pool_manager.h"

#include "platform/math/quaternion.h"
#include "pooling_test_support.h"

namespace zuvo::test {
namespace {

using PoolManagerTest = PoolTest;

// Works one PoolManager by pool name and checks which copies it hands out, counts and puts away. A
// copy is busy while it is active and free while it is not, so the tests change the counts with
// plain setActive calls. After makeAll both pools hold ten copies, so a count of 9 or 8 means ten
// less those in use or destroyed. Respawning needs a running round, which is why some tests call
// startRound first, while GetPrefab and the counts do not.
TEST_F(PoolManagerTest, CopiesAreMadeInactiveNumberedAndKeptAcrossLoads) {
  makeAll();
  ASSERT_EQ(pools->howManyPrefabsTotal("policeCar"), 10);
  ASSERT_EQ(pools->howManyPrefabsTotal("fireStone"), 10);
  EXPECT_EQ(pools->howManyPrefabsAvailable("policeCar"), 10);
  std::vector<GameObject*> copies = takeAll("policeCar");
  ASSERT_EQ(copies.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(copies[i]->name(), "Police(C" + std::to_string(i));  // "Police(Clone)" cut to 8, then the index
    EXPECT_TRUE(copies[i]->isPersistent());
    // The one activation comes from taking the copy out of the pool; a copy that had been active
    // while it was built would show 2.
    EXPECT_EQ(copies[i]->getComponent<ActivationCounter>()->enables, 1) << "no activation while being made";
  }
  // An engine name shorter than 8 characters is kept whole.
  GameObject* unnamed = makeTemplate("");
  pools->AddPoolable("short", unnamed, 2);
  // The empty name plus "(Clone)" makes 7 characters, one under the cut at 8, so the index follows
  // the whole of it.
  EXPECT_EQ(pools->GetPrefab("short")->name(), "(Clone)0");
}

TEST_F(PoolManagerTest, FreeCopiesAreHandedOutLowIndicesFirst) {
  makeAll();
  GameObject* first = pools->GetPolice();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf()) << "handed out inactive";
  EXPECT_EQ(pools->GetPolice(), first) << "still free until activated";
  first->setActive(true);
  GameObject* second = pools->GetPolice();
  EXPECT_NE(second, first);
  second->setActive(true);
  EXPECT_EQ(pools->howManyPrefabsAvailable("policeCar"), 8);
  // Copy 0 is free again and comes before the untouched copies from index 2 on, so it is the next
  // one handed out.
  first->setActive(false);  // put back
  EXPECT_EQ(pools->GetPolice(), first);
  EXPECT_EQ(pools->howManyPrefabsAvailable("policeCar"), 9);
}

TEST_F(PoolManagerTest, ExhaustedFixedPoolAnswersNullAndNeverGrows) {
  makeAll();
  startRound();
  // Eleven calls for ten copies: the last finds none free and has no effect. The round has to be
  // running, or no call would bring anything out.
  for (int i = 0; i < 11; ++i) pools->RespawnPrefab("fireStone", {float(i), 20, 0}, Euler(0, 90, 0));
  EXPECT_EQ(pools->howManyPrefabsTotal("fireStone"), 10);
  EXPECT_EQ(pools->howManyPrefabsAvailable("fireStone"), 0);
  EXPECT_EQ(pools->GetFirestone(), nullptr);
  EXPECT_FALSE(pools->isPrefabAvailable("fireStone"));
  EXPECT_FALSE(pools->isEveryPrefabAvailable("fireStone"));
  GameObject* busy = pools->getBusyObj("fireStone");
  ASSERT_NE(busy, nullptr);
  EXPECT_EQ(busy->name(), "Meteor(C0");
  // x is 0 from the first call. Had the eleventh taken over copy 0 for want of a free one, x would
  // be 10.
  EXPECT_EQ(busy->transform().position(), (Vec3{0, 20, 0}));
  EXPECT_NEAR(busy->transform().eulerAngles().y, 90, 1e-3);
  EXPECT_TRUE(pools->isEveryPrefabAvailable("policeCar"));
}

TEST_F(PoolManagerTest, RoundStartPutsEveryCopyAway) {
  makeAll();
  std::vector<GameObject*> inUse = takeAll("policeCar");
  // Puts a copy of the second pool in use too, so its count below proves a reset and not just that
  // nothing was taken.
  pools->GetFirestone()->setActive(true);
  startRound();  // the round manager's GameStart
  EXPECT_EQ(pools->howManyPrefabsAvailable("policeCar"), 10);
  EXPECT_EQ(pools->howManyPrefabsAvailable("fireStone"), 10);
  for (GameObject* o : inUse) EXPECT_FALSE(o->activeSelf());
}

TEST_F(PoolManagerTest, LoadingAMenuPutsCopiesAwayAndLoadingAStageDoesNot) {
  struct Case {
    const char* scene;
    bool putAway;
  };
  makeAll();
  for (const Case c : {Case{"title", true}, Case{"mall", false}, Case{"holiday", false}, Case{"selectStage", true},
                       Case{"splash", true}}) {
    SCOPED_TRACE(c.scene);
    // A stage load leaves its copy active, so without this the row after it would start with one
    // copy fewer.
    pools->Reset();
    GameObject* police = pools->GetPolice();
    police->setActive(true);
    enterScene(c.scene);
    EXPECT_EQ(police->activeSelf(), !c.putAway);
    EXPECT_EQ(pools->howManyPrefabsTotal("policeCar"), 10) << "copies survive the load";
  }
}

TEST_F(PoolManagerTest, GamePhaseOnlyOperationsWaitForTheGamePhase) {
  struct Case {
    const char* state;
    bool manager, gameStarted, gameOver, dummyIsWalking, gamePhase;
  };
  // The phase is open while a round is started and not over, and also while the driver walks, even
  // before the start. The row without a round manager has to come first, because the managers made
  // for the second row stay for the rest.
  for (const Case c : {Case{"no round manager", false, true, false, false, false},
                       Case{"round over", true, true, true, false, false},
                       Case{"not started", true, false, false, false, false},
                       Case{"driver on foot", true, false, false, true, true},
                       Case{"round running", true, true, false, false, true}}) {
    SCOPED_TRACE(c.state);
    if (c.manager && !gm) makeManagers();
    if (!c.manager && !pools) pools = makePoolManager(makeTemplate("Police"), makeTemplate("Meteor"));
    if (gm) {
      gm->gameStarted = c.gameStarted;
      gm->gameOver = c.gameOver;
      gm->dummyIsWalking = c.dummyIsWalking;
    }
    // Puts away the car an open row brought out, so each row starts with ten free. It has to work
    // in closed phases too.
    pools->Reset();
    pools->RespawnPrefab("policeCar", {1, 2, 3});
    EXPECT_EQ(pools->howManyPrefabsAvailable("policeCar"), c.gamePhase ? 9 : 10) << "counted at any time";
    EXPECT_EQ(pools->getBusyObj("policeCar") != nullptr, c.gamePhase);
    EXPECT_EQ(pools->isPrefabAvailable("policeCar"), c.gamePhase);
    EXPECT_EQ(pools->isEveryPrefabAvailable("fireStone"), c.gamePhase);
    EXPECT_NE(pools->GetPolice(), nullptr) << "GetPrefab works outside the game phase";
  }
}

TEST_F(PoolManagerTest, RemovedPoolsAreGoneAndNamesCanBeReused) {
  makeAll();
  startRound();
  DebugLogCapture debug;
  GameObject* police = pools->GetPolice();
  // Reads as null once the object is destroyed, whereas the raw pointer would be left dangling.
  ObjectRef policeRef = police;
  pools->RemovePoolable("policeCar");
  // Destruction is finished by the frame, so the reference can be checked only after it.
  frame();
  EXPECT_EQ(policeRef, nullptr) << "copies destroyed";
  EXPECT_EQ(pools->GetPolice(), nullptr);
  EXPECT_EQ(debug.count("error, pooled prefab not found"), 1);
  EXPECT_EQ(pools->howManyPrefabsTotal("policeCar"), 0);
  EXPECT_FALSE(pools->isPrefabAvailable("policeCar"));
  pools->RespawnPrefab("policeCar", {});  // nothing to do, nothing breaks
  pools->DeactivatePrefabs("policeCar");

  // A taken name or a count below 1 changes nothing.
  pools->AddPoolable("fireStone", policeTemplate, 3);
  EXPECT_EQ(pools->howManyPrefabsTotal("fireStone"), 10);
  pools->AddPoolable("policeCar", policeTemplate, 0);
  EXPECT_EQ(pools->howManyPrefabsTotal("policeCar"), 0);

  pools->RemoveAll();
  EXPECT_EQ(pools->GetFirestone(), nullptr);
  pools->AddPoolable("policeCar", policeTemplate, 3);
  EXPECT_EQ(pools->howManyPrefabsTotal("policeCar"), 3);
  EXPECT_NE(pools->GetPolice(), nullptr);
  // The second message comes from GetFirestone after RemoveAll. Counting, respawning and
  // deactivating in a missing pool added none of their own.
  EXPECT_EQ(debug.count("error, pooled prefab not found"), 2);
}

TEST_F(PoolManagerTest, DestroyedCopyIsSkipped) {
  makeAll();
  startRound();
  GameObject* first = pools->GetPolice();
  // The object is only marked here and freed during the next frame. The pool has to skip it in
  // both states, hence the checks on each side of frame().
  engine.destroy(first);
  GameObject* next = pools->GetPolice();
  EXPECT_NE(next, first) << "skipped at once, before it is freed";
  frame();
  EXPECT_EQ(pools->GetPolice(), next);
  EXPECT_EQ(pools->howManyPrefabsAvailable("policeCar"), 9);
  // The destroyed copy keeps its place in the total but can no longer be handed out, so the two
  // numbers stay one apart.
  EXPECT_EQ(pools->howManyPrefabsTotal("policeCar"), 10);
  EXPECT_FALSE(pools->isEveryPrefabAvailable("policeCar")) << "never again once a copy is gone";
  startRound();  // resetting passes over the destroyed copy
  EXPECT_EQ(pools->howManyPrefabsAvailable("policeCar"), 9);
}

TEST_F(PoolManagerTest, MissingTemplateLeavesThatPoolOut) {
  makeManagers();
  // The captures must be in place before the manager is made, because the missing template is
  // reported while it builds its pools.
  LogCapture log;
  DebugLogCapture debug;
  pools = makePoolManager(makeTemplate("Police"), nullptr);
  EXPECT_TRUE(log.contains("no template for the pool 'fireStone'"));
  EXPECT_EQ(pools->GetFirestone(), nullptr);
  EXPECT_EQ(debug.count("error, pooled prefab not found"), 1);
  // The missing template costs only its own pool; the other is built in full.
  EXPECT_EQ(pools->howManyPrefabsTotal("policeCar"), 10);
}

TEST_F(PoolManagerTest, OneManagerPerProcess) {
  makeAll();
  GameObject* second = keep("PoolManager2");
  second->addComponent<PoolManager>()->policeCar = policeTemplate;
  // Gives the second manager time to wake, find that one exists already, and be destroyed.
  frame();
  EXPECT_EQ(engine.find("PoolManager2"), nullptr) << "the newcomer removes itself";
  EXPECT_EQ(PoolManager::Instance.get(), pools);
  EXPECT_EQ(pools->howManyPrefabsTotal("policeCar"), 10) << "and builds nothing";

  engine.destroy(&pools->gameObject());
  // `pools` points at a destroyed component after this frame, so nothing below may use it.
  frame();
  EXPECT_EQ(PoolManager::Instance, nullptr);
  // This call and the scene load below would each reset the pools if a manager existed. Neither
  // has an expectation after it: getting through both without a manager is the check.
  startRound();  // the round manager no longer reaches a manager
  enterScene("title");
}

}  // namespace
}  // namespace zuvo::test
