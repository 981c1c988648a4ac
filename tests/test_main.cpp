// Test entry point: defaults that let SDL run without a display or sound card,
// and a clean process-wide state around every test.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/io/files.h"
#include "support/process_state_reset.h"

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  zuvo::setDefaultAssetRoot(ZUVO_ASSET_DIR);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new zuvo::test::ProcessStateReset);
  return RUN_ALL_TESTS();
}
