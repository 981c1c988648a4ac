#pragma once
// The endless stage's pool of floor tiles: copies of `pooledObject`, handed
// out unchanged.
#include "pooling/scene_pooler.h"

namespace zuvo {

class StagePooler : public ScenePooler<StagePooler> {
 public:
  static void describe(TypeBuilder<StagePooler>& b);

  ObjectRef pooledObject;  // scene

  const GameObject* templateForCopy() const { return pooledObject.get(); }
  void prepareFree(GameObject&) {}
};

}  // namespace zuvo
