#pragma once
// A pool placed in a scene, for the Zuvocalypse mode only: when it wakes
// outside the mode it removes itself and makes nothing. In the mode it makes
// `pooledAmount` inactive copies of `pooledObject` as it wakes. Besides
// GetPooledObject, its list answers every pool operation (pooledObjects:
// GetObj, SetObj, getBusyObj, howManyObjAvailable, Reset...).
#include "pooling/scene_pooler.h"

namespace zuvo {

class Pooleri : public ScenePooler<Pooleri> {
 public:
  static void describe(TypeBuilder<Pooleri>& b);

  ObjectRef pooledObject;  // scene

  void Awake() override;
  void Start() override {}

  const GameObject* templateForCopy() const { return pooledObject.get(); }
  void prepareFree(GameObject&) {}
};

}  // namespace zuvo
