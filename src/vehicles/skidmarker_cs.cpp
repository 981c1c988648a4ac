/*
 * Lays a wheel's tyre marks as quads taken from the shared skid pool. Each Update joins the edge
 * kept in lastPos to the wheel's present edge, fills the mesh and then tells the pool to show it.
 */
#include "vehicles/skidmarker_cs.h"

#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"
#include "stage/mesh_settings.h"
#include "vehicles/skid_pooler.h"

namespace zuvo {

void SkidmarkerCS::describe(TypeBuilder<SkidmarkerCS>& b) {
  b.name("SkidmarkerCS")
      .field("markWidth", &SkidmarkerCS::markWidth)
      .field("parked", &SkidmarkerCS::parked)
      .message("Remove", &SkidmarkerCS::Remove)
      .message("SetParked", &SkidmarkerCS::SetParked)
      .message("UseSkid", &SkidmarkerCS::UseSkid);
}

void SkidmarkerCS::Update() {
  if (parked) return;
  SkidPooler* pool = SkidPooler::current.get();
  GameObject* segment = pool ? pool->GetPooledObject() : nullptr;
  MeshSettings* mesh = segment ? segment->getComponent<MeshSettings>() : nullptr;
  // Leaves lastPos alone, so the next quad can still join the last edge laid.
  if (!mesh) return;

  quat = transform().rotation();
  markPos.x = markWidth;
  markPos2.x = -markWidth;
  hit = transform().position();
  const Vec3 right = hit + quat * markPos;
  const Vec3 left = hit + quat * markPos2;
  const float bridge = 10 * markWidth;
  if (skidding) {
    // With markWidth 0.2 the limit is 2 units: an old edge 0.5 away is joined, one 3 away is
    // dropped.
    vertices[0] = Distance(hit, lastPos[1]) < bridge ? lastPos[1] : right;
    vertices[1] = Distance(hit, lastPos[0]) < bridge ? lastPos[0] : left;
  } else {
    vertices[0] = right;
    vertices[1] = left;
    skidding = true;
  }
  vertices[2] = left;
  vertices[3] = right;
  lastPos = {left, right};
  mesh->UpdateMeshSettings(vertices, triangles, uvs);
  pool->laid(*segment);
}

}  // namespace zuvo
