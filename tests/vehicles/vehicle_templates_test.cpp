// The player's vehicle templates as authored: every basic-set vehicle this
// controller drives has one, built the way the controller expects, and the
// chosen paint reaches every part.
#include "vehicles/vehicle_templates.h"

#include "driving_test_support.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "common/vehicle_catalogue.h"
#include "vehicles/color_lerp.h"
#include "vehicles/paint_key.h"
#include "vehicles/tilt_cs.h"

namespace zuvo::test {
namespace {

class VehicleTemplates : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    useStages({{"mall", "driving_flat"}});
  }
};

TEST_F(VehicleTemplates, EveryCarOfTheBasicSetIsBuiltForTheController) {
  for (int i = kBasicSetStart; i < kBasicSetStart + kBasicSetSize; ++i) {
    const VehicleInfo& v = vehicleList()[static_cast<size_t>(i)];
    if (v.type == CarType::DUMMY) continue;  // the driver on foot has a controller of its own
    SCOPED_TRACE(std::string(v.key));
    // Declared before the load so that it catches what loading writes; any captured line fails the
    // vehicle, even when the template still comes back.
    LogCapture log;
    GameObject* t = engine.scenes().loadTemplate(vehicleTemplateName(v.key));
    // A failed ASSERT leaves the whole test, so the vehicles after this one go unchecked in that
    // run.
    ASSERT_NE(t, nullptr);
    for (const std::string& line : log.lines) ADD_FAILURE() << line;
    EXPECT_EQ(t->name(), v.key);
    EXPECT_EQ(t->tag(), "Player");
    EXPECT_EQ(t->layer(), 0);
    const CarCtrlCS* ctrl = t->getComponent<CarCtrlCS>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->myType, v.type);
    EXPECT_FALSE(ctrl->parked);
    EXPECT_FALSE(ctrl->cheatEnabled);
    const Rigidbody* body = t->getComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotation);
    const BoxCollider* box = t->getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The ground probe reaches half the box height (plus 0.1) below the pivot:
    // with the pivot at or below the centre it reaches past the bottom.
    EXPECT_GE(box->center().y, 0);
    EXPECT_NE(t->transform().find("skidLeft"), nullptr);
    EXPECT_NE(t->transform().find("skidRight"), nullptr);
    int bodies = 0;
    // Counts direct children with "kori" anywhere in their name, each match adding 1, so a second
    // body part fails just as a missing one does.
    for (Transform* child : t->transform().children()) bodies += child->gameObject().name().find("kori") != std::string::npos;
    EXPECT_EQ(bodies, 1) << "one body part";
    const bool shielded = v.type == CarType::BULLDOZER || v.type == CarType::TRUCK || v.type == CarType::MONSTER ||
                          v.type == CarType::BIG_RIG;
    EXPECT_EQ(ctrl->frontShield, shielded);
  }
}

TEST_F(VehicleTemplates, EveryCarStandsOnTheGroundAndDrivesOff) {
  for (int i = kBasicSetStart; i < kBasicSetStart + kBasicSetSize; ++i) {
    const VehicleInfo& v = vehicleList()[static_cast<size_t>(i)];
    if (v.type == CarType::DUMMY) continue;
    SCOPED_TRACE(std::string(v.key));
    CarCtrlCS* car = spawn(vehicleTemplateName(v.key), {0, 0.5f, 0});
    // Spawned half a unit up, the car has to land and drive off within these 60 frames, about a
    // second. The height near 0 afterwards means that the pivot rests at ground level.
    frame(60);
    EXPECT_TRUE(car->grounded);
    EXPECT_FALSE(car->stopAll);
    EXPECT_GT(car->transform().position().z, 0.5f);
    EXPECT_NEAR(car->transform().position().y, 0, 0.1f);
    engine.destroy(&car->gameObject());
    // This frame lets the destroyed car go before the next one is spawned on the same spot.
    frame();
  }
}

TEST_F(VehicleTemplates, TheStoredPaintReachesEveryPartUnderTheUnderscoreKey) {
  EXPECT_EQ(paintKey(CarType::ICE_CLEANER), "ICE_CLEANERpaint");
  EXPECT_EQ(paintKey(CarType::CAR), "CARpaint");
  // The paint key keeps the underscore of the type, unlike the catalogue key "ICE CLEANER". The
  // value is written before the spawn, so it is there when the car first looks for it.
  settings().setInt("ICE_CLEANERpaint", 1);
  CarCtrlCS* painted = spawn("vehicle_ice_cleaner");
  CarCtrlCS* own = spawn("vehicle_car", {10, 0.05f, 0});
  frame();
  // An empty list would let the loop below pass without checking a single part.
  ASSERT_FALSE(painted->myParts.empty());
  for (const ObjectRef& part : painted->myParts) {
    SCOPED_TRACE(part->name());
    EXPECT_EQ(part->getComponent<MeshRenderer>()->sharedMaterial()->texture, "paint_red");
  }
  // Nothing was stored under "CARpaint", so this car's parts stay on the material they share,
  // untouched by the other car's paint.
  for (const ObjectRef& part : own->myParts) EXPECT_FALSE(part->getComponent<MeshRenderer>()->hasOwnMaterial());
}

TEST_F(VehicleTemplates, InTheSpecialModeTheCarCarriesTheGunOnItsRoof) {
  settings().setInt("Zuvocalypse", 1);
  gm->gunPrefab = engine.scenes().loadTemplate("skid_trail_sand");  // any template stands in for the gun
  CarCtrlCS* car = spawn("vehicle_car");
  frame();
  // The suffix marks an instantiated copy, and finding it under the car shows that the copy was
  // attached there.
  Transform* gun = car->transform().find("SandTrail(Clone)");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->localPosition(), (Vec3{0, 1, 0}));
}

TEST(VehicleNames, CommandLineAndStoredNamesFindTheirCatalogueKey) {
  struct Case {
    const char* name;
    const char* key;
  };
  // Case does not matter, and an underscore may stand for a space, but the key comes back as the
  // catalogue spells it: "VANTA_Q" keeps its underscore, so turning each one into a space would
  // not do. The whole name has to match, so "CARS" does not find "CAR". A null key means that no
  // match is expected.
  const Case cases[] = {{"CAR", "CAR"},           {"car", "CAR"},           {"ICE CLEANER", "ICE CLEANER"},
                        {"ICE_CLEANER", "ICE CLEANER"}, {"heavy_van", "HEAVY VAN"}, {"VANTA_Q", "VANTA_Q"},
                        {"MOON_BUGGY", nullptr},  {"", nullptr},            {"CARS", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto key = vehicleKeyFromName(c.name);
    if (c.key) {
      ASSERT_TRUE(key);
      EXPECT_EQ(*key, c.key);
    } else {
      EXPECT_FALSE(key);
    }
  }
  EXPECT_EQ(vehicleTemplateName("ICE CLEANER"), "vehicle_ice_cleaner");
}

TEST_F(VehicleTemplates, EveryPoliceBodyLeansFromItsOwnTurnsAndItsLightBarBlinks) {
  for (const char* name : {"police_car", "police_heavy", "police_swat", "police_pool"}) {
    SCOPED_TRACE(name);
    GameObject* t = engine.scenes().loadTemplate(name);
    ASSERT_NE(t, nullptr);
    // TiltCS is looked for on the body part and ColorLerp on the light bar, so a component placed
    // on the template's root does not count.
    const Transform* body = t->transform().find("kori");
    ASSERT_NE(body, nullptr);
    const TiltCS* tilt = body->gameObject().getComponent<TiltCS>();
    ASSERT_NE(tilt, nullptr);
    EXPECT_EQ(tilt->tiltType, TiltType::AI) << "driven by the computer, it leans from its heading";
    const Transform* bar = t->transform().find("lightbar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->gameObject().getComponent<ColorLerp>(), nullptr);
  }
}

}  // namespace
}  // namespace zuvo::test
