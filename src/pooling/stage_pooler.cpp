/*
 * Describes the tile template, then the settings scene poolers share.
 */
#include "pooling/stage_pooler.h"

namespace zuvo {

void StagePooler::describe(TypeBuilder<StagePooler>& b) {
  b.name("StagePooler").field("pooledObject", &StagePooler::pooledObject);
  describeShared(b);
}

}  // namespace zuvo
