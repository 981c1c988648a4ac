#include "round/title_start_button.h"

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "round/confirming_press.h"
#include "common/my_scene_loader.h"
#include "common/setting_keys.h"

namespace zuvo {

void TitleStartButton::describe(TypeBuilder<TitleStartButton>& b) {
  b.name("TitleStartButton")
      .field("stage", &TitleStartButton::stage)
      .field("whereTo", &TitleStartButton::whereTo)
      .message("Click", &TitleStartButton::Click);
}

void TitleStartButton::Update() {
  if (!pressed && confirmingPress()) Click();
}

void TitleStartButton::Click() {
  if (pressed) return;
  pressed = true;
  Engine::current().settings().setString(keys::kLevelname, stage);
  MySceneLoader::LoadLevel(whereTo);
}

}  // namespace zuvo
