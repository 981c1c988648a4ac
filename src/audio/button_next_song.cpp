/*
 * Shows the stored track number and asks the music object for the next one. The label and the
 * jukebox share no state but that stored number: Click only sends a message, and Update redraws
 * the text once the stored value differs from shown_.
 */
#include "audio/button_next_song.h"

#include <limits>

#include "common/localized_text.h"
#include "common/round_collaborators.h"
#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/render/text_mesh_component.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
int storedTrack() { return Engine::current().settings().getInt(keys::kTrackNum); }
}  // namespace

void ButtonNextSong::describe(TypeBuilder<ButtonNextSong>& b) {
  b.name("ButtonNextSong")
      .field("materials", &ButtonNextSong::materials)
      .field("teksti", &ButtonNextSong::teksti)
      .field("disableIfNotPaused", &ButtonNextSong::disableIfNotPaused)
      .message("Click", &ButtonNextSong::Click);
}

void ButtonNextSong::Start() {
  if (!teksti) teksti = getComponent<TextMesh>();
  shown_ = -1;
  refresh();
}

void ButtonNextSong::Update() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  // A missing round manager counts as not paused.
  if (disableIfNotPaused && !(gm && gm->isPaused)) return;
  if (storedTrack() != shown_) refresh();
}

void ButtonNextSong::refresh() {
  TextMesh* label = teksti.get();
  if (!label) return;
  shown_ = storedTrack();
  // Pads single digits only: 3 gives "#03", 12 gives "#12", and a negative number is printed as it
  // is.
  label->text = localizedText("SONG") + (shown_ >= 0 && shown_ < 10 ? " #0" : " #") + std::to_string(shown_);
}

void ButtonNextSong::Click() {
  roundSounds().MenuClick(false);
  GameObject* music = Engine::current().findWithTag("Audio");
  if (!music) return;
  // Adding one to the largest int would overflow, so that value goes straight to 0.
  const int track = storedTrack();
  // The jukebox wraps any track number it has no track for (a bad stored one too) to 0.
  music->sendMessage("PlayTrack", track < std::numeric_limits<int>::max() ? track + 1 : 0);
}

}  // namespace zuvo
