#pragma once
// The process-wide sound manager: a few playback channels (audio sources on
// its own object) and the named clips of the interface and game events. The
// first manager lives on across scene loads; a later copy removes its own
// object. It answers the round's menu clicks through ServiceSlot<RoundSounds>,
// the lap gates' chime through ServiceSlot<RaceCheckpointSound> and the stage
// props' clips through ServiceSlot<StageSounds>.
//
// A sound takes, in this order: a channel already holding the same clip (so
// a repeat restarts it rather than layering it), the first idle channel, or
// else the channel used last (cutting it off). Without channels, or for a
// clip left empty, nothing plays.
#include <string>
#include <vector>

#include "common/economy_services.h"
#include "common/round_collaborators.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "round/lap_sounds.h"
#include "stage/stage_sounds.h"
#include "vehicles/car_collaborators.h"

namespace zuvo {

class SoundManager : public Component,
                     public RoundSounds,
                     public EconomySounds,
                     public RaceCheckpointSound,
                     public StageSounds,
                     public CarAlarmSound {
 public:
  static Ref<SoundManager> Instance;
  static void describe(TypeBuilder<SoundManager>& b);

  std::vector<Ref<AudioSource>> channels;  // scene
  // Clip names in the audio library (scene).
  std::string menuShort, menuLong;
  std::string zuvocalypse;
  std::string paint;
  std::string submitPurchase, cancelPurchase;
  std::string cashMoney;
  std::string creditBell;
  std::string raceCheckpoint;
  std::string explosion;
  std::string carAlarm;
  std::vector<float> hitPitch{1.0f, 0.975f, 0.985f};  // pitches of randomly pitched hits
  int freeChannel = 0;  // the channel chosen for the current sound

  void Awake() override;
  void OnDestroy() override;

  void PlayWithPitch(const std::string& clip, float pitch) override;
  void PlaySfx(const std::string& clip) { PlayWithPitch(clip, 1.0f); }
  // At a random pitch out of hitPitch; nothing when hitPitch is empty.
  void PlayRandomPitchSfx(const std::string& clip);
  void MenuClick(bool longversion) override;
  void Zuvocalypse() { PlayWithPitch(zuvocalypse, 1.0f); }
  void Paint() override { PlayWithPitch(paint, 1.0f); }
  void SubmitPurchase() override { PlayWithPitch(submitPurchase, 1.0f); }
  void CancelPurchase() override { PlayWithPitch(cancelPurchase, 1.0f); }
  void Money() override { PlayWithPitch(cashMoney, 1.0f); }
  void Bell() override { PlayWithPitch(creditBell, 1.0f); }
  void RaceCheckpoint() override { PlayWithPitch(raceCheckpoint, 1.0f); }
  void Explosion() { PlayWithPitch(explosion, 1.0f); }
  void CarAlarm() override { PlayWithPitch(carAlarm, 1.0f); }
  // Sets freeChannel for `clip` (see above).
  void SelectChannel(const std::string& clip);
};

}  // namespace zuvo
