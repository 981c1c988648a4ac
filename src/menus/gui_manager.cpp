/*
 * Carries out menu commands that arrive as messages, mostly by changing a stored setting or asking
 * the scene loader for a scene. The methods hold no state of their own apart from the highlighted
 * button, so every toggle reads the settings store afresh and writes the opposite. Commands that
 * abandon a running round call the round manager first, reset the time scale and only then load.
 * GameInit and GameOver swap the two interface objects as the round starts and ends.
 */
#include "menus/gui_manager.h"

#include <limits>

#include "common/my_scene_loader.h"
#include "common/setting_keys.h"
#include "menus/menu_setting_keys.h"
#include "menus/volume_steps.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/os/open_address.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
SettingsStore& managerSettings() { return Engine::current().settings(); }

// An unset or destroyed reference is skipped, so a menu without the in-round objects can use the
// same manager.
void showObject(const ObjectRef& ref, bool shown) {
  if (GameObject* o = ref.get()) o->setActive(shown);
}

// Ends the running round (a round already over is left as it is), then loads at full speed.
void leaveRoundFor(const std::string& scene) {
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->GameOver();
  Time::setTimeScale(1);
  MySceneLoader::LoadLevel(scene);
}
}  // namespace

// Buttons reach the methods through these strings, so renaming a method is harmless while changing
// a string breaks the scenes and senders that use it.
void GUIManager::describe(TypeBuilder<GUIManager>& b) {
  b.name("GUIManager")
      .field("gameplayGUI", &GUIManager::gameplayGUI)
      .field("gameoverGUI", &GUIManager::gameoverGUI)
      .message("GameInit", &GUIManager::GameInit)
      .message("GameOver", &GUIManager::GameOver)
      .message("Selection", &GUIManager::Selection)
      .message("Song", &GUIManager::Song)
      .message("Camera", &GUIManager::Camera)
      .message("CameraTitle", &GUIManager::CameraTitle)
      .message("Sfx", &GUIManager::Sfx)
      .message("Music", &GUIManager::Music)
      .message("Retry", &GUIManager::Retry)
      .message("Quit", &GUIManager::Quit)
      .message("Restart", &GUIManager::Restart)
      .message("Goto", &GUIManager::Goto)
      .message("Weather", &GUIManager::Weather)
      .message("Shadows", &GUIManager::Shadows)
      .message("Paintshop", &GUIManager::Paintshop)
      .message("Language", &GUIManager::Language)
      .message("Everyplay", &GUIManager::Everyplay)
      .message("EveryplayVideos", &GUIManager::EveryplayVideos)
      .message("EveryplayFacecam", &GUIManager::EveryplayFacecam)
      .message("Credits", &GUIManager::Credits)
      .message("VantaQuest", &GUIManager::VantaQuest)
      .message("QUIL", &GUIManager::QUIL)
      .message("Zuvocalypse", &GUIManager::Zuvocalypse)
      .message("ExitToSystem", &GUIManager::ExitToSystem);
}

void GUIManager::GameInit() {
  showObject(gameplayGUI, true);
  showObject(gameoverGUI, false);
}

void GUIManager::GameOver() {
  showObject(gameplayGUI, false);
  showObject(gameoverGUI, true);
}

// Moves the highlight to `go`. Selecting the same button again sends no "UnSelect", which would
// otherwise clear the highlight it has just taken. A null `go` unselects the previous button and
// leaves none remembered.
void GUIManager::Selection(GameObject* go) {
  GameObject* previous = previousSelection.get();
  if (previous && previous != go) previous->sendMessage("UnSelect");
  previousSelection = ObjectRef(go);
}

void GUIManager::Song() {
  GameObject* music = Engine::current().findWithTag("Audio");
  if (!music) return;
  const int track = managerSettings().getInt(keys::kTrackNum);
  // The track after the stored one, going to 0 at the largest int so the addition cannot overflow.
  music->sendMessage("PlayTrack", track < std::numeric_limits<int>::max() ? track + 1 : 0);
}

void GUIManager::Camera() {
  // The message goes to this manager's own object, so the component that answers it has to sit
  // there. The argument is true when the key is absent, which means the mode is off.
  gameObject().sendMessage("VaihdaKamera", !managerSettings().hasKey(keys::kThirdPersonMode));
}

// Toggles the camera mode in the store alone, without messaging a camera as Camera() does.
void GUIManager::CameraTitle() {
  SettingsStore& s = managerSettings();
  if (s.hasKey(keys::kThirdPersonMode)) {
    s.deleteKey(keys::kThirdPersonMode);
    return;
  }
  // The key's existence is what turns the mode on; the 0 itself does not mean off.
  s.setInt(keys::kThirdPersonMode, 0);
  // Written only when absent, and not removed when the mode is switched off, so it stays as a mark
  // that the mode has been on.
  if (!s.hasKey(keys::kThirdPersonModeActivated)) s.setInt(keys::kThirdPersonModeActivated, 1);
}

void GUIManager::Sfx() {
  // Steps through its own cycle, kManagerSfxCycle, whereas Music() shares kButtonVolumeCycle with
  // the music button.
  applyEffectsVolume(stepStoredVolume(managerSettings(), keys::kSFXVolume, menu_keys::kMuteSFX, kManagerSfxCycle));
}

void GUIManager::Music() {
  stepStoredVolume(managerSettings(), keys::kMusicVolume, menu_keys::kMute, kButtonVolumeCycle);
  applyMusicVolume();
}

void GUIManager::Retry() { MySceneLoader::LoadLevel(MySceneLoader::loadedLevelName()); }

void GUIManager::Quit() {
  Time::setTimeScale(1);
  MySceneLoader::LoadLevel("selectStage");
}

void GUIManager::Restart() {
  // The round is ended while its manager still exists; the reload comes last because it replaces
  // the scene.
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->GameOver();
  Time::setTimeScale(1);
  MySceneLoader::Reload();
}

void GUIManager::Goto(const std::string& levelname) { leaveRoundFor(levelname); }

void GUIManager::Weather() {
  SettingsStore& s = managerSettings();
  // Zero and below become 1, anything above becomes 0, so an odd stored value is normalised by one
  // press.
  s.setInt(keys::kWeatherChanges, s.getInt(keys::kWeatherChanges) <= 0 ? 1 : 0);
}

void GUIManager::Shadows() {
  // The switch is left to the round manager; without one the command does nothing.
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->Shadows();
}

void GUIManager::Paintshop() { MySceneLoader::LoadLevel("customize"); }
void GUIManager::Language() { MySceneLoader::LoadLevel("language"); }
void GUIManager::Everyplay() { MySceneLoader::LoadLevel("everyplay"); }

void GUIManager::Credits() {
  // There is no credits screen yet; the loader would refuse the name anyway.
  if (!Engine::current().scenes().indexOf("credits")) {
    log::info("menus", "no credits scene in this build");
    return;
  }
  MySceneLoader::LoadLevel("credits");
}

void GUIManager::VantaQuest() { os::openAddress("cross_promo_1"); }
void GUIManager::QUIL() { os::openAddress("cross_promo_2"); }

void GUIManager::Zuvocalypse() {
  log::info("menus", "Zuvocalypse clicked");
  SettingsStore& s = managerSettings();
  // A missing key counts as off, so the first click stores 1.
  s.setInt(keys::kZuvocalypse, s.hasKey(keys::kZuvocalypse) && s.getInt(keys::kZuvocalypse) > 0 ? 0 : 1);
}

void GUIManager::ExitToSystem() { Engine::current().requestQuit(); }

}  // namespace zuvo
