// Lap races: gates counted only in order, laps completed on the wrapped pass
// through gate 0, the stored fastest and slowest laps, gate colours, which
// contacts count as the player's, and the fading lap time.
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_component.h"
#include "round/checkpoint_cs.h"
#include "round/lap_time_text.h"
#include "round_test_support.h"

namespace zuvo::test {
namespace {

// Drives the lap logic of the round manager on a bare stage filled with gates by the test.
// buildStage creates the gates and starts the round; pass then hands gate numbers straight to
// PlayerEntersCheckpoint, so the counting tests need no colliders. The two contact tests instead
// call OnTriggerEnter on a gate, which covers the filter in front of that call. Where an exact lap
// time matters, a test writes gm->lapTime just before the closing pass through gate 0 and runs no
// frame in between.
class LapSystem : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    useBareScenes({"splash", "rallycross", "mall"});
    makeManagers();
  }
  // A lap stage with `count` gates (each with a renderer) and, when asked, a lap time display.
  void buildStage(int count, bool withText = true) {
    enterScene("rallycross");
    gates.clear();
    for (int i = count - 1; i >= 0; --i) {  // created out of order: the numbers decide
      GameObject* gate = engine.createObject("Gate" + std::to_string(i));
      gate->addComponent<MeshRenderer>();
      gate->addComponent<CheckpointCS>()->porttinumero = i;
      // Inserting at the front undoes the descending creation order, so gates[i] is the gate
      // numbered i.
      gates.insert(gates.begin(), gate);
    }
    if (withText) {
      GameObject* label = engine.createObject("LapTime");
      label->addComponent<TextMesh>();
      text = label->addComponent<LapTimeText>();
    }
    // The gates and the label get a frame of their own before the round starts; the round must
    // find them in the scene to count them.
    frame();
    startRound();
  }
  void pass(std::initializer_list<int> ids) {
    for (int id : ids) gm->PlayerEntersCheckpoint(id);
  }
  // No range check: `gate` must be below the count given to buildStage, and the gate needs its
  // renderer.
  Color colourOf(int gate) { return gates[static_cast<size_t>(gate)]->getComponent<MeshRenderer>()->material().color; }

  std::vector<GameObject*> gates;
  LapTimeText* text = nullptr;
};

TEST_F(LapSystem, FiveGatesCompleteTheFirstLapOnTheSecondPassThroughGateZero) {
  buildStage(5);
  ASSERT_TRUE(gm->levelHasLapSystem);
  EXPECT_EQ(gm->totalCheckpoints, 5);
  EXPECT_EQ(gm->lapGoal, 5);
  EXPECT_EQ(gm->lapsDone, -1);
  // Five accepted passes reach the goal of 5 without a lap. The sixth, through gate 0 again,
  // closes it, takes lapsDone from -1 to 0 and moves the goal up by five to 10.
  pass({0, 1, 2, 3, 4});
  EXPECT_EQ(gm->lapsDone, -1) << "the first pass through gate 0 only starts the circuit";
  EXPECT_EQ(gm->nextCheckpoint, 0) << "wraps at N";
  pass({0});
  EXPECT_EQ(gm->lapsDone, 0);
  EXPECT_EQ(gm->lapGoal, 10);
  pass({1, 2, 3, 4});
  EXPECT_EQ(gm->lapsDone, 0);
  pass({0});
  EXPECT_EQ(gm->lapsDone, 1) << "every further lap after N more gates";
}

TEST_F(LapSystem, GatesOutOfOrderRepeatedOrBackwardsCountForNothing) {
  buildStage(5);
  pass({0, 1});
  const int visited = gm->checkpointsVisited;
  ASSERT_EQ(gm->nextCheckpoint, 2);
  EXPECT_EQ(colourOf(2), (Color{0, 1, 0, 1}));
  // With gate 2 due, these are the gate just passed, one too far ahead, the start, the last gate,
  // and two numbers that no gate has.
  for (int wrong : {1, 3, 0, 4, 7, -1}) {
    SCOPED_TRACE(wrong);
    gm->PlayerEntersCheckpoint(wrong);
    EXPECT_EQ(gm->checkpointsVisited, visited);
    EXPECT_EQ(gm->nextCheckpoint, 2);
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(colourOf(i), i == 2 ? (Color{0, 1, 0, 1}) : (Color{1, 0, 0, 1})) << i;
}

TEST_F(LapSystem, LapRecordsKeepTheFastestAndTheSlowest) {
  buildStage(2);
  EXPECT_FALSE(settings().hasKey("FullLap"));
  pass({0, 1});
  // The passes before this run no frames, so the whole lap time comes from these 600 frames. The
  // tolerance of 0.05 s allows three of them.
  seconds(10);
  pass({0});
  const float first = gm->latestLapTime;
  EXPECT_NEAR(first, 10, 0.05f);
  EXPECT_EQ(settings().getInt("FullLap"), 1);
  EXPECT_FLOAT_EQ(settings().getFloat("lap_time"), first) << "the first lap is both records";
  EXPECT_FLOAT_EQ(settings().getFloat("SlowestLap"), first);

  struct Case { float lap, best, slowest; };
  // A lap of 41.2 s after a best of 43 and a slowest of 50 lowers the best only.
  for (const Case c : {Case{41.2f, 41.2f, 50}, Case{55, 43, 55}, Case{45, 43, 50}}) {
    SCOPED_TRACE(c.lap);
    // Both records are put back for each case, so no case depends on the one before: 55 raises
    // only the slowest, and 45 lies between the two and changes neither.
    settings().setFloat("lap_time", 43);
    settings().setFloat("SlowestLap", 50);
    // Gate 0 closed the previous lap and also opened this one, so gates 1 and 0 make a full lap.
    pass({1});
    gm->lapTime = c.lap;
    pass({0});
    EXPECT_FLOAT_EQ(gm->latestLapTime, c.lap);
    EXPECT_FLOAT_EQ(settings().getFloat("lap_time"), c.best);
    EXPECT_FLOAT_EQ(settings().getFloat("SlowestLap"), c.slowest);
  }
}

TEST_F(LapSystem, WithoutALapTimeDisplayTheRecordsAreStillStored) {
  buildStage(3, false);
  EXPECT_FALSE(gm->lapText);
  pass({0, 1, 2});
  gm->lapTime = 33;
  pass({0});
  EXPECT_EQ(gm->lapsDone, 0);
  EXPECT_FLOAT_EQ(settings().getFloat("lap_time"), 33);
}

TEST_F(LapSystem, StagesWithoutLapsRunNoLapSystemAndGatesWithoutRenderersAreSkipped) {
  enterScene("mall");
  frame();
  startRound();
  EXPECT_FALSE(gm->levelHasLapSystem);
  gm->PlayerEntersCheckpoint(0);
  EXPECT_EQ(gm->checkpointsVisited, 0);

  enterScene("rallycross");
  engine.createObject("Bare")->addComponent<CheckpointCS>()->porttinumero = 0;
  frame();
  startRound();
  EXPECT_EQ(gm->totalCheckpoints, 1);
  // The first pass starts the circuit and the second closes it, as gate 0 is always the next gate
  // when there is only one.
  pass({0, 0});
  EXPECT_EQ(gm->lapsDone, 0) << "a one-gate circuit laps on every pass after the first";
}

TEST_F(LapSystem, OnlyThePlayersOwnHierarchyTriggersAGate) {
  buildStage(2);
  GameObject* player = engine.createObject("Player");
  GameObject* part = engine.createObject("kori");
  part->transform().setParent(&player->transform());
  BoxCollider* partCollider = part->addComponent<BoxCollider>();
  GameObject* pursuer = engine.createObject("police");
  BoxCollider* pursuerCollider = pursuer->addComponent<BoxCollider>();
  // The root is marked while the collider sits on its child, so the gate has to look up the
  // hierarchy to recognise the player.
  gm->MarkPlayer(&player->transform());
  CheckpointCS* gate0 = gates[0]->getComponent<CheckpointCS>();
  // Gate 0 is the gate due, so the order check cannot be what refuses this contact.
  gate0->OnTriggerEnter(pursuerCollider);
  EXPECT_EQ(gm->checkpointsVisited, 0) << "a pursuer's touch does nothing";
  gate0->OnTriggerEnter(partCollider);
  EXPECT_EQ(gm->checkpointsVisited, 1) << "a part of the player's vehicle counts as the player";
  part->transform().setParent(nullptr);  // now a loose part
  // Gate 1 is due now, so only the cut parent link can keep the count at 1.
  gates[1]->getComponent<CheckpointCS>()->OnTriggerEnter(partCollider);
  EXPECT_EQ(gm->checkpointsVisited, 1);
}

TEST_F(LapSystem, ATriggerZoneOnThePlayersCarDoesNotPassAGate) {
  buildStage(2);
  GameObject* player = engine.createObject("Player");
  GameObject* zone = engine.createObject("GUN");
  zone->transform().setParent(&player->transform());
  BoxCollider* zoneCollider = zone->addComponent<BoxCollider>();
  // The trigger flag is what sets this collider apart from the vehicle part that counts in the
  // test above.
  zoneCollider->setIsTrigger(true);
  gm->MarkPlayer(&player->transform());
  gates[0]->getComponent<CheckpointCS>()->OnTriggerEnter(zoneCollider);
  EXPECT_EQ(gm->checkpointsVisited, 0);
}

TEST_F(LapSystem, TheLapTimeShowsAfterALapAndFadesOverThreeSeconds) {
  buildStage(1);
  TextMesh* label = text->getComponent<TextMesh>();
  EXPECT_EQ(label->color.a, 0) << "invisible until the first lap";
  pass({0});
  // 61.5 s is one minute and 1.50 s, hence 01:01.50 on the label.
  gm->lapTime = 61.5f;
  pass({0});
  EXPECT_EQ(label->text, "01:01.50");
  EXPECT_EQ(label->color.a, 1);
  // Half of the three seconds leaves half the alpha. The next 1.6 s go to 3.1 s, past the end,
  // where alpha must be exactly 0 and not negative.
  seconds(1.5f);
  EXPECT_NEAR(label->color.a, 0.5f, 0.02f);
  seconds(1.6f);
  EXPECT_EQ(label->color.a, 0);
}

}  // namespace
}  // namespace zuvo::test
