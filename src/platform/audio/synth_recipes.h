#pragma once
// Example recipes built from the synth blocks; the game's full set of sounds
// is assembled the same way. Each is deterministic and costs one render
// (about a millisecond per second of sound).
#include <vector>

#include "platform/audio/audio_clip.h"

namespace zuvo::synth_recipes {

// A 1 s engine drone for looping: 55 Hz saw plus a 110 Hz square, softened.
// Whole cycles only, so the loop point is seamless. Pitch it for revs.
AudioClipPtr engineHumLoop();
// A 2 s siren loop: a sine wailing between 650 and 1150 Hz once a second.
AudioClipPtr sirenLoop();
// A 30 ms interface click: a short noise tick over a 2 kHz blip.
AudioClipPtr click();
// A 0.45 s car crash: a low-passed noise crunch over a falling thud.
AudioClipPtr crash();

// The game's effects, each a clip of the same name:
//   menu_short       35 ms click: a noise tick on a 1.6 kHz square blip
//   menu_long        0.2 s two-step click, up a fifth
//   zuvocalypse      2.6 s ominous sting: a falling low tritone cluster over a rumble, a tolling bell
//   paint            0.8 s spray: two can-rattle clicks, then a high hiss that swells and fades
//   submit_purchase  0.4 s rising major arpeggio
//   cancel_purchase  0.3 s two falling notes
//   cash_money       0.7 s cash register: the key clunk, the drawer's bell, the drawer sliding out
//   credit_bell      1.6 s struck bell (inharmonic partials ringing out)
//   race_checkpoint  0.55 s two-note chime
//   explosion        2.0 s boom: a falling thud, a low roar and crackle
//   car_alarm        2.4 s alarm loop: a fast two-tone warble, then a rising whoop
//   ambience_city    4 s loop: distant traffic rumble with a faint hum
struct NamedRecipe {
  const char* name;
  AudioClipPtr (*make)();
};
const std::vector<NamedRecipe>& gameEffects();

}  // namespace zuvo::synth_recipes
