#pragma once
// The credit counters end by fading their text out with the menus' alpha
// fade component, named "AlphaFade" in the component registry. They reach it
// by that name, so they work with whichever build of the menus provides it;
// without one the text simply stays (logged once).
namespace zuvo {

class GameObject;

// Adds an "AlphaFade" to `object` unless it has one. True when one was added.
bool addAlphaFade(GameObject& object);
// Starts the object's "AlphaFade" over (its start step again). True when it has one.
bool restartAlphaFade(GameObject& object);

}  // namespace zuvo
