/*
 * Plays named clips on a fixed set of channels for callers that reach it through service slots.
 * Awake claims the single instance and then fills the slots; OnDestroy empties them again. The
 * named sounds all go through PlayWithPitch, which has SelectChannel leave its choice in
 * freeChannel and then restarts that channel.
 */
#include "audio/sound_manager.h"

#include "common/persistent_instance.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/random.h"

namespace zuvo {

Ref<SoundManager> SoundManager::Instance;

void SoundManager::describe(TypeBuilder<SoundManager>& b) {
  b.name("SoundManager")
      .field("channels", &SoundManager::channels)
      .field("menuShort", &SoundManager::menuShort)
      .field("menuLong", &SoundManager::menuLong)
      .field("zuvocalypse", &SoundManager::zuvocalypse)
      .field("paint", &SoundManager::paint)
      .field("submitPurchase", &SoundManager::submitPurchase)
      .field("cancelPurchase", &SoundManager::cancelPurchase)
      .field("cashMoney", &SoundManager::cashMoney)
      .field("creditBell", &SoundManager::creditBell)
      .field("raceCheckpoint", &SoundManager::raceCheckpoint)
      .field("explosion", &SoundManager::explosion)
      .field("carAlarm", &SoundManager::carAlarm)
      .field("hitPitch", &SoundManager::hitPitch)
      .field("freeChannel", &SoundManager::freeChannel);
}

void SoundManager::Awake() {
  // A rejected copy must leave here, before it could put itself in the slots in place of the
  // living manager.
  if (!claimPersistentInstance(Instance, *this)) return;
  ServiceSlot<RoundSounds>::provide(*this);
  ServiceSlot<EconomySounds>::provide(*this);
  ServiceSlot<RaceCheckpointSound>::provide(*this);
  ServiceSlot<StageSounds>::provide(*this);
  ServiceSlot<CarAlarmSound>::provide(*this);
  if (channels.empty()) log::warn("sound", gameObject().name() + ": SoundManager has no channels; effects stay silent");
}

void SoundManager::OnDestroy() {
  ServiceSlot<RoundSounds>::withdraw(*this);
  ServiceSlot<EconomySounds>::withdraw(*this);
  ServiceSlot<RaceCheckpointSound>::withdraw(*this);
  ServiceSlot<StageSounds>::withdraw(*this);
  ServiceSlot<CarAlarmSound>::withdraw(*this);
  // A copy being destroyed must not clear the reference to the manager that lives on.
  if (Instance.get() == this) Instance = nullptr;
}

// With channel 0 playing "a" and channel 1 idle, "a" takes 0 again and "b" takes 1. Empty
// references are skipped in both passes.
void SoundManager::SelectChannel(const std::string& clip) {
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const AudioSource* c = channels[i].get();
    if (c && c->clip() == clip) {
      freeChannel = static_cast<int>(i);
      return;
    }
  }
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const AudioSource* c = channels[i].get();
    if (c && !c->isPlaying()) {
      freeChannel = static_cast<int>(i);
      return;
    }
  }
  // Every channel busy: the last one chosen is cut off.
  if (freeChannel < 0 || freeChannel >= static_cast<int>(channels.size())) freeChannel = 0;
}

void SoundManager::PlayWithPitch(const std::string& clip, float pitch) {
  // SelectChannel yields a valid index only when there is at least one channel.
  if (clip.empty() || channels.empty()) return;
  SelectChannel(clip);
  AudioSource* channel = channels[static_cast<std::size_t>(freeChannel)].get();
  if (!channel) return;  // a channel whose object is gone
  if (channel->isPlaying()) channel->Stop();
  // Set on every play, since the channel keeps the pitch of its previous sound.
  channel->setPitch(pitch);
  if (channel->clip() != clip) channel->setClip(clip);
  channel->Play();
}

void SoundManager::PlayRandomPitchSfx(const std::string& clip) {
  if (hitPitch.empty()) return;
  // The pick indexes hitPitch directly, so this relies on Range leaving out its upper bound: three
  // pitches give 0 to 2.
  const int pick = effectsRandom().Range(0, static_cast<int>(hitPitch.size()));
  PlayWithPitch(clip, hitPitch[static_cast<std::size_t>(pick)]);
}

void SoundManager::MenuClick(bool longversion) { PlayWithPitch(longversion ? menuLong : menuShort, 1.0f); }

}  // namespace zuvo
