/*
 * Start settles the light, its starting colour and the stage check once; Update then writes colour
 * and intensity afresh every frame. A switch of the mode therefore shows on the next frame, and
 * values written to the light elsewhere do not last.
 */
#include "spawning/zuvocalypse_light.h"

#include "common/my_scene_loader.h"
#include "platform/render/light_component.h"
#include "common/stored_switches.h"

namespace zuvo {

void ZuvocalypseLight::describe(TypeBuilder<ZuvocalypseLight>& b) {
  b.name("ZuvocalypseLight")
      .field("myLight", &ZuvocalypseLight::myLight)
      .field("zuvocalypseColor", &ZuvocalypseLight::zuvocalypseColor)
      .field("origIntensity", &ZuvocalypseLight::origIntensity)
      .field("zuvocalypseIntensity", &ZuvocalypseLight::zuvocalypseIntensity);
}

void ZuvocalypseLight::Start() {
  if (!myLight) myLight = getComponent<Light>();
  // Has to be read before the first Update, which overwrites the light's colour.
  if (const Light* light = myLight.get()) origColor = light->color;
  // The scene (and so this component) goes with a load: the name stays.
  onAftermath_ = MySceneLoader::loadedLevelName() == "aftermath";
}

void ZuvocalypseLight::Update() {
  Light* light = myLight.get();
  if (!light) return;
  if (onAftermath_ || zuvocalypseOn()) {
    light->color = zuvocalypseColor;
    light->intensity = zuvocalypseIntensity;
  } else {
    light->color = origColor;
    light->intensity = origIntensity;
  }
}

}  // namespace zuvo
