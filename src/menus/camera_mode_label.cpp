/*
 * Polls the stored camera mode each frame and rewrites the label when it differs from the one last
 * shown.
 */
#include "menus/camera_mode_label.h"

#include "common/localized_text.h"
#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/render/text_mesh_component.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

void CameraModeLabel::describe(TypeBuilder<CameraModeLabel>& b) {
  b.name("CameraModeLabel").field("teksti", &CameraModeLabel::teksti);
}

void CameraModeLabel::Start() {
  if (!teksti) teksti = Ref<TextMesh>(getComponent<TextMesh>());
  // Looked up once; later mode changes reuse this word.
  base_ = localizedText("CAMERA");
  // Matches neither 0 nor 1, so the Update call below is sure to write the text.
  shown_ = -1;
  Update();
}

void CameraModeLabel::Update() {
  // The key's presence is what counts; its value isn't read.
  const bool chase = Engine::current().settings().hasKey(keys::kThirdPersonMode);
  if (static_cast<int>(chase) != shown_) refresh(chase);
}

void CameraModeLabel::refresh(bool chase) {
  shown_ = chase;
  if (TextMesh* label = teksti.get()) label->text = base_ + (chase ? " #02" : " #01");
}

}  // namespace zuvo
