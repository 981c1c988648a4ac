/*
 * Drives three time labels from the round manager's state and the stored best times. The running
 * label redraws each frame of a started round, while the final label writes once after game over.
 * The best-time line caches its formatted text and redraws only after a fresh read. All three do
 * without a round manager: the first two wait, and the best-time line still shows the stored
 * value.
 */
#include "progress/time_displays.h"

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "progress/my_utils.h"
#include "progress/stored_time.h"
#include "common/text_label.h"
#include "round/general_manager.h"
#include "common/my_scene_loader.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
// Keeps the component's shownText equal to what was sent to the label.
void show(const Component& owner, std::string& mirror, std::string text) {
  mirror = std::move(text);
  showOnLabel(owner, mirror);
}
}  // namespace

void TimeTextDynamicCS::describe(TypeBuilder<TimeTextDynamicCS>& b) {
  b.name("TimeTextDynamicCS")
      .field("format", &TimeTextDynamicCS::format)
      .field("recordtimeColor", &TimeTextDynamicCS::recordtimeColor);
}

void TimeTextDynamicCS::Start() {
  levelcode = keys::bestTime(MySceneLoader::loadedLevelName());
  // Read once, so a record stored later in the round does not move the mark being beaten. With no
  // record it is 0, and the colour changes as soon as the score passes 0.
  levelRecord = readStoredTime(levelcode);
}

void TimeTextDynamicCS::Update() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm || !gm->gameStarted || gm->gameOver) return;
  show(*this, shownText, gm->getFormattedTime());
  // Strictly greater: equalling the record keeps the normal colour. The flag limits the tint to
  // one call.
  if (!showingRecordColor && gm->currentTimeScore > levelRecord) {
    showingRecordColor = true;
    tintLabel(*this, recordtimeColor);
  }
}

void TimeTextStatic::describe(TypeBuilder<TimeTextStatic>& b) { b.name("TimeTextStatic"); }

void TimeTextStatic::Start() { done = false; }

void TimeTextStatic::Update() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (done || !gm || !gm->gameOver) return;
  niceTime = MyUtils::formattedTime(gm->time);
  show(*this, shownText, niceTime);
  done = true;
}

void HiTime::describe(TypeBuilder<HiTime>& b) {
  b.name("HiTime")
      .field("level", &HiTime::level)
      .field("delay", &HiTime::delay)
      .field("prefix", &HiTime::prefix)
      .field("rank", &HiTime::rank)
      .field("useLevelname", &HiTime::useLevelname);
}

void HiTime::Awake() {
  if (useLevelname) level = MySceneLoader::loadedLevelName();
  levelcode = keys::bestTime(level);
  GeneralManager* gm = GeneralManager::Instance.get();
  // Starting from the current state stops Update from taking a round that was already over as one
  // that has just ended.
  roundWasOver = gm && gm->gameOver;
  readBest();
}

void HiTime::readBest() {
  SettingsStore& settings = Engine::current().settings();
  // Creates a missing entry as 0, so the key exists from here on.
  if (!settings.hasKey(levelcode)) settings.setFloat(levelcode, 0.0f);
  niceTime = MyUtils::formattedTime(readStoredTime(levelcode));
  settings.setString(keys::niceTime(level), niceTime);
  // Makes Update redraw the line with the new text.
  lineShown = false;
}

void HiTime::Update() {
  GeneralManager* gm = GeneralManager::Instance.get();
  const bool roundOver = gm && gm->gameOver;
  // Acts only on the change from running to over, so the settings are not read again every frame
  // of the game-over screen.
  if (roundOver && !roundWasOver) readBest();
  roundWasOver = roundOver;
  // Until the record-name key exists the line stays pending, and this test repeats each frame.
  if (!lineShown && Engine::current().settings().hasKey(keys::kRecordName)) {
    show(*this, shownText, prefix + niceTime);
    lineShown = true;
  }
}

}  // namespace zuvo
