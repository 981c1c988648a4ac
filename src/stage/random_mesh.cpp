/*
 * Picks one model name at random in Start and rebuilds the MeshFilter from it.
 */
#include "stage/random_mesh.h"

#include "platform/math/random.h"
#include "platform/render/mesh_filter.h"

namespace zuvo {

void RandomMesh::describe(TypeBuilder<RandomMesh>& b) { b.name("RandomMesh").field("customSet", &RandomMesh::customSet); }

void RandomMesh::Start() {
  auto* filter = getComponent<MeshFilter>();
  if (customSet.empty() || !filter) return;
  filter->model = customSet[static_cast<size_t>(effectsRandom().Range(0, static_cast<int>(customSet.size())))];
  // Part and mesh are emptied before rebuild, so no earlier selection remains beside the new
  // model.
  filter->modelPart.clear();
  filter->mesh.clear();
  filter->rebuild();
}

}  // namespace zuvo
