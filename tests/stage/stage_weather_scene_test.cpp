// The shipped stages dressed by the stored switches: each shows its own sky
// and poster (the apocalypse ones in the Zuvocalypse mode), the sun keeps its
// weather only with the option on, rain is made only where it may fall and
// the storm's ambience only where thunder rolls; the airport's jet and the
// trailer park's train are in place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/setting_keys.h"
#include "game_registry.h"
#include "platform/audio/audio_module.h"
#include "platform/core/core_test_support.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/physics_module.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_module.h"
#include "platform/storage/settings_store.h"
#include "stage/weather_preset.h"
#include "support/shipped_stage.h"

namespace zuvo::test {
namespace {

struct DressCase {
  const char* stage;
  bool weather, zuvocalypse;
  const char* sky;
  const char* poster;    // nullptr: the stage has no billboard
  bool sunWeather;       // the sun keeps its weather component
  bool rainMade;         // a rain (or snow) copy exists
  bool storm;            // the thunder ambience plays
};
void PrintTo(const DressCase& c, std::ostream* os) { *os << c.stage; }

class StageDressing : public EngineTest, public ::testing::WithParamInterface<DressCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameComponents();
    previousGravity_ = Physics::gravity();
    engine.addModule(std::make_unique<InputModule>(engine));
    engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    addNullRenderer(engine);
    ASSERT_TRUE(useShippedScenes(engine));
  }
  void TearDown() override { Physics::setGravity(previousGravity_); }

 private:
  Vec3 previousGravity_;
};

TEST_P(StageDressing, SkyPosterAndWeatherFollowTheStageAndTheSwitches) {
  const DressCase& c = GetParam();
  engine.settings().setInt(keys::kWeatherChanges, c.weather ? 1 : 0);
  engine.settings().setInt(keys::kZuvocalypse, c.zuvocalypse ? 1 : 0);
  const std::string vehicle = std::string(c.stage) == "moon" ? "MOON_BUGGY" : "CAR";
  ASSERT_NE(enterShippedStage(engine, c.stage, vehicle), nullptr);
  frame(3);
  const SceneEnvironment& env = RenderModule::find()->environment();
  EXPECT_EQ(env.sky.mode, render::SkyMode::Panorama);
  EXPECT_EQ(env.panorama, c.sky);
  EXPECT_EQ(env.fog.mode, c.zuvocalypse ? render::FogMode::ExponentialSquared : render::FogMode::Off);
  if (c.poster) {
    GameObject* poster = engine.find("poster");
    ASSERT_NE(poster, nullptr);
    EXPECT_EQ(poster->getComponent<MeshRenderer>()->material().texture, c.poster);
  }
  const LamppuPreset* sun = engine.findObjectOfType<LamppuPreset>();
  ASSERT_EQ(sun != nullptr, c.sunWeather);
  if (sun) {
    EXPECT_EQ(sun->rainAvailable, c.rainMade);
  }
  EXPECT_EQ(engine.find("thunder_ambience(Clone)") != nullptr, c.storm);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageDressing,
    ::testing::Values(DressCase{"mall", false, false, "sky_00", "billboard_00", false, false, false},
                      DressCase{"mall", true, false, "sky_00", "billboard_00", true, true, false},
                      DressCase{"airport", true, false, "sky_08", "billboard_08", true, true, false},
                      DressCase{"airport", false, true, "sky_apocalypse", "billboard_04", true, false, false},
                      DressCase{"trailerpark", true, false, "sky_12", "billboard_12", true, false, false},
                      DressCase{"arena", true, false, "sky_07", "billboard_07", true, false, true},
                      DressCase{"rallycross", false, false, "sky_00", "billboard_15", false, false, false},
                      DressCase{"moon", true, false, "sky_14", nullptr, false, false, false}),
    [](const auto& info) {
      const DressCase& c = info.param;
      return std::string(c.stage) + (c.weather ? "_weather" : "") + (c.zuvocalypse ? "_zuvocalypse" : "");
    });

class ActorStages : public StageDressing {};

TEST_F(ActorStages, TheJetRollsDownTheRunwayAndTheTrainCrossesBehindTheFence) {
  ASSERT_NE(enterShippedStage(engine, "airport", "CAR"), nullptr);
  frame(2);
  GameObject* jet = engine.find("Jumbo_Jet");
  ASSERT_NE(jet, nullptr);
  const Vec3 jetStart = jet->transform().position();
  frame(60 * 12);  // past its first wait
  const Vec3 jetMoved = jet->transform().position() - jetStart;
  EXPECT_GT(jetMoved.z, 50.0f) << "rolling north along world z";
  EXPECT_NEAR(jetMoved.x, 0.0f, 0.5f);

  ASSERT_NE(enterShippedStage(engine, "trailerpark", "CAR"), nullptr);
  frame(2);
  GameObject* train = engine.find("Train");
  ASSERT_NE(train, nullptr);
  const float z = train->transform().position().z;
  EXPECT_GT(z, 80.0f) << "the railway lies north of the park's fence";
}

}  // namespace
}  // namespace zuvo::test
