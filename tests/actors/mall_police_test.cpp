// The shipped "mall" stage carries its police: a wreck ring, placed police
// cars on clear start spots and the siren ambience that plays with the round.
#include <gtest/gtest.h>

#include "actors/ambient_police.h"
#include "actors/car_ai_navmesh_pool.h"
#include "actors/pursuit_rules.h"
#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/core/core_test_support.h"
#include "platform/core/scene_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"
#include "pooling/wreck_ring.h"
#include "round/general_manager.h"

namespace zuvo::test {
namespace {

// Loads the real stage from the asset folders, with physics and audio running, so these tests
// check the shipped data as well as the code.
class MallPolice : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Component types have to be registered before a scene that uses them is loaded.
    registerGameComponents();
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    // No audio output is opened, so the tests do not need a sound device.
    engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.scenes().setSceneFolder(ZUVO_ASSET_DIR "/scenes");
    engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing runs against a
    // stage that was not loaded.
    ASSERT_TRUE(engine.scenes().loadRegistry());
    engine.scenes().loadScene("splash");
    engine.scenes().processRequests();
    engine.scenes().loadScene("mall");
    engine.scenes().processRequests();
    // One frame lets the loaded components start before a test looks at them.
    frame();
  }
};

TEST_F(MallPolice, PlacedPoliceStandOnClearSpotsWithARing) {
  const std::vector<CarAINavmeshPool*> cars = engine.findObjectsOfType<CarAINavmeshPool>();
  EXPECT_EQ(cars.size(), 3u);
  for (CarAINavmeshPool* car : cars) {
    SCOPED_TRACE(car->gameObject().name());
    EXPECT_TRUE(car->isPolice);
    EXPECT_TRUE(car->respawn);
    EXPECT_EQ(car->gameObject().tag(), "Enemy");
    const Collider* own = car->getComponent<Collider>();
    // The mask takes in every layer except the ground, which would otherwise be found under each
    // car.
    for (Collider* c : Physics::overlapSphere(car->startSpot, pursuit::kStartSpotRadius, ~(1u << pursuit::kGroundLayer),
                                              Physics::TriggerRule::Ignore)) {
      // The car's own collider and anything tagged "Score" do not count as blocking. Each other
      // collider is reported by name and the loop goes on, so one run lists all the blockers.
      if (c != own && !c->gameObject().compareTag("Score")) ADD_FAILURE() << "blocked by " << c->gameObject().name();
    }
    EXPECT_NE(car->hylyt.get(), nullptr);
  }
  Hylyt* ring = engine.findObjectOfType<Hylyt>();
  ASSERT_NE(ring, nullptr);
  // Fatal on purpose, because the checks below index the first entry.
  ASSERT_EQ(ring->hylyt.size(), 8u);
  EXPECT_EQ(ring->hylyt[0]->tag(), "Score");
  EXPECT_EQ(ring->hylyt[0]->layer(), 11);
}

// The flag is switched by hand, and a frame follows each change so that the ambience can react
// before the siren is checked.
TEST_F(MallPolice, TheSirenPlaysWhileTheGameHasStarted) {
  AmbientPolice* ambience = engine.findObjectOfType<AmbientPolice>();
  ASSERT_NE(ambience, nullptr);
  AudioSource* siren = ambience->myAudio.get();
  ASSERT_NE(siren, nullptr);
  EXPECT_TRUE(siren->loop());
  GeneralManager* gm = GeneralManager::Instance.get();
  ASSERT_NE(gm, nullptr);
  gm->gameStarted = true;
  frame();
  EXPECT_TRUE(siren->isPlaying());
  gm->gameStarted = false;
  frame();
  EXPECT_FALSE(siren->isPlaying());
}

}  // namespace
}  // namespace zuvo::test
