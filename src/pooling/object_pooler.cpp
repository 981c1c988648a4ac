/*
 * Describes the pooler's template field, then the settings scene poolers share.
 */
#include "pooling/object_pooler.h"

namespace zuvo {

void ObjectPooler::describe(TypeBuilder<ObjectPooler>& b) {
  b.name("ObjectPooler").field("pooledObject", &ObjectPooler::pooledObject);
  describeShared(b);
}

}  // namespace zuvo
