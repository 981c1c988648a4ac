// The round manager's lap system: gates in order, completed laps and the
// stored lap records.
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/settings_store.h"
#include "common/setting_keys.h"
#include "round/checkpoint_cs.h"
#include "round/general_manager.h"
#include "round/lap_sounds.h"
#include "round/lap_time_text.h"

namespace zuvo {

namespace {
SettingsStore& lapSettings() { return Engine::current().settings(); }
constexpr Color kNextGate{0, 1, 0, 1};
constexpr Color kOtherGate{1, 0, 0, 1};
}  // namespace

// Leaves nextCheckpoint, lapTime and lapsDone as they are. ResetLapSystem sets those, but it also
// clears the gates and the lap flag, so it has to run before this method, not after.
void GeneralManager::SetupLapSystem() {
  levelHasLapSystem = true;
  raceCheckpoint.clear();
  for (CheckpointCS* gate : Engine::current().findObjectsOfType<CheckpointCS>()) raceCheckpoint.emplace_back(gate);
  totalCheckpoints = static_cast<int>(raceCheckpoint.size());
  lapText = Engine::current().findObjectOfType<LapTimeText>();
  checkpointsVisited = 0;
  lapGoal = totalCheckpoints;
  CheckpointColors();
}

void GeneralManager::ResetLapSystem() {
  totalCheckpoints = 0;
  levelHasLapSystem = false;
  raceCheckpoint.clear();
  lapTime = 0;
  nextCheckpoint = 0;
  // DidLap counts up from here, so the first lap gives 0 and the number of completed laps is
  // lapsDone + 1.
  lapsDone = -1;
  checkpointsVisited = 0;
  lapStartedAtUs = Time::timeUs();
}

// An id other than nextCheckpoint is dropped without a chime or a recolour. The ids must run from
// 0 without gaps, or the expected gate never comes.
void GeneralManager::PlayerEntersCheckpoint(int id) {
  if (!levelHasLapSystem || id != nextCheckpoint) return;
  ++checkpointsVisited;
  nextCheckpoint = id + 1 >= totalCheckpoints ? 0 : id + 1;
  // A lap ends on reaching gate 0 again, not at the last gate. With 3 gates lapGoal is 3, so visit
  // 4 completes a lap; the goal then becomes 6 and visit 7 completes the next.
  if (checkpointsVisited > lapGoal) DidLap();
  CheckpointColors();
  soundRaceCheckpoint();
}

void GeneralManager::DidLap() {
  latestLapTime = lapTime;
  lapTime = 0;
  lapStartedAtUs = Time::timeUs();
  ++lapsDone;
  lapGoal += totalCheckpoints;
  log::info("round", "lap " + std::to_string(lapsDone + 1) + " in " + std::to_string(latestLapTime) + " s");
  SettingsStore& s = lapSettings();
  if (!s.hasKey(keys::kFullLap)) s.setInt(keys::kFullLap, 1);
  if (LapTimeText* text = lapText.get()) text->FormatTime(latestLapTime);
  // Missing records are seeded with this lap so that the comparisons below have a real value. A
  // first lap of 42.5 s fills both keys; a second of 40 s lowers only kLapTime.
  if (!s.hasKey(keys::kSlowestLap)) s.setFloat(keys::kSlowestLap, latestLapTime);
  if (!s.hasKey(keys::kLapTime)) s.setFloat(keys::kLapTime, latestLapTime);
  if (latestLapTime < s.getFloat(keys::kLapTime)) s.setFloat(keys::kLapTime, latestLapTime);
  if (latestLapTime > s.getFloat(keys::kSlowestLap)) s.setFloat(keys::kSlowestLap, latestLapTime);
}

void GeneralManager::CheckpointColors() {
  for (const Ref<CheckpointCS>& ref : raceCheckpoint) {
    CheckpointCS* gate = ref.get();
    if (!gate) continue;
    MeshRenderer* renderer = gate->getComponent<MeshRenderer>();
    if (!renderer) continue;
    // Gates are matched by porttinumero, so their order in raceCheckpoint does not matter.
    renderer->material().color = gate->porttinumero == nextCheckpoint ? kNextGate : kOtherGate;
  }
}

}  // namespace zuvo
