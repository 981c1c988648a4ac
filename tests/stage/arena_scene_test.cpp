// The shipped arena as the round starts: the disc, the posts' pieces and the
// tilting ramp move as ground or out of reach; the show trucks lap their loop
// without sticking or leaving the floor; every pursuer, spawn point and tank
// spot can drive to the start; the parked MONSTER carries its feat; the props
// are the kinds a chase breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actors/car_ai_navmesh_pool.h"
#include "actors/car_ai_rad.h"
#include "actors/tank_spawn.h"
#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/navigation/navigation_api.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/gravity.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "social/achievement_flags.h"
#include "spawning/spawner_cs.h"
#include "stage/arena_rotator.h"
#include "stage/breakable.h"
#include "stage/car_exploder.h"
#include "stage/explodable.h"
#include "stage/funny_car_tolppa.h"
#include "stage/platform_mover_cs.h"
#include "support/shipped_stage.h"
#include "vehicles/driver_parked.h"
#include "vehicles/monster_truck_ctrl.h"

namespace zuvo::test {
namespace {

// The wall's inner faces.
constexpr float kFloorHalfX = 95, kFloorHalfZ = 75;

// Runs the shipped scene with real physics and navigation but no sound device and a null renderer.
// There is no input module, so whatever moves in these tests moves by itself.
class ArenaStage : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    // Gravity is shared by the whole process. It is saved before the stage loads and put back in
    // `TearDown`, so that later tests do not inherit what this stage leaves behind.
    previousGravity_ = Physics::gravity();
    engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    engine.addModule(std::make_unique<NavigationModule>(engine));
    addNullRenderer(engine);
    ASSERT_TRUE(useShippedScenes(engine));
    gm = enterShippedStage(engine, "arena", "CAR");
    // A fatal failure in `SetUp` keeps the test body from running, which is why the tests use `gm`
    // and its player without checking them again.
    ASSERT_NE(gm, nullptr);
    frame(2);
    ASSERT_NE(gm->player.get(), nullptr);
  }
  void TearDown() override { Physics::setGravity(previousGravity_); }
  // Compares x and z with the walls' inner faces and ignores height. A point exactly on a wall
  // face counts as outside.
  static bool onFloor(Vec3 p) { return std::fabs(p.x) < kFloorHalfX && std::fabs(p.z) < kFloorHalfZ; }
  // Gives the heading in degrees: 0 along +z and 90 along +x, since atan2(1, 0) is 1.5708 and
  // times 57.2958 that is 90. It jumps from 180 to -180, so two headings must be compared through
  // `DeltaAngle`.
  static float yawOf(const GameObject& o) {
    const Vec3 f = o.transform().forward();
    return std::atan2(f.x, f.z) * 57.2957795f;
  }
  GeneralManager* gm = nullptr;

 private:
  Vec3 previousGravity_;
};

TEST_F(ArenaStage, TheDiscThePostsPiecesAndTheRampMoveAsTheyShould) {
  GameObject* disc = engine.find("Turning_Disc");
  ASSERT_NE(disc, nullptr);
  EXPECT_EQ(disc->layer(), 8) << "ground: cars drive over it unharmed";
  ASSERT_NE(disc->getComponent<ArenaRotator>(), nullptr);
  ASSERT_NE(disc->getComponent<Rigidbody>(), nullptr);
  EXPECT_TRUE(disc->getComponent<Rigidbody>()->isKinematic());

  const auto posts = engine.findObjectsOfType<FunnyCarTolppa>();
  ASSERT_EQ(posts.size(), 2u);
  std::vector<float> pieceYaws;
  for (const FunnyCarTolppa* post : posts) {
    SCOPED_TRACE(post->gameObject().name());
    GameObject* piece = post->kiekko.get();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->transform().parent(), &post->gameObject().transform()) << "held by its post";
    ASSERT_NE(piece->getComponent<ArenaRotator>(), nullptr);
    ASSERT_NE(piece->getComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(piece->getComponent<Rigidbody>()->isKinematic());
    ASSERT_NE(post->getComponent<Rigidbody>(), nullptr) << "the post's body comes loose when hit";
    EXPECT_TRUE(post->getComponent<Rigidbody>()->isKinematic());
    // Nothing driving reaches the piece while it turns up there.
    const Collider* c = piece->getComponent<Collider>();
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->bounds().min.y, 4.0f);
    // Stored in the order of `posts`, because the loop after the ten seconds pairs the two lists
    // by index.
    pieceYaws.push_back(yawOf(*piece));
  }

  GameObject* ramp = engine.find("Lift_Ramp");
  ASSERT_NE(ramp, nullptr);
  EXPECT_EQ(ramp->layer(), 8);
  ASSERT_NE(ramp->getComponent<PlatformMoverCS>(), nullptr);
  ASSERT_NE(ramp->getComponent<Rigidbody>(), nullptr);
  EXPECT_TRUE(ramp->getComponent<Rigidbody>()->isKinematic());
  const Collider* plate = ramp->getComponent<Collider>();
  ASSERT_NE(plate, nullptr);

  const float discYaw = yawOf(*disc);
  // The starting values lie beyond any real height, so the first frame replaces both.
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 600; ++i) {  // ten seconds: one whole swing of the ramp
    frame();
    // The top of the world bounds is the plate's highest corner. When it is low the whole plate
    // lies flat; when it is high at least one end is up.
    lowest = std::min(lowest, plate->bounds().max.y);
    highest = std::max(highest, plate->bounds().max.y);
  }
  // Ten seconds at 9 degrees a second make 90, well short of the 180 at which the shortest turn
  // becomes ambiguous. The absolute value accepts either direction, and 3 degrees is a third of a
  // second of turning.
  EXPECT_NEAR(std::fabs(DeltaAngle(discYaw, yawOf(*disc))), 90.0f, 3.0f) << "9 degrees a second";
  // Only the net turn is compared, folded into 0 to 180 degrees, so this shows that the pieces
  // turned but not how fast.
  for (size_t i = 0; i < posts.size(); ++i)
    EXPECT_GT(std::fabs(DeltaAngle(pieceYaws[i], yawOf(*posts[i]->kiekko.get()))), 20.0f) << "the pieces turn";
  EXPECT_LT(lowest, 0.5f) << "the ramp lies down flush with the floor";
  EXPECT_GT(highest, 2.0f) << "and its far end rises";
}

TEST_F(ArenaStage, ThePlayerDrivingIntoAPostWrecksAndKnocksItsPieceDown) {
  FunnyCarTolppa* post = engine.findObjectOfType<FunnyCarTolppa>();
  ASSERT_NE(post, nullptr);
  GameObject* piece = post->kiekko.get();
  ASSERT_NE(piece, nullptr);
  const Vec3 at = post->transform().position();
  GameObject* car = gm->player.get();
  // The height of 0.5 sets the car down just above the floor, and the same x as the post makes the
  // hit head-on. With no rotation it faces +z, straight at the post.
  car->transform().setPosition({at.x, 0.5f, at.z - 12});  // south of the post, heading north at it
  car->transform().setRotation(Euler(0, 0, 0));
  // Has to be read before the crash, as the fall is measured against it.
  const float heldAt = piece->transform().position().y;
  bool over = false;
  // Gives the car four seconds for the 12 m and stops on the frame the round ends, so the piece is
  // examined just after it was struck.
  for (int i = 0; i < 240 && !over; ++i) {
    frame();
    over = gm->gameOver;
  }
  ASSERT_TRUE(over) << "the post is a hazard";
  // Three things must change together: without its parent the piece no longer follows the post,
  // without the kinematic flag gravity can take it, and with the rotator off nothing keeps
  // steering it.
  EXPECT_EQ(piece->transform().parent(), nullptr) << "the piece came loose";
  EXPECT_FALSE(piece->getComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(piece->getComponent<ArenaRotator>()->enabled());
  frame(120);
  EXPECT_LT(piece->transform().position().y, heldAt - 3.0f) << "and fell";
}

TEST_F(ArenaStage, TheShowTrucksLapTheirLoopOnTheFloor) {
  const auto trucks = engine.findObjectsOfType<MonsterTruckCtrl>();
  ASSERT_EQ(trucks.size(), 2u);
  // `reached` counts the changes of target for each truck, and `last` remembers the target seen
  // one frame earlier.
  std::vector<int> reached(trucks.size(), 0), last(trucks.size(), 0);
  for (size_t i = 0; i < trucks.size(); ++i) {
    const GameObject& t = trucks[i]->gameObject();
    SCOPED_TRACE(t.name());
    EXPECT_TRUE(t.compareTag("Untagged")) << "a hazard, like a wall";
    ASSERT_NE(t.getComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(int(t.getComponent<Rigidbody>()->constraints()), 0) << "no rotation freezes";
    ASSERT_GE(trucks[i]->waypoints.size(), 4u);
    for (const ObjectRef& w : trucks[i]->waypoints) {
      ASSERT_NE(w.get(), nullptr);
      EXPECT_TRUE(onFloor(w->transform().position()));
    }
  }
  // Keep the player out of the way: the trucks' laps are what is watched.
  gm->player->transform().setPosition({0, 0.5f, -70});
  // Forty seconds at 60 frames each.
  for (int i = 0; i < 60 * 40; ++i) {
    frame();
    for (size_t k = 0; k < trucks.size(); ++k) {
      // The waypoint index starts over on each lap, so its value cannot show progress, but the
      // number of changes can: on a loop of four points, four changes make a full lap.
      if (trucks[k]->currentWaypoint != last[k]) ++reached[k];
      last[k] = trucks[k]->currentWaypoint;
    }
  }
  for (size_t k = 0; k < trucks.size(); ++k) {
    const GameObject& t = trucks[k]->gameObject();
    SCOPED_TRACE(t.name());
    EXPECT_GE(reached[k], int(trucks[k]->waypoints.size())) << "a whole lap in 40 s";
    EXPECT_TRUE(onFloor(t.transform().position()));
    // The y of the up vector is the cosine of the tilt, so 0.9 allows about 26 degrees.
    EXPECT_GT(t.transform().up().y, 0.9f) << "still on its wheels";
  }
}

TEST_F(ArenaStage, EveryPursuerSpawnPointAndTankSpotCanDriveToTheStart) {
  ASSERT_TRUE(Navigation::hasNavMesh());
  const Vec3 start = gm->player->transform().position();
  // Everything that must reach the player is gathered here first, so one loop can put the same
  // questions to cars, spawn points and tank spots.
  std::vector<const GameObject*> from;
  int police = 0;
  for (const CarAINavmeshPool* p : engine.findObjectsOfType<CarAINavmeshPool>()) {
    if (p->isPolice) ++police;
    from.push_back(&p->gameObject());
  }
  EXPECT_GE(police, 2);
  const auto rammers = engine.findObjectsOfType<CarAIRad>();
  EXPECT_EQ(rammers.size(), 2u);
  for (const CarAIRad* r : rammers) {
    EXPECT_TRUE(r->crashedCar) << "leaves its wreck body";
    from.push_back(&r->gameObject());
  }
  const SpawnerCS* spawner = engine.findObjectOfType<SpawnerCS>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_TRUE(spawner->vihu);
  EXPECT_GE(spawner->spawnPoints.size(), 4u);
  for (const ObjectRef& p : spawner->spawnPoints) from.push_back(p.get());
  // The spots are numbered from 0 without gaps, because the search ends at the first name it does
  // not find.
  for (int i = 0; GameObject* spot = engine.find("Tank_Spot_" + std::to_string(i)); ++i) from.push_back(spot);
  // The least expected of each kind: 2 police cars, 2 rammers, 4 spawn points and 3 tank spots, 11
  // in all.
  EXPECT_GE(from.size(), 2u + 2u + 4u + 3u);
  for (const GameObject* o : from) {
    // Spawn points were added without a check, so an unset one shows up here, before its name or
    // position is read.
    ASSERT_NE(o, nullptr);
    SCOPED_TRACE(o->name());
    EXPECT_TRUE(onFloor(o->transform().position()));
    // A search can also return a path that stops short of its goal, so the test asks for a
    // complete one.
    const nav::PathResult path = Navigation::calculatePath(o->transform().position(), start);
    EXPECT_TRUE(path.complete) << "reaches the start from " << o->transform().position().x << ", "
                               << o->transform().position().z;
  }
}

TEST_F(ArenaStage, TheParkedCarsAndPropsAreThere) {
  const auto parked = engine.findObjectsOfType<DriverParked>();
  EXPECT_EQ(parked.size(), 3u);
  GameObject* monster = engine.find("Parked_MONSTER");
  ASSERT_NE(monster, nullptr);
  const AchievementCS* feat = monster->getComponent<AchievementCS>();
  ASSERT_NE(feat, nullptr);
  EXPECT_TRUE(feat->onCommand);
  EXPECT_TRUE(feat->foundMonsterTruck);

  // The counts are minimums, so props can be added to the arena without touching the test.
  struct Kind {
    const char* what;
    size_t count;
    size_t atLeast;
  };
  const Kind kinds[] = {
      {"tyre stacks", engine.findObjectsOfType<Breakable>().size(), 10},
      {"barrels", engine.findObjectsOfType<Explodable>().size(), 12},
      {"car piles", engine.findObjectsOfType<CarExploder>().size(), 4},
  };
  for (const Kind& k : kinds) EXPECT_GE(k.count, k.atLeast) << k.what;
  for (const Breakable* b : engine.findObjectsOfType<Breakable>()) EXPECT_TRUE(b->gameObject().compareTag("Breakable"));
  for (const Explodable* e : engine.findObjectsOfType<Explodable>()) EXPECT_TRUE(e->gameObject().compareTag("Explodable"));
  // Car piles carry the same tag as the tyre stacks, not one of their own.
  for (const CarExploder* c : engine.findObjectsOfType<CarExploder>()) EXPECT_TRUE(c->gameObject().compareTag("Breakable"));
  EXPECT_EQ(engine.findObjectOfType<TankSpawn>(), nullptr) << "the mode's tank stays away with the mode off";
}

}  // namespace
}  // namespace zuvo::test
