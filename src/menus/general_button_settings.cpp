// GeneralButton's settings, services and pause types: the volume steps, the
// shadows, weather and Zuvocalypse switches, the camera mode, the next song,
// sign-in and sign-out, the privacy address, the boards, cloud load, unpause
// and quit from pause. The game services are reached by name on the object
// "GPManager" and need not be there yet (the press only logs then).
#include <limits>

#include "audio/sound_manager.h"
#include "cameras/third_person_mode.h"
#include "common/advert_cover.h"
#include "common/localized_text.h"
#include "common/my_scene_loader.h"
#include "common/round_collaborators.h"
#include "common/service_ids.h"
#include "common/setting_keys.h"
#include "menus/menu_setting_keys.h"
#include "menus/purchase_general_button.h"
#include "menus/services_by_name.h"
#include "menus/volume_steps.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_api.h"
#include "platform/os/open_address.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer_component.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
SettingsStore& buttonSettings() { return Engine::current().settings(); }

// The base text of a label; "\n" typed as two characters becomes a line break.
std::string settingBaseText(std::string_view key, bool breakLines) {
  std::string text = localizedText(key);
  if (!breakLines) return text;
  // The search resumes one past the break just written: in the four characters A, \, n, B the pair
  // at index 1 becomes one character and the next search starts at index 2, at B.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

std::string onOffLabel(const std::string& base, int state) { return base + (state > 0 ? ": ON" : ": OFF"); }

std::string zuvocalypseLabel() {
  return buttonSettings().getInt(keys::kZuvocalypse) > 0 ? "ZUVOCALYPSE: ON" : "ZUVOCALYPSE: OFF";
}

// Only works out the number and stores nothing. A stored 4 gives 5; the largest int goes to 0,
// because adding 1 to it would overflow.
int nextTrack() {
  const int track = buttonSettings().getInt(keys::kTrackNum);
  return track < std::numeric_limits<int>::max() ? track + 1 : 0;
}
}  // namespace

// Prepares a button of a settings type: fetches the translated base text into `konvertoitu`, reads
// the state the type needs, then lets relabel() compose the label. The base is kept apart from the
// label so that each later relabel() starts from clean text instead of appending to the previous
// state.
void GeneralButton::awakeSetting() {
  SettingsStore& s = buttonSettings();
  switch (buttonType) {
    case ButtonType::sfx:
      applyEffectsVolume(s.getFloat(keys::kSFXVolume));
      konvertoitu = settingBaseText("SFX", true);
      break;
    case ButtonType::music:
      konvertoitu = settingBaseText("MUSIC", true);
      break;
    case ButtonType::shadows:
      konvertoitu = settingBaseText("SHADOWS", true);
      // The state comes from the live quality level, not from the stored kShadows; settingAction()
      // writes both, so they agree after a press.
      i = graphicsQuality().qualityLevel();
      break;
    case ButtonType::weather:
      konvertoitu = settingBaseText("WEATHER", false);
      i = s.getInt(keys::kWeatherChanges);
      break;
    case ButtonType::zuvocalypse:
      break;  // its label is not translated
    case ButtonType::cameraMode:
      konvertoitu = settingBaseText("CAMERA", false);
      break;
    case ButtonType::nextSong:
      konvertoitu = settingBaseText("SONG", false);
      break;
    case ButtonType::cloudLoad:
      konvertoitu = settingBaseText("LOAD", true);
      break;
    default:
      // Returning here skips relabel().
      return;  // the other types keep the scene's label
  }
  relabel();
}

// Rebuilds the whole label from `konvertoitu` and the current state, so it can be called any
// number of times. Shadows and weather show the member `i`; the volumes, camera mode, song and
// zuvocalypse are read from the store again, so a change made elsewhere shows at the next call.
void GeneralButton::relabel() {
  TextMesh* label = teksti.get();
  if (!label) return;
  SettingsStore& s = buttonSettings();
  switch (buttonType) {
    case ButtonType::sfx:
      label->text = volumeLabel(konvertoitu, s.getFloat(keys::kSFXVolume));
      break;
    case ButtonType::music:
      label->text = volumeLabel(konvertoitu, s.getFloat(keys::kMusicVolume));
      break;
    case ButtonType::shadows:
    case ButtonType::weather:
      label->text = onOffLabel(konvertoitu, i);
      break;
    case ButtonType::zuvocalypse:
      label->text = zuvocalypseLabel();
      break;
    case ButtonType::cameraMode:
      // The mode is on when the key exists, whatever its value: a stored 0 still shows " #02".
      label->text = konvertoitu + (s.hasKey(keys::kThirdPersonMode) ? " #02" : " #01");
      break;
    case ButtonType::nextSong: {
      const int track = s.getInt(keys::kTrackNum);
      // Pads single digits to two places: track 7 ends in " #07", track 12 in " #12". A negative
      // number gets no padding, so -1 ends in " #-1".
      label->text = konvertoitu + (track >= 0 && track < 10 ? " #0" : " #") + std::to_string(track);
      break;
    }
    case ButtonType::cloudLoad:
      label->text = konvertoitu;
      break;
    default:
      break;
  }
}

// Per-frame work of the types that need it: the volume buttons listen for their controller
// shortcut, and the two sign-in types follow the stored registration state. That state is polled,
// so the buttons swap without being told. A value other than 0 or 1 hides both.
void GeneralButton::updateSetting() {
  const bool shortcuts = !advertCoversScreen();  // a controller's shoulder buttons, unless an advert shows
  switch (buttonType) {
    case ButtonType::sfx:
      if (shortcuts && input::getButtonDown("joystick 1 button 4")) Click();
      break;
    case ButtonType::music:
      if (shortcuts && input::getButtonDown("joystick 1 button 5")) Click();
      break;
    case ButtonType::signIn:
      showSignInButton(buttonSettings().getInt(menu_keys::kRegistered) == 0);
      break;
    case ButtonType::signOut:
      showSignInButton(buttonSettings().getInt(menu_keys::kRegistered) == 1);
      break;
    default:
      break;
  }
}

// Hides or shows the whole button (its plate, label and collider), only when that changes.
void GeneralButton::showSignInButton(bool shown) {
  // `signInShown_` remembers the last state applied, so the walk over the child renderers is not
  // repeated every frame.
  if (signInShown_ == static_cast<int>(shown)) return;
  signInShown_ = shown;
  for (Renderer* r : gameObject().getComponentsInChildren<Renderer>(true)) r->setEnabled(shown);
  if (Collider* c = colli.get()) c->setEnabled(shown);
}

// Runs the press for the types handled here. False means the type is not one of them; true means
// it was, even if nothing could be done, such as a board request without a round manager. Cases
// that `break` reach relabel() at the end, while those that return true leave the label as it is
// or have set it themselves.
bool GeneralButton::settingAction() {
  SettingsStore& s = buttonSettings();
  GeneralManager* gm = GeneralManager::Instance.get();
  switch (buttonType) {
    case ButtonType::sfx:
      // The step returns the new volume, which is applied directly. The music case below passes
      // nothing to applyMusicVolume(), so there the step has to come first.
      applyEffectsVolume(stepStoredVolume(s, keys::kSFXVolume, menu_keys::kMuteSFX, kButtonVolumeCycle));
      break;
    case ButtonType::music:
      stepStoredVolume(s, keys::kMusicVolume, menu_keys::kMute, kButtonVolumeCycle);
      applyMusicVolume();
      break;
    case ButtonType::shadows:
      // Any level above 0 counts as on: a quality level of 3 read at awake goes to 0, and the next
      // press gives 1.
      i = i <= 0 ? 1 : 0;
      s.setInt(keys::kShadows, i);
      graphicsQuality().setQualityLevel(i, true);
      break;
    case ButtonType::weather:
      i = i <= 0 ? 1 : 0;
      s.setInt(keys::kWeatherChanges, i);
      break;
    case ButtonType::zuvocalypse:
      // A missing key counts as off, so the first press switches it on. The sound is started only
      // when switching on.
      if (s.hasKey(keys::kZuvocalypse) && s.getInt(keys::kZuvocalypse) > 0) {
        s.setInt(keys::kZuvocalypse, 0);
      } else {
        s.setInt(keys::kZuvocalypse, 1);
        if (SoundManager* sound = SoundManager::Instance.get()) sound->Zuvocalypse();
      }
      break;
    case ButtonType::cameraMode: {
      log::info("menus", "attempt to change camera mode");
      ThirdPersonMode* tpm = transform().root().gameObject().getComponent<ThirdPersonMode>();
      if (!tpm) {
        log::info("menus", "tpm NOT found");
        return true;
      }
      log::info("menus", "tpm found");
      // Asks for the opposite of the present mode, which is told by the key's existence. relabel()
      // then reads the same key, so the label shows what VaihdaKamera left in the store.
      tpm->VaihdaKamera(!s.hasKey(keys::kThirdPersonMode));
      break;
    }
    case ButtonType::nextSong:
      // The track number is not written here. relabel() reads kTrackNum right after the message,
      // so the label shows a new number only if the receiver has stored it by then.
      if (GameObject* music = Engine::current().findWithTag("Audio")) music->sendMessage("PlayTrack", nextTrack());
      break;
    case ButtonType::signIn:
      callGameServices("SigningIn");
      return true;
    case ButtonType::signOut:
      callGameServices("SigningOut");
      return true;
    case ButtonType::openURL:
      os::openAddress("privacy_policy");
      return true;
    case ButtonType::viewLB:
      if (gm) callGameServices("ShowLeaderBoardById", gm->getLeaderboardID());
      return true;
    case ButtonType::viewGlobalLB:
      callGameServices("ShowLeaderBoardById", std::string(ServiceIds::leaderboard_global));
      return true;
    case ButtonType::cloudLoad:
      callGameServices("showUI");
      break;
    case ButtonType::unpause:
      if (gm) gm->UnPause();
      return true;
    case ButtonType::quitFromPause:
      // The time scale is global and outlives the scene, so it is put back to 1 before the stage
      // menu loads.
      Time::setTimeScale(1);
      if (TextMesh* label = teksti.get()) label->text = localizedText("LOADING");
      roundAdverts().TuhoaBanneri();
      // The round's progress goes to disk before the stage is left.
      if (!s.save()) log::warn("menus", "the settings could not be saved on leaving the round");
      MySceneLoader::LoadLevel("selectStage");
      return true;
    default:
      return false;
  }
  relabel();
  return true;
}

}  // namespace zuvo
