// The shipped cemetery, holiday square, rink and snowfields as the round
// starts: their props really break or blow up (not only tagged so), the
// stealable cars wait where a runner finds them, a grave slab caves in under
// the car, and a log pile lets its logs roll when the car runs into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/math/quaternion.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "stage/breakable.h"
#include "stage/explodable.h"
#include "stage/land_fall.h"
#include "stage/tukkikasa.h"
#include "support/shipped_stage_world.h"

namespace zuvo::test {
namespace {

// Loads whole stages and checks the live objects found in them by component type or tag. A test
// calls enter() first, since the searches and the player's car depend on the loaded stage. The
// slab and log tests then set the car down by the prop and run frames up to a limit, stopping once
// the prop reacts. They call nothing on the props to set them off, so the reaction has to come
// from the running game.
class StageProps : public ShippedStageWorld {
 protected:
  void enter(const std::string& stage) {
    enterStage(stage);
    ASSERT_NE(gm, nullptr);
    frame(2);
    ASSERT_NE(gm->player.get(), nullptr);
  }
  template <typename T>
  std::set<std::string> namesWith() const {
    std::set<std::string> names;
    // Props of the same name collapse into one entry, so a count of 1 means at least one of them
    // carries the component.
    for (T* c : engine.findObjectsOfType<T>()) names.insert(c->gameObject().name());
    return names;
  }
  // Puts the player's car at `at`, facing `yaw`, at rest.
  void placeCar(Vec3 at, float yaw) {
    GameObject* car = gm->player.get();
    // Only the transform is written and the velocity stays as it was, so call this soon after
    // enter(), before the car has picked up speed.
    car->transform().setPosition(at);
    car->transform().setRotation(Euler(0, yaw, 0));
  }


};

TEST_F(StageProps, EachStagesPropsBreakOrBlowUpAndItsStealableCarsWait) {
  struct Case {
    const char* stage;
    std::vector<std::string> breakable;
    std::vector<std::string> explodable;
    const char* namedCar;  // the stealable car the stage is known for
  };
  const Case cases[] = {
      {"cemetery", {"Headstone", "Grave_Cross", "Lantern"}, {}, "Parked_HEARSE"},
      {"holiday", {"Snowman", "Sled"}, {"Gas_Bottle"}, nullptr},
      {"hockey", {"Pylon"}, {}, "Parked_ICE_CLEANER"},
      {"finland", {"Picket_Fence"}, {"Sauna_Fuel_Barrel"}, nullptr},
  };
  // The stages are entered one after another in the same engine, so names, parked cars and spawn
  // are gathered anew after each enter().
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    enter(c.stage);
    const std::set<std::string> breaking = namesWith<Breakable>();
    for (const std::string& name : c.breakable) EXPECT_EQ(breaking.count(name), 1u) << name << " breaks";
    const std::set<std::string> blowing = namesWith<Explodable>();
    for (const std::string& name : c.explodable) EXPECT_EQ(blowing.count(name), 1u) << name << " blows up";
    std::vector<GameObject*> parked = engine.findGameObjectsWithTag("Parked");
    EXPECT_GE(parked.size(), 3u) << "stealable cars";
    const Vec3 spawn = gm->player->transform().position();
    int near = 0;
    for (GameObject* car : parked) near += (car->transform().position() - spawn).magnitude() < 45.0f ? 1 : 0;
    EXPECT_GE(near, 2) << "a short run from the spawn";
    if (c.namedCar) {
      EXPECT_TRUE(std::any_of(parked.begin(), parked.end(), [&](GameObject* o) { return o->name() == c.namedCar; }))
          << c.namedCar;
    }
  }
}

TEST_F(StageProps, AGraveSlabCavesInUnderTheCarAndLeavesAnOpenGrave) {
  enter("cemetery");
  std::vector<LandFall*> slabs = engine.findObjectsOfType<LandFall>();
  ASSERT_FALSE(slabs.empty());
  LandFall* slab = slabs.front();
  GameObject& slabObject = slab->gameObject();
  EXPECT_EQ(slabObject.layer(), 8) << "ground a car may drive on";
  // None may exist beforehand, or the search at the end could find a grave that this slab did not
  // leave.
  ASSERT_EQ(engine.find("Open_Grave(Clone)"), nullptr);
  placeCar(slabObject.transform().position() + Vec3{0, 0.4f, 0}, 0);
  // Gives up after 60 frames, so a slab that holds fails the check below instead of looping on.
  for (int i = 0; i < 60 && slabObject.activeSelf(); ++i) frame();
  EXPECT_FALSE(slabObject.activeSelf()) << "the slab gave way";
  GameObject* grave = engine.find("Open_Grave(Clone)");
  ASSERT_NE(grave, nullptr);
  // The slab is switched off, not destroyed, so its position can still be read here.
  EXPECT_LT((grave->transform().position() - slabObject.transform().position()).magnitude(), 0.01f);
}

TEST_F(StageProps, ALogPileHoldsItsLogsUntilTheCarRunsIntoItThenTheyRoll) {
  enter("finland");
  std::vector<Tukkikasa*> piles = engine.findObjectsOfType<Tukkikasa>();
  ASSERT_GE(piles.size(), 1u);
  for (Tukkikasa* pile : piles) {
    ASSERT_GE(pile->tukit.size(), 3u);
    for (const Ref<Rigidbody>& log : pile->tukit) {
      ASSERT_NE(log.get(), nullptr);
      EXPECT_TRUE(log->isKinematic()) << "held";
      const Collider* c = log->getComponent<Collider>();
      ASSERT_NE(c, nullptr);
      EXPECT_FALSE(c->enabled()) << "only the pile's box blocks";
    }
  }
  Tukkikasa* pile = piles.front();
  // A metre or so in front of the pile's long side, heading into it.
  const Transform& at = pile->transform();
  // Steps back along the pile's forward and takes its yaw, so the car faces the pile however that
  // is turned: at yaw 90 it stands 4.5 m towards -x, looking along +x. No speed is given, so the
  // car has to cover the gap itself within the 90 frames below.
  placeCar(at.position() - at.forward() * 4.5f + Vec3{0, 0.3f, 0}, at.eulerAngles().y);
  for (int i = 0; i < 90 && pile->tukit.front()->isKinematic(); ++i) frame();
  // The wait watches the first log only; the others must have been let go with it, as no further
  // frame runs before these checks.
  for (const Ref<Rigidbody>& log : pile->tukit) {
    EXPECT_FALSE(log->isKinematic()) << "rolling";
    const Collider* c = log->getComponent<Collider>();
    EXPECT_TRUE(c->enabled() && !c->isTrigger()) << "solid";
  }
}

}  // namespace
}  // namespace zuvo::test
