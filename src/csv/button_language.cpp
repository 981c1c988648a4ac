/*
 * Turns a tap on a language flag into a stored choice followed by a scene change. Start finds the
 * sprite and remembers its colour; Click stores the language and starts the Flash coroutine, which
 * tints the flag, restores it and calls Onwards to load the next scene. The `clicked` flag, set by
 * the first Click and cleared by Start, keeps further taps out.
 */
#include "csv/button_language.h"

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "common/my_scene_loader.h"
#include "common/round_collaborators.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
const Color kFlashYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
}  // namespace

void buttonLanguage::describe(TypeBuilder<buttonLanguage>& b) {
  b.name("buttonLanguage")
      .field("kielivalinta", &buttonLanguage::kielivalinta, kieliNames())
      .field("whereTo", &buttonLanguage::whereTo)
      .field("rendi", &buttonLanguage::rendi)
      .field("myAudio", &buttonLanguage::myAudio)
      .message("Click", &buttonLanguage::Click)
      .message("Onwards", &buttonLanguage::Onwards);
}

void buttonLanguage::Start() {
  if (!rendi) rendi = getComponent<SpriteRenderer>();
  if (SpriteRenderer* sprite = rendi.get()) {
    // Flash restores this colour, so it has to be read before the first tint. Without a sprite the
    // button still works, since paint then does nothing.
    origColor = sprite->color;
  } else {
    log::warn("localization", gameObject().name() + ": language button without a sprite");
  }
  clicked = false;
}

void buttonLanguage::Click() {
  if (clicked) return;
  clicked = true;
  roundSounds().MenuClick(false);
  language = kielivalinta;
  SettingsStore& settings = Engine::current().settings();
  settings.setInt(keys::kLanguage, static_cast<int>(kielivalinta));
  settings.setInt(keys::kLanguageSet, 1);
  // The choice is saved before the flash starts, so it no longer depends on the coroutine reaching
  // its end.
  settings.save();
  if (AudioSource* audio = myAudio.get()) audio->Play();
  startCoroutine(Flash(Ref<buttonLanguage>(this)));
}

void buttonLanguage::Onwards() { MySceneLoader::LoadLevel(whereTo); }

// Static and given a Ref instead of using `this`, because the button can be destroyed during a
// wait; the Ref is tested after each wait before it is used. The two waits put 0.24 seconds
// between the tap and the scene change.
Task buttonLanguage::Flash(Ref<buttonLanguage> self) {
  Time::setTimeScale(1);
  self->paint(kFlashYellow);
  co_await WaitForSeconds{0.14f};
  if (!self) co_return;
  self->paint(self->origColor);
  co_await WaitForSeconds{0.1f};
  if (self) self->Onwards();
}

void buttonLanguage::paint(Color color) {
  if (SpriteRenderer* sprite = rendi.get()) sprite->color = color;
}

}  // namespace zuvo
