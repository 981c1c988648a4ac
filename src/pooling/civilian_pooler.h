#pragma once
// The scene's pool of civilians: each copy, made up front or on demand, is of
// a template drawn at random from `prefabs`. A reused copy has its rigid body
// stopped before it is handed out.
#include <vector>

#include "pooling/scene_pooler.h"

namespace zuvo {

class CivilianPooler : public ScenePooler<CivilianPooler> {
 public:
  static void describe(TypeBuilder<CivilianPooler>& b);

  std::vector<ObjectRef> prefabs;  // scene

  // A uniformly drawn entry of `prefabs`; null when the list is empty or the
  // drawn entry is unset.
  const GameObject* templateForCopy() const;
  void prepareFree(GameObject& copy) { resetBody(copy); }
};

}  // namespace zuvo
