/*
 * LevelName reads the scene name once, in Start, and does not follow later changes. ReEnabler
 * reacts to its own object leaving view, not to its target's visibility.
 */
#include "round/scene_extras.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/text_mesh_component.h"
#include "platform/text/upper_case.h"
#include "common/my_scene_loader.h"

namespace zuvo {

void LevelName::Start() {
  tm = getComponent<TextMesh>();
  // Replaces the default name even when there is no text mesh to show it on.
  levelname = toUpperText(MySceneLoader::loadedLevelName());
  if (TextMesh* text = tm.get()) {
    text->text = levelname;
  } else {
    log::warn("round", gameObject().name() + ": LevelName has no text mesh to show the stage name on");
  }
}

void ReEnabler::OnBecameInvisible() {
  GameObject* target = myTarget.get();
  // The target may be unset or gone, and one that is already active is left alone.
  if (target && !target->activeSelf()) target->setActive(true);
}

void Core::describe(TypeBuilder<Core>& b) {
  b.name("Core")
      .field("gravity", &Core::gravity)
      .field("top", &Core::top)
      .field("bottom", &Core::bottom)
      .field("left", &Core::left)
      .field("right", &Core::right)
      .field("restarted", &Core::restarted);
}

}  // namespace zuvo
