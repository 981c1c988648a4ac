/*
 * Update polls the round manager's restart and manualRestart flags and shows or hides the prompt's
 * renderer to match. The text itself is set in Start and changes once manualRestart is on.
 */
#include "round/restart_gui_text.h"

#include "common/localized_text.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/render/text_mesh_component.h"
#include "round/general_manager.h"
#include "round/switch_parts.h"

namespace zuvo {

void RestartGUIText::describe(TypeBuilder<RestartGUIText>& b) {
  b.name("RestartGUIText")
      .field("teksti", &RestartGUIText::teksti)
      .field("delay", &RestartGUIText::delay)
      .field("useTimer", &RestartGUIText::useTimer);
}

void RestartGUIText::Start() {
  if (!teksti) teksti = getComponent<TextMesh>();
  // Taken from this object even when teksti points to a text mesh elsewhere.
  rendi_ = getComponent<Renderer>();
  timerStarted = false;
  switchPart(rendi_.get(), false);
  if (TextMesh* text = teksti.get()) text->text = localizedText("TAP SCREEN TO RESTART");
}

void RestartGUIText::Update() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (gm && (gm->restart || gm->manualRestart)) {
    if (!timerStarted) {
      timerStarted = true;
      // Set once, on the first frame with either flag on: at 20 s with delay 3, the prompt shows
      // after 23 s. Only Start clears timerStarted, so closing the phase does not rearm the timer.
      timerEndTime = Time::realtimeSinceStartup() + delay;
    }
    if (!useTimer || Time::realtimeSinceStartup() > timerEndTime) switchPart(rendi_.get(), true);
  } else {
    switchPart(rendi_.get(), false);
  }
  if (gm && gm->manualRestart) {
    if (TextMesh* text = teksti.get()) text->text = localizedText("RESTARTING") + "...";
  }
}

}  // namespace zuvo
