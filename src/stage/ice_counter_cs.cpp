/*
 * Counts broken ice sheets against a total and stores a flag when the two meet. Start takes the
 * total from the IceDropCS children, each sheet reports its hit through PlusOne, and PlusOne calls
 * Achieve. Achieve does not look at the count, so the message works at any point.
 */
#include "stage/ice_counter_cs.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/storage/settings_store.h"
#include "stage/ice_drop_cs.h"

namespace zuvo {

void IceCounterCS::describe(TypeBuilder<IceCounterCS>& b) {
  b.name("IceCounterCS")
      .field("achievementID", &IceCounterCS::achievementID)
      .field("myAudio", &IceCounterCS::myAudio)
      .message("Achieve", &IceCounterCS::Achieve);
}

void IceCounterCS::Start() {
  if (!myAudio) myAudio = getComponent<AudioSource>();
  iceCount.clear();
  for (IceDropCS* sheet : gameObject().getComponentsInChildren<IceDropCS>(true)) iceCount.emplace_back(sheet);
  total = static_cast<int>(iceCount.size());
  count = 0;
  if (total == 0) log::warn("stage", gameObject().name() + ": no ice sheets under the lake");
}

void IceCounterCS::PlusOne() {
  if (AudioSource* crack = myAudio.get()) {
    crack->setPitch(gameRandom().Range(0.85f, 1.1f));
    crack->Play();
  }
  ++count;
  // Equality makes this fire on one call: with 12 sheets, the twelfth. It relies on IceDropCS
  // reporting each sheet once.
  if (count == total) Achieve();
}

void IceCounterCS::Achieve() {
  if (achievementID.empty()) return;
  Engine::current().settings().setInt(achievementID, 1);
}

}  // namespace zuvo
