#pragma once
// A glass pane that shatters shard by shard. The first contact with anything
// but the ground or wreckage removes the pane's own collider, plays its sound
// and lets the shards in `sirpaleet` fall one after another, 0.011 s apart,
// each given a body unless it has one. A pane shatters once.
//
// Scene fields: sirpaleet (the shard objects, in falling order).
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class PleksiCS : public Component {
 public:
  static void describe(TypeBuilder<PleksiCS>& b);

  std::vector<ObjectRef> sirpaleet;
  bool shattered = false;

  void OnCollisionEnter(const Collision& collision) override;

 private:
  static Task dropShards(Ref<PleksiCS> self);
};

}  // namespace zuvo
