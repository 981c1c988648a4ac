// What hangs off the player's vehicles and the show trucks: the bumper that
// turns what it pushes into harmless wreckage, the show truck's waypoint
// loop, the light bar's blink, the shown model's paint, and the extras the
// shipped vehicle templates carry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/pursuit_test_support.h"
#include "platform/core/engine.h"
#include "platform/core/my_debug.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "vehicles/car_contact_rules.h"
#include "vehicles/color_lerp.h"
#include "vehicles/monster_truck_ctrl.h"
#include "vehicles/propelli_cs.h"
#include "vehicles/puskuri_cs.h"
#include "vehicles/set_car_texture.h"

namespace zuvo::test {
namespace {

using VehicleExtrasTest = PursuitTest;

// A bumper on a moving kinematic body, driven through what stands in its way.
TEST_F(VehicleExtrasTest, TheBumperTurnsPursuersAndPropsItPushesIntoWreckage) {
  bakeFloor();
  GameObject* dozer = engine.createObject("Dozer");
  dozer->addComponent<Rigidbody>()->setIsKinematic(true);
  // As a child of the dozer, the trigger moves with the dozer's kinematic body. Its leading face
  // lies 2.5 + 0.5 = 3 units ahead of the dozer's origin.
  GameObject* front = engine.createObject("kauha");
  front->transform().setParent(&dozer->transform(), false);
  front->transform().setLocalPosition({0, 0.75f, 2.5f});
  BoxCollider* trigger = front->addComponent<BoxCollider>();
  trigger->setSize({3, 1.5f, 1});
  trigger->setIsTrigger(true);
  front->addComponent<PuskuriCS>();

  // In a row ahead of it: a prop, a police car, an explosive and a rock.
  GameObject* crate = wall({0, 0.5f, 8}, {1, 1, 1}, "Crate");
  crate->setTag("Breakable");
  CarAINavmeshPool* police = policeCar({0, 0, 14});
  GameObject* barrel = wall({0, 0.5f, 20}, {1, 1, 1}, "Barrel");
  barrel->setTag("Explodable");
  GameObject* rock = wall({0, 0.5f, 26}, {1, 1, 1}, "Rock");
  frame(2);
  // Steps of 0.25 are a quarter of the trigger's depth, so it cannot jump over an obstacle between
  // frames. The last position, 119 * 0.25 = 29.75, puts the leading face at 32.75, beyond the rock
  // at 26.
  for (int i = 0; i < 120; ++i) {
    dozer->transform().setPosition({0, 0, i * 0.25f});
    frame();
  }
  EXPECT_TRUE(police->gameObject().compareTag("Score"));
  EXPECT_EQ(police->gameObject().layer(), 11);
  EXPECT_TRUE(crate->compareTag("Score")) << "pushed without a receiver for ManualCollision";
  EXPECT_EQ(crate->layer(), 11);
  EXPECT_TRUE(barrel->compareTag("Score"));
  EXPECT_TRUE(rock->compareTag("Untagged")) << "plain geometry is left alone";
  EXPECT_EQ(rock->layer(), 0);
}

TEST_F(VehicleExtrasTest, APushedPursuerNoLongerWrecksThePlayersCar) {
  GameObject* police = engine.createObject("Police");
  police->setTag("Enemy");
  // Layer, tag and name are read anew on each call while the other arguments stay fixed, so a
  // changed verdict can come only from what the bumper did to the object.
  auto wrecksThePlayer = [&] {
    return judgeContact({police->layer(), police->tag(), police->name(), false, false, std::nullopt}) ==
           ContactVerdict::Wreck;
  };
  EXPECT_TRUE(wrecksThePlayer());
  GameObject* front = engine.createObject("Front");
  front->addComponent<BoxCollider>()->setIsTrigger(true);
  PuskuriCS* bumper = front->addComponent<PuskuriCS>();
  BoxCollider* policeBox = police->addComponent<BoxCollider>();
  // Called directly with no frame run, so the result does not hang on the physics step finding an
  // overlap.
  bumper->OnTriggerEnter(policeBox);
  EXPECT_FALSE(wrecksThePlayer());
}

TEST_F(VehicleExtrasTest, TheShowTruckLapsItsWaypointsAndRollsToAStopAfterTheRound) {
  bakeFloor();
  std::vector<ObjectRef> loop;
  for (Vec3 c : {Vec3{20, 0, 20}, Vec3{-20, 0, 20}, Vec3{-20, 0, -20}, Vec3{20, 0, -20}}) {
    GameObject* w = engine.createObject("Waypoint");
    w->transform().setPosition(c);
    loop.push_back(w->ref());
  }
  GameObject* truck = engine.createObject("ShowTruck");
  // Kept inactive until the waypoints are assigned, so the controller is not active with an empty
  // list.
  truck->setActive(false);
  truck->transform().setPosition({20, 0.6f, 0});
  truck->addComponent<Rigidbody>();
  truck->addComponent<BoxCollider>()->setSize({2.4f, 1.2f, 4});
  MonsterTruckCtrl* ctrl = truck->addComponent<MonsterTruckCtrl>();
  ctrl->waypoints = loop;
  truck->setActive(true);

  std::vector<int> visited{0};
  // Five changes of waypoint take about 20 + 4 * 40 = 180 units, some 16 seconds at speed 11. The
  // cap of 2700 frames, 45 seconds, ends the loop for a truck that misses a corner.
  for (int i = 0; i < 45 * 60 && visited.size() < 6; ++i) {
    frame();
    if (ctrl->currentWaypoint != visited.back()) {
      // visited.back() is still the waypoint just left, so the distance must be taken before the
      // new index is pushed. The bound is squared: 16 plus 2.2 * 2.2 = 4.84 gives 20.84, about 4.6
      // units.
      const Vec3 reached = loop[static_cast<size_t>(visited.back())]->transform().position();
      const Vec3 d = truck->transform().position() - reached;
      EXPECT_LT(d.sqrMagnitude(), 16.0f + 11 * 11 * 0.04f) << "moves on within 4 units (one check late at most)";
      visited.push_back(ctrl->currentWaypoint);
    }
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  const Vec3 up = truck->transform().up();
  EXPECT_GT(up.y, 0.99f) << "turns about the vertical axis only";

  endRoundAt(5);
  seconds(30);
  // Checks come every 0.2 seconds, so 30 seconds hold 150 of them; at 1/60 each the speed drops by
  // 2.5, from 11 to 8.5. The 0.05 leaves room for three checks fewer.
  EXPECT_LT(ctrl->moveSpeed, 11 - 30 / 0.2f / 60 + 0.05f) << "one frame time less per check";
  EXPECT_LT(ctrl->moveSpeed, 11);
}

TEST_F(VehicleExtrasTest, AWaypointStraightAboveTheTruckLeavesItsHeadingAlone) {
  GameObject* truck = engine.createObject("ShowTruck");
  truck->setActive(false);
  MonsterTruckCtrl* ctrl = truck->addComponent<MonsterTruckCtrl>();
  GameObject* above = engine.createObject("Above");
  // The offset to this waypoint has no horizontal part, so it gives no direction to face;
  // normalising a zero vector could fill the rotation with NaN.
  above->transform().setPosition({0, 10, 0});
  ctrl->waypoints = {above->ref()};
  truck->setActive(true);
  const Quat before = truck->transform().rotation();
  seconds(1);
  const Quat after = truck->transform().rotation();
  EXPECT_FALSE(std::isnan(after.x) || std::isnan(after.w));
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared;
  // for unit quaternions it is 1 when the two agree.
  EXPECT_NEAR(std::abs(before.w * after.w + before.x * after.x + before.y * after.y + before.z * after.z), 1.0f, 1e-5f);
}

TEST_F(VehicleExtrasTest, TheLightBarSwingsBetweenItsColoursEveryDuration) {
  struct Case {
    float t, duration, blend;
  };
  // The blend rises from 0 to 1 in one duration and falls back in the next: at 0.9 with duration
  // 0.6, 0.9 / 0.6 = 1.5 and 2 - 1.5 = 0.5. A zero or negative duration has to give 0.
  const Case cases[] = {{0, 0.6f, 0}, {0.3f, 0.6f, 0.5f}, {0.6f, 0.6f, 1}, {0.9f, 0.6f, 0.5f}, {1.2f, 0.6f, 0},
                        {0.45f, 0.3f, 0.5f}, {5, 0, 0}, {5, -1, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(ColorLerp::blendAt(c.t, c.duration), c.blend, 1e-4f) << "t " << c.t << " duration " << c.duration;
}

TEST_F(VehicleExtrasTest, AShownModelTakesItsStoredPaintOnItsPaintedPartsOnly) {
  GameObject* shown = engine.createObject("Shown");
  shown->setActive(false);
  std::vector<MeshRenderer*> parts;
  for (const char* name : {"kori", "rengas_0", "siivet", "lightbar"}) {
    GameObject* p = engine.createObject(name);
    p->transform().setParent(&shown->transform(), false);
    parts.push_back(p->addComponent<MeshRenderer>());
  }
  SetCarTexture* paint = shown->addComponent<SetCarTexture>();
  paint->myType = CarType::ICE_CLEANER;
  // The paint is stored and the parts are attached before activation, so they are there when the
  // component first runs.
  settings().setInt("ICE_CLEANERpaint", 1);
  shown->setActive(true);
  frame();
  EXPECT_EQ(paint->paintCode, "ICE_CLEANERpaint");
  EXPECT_EQ(parts[0]->material().texture, "paint_red");
  EXPECT_EQ(parts[1]->material().texture, "paint_red");
  EXPECT_EQ(parts[2]->material().texture, "paint_red");
  EXPECT_EQ(parts[3]->material().texture, "") << "not a painted part";
}

TEST_F(VehicleExtrasTest, TheShippedVehiclesCarryTheirExtras) {
  // Gives null for a missing template as well as for a missing part, so either one ends in a
  // failed ASSERT_NE instead of a null dereference.
  auto partWith = [&](const std::string& vehicle, const std::string& part) -> GameObject* {
    GameObject* t = engine.scenes().loadTemplate(vehicle);
    if (!t) return nullptr;
    Transform* child = t->transform().find(part);
    return child ? &child->gameObject() : nullptr;
  };
  GameObject* bucket = partWith("vehicle_bulldozer", "bumper");
  ASSERT_NE(bucket, nullptr);
  EXPECT_NE(bucket->getComponent<PuskuriCS>(), nullptr);
  ASSERT_NE(bucket->getComponent<BoxCollider>(), nullptr);
  // PuskuriCS acts from OnTriggerEnter, so its box has to be a trigger.
  EXPECT_TRUE(bucket->getComponent<BoxCollider>()->isTrigger());
  GameObject* plough = partWith("vehicle_ice_cleaner", "bumper");
  ASSERT_NE(plough, nullptr);
  EXPECT_NE(plough->getComponent<PuskuriCS>(), nullptr);
  GameObject* propeller = partWith("vehicle_plane", "propelli");
  ASSERT_NE(propeller, nullptr);
  EXPECT_NE(propeller->getComponent<PropelliCS>(), nullptr);
  for (const char* v : {"vehicle_police", "vehicle_law", "police_car"}) {
    GameObject* bar = partWith(v, "lightbar");
    ASSERT_NE(bar, nullptr) << v;
    EXPECT_NE(bar->getComponent<ColorLerp>(), nullptr) << v;
  }
}

TEST_F(VehicleExtrasTest, ThePropellerTurnsOnlyWhileTheRoundRuns) {
  GameObject* prop = engine.createObject("propelli");
  prop->addComponent<PropelliCS>();
  seconds(0.5f);
  const float turned = prop->transform().localEulerAngles().z;
  // Half a second at 300 degrees a second gives 150, short of 360, so the angle has not wrapped.
  // One frame at 60 a second turns 5 degrees, so a tolerance of 1 does not let a missed frame
  // pass.
  EXPECT_NEAR(turned, 150, 1.0f);
  endRoundAt(2);
  seconds(0.5f);
  EXPECT_NEAR(prop->transform().localEulerAngles().z, turned, 1e-3f);
}

}  // namespace
}  // namespace zuvo::test
