/*
 * Draws a fresh entry of `prefabs` for each copy the shared pooler makes, so one pool can mix
 * several kinds of civilian.
 */
#include "pooling/civilian_pooler.h"

#include "platform/math/random.h"

namespace zuvo {

void CivilianPooler::describe(TypeBuilder<CivilianPooler>& b) {
  b.name("CivilianPooler").field("prefabs", &CivilianPooler::prefabs);
  describeShared(b);
}

const GameObject* CivilianPooler::templateForCopy() const {
  if (prefabs.empty()) return nullptr;
  return prefabs[static_cast<size_t>(gameRandom().Range(0, static_cast<int>(prefabs.size())))].get();
}

}  // namespace zuvo
