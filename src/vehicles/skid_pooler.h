#pragma once
// The stage's tyre-mark segments: `pooledAmount` small meshes made once
// ("skidmark_0" ...), each shown for 0.9 s after a marker lays it and fading
// out meanwhile, then free again. Markers take the first free one; with none
// free they lay nothing that frame. A segment is in use while its renderer
// is shown: the segment objects stay active, so laying marks every frame
// switches no object on or off (which would allocate).
//
// Scene fields: pooledAmount, skidMat (the marks' colour, alpha blended).
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class MeshSettings;

class SkidPooler : public Component {
 public:
  static void describe(TypeBuilder<SkidPooler>& b);
  static inline Ref<SkidPooler> current;

  int pooledAmount = 120;
  Color skidMat{0.08f, 0.08f, 0.08f, 0.55f};
  std::vector<ObjectRef> pooledSkidmark;
  std::vector<Ref<MeshSettings>> pooledMesh;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // The first free segment's mesh holder or object; null when all are in use.
  MeshSettings* GetPooledMesh() const;
  GameObject* GetPooledObject() const;
  // Shows a segment just laid; it fades and is free again 0.9 s later.
  void laid(GameObject& segment);
  bool inUse(size_t index) const;

  static constexpr float kLifespan = 0.9f;

 private:
  int freeIndex() const;
  std::vector<float> laidAt_;
};

}  // namespace zuvo
