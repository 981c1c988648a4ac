#pragma once
// Puts everything the game keeps for the whole process back to its first
// state before and after every test, so each test starts as in a fresh
// process whatever ran before it: the managers' Instance handles, the poolers'
// current handles and every service slot (a handle resolves through the
// current engine, so one kept from an earlier test's engine could name an
// unrelated component of the next), the stand-ins that remember values, the
// analytics sink, the round-end listener, the shared random streams and the
// log's sinks. Registered once, in the test entry point.
#include "ads/ad_manager.h"
#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "common/round_collaborators.h"
#include "common/service_slot.h"
#include "csv/localization_manager.h"
#include "input/gamepad_manager.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/os/analytics.h"
#include "pooling/civilian_pooler.h"
#include "pooling/object_pooler.h"
#include "pooling/pool_manager.h"
#include "pooling/pooleri.h"
#include "pooling/stage_pooler.h"
#include "progress/data_manager.h"
#include "progress/purchase_manager.h"
#include "progress/score_manager.h"
#include "round/general_manager.h"
#include "round/round_report.h"

namespace zuvo::test {

inline void resetProcessState() {
  GeneralManager::Instance = nullptr;
  DataManager::Instance = nullptr;
  PurchaseManager::Instance = nullptr;
  ScoreManager::Instance = nullptr;
  GamepadManager::Instance = nullptr;
  PoolManager::Instance = nullptr;
  LocalizationManager::Instance = nullptr;
  SoundManager::Instance = nullptr;
  AdManager::Instance = nullptr;
  Pooleri::current = nullptr;
  ObjectPooler::current = nullptr;
  CivilianPooler::current = nullptr;
  StagePooler::current = nullptr;
  clearServiceSlots();
  resetRoundStandIns();
  os::installAnalytics(nullptr);
  setRoundEndListener({});
  seedRandom(0);
  log::setCaptureSink({});
  log::setStderr(true);
  log::setMinLevel(log::Level::Info);
  log::closeFile();
}

class ProcessStateReset : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override { resetProcessState(); }
  void OnTestEnd(const testing::TestInfo&) override { resetProcessState(); }
};

}  // namespace zuvo::test
