/*
 * Finds, adds and restarts the fade component purely by its registered type name, so this code
 * needs no header of the class itself.
 */
#include "progress/alpha_fade_hook.h"

#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/type_info.h"

namespace zuvo {

namespace {
constexpr std::string_view kAlphaFadeType = "AlphaFade";

Component* alphaFadeOn(const GameObject& object) {
  // A component already marked for destruction does not count, so addAlphaFade can put a new one
  // beside it.
  for (const std::unique_ptr<Component>& c : object.components())
    if (!c->isDoomed() && c->type().name == kAlphaFadeType) return c.get();
  return nullptr;
}
}  // namespace

bool addAlphaFade(GameObject& object) {
  if (alphaFadeOn(object)) return false;
  const TypeInfo* fade = ComponentRegistry::instance().find(kAlphaFadeType);
  if (!fade) {
    static bool logged = false;
    if (!logged) log::info("credits", "no AlphaFade component is registered; credit texts stay shown");
    logged = true;
    return false;
  }
  return object.addComponent(*fade) != nullptr;
}

bool restartAlphaFade(GameObject& object) {
  Component* fade = alphaFadeOn(object);
  if (!fade) return false;
  // Start is called directly on the existing component, which keeps its place on the object.
  fade->Start();
  return true;
}

}  // namespace zuvo
