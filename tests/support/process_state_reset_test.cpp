// What every test starts from: the reset run around each test empties the
// slots and handles a previous test's engine left behind and puts the
// remembering stand-ins and the shared random stream back to their first state.
#include "platform/core/core_test_support.h"
#include "platform/math/random.h"
#include "round/round_test_support.h"
#include "support/process_state_reset.h"

namespace zuvo::test {
namespace {

TEST(ProcessStateReset, LeavesNothingOfTheLastTestBehind) {
  Engine engine;
  GameObject* o = engine.createObject("Managers");
  auto* adverts = o->addComponent<RecordingAdverts>();
  auto* gm = o->addComponent<GeneralManager>();
  ASSERT_EQ(ServiceSlot<RoundAdverts>::find(), adverts);
  ASSERT_EQ(GeneralManager::Instance.get(), gm);
  graphicsQuality().setQualityLevel(0, true);
  graphicsQuality().setAntiAliasing(4);
  gameRandom().nextU32();

  resetProcessState();

  EXPECT_EQ(ServiceSlot<RoundAdverts>::find(), nullptr);
  EXPECT_EQ(GeneralManager::Instance.get(), nullptr);
  EXPECT_EQ(graphicsQuality().qualityLevel(), 1);
  EXPECT_EQ(graphicsQuality().antiAliasing(), 0);
  Rng fresh(0);
  EXPECT_EQ(gameRandom().nextU32(), fresh.nextU32());
}

}  // namespace
}  // namespace zuvo::test
