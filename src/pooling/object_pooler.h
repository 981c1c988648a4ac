#pragma once
// The scene's pool of bullets or presents: copies of `pooledObject`. A reused
// copy has its rigid body stopped before it is handed out. One `current` for
// the class: a scene with both bullets and presents would hand one kind to both.
#include "pooling/scene_pooler.h"

namespace zuvo {

class ObjectPooler : public ScenePooler<ObjectPooler> {
 public:
  static void describe(TypeBuilder<ObjectPooler>& b);

  ObjectRef pooledObject;  // scene

  const GameObject* templateForCopy() const { return pooledObject.get(); }
  void prepareFree(GameObject& copy) { resetBody(copy); }
};

}  // namespace zuvo
