/*
 * Sets up the light once at start and, on a thunder stage, animates it afterwards. Start stores
 * the chosen look, the repeating Thunder call arms a timer, and Update turns that timer into a
 * flash and then restores the stored look. The mode and camera switches are read again at each
 * stage, not remembered.
 */
#include "stage/weather_preset.h"

#include "cameras/camera_mode.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/render/light_component.h"
#include "stage/stage_look.h"

namespace zuvo {

namespace {
constexpr float kFirstThunderSeconds = 2;
constexpr float kRaisedIntensity = 2.24f;  // what a dim light is raised to (compared with defaultIntensity)
}  // namespace

void LamppuPreset::describe(TypeBuilder<LamppuPreset>& b) {
  b.name("LamppuPreset")
      .field("zuvocalypseColor", &LamppuPreset::zuvocalypseColor)
      .field("zuvocalypseIntensity", &LamppuPreset::zuvocalypseIntensity)
      .field("minTime", &LamppuPreset::minTime)
      .field("lightningDuration", &LamppuPreset::lightningDuration)
      .field("lightningIntensity", &LamppuPreset::lightningIntensity)
      .field("defaultIntensity", &LamppuPreset::defaultIntensity)
      .field("threshold", &LamppuPreset::threshold)
      .field("myLight", &LamppuPreset::myLight)
      .field("rainPrefab", &LamppuPreset::rainPrefab)
      .field("ambient", &LamppuPreset::ambient)
      .field("thunder", &LamppuPreset::thunder)
      .field("sade", &LamppuPreset::sade)
      .message("Thunder", &LamppuPreset::Thunder);
}

void LamppuPreset::Awake() {
  // The apocalypse look needs neither the weather option nor the classic camera, so either
  // condition keeps the component.
  const bool weather = weatherOptionOn() && !chaseCameraOn();
  if (!weather && !zuvocalypseOn()) Engine::current().destroy(this);
}

void LamppuPreset::Start() {
  color = {{1, 0.963f, 0.841f, 1}, {1, 0.973f, 0.841f, 1}, {0.978f, 0.68f, 0.44f, 1}, {0.106f, 0.79f, 0.98f, 1},
           {0.2f, 0.6f, 1, 1}};
  if (!myLight) myLight = getComponent<Light>();
  Light* light = myLight.get();
  if (!light) {
    log::warn("stage", "LamppuPreset on '" + gameObject().name() + "' has no light to drive; no weather");
    return;
  }
  if (zuvocalypseOn()) {
    light->color = zuvocalypseColor;
    light->intensity = zuvocalypseIntensity;
    // Leaves before any rain, thunder or per-frame work is set up, so the light keeps these
    // values.
    return;
  }
  if (chaseCameraOn()) return;
  Engine& engine = Engine::current();
  if (const GameObject* prefab = rainPrefab.get()) {
    if (GameObject* made = engine.instantiate(*prefab)) {
      rain = made;
      rainAvailable = true;
      // Made inactive at once; it stays hidden unless the tint drawn below calls for rain.
      made->setActive(false);
    }
  }
  // The draw serves twice, as tint and as weather: with `sade` at 3, tints 3 and 4 bring rain and
  // 0 to 2 stay dry.
  const int b = effectsRandom().Range(0, static_cast<int>(color.size()));
  light->color = color[static_cast<size_t>(b)];
  if (light->intensity < defaultIntensity) light->intensity = kRaisedIntensity;
  // Taken after the tint and the raise, so a flash ends in the weather's look and not the scene's
  // original one.
  usedColor = light->color;
  usedIntensity = light->intensity;
  if (rainAvailable && b >= sade)
    if (GameObject* r = rain.get()) r->setActive(true);
  // Without thunder `driving_` stays false, and the light simply keeps its tint.
  if (!thunder) return;
  if (const GameObject* sound = ambient.get()) engine.instantiate(*sound);
  invokeRepeating("Thunder", kFirstThunderSeconds, minTime);
  driving_ = true;
}

void LamppuPreset::Thunder() {
  // `booli` is true while a flash is showing, so a new one cannot restart it.
  if (chaseCameraOn() || booli) return;
  // At 0.7 about three draws in ten strike; with a call every 1.6 s that is a flash roughly every
  // 5 s.
  if (effectsRandom().Value() < threshold) return;
  thunderTimer = lightningDuration;
  if (auto* clap = getComponent<AudioSource>()) clap->Play();
}

void LamppuPreset::Update() {
  if (!driving_ || chaseCameraOn() || zuvocalypseOn()) return;
  Light* light = myLight.get();
  if (!light) {
    driving_ = false;  // the light went away: stop here for good
    return;
  }
  // Tested before the time is taken off: 0.14 s at 0.05 s a frame gives three white frames, and
  // the fourth restores the light.
  if (thunderTimer > 0) {
    light->color = Color::white();
    light->intensity = lightningIntensity;
    booli = true;
    thunderTimer -= Time::deltaTime();
  } else {
    booli = false;
    light->color = usedColor;
    light->intensity = usedIntensity;
  }
}

}  // namespace zuvo
