// The shipped airport, trailer park and beach: their own props go off as
// their kinds do when a pursuer runs into them, a hit trailer bursts into
// panels that fly out and fall, the parked plane's propeller waits for the
// thief, and the police spawn points and the mode's tank spots stand on the
// pursuers' navigation mesh, clear of solid props and away from the start.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/math/vector_math.h"
#include "platform/navigation/navigation_api.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "round/general_manager.h"
#include "spawning/spawner_cs.h"
#include "stage/pleksi_cs.h"
#include "support/shipped_stage_world.h"
#include "vehicles/car_ctrl_cs.h"
#include "vehicles/player_spawn.h"

namespace zuvo::test {
namespace {

// Runs the shipped outdoor stages and checks their props, the parked plane and the places where
// pursuers arrive. Each test enters a stage, finds its objects by name and lets real physics run;
// props are set off by a heavy box tagged Enemy that dropOnto sends down on them. Objects that may
// vanish are held through ObjectRef, which turns false once its object is destroyed, whereas a raw
// pointer would dangle. The spawn point test only inspects positions, against the navigation mesh
// and the colliders around them.
class OutdoorStages : public ShippedStageWorld {
 protected:

  // Reports success as a bool because a fatal assertion in here would leave only this helper; the
  // caller asserts on the result and so ends the test itself.
  bool enter(const std::string& stage) {
    enterStage(stage);
    frame(2);
    return gm != nullptr;
  }
  // A 1000 kg "Enemy" box dropping onto `target` from 3 m above at 10 m/s.
  GameObject* dropOnto(Vec3 target) {
    GameObject* o = engine.createObject("Rammer");
    o->setTag("Enemy");
    o->transform().setPosition(target + Vec3{0, 3, 0});
    o->addComponent<BoxCollider>()->setSize({1.0f, 1.0f, 1.0f});
    Rigidbody* body = o->addComponent<Rigidbody>();
    body->setMass(1000);
    // Without gravity the box keeps its 10 m/s until it touches something. Its underside starts
    // 2.5 m above the target point, so it gets there in about a quarter of a second.
    body->setUseGravity(false);
    body->setVelocity({0, -10, 0});
    return o;
  }
  // The object of that name with a collider nearest to `near`.
  GameObject* nearest(const std::string& name, Vec3 near) {
    GameObject* best = nullptr;
    float bestDistance = 1e9f;
    // Walks colliders, not objects, so copies without one are passed over and an object with
    // several is merely compared again. Distance is measured to the object's own position. If no
    // name matches, the result is null, which callers must check.
    for (Collider* c : engine.findObjectsOfType<Collider>()) {
      GameObject* o = &c->gameObject();
      if (o->name() != name) continue;
      const float d = Distance(o->transform().position(), near);
      if (d < bestDistance) bestDistance = d, best = o;
    }
    return best;
  }
  // Counts 60 frames to the second and drops any fraction: 0.5 gives 30 frames, 1.5 gives 90.
  void seconds(float s) { frame(static_cast<int>(s * 60)); }

};

// A prop that breaks off is switched off but still exists, so reading through the handle is valid
// here. For one that is destroyed, blewUp has to test the handle alone.
bool brokeOff(const ObjectRef& p) { return !p->activeSelf(); }
bool blewUp(const ObjectRef& p) { return !p; }
// Needs a prop that has a Rigidbody. The body must be enabled, in the physics world and no longer
// kinematic, so that physics really moves the prop.
bool thrownLoose(const ObjectRef& p) {
  const Rigidbody* body = p->getComponent<Rigidbody>();
  return body->enabled() && body->inWorld() && !body->isKinematic();
}

TEST_F(OutdoorStages, EachStagesOwnPropsGoOffWhenAPursuerRunsIntoThem) {
  struct Case {
    const char* stage;
    const char* prop;
    Vec3 near;  // which of the stage's copies: the one nearest here
    std::function<bool(const ObjectRef& prop)> wentOff;
  };
  // Rows of one stage stand together because the loop below loads a stage only when the name
  // changes: twelve props, three loads. Mixed rows would still work but reload more often. Props
  // of a stage share one scene, so what an earlier row set off is still there for the next.
  const std::vector<Case> cases = {
      {"airport", "Luggage_Cart", {0, 0, 61}, brokeOff},
      {"airport", "Oil_Drum", {106, 0, -88}, blewUp},
      {"airport", "Glass_Pane", {10, 0, 70}, [](const ObjectRef& p) { return p->getComponent<PleksiCS>()->shattered; }},
      {"airport", "Fuel_Truck", {73, 0, 52}, [this](const ObjectRef& p) {
         GameObject* flames = engine.find("Tanker_Flames(Clone)");
         return flames && flames->transform().parent() == &p->transform();
       }},
      {"trailerpark", "Trailer", {30, 0, 60}, [this](const ObjectRef&) { return engine.find("Trailer_Burst(Clone)") != nullptr; }},
      {"trailerpark", "Propane_Tank", {}, blewUp},
      {"trailerpark", "Picket_Fence", {}, brokeOff},
      {"trailerpark", "Junk_Car", {-20, 0, 46}, thrownLoose},
      {"beach", "Umbrella", {}, brokeOff},
      {"beach", "Deck_Chair", {}, brokeOff},
      {"beach", "Grill", {}, brokeOff},
      {"beach", "Grill_Gas", {}, blewUp},
  };
  std::string entered;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + " " + c.prop);
    if (entered != c.stage) {
      ASSERT_TRUE(enter(c.stage));
      entered = c.stage;
    }
    GameObject* target = nearest(c.prop, c.near);
    ASSERT_NE(target, nullptr);
    // Taken before the hit, as the prop may be gone by the time its predicate runs.
    const ObjectRef ref = target;
    GameObject* rammer = dropOnto(target->transform().position());
    seconds(1.0f);
    EXPECT_TRUE(c.wentOff(ref));
    // Removes the box and lets a frame pass, so that it cannot run into the next prop.
    engine.destroy(rammer);
    frame();
  }
}

TEST_F(OutdoorStages, AHitTrailerBurstsIntoPanelsThatFlyOutAndFallAsHarmlessWreckage) {
  ASSERT_TRUE(enter("trailerpark"));
  GameObject* trailer = nearest("Trailer", {30, 0, 60});
  ASSERT_NE(trailer, nullptr);
  const Vec3 centre = trailer->transform().position();
  GameObject* rammer = dropOnto(centre);
  // Three frames move the box about half a metre, enough to reach the trailer's top. Looking this
  // early records the panels before they have flown far.
  frame(3);
  GameObject* burst = engine.find("Trailer_Burst(Clone)");
  ASSERT_NE(burst, nullptr);
  // Leaves height out, so a panel that only falls does not count as flung outwards.
  auto outFromCentre = [&](Vec3 at) { return Distance(Vec3{at.x, 0, at.z}, Vec3{centre.x, 0, centre.z}); };
  std::vector<ObjectRef> panels;
  std::vector<float> startedAt;
  for (Transform* t : burst->transform().children()) {
    // Both lists are filled in the same pass, so index i means the same panel in each.
    panels.push_back(&t->gameObject());
    startedAt.push_back(outFromCentre(t->position()));
  }
  ASSERT_GE(panels.size(), 5u);
  engine.destroy(rammer);
  seconds(1.5f);
  for (size_t i = 0; i < panels.size(); ++i) {
    const ObjectRef& panel = panels[i];
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->compareTag("Score")) << "the player drives through the pieces";
    EXPECT_EQ(panel->layer(), 11);
    const Vec3 at = panel->transform().position();
    // A panel that started 3 from the centre, for example, must now be more than 4 and less than
    // 40 away.
    EXPECT_GT(outFromCentre(at), startedAt[i] + 1.0f) << "flung out from the trailer";
    EXPECT_LT(at.y, 4.0f) << "falling again";
    EXPECT_LT(outFromCentre(at), 40.0f) << "and not out of the park";
  }
  const ObjectRef left = burst;
  // The burst must be gone about 11.5 s after the hit, while its panels were still required at 1.5
  // s.
  seconds(10);
  EXPECT_FALSE(left) << "cleared away";
}

TEST_F(OutdoorStages, TheParkedPlanesPropellerStandsStillUntilThePlaneIsTaken) {
  ASSERT_TRUE(enter("airport"));
  GameObject* plane = engine.find("Parked_PLANE");
  ASSERT_NE(plane, nullptr);
  CarCtrlCS* ctrl = plane->getComponent<CarCtrlCS>();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_TRUE(ctrl->parked);
  Transform* propeller = nullptr;
  for (Transform* t : plane->transform().children())
    if (t->gameObject().name() == "propelli") propeller = t;
  ASSERT_NE(propeller, nullptr);
  const Quat still = propeller->localRotation();
  seconds(0.5f);
  // Compares where the rotation takes the up vector, because two quaternions of opposite sign
  // describe the same rotation and would differ number by number.
  EXPECT_LT(Distance(propeller->localRotation() * Vec3::up(), still * Vec3::up()), 1e-4f) << "turning while parked";
  ctrl->StartEngine();
  frame(7);  // a little under 40 degrees at 300 a second
  // Seven frames at 300 degrees a second make 35 degrees, which shifts the tip of a unit vector at
  // right angles to the axis by 2 * sin(17.5), about 0.6. A wait near 72 frames would be a full
  // turn and look like no movement.
  EXPECT_GT(Distance(propeller->localRotation() * Vec3::up(), still * Vec3::up()), 0.3f) << "still after the theft";
}

TEST_F(OutdoorStages, SpawnPointsAndTankSpotsStandOnClearDrivableGroundAwayFromTheStart) {
  for (const char* stage : {"airport", "trailerpark", "beach"}) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(enter(stage));
    const PlayerSpawn* spawn = engine.findObjectOfType<PlayerSpawn>();
    ASSERT_NE(spawn, nullptr);
    const Vec3 start = spawn->transform().position();
    const SpawnerCS* police = engine.find("PoliceSpawner") ? engine.find("PoliceSpawner")->getComponent<SpawnerCS>() : nullptr;
    ASSERT_NE(police, nullptr);
    EXPECT_GE(police->spawnPoints.size(), 4u);
    EXPECT_LE(police->spawnPoints.size(), 6u);
    std::vector<const GameObject*> points;
    for (const ObjectRef& p : police->spawnPoints) points.push_back(p.get());
    int tankSpots = 0;
    // Spots must be numbered from 0 without a gap, since the search stops at the first missing
    // number: 0, 1 and 3 would count as two and fail the check below.
    while (const GameObject* spot = engine.find("Tank_Spot_" + std::to_string(tankSpots))) {
      points.push_back(spot);
      ++tankSpots;
    }
    EXPECT_GE(tankSpots, 3);
    for (const GameObject* p : points) {
      ASSERT_NE(p, nullptr);
      SCOPED_TRACE(p->name());
      const Vec3 at = p->transform().position();
      EXPECT_GT(Distance(at, start), 40.0f) << "too near the start";
      EXPECT_TRUE(Navigation::samplePosition(at, 1.5f).has_value()) << "off the navigation mesh";
      // The sphere reaches from 2 below the point to 4 above it, so it normally touches the ground
      // as well. That is why layer 8 is skipped below, together with Score objects, which the
      // player can drive through.
      for (Collider* c : Physics::overlapSphere(at + Vec3{0, 1, 0}, 3.0f, Physics::kAllLayers, Physics::TriggerRule::Ignore)) {
        const GameObject& o = c->gameObject();
        if (o.layer() == 8 || o.compareTag("Score")) continue;
        ADD_FAILURE() << "a car arriving here meets " << o.name();
      }
    }
  }
}

}  // namespace
}  // namespace zuvo::test
