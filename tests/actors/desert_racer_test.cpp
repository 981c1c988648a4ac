// The desert racer: it laps its waypoints in order and starts again at the
// first, wears one of the seven liveries (its wreck body the same one), and a
// livery index outside the list or a missing livery component changes
// nothing instead of failing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/desert_npc_ctrl.h"
#include "actors/desert_npc_texture.h"
#include "actors/pursuit_test_support.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"

namespace zuvo::test {
namespace {

// Spawns racers on a baked floor, or a bare livery object where no driving is needed, and checks
// route, paint and wreck handling. Waypoints and component changes go in through the configure
// callback passed to spawn. Paint is compared by texture name, read the same way from a car and
// from its wreck, so the two can be matched directly. Respawn stands for an ordinary wreck that
// comes back, and the "Bump" message for a final one.
class DesertRacerTest : public PursuitTest {
 protected:
  template <typename Configure>
  DesertNPCCtrl* racer(Vec3 at, float yaw, Configure configure) {
    GameObject* car = this->spawn("desert_racer", at, yaw, configure);
    return car->getComponent<DesertNPCCtrl>();
  }
  static std::string bodyTexture(GameObject& car) {
    // The texture is read from the "kori" child when there is one and from the object itself
    // otherwise, which lets the bare livery object use the same helper.
    Transform* kori = car.transform().find("kori");
    MeshRenderer* r = kori ? kori->gameObject().getComponent<MeshRenderer>() : car.getComponent<MeshRenderer>();
    return r ? r->material().texture : "<no renderer>";
  }
};

TEST_F(DesertRacerTest, LapsItsWaypointsInOrderAndStartsAgainAtTheFirst) {
  bakeFloor();
  const Vec3 corners[] = {{25, 0, -25}, {25, 0, 25}, {-25, 0, 25}, {-25, 0, -25}};
  std::vector<ObjectRef> loop;
  for (Vec3 c : corners) {
    GameObject* w = engine.createObject("Waypoint");
    w->transform().setPosition(c);
    loop.push_back(w->ref());
  }
  DesertNPCCtrl* car = racer({0, 0, -25}, 90, [&](GameObject& c) { c.getComponent<DesertNPCCtrl>()->waypoints = loop; });
  // Starts with the index the racer already has, so the loop below only needs to add changes.
  std::vector<int> visited{car->currentWaypoint};
  for (int i = 0; i < 40 * 60 && visited.size() < 6; ++i) {
    frame();
    ASSERT_FALSE(car->bump) << "drove into something at " << car->transform().position().x << ", "
                            << car->transform().position().z;
    if (car->currentWaypoint != visited.back()) {
      // The index has just moved on, so the last entry in visited is the waypoint the car was
      // driving to. It must be within 12 units of that one, not of the new target.
      const GameObject* reached = loop[static_cast<size_t>(visited.back())].get();
      EXPECT_LT(Distance(car->transform().position(), reached->transform().position()), 12.0f);
      visited.push_back(car->currentWaypoint);
    }
  }
  // Six entries cover all four corners, the wrap from 3 to 0 and one step of the second lap.
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(gm->currentEnemies, 0) << "racers are not counted";
}

TEST_F(DesertRacerTest, WithoutWaypointsItFollowsThePlayer) {
  bakeFloor();
  GameObject* t = target({20, 0, 30});
  DesertNPCCtrl* car = racer({0, 0, -20}, 0, [](GameObject&) {});
  // Waypoint driving is still switched on, so it is the empty list that makes the racer follow the
  // player.
  ASSERT_TRUE(car->useWaypoints);
  seconds(0.3f);
  ASSERT_TRUE(car->navMeshComponent->destination().has_value());
  EXPECT_LT(flat(*car->navMeshComponent->destination(), t->transform().position()), 0.5f);
}

TEST_F(DesertRacerTest, WearsALiveryOfTheSevenAndHandsItToItsWreck) {
  bakeFloor();
  DesertNPCCtrl* car = racer({0, 0, 0}, 0, [](GameObject&) {});
  frame();
  // The range is asserted before the index is used, since a value outside it would read past the
  // livery list below.
  ASSERT_GE(car->myPaint, 0);
  ASSERT_LT(car->myPaint, DesertNPCCtrl::kLiveries);
  const DesertNPCTexture* livery = car->getComponent<DesertNPCTexture>();
  ASSERT_EQ(livery->automaalit.size(), 7u);
  const std::string painted = livery->automaalit[static_cast<size_t>(car->myPaint)];
  EXPECT_EQ(bodyTexture(car->gameObject()), painted);
  // Wrecks the car directly, with no contact needed, so the paint can be compared at once.
  car->Respawn();
  std::vector<GameObject*> wrecks;
  for (GameObject* o : engine.findGameObjectsWithTag("Score"))
    if (o->name() == "DESERT_RACER_WRECK(Clone)") wrecks.push_back(o);
  ASSERT_EQ(wrecks.size(), 1u);
  EXPECT_EQ(bodyTexture(*wrecks[0]), painted);
  EXPECT_EQ(gm->score, 0) << "racer wrecks do not score";
}

TEST_F(DesertRacerTest, ALiveryIndexOutsideTheListKeepsThePaint) {
  GameObject* o = engine.createObject("Livery");
  o->addComponent<MeshRenderer>();
  DesertNPCTexture* livery = o->addComponent<DesertNPCTexture>();
  livery->automaalit = {"paint_red", "paint_blue"};
  struct Case {
    int index;
    std::string texture;
  };
  // The order matters, because a rejected index leaves the paint of the case before it. Index 1
  // sets blue, -1 and 2 keep it, 0 sets red and 99 keeps that. Index 2 is one past the end of a
  // list of two.
  const Case cases[] = {{1, "paint_blue"}, {-1, "paint_blue"}, {2, "paint_blue"}, {0, "paint_red"}, {99, "paint_red"}};
  for (const Case& c : cases) {
    o->sendMessage("SetPaint", c.index);
    EXPECT_EQ(bodyTexture(*o), c.texture) << "index " << c.index;
  }
  livery->automaalit.clear();
  // With no liveries even index 0 is out of range, so the red from the last case stays.
  o->sendMessage("SetPaint", 0);
  EXPECT_EQ(bodyTexture(*o), "paint_red") << "an empty list";
}

TEST_F(DesertRacerTest, RacersAndWrecksWithoutALiveryComponentStillDriveAndWreck) {
  bakeFloor();
  // A plain object with no livery component serves as the wreck body, so handing the paint over
  // finds nothing to receive it.
  GameObject* bare = engine.createObject("BareWreck");
  bare->setActive(false);
  DesertNPCCtrl* car = racer({0, 0, 0}, 0, [&](GameObject& c) {
    // Takes the livery off the car as well, which leaves both sides of the paint hand-over without
    // one.
    engine.destroy(c.getComponent<DesertNPCTexture>());
    c.getComponent<DesertNPCCtrl>()->crashedCar = bare->ref();
  });
  frame(5);
  car->Respawn();
  EXPECT_TRUE(car->bump);
  // Waits out the comeback, so that the "Bump" below meets a racer that is driving again and not
  // one still waiting.
  seconds(2.3f);
  EXPECT_FALSE(car->bump) << "came back";
  car->gameObject().sendMessage("Bump");
  EXPECT_TRUE(car->bump);
  EXPECT_TRUE(car->gameObject().compareTag("Explodable"));
}

}  // namespace
}  // namespace zuvo::test
