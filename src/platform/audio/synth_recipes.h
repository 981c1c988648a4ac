#pragma once
// Example recipes built from the synth blocks; the game's full set of sounds
// is assembled the same way. Each is deterministic and costs one render
// (about a millisecond per second of sound).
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

}  // namespace zuvo::synth_recipes
