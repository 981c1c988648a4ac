/*
 * Resolves a filter's fields to a mesh on first use and keeps the result in built_ until a field
 * changes. Library meshes are held as shared, while a mesh set or edited from code is held as
 * owned; current points to whichever applies. Reads go through built(), which compares the
 * recorded source with the fields, so changing a field after setMesh or editMesh discards the
 * owned mesh.
 */
#include "platform/render/mesh_filter.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace zuvo {

void MeshFilter::describe(TypeBuilder<MeshFilter>& b) {
  b.name("MeshFilter")
      .field("mesh", &MeshFilter::mesh)
      .field("model", &MeshFilter::model)
      .field("modelPart", &MeshFilter::modelPart)
      .field("size", &MeshFilter::size)
      .field("radius", &MeshFilter::radius)
      .field("height", &MeshFilter::height)
      .field("segments", &MeshFilter::segments)
      .field("subdivisions", &MeshFilter::subdivisions)
      .validate([](const MeshFilter& f, std::vector<std::string>& errors) {
        render::PrimitiveShape shape;
        if (!f.mesh.empty() && !render::parsePrimitiveShape(f.mesh, shape))
          errors.push_back("mesh '" + f.mesh + "' is not box, sphere, cylinder, capsule, plane, wedge or quad");
        if (!f.mesh.empty() && !f.model.empty()) errors.push_back("set either mesh or model, not both");
        if (!f.modelPart.empty() && f.model.empty()) errors.push_back("modelPart needs a model");
        if (!f.model.empty()) {
          const render::ModelDescription* m = findModel(f.model);
          if (!m) {
            errors.push_back("model '" + f.model + "' not found");
          } else if (!f.modelPart.empty()) {
            bool found = false;
            for (const render::ModelPart& p : m->parts) found = found || p.name == f.modelPart;
            if (!found) errors.push_back("model '" + f.model + "' has no part '" + f.modelPart + "'");
          }
        }
        // The negated comparisons also catch NaN, which would pass a plain `<= 0` test.
        if (!(f.size.x > 0 && f.size.y > 0 && f.size.z > 0)) errors.push_back("size must be positive");
        if (!(f.radius > 0) || !(f.height > 0)) errors.push_back("radius and height must be positive");
        if (f.segments < 3 || f.segments > 128) errors.push_back("segments must be 3..128");
        if (f.subdivisions < 1 || f.subdivisions > 64) errors.push_back("subdivisions must be 1..64");
      });
}

// An owned mesh is duplicated under a new id, so editing one filter's copy leaves the other alone;
// a shared mesh is only referenced again.
MeshFilter::Built::Built(const Built& o)
    : done(o.done), source(o.source), shared(o.shared), owned(o.owned ? makeMeshAsset(o.owned->data) : nullptr) {
  current = owned ? MeshAssetPtr(owned) : shared;
}

MeshFilter::Source MeshFilter::currentSource() const {
  return {mesh, model, modelPart, size, radius, height, segments, subdivisions};
}

void MeshFilter::buildFromFields() const {
  // Recorded before anything can fail, so an unknown mesh name warns once per change of fields and
  // not on every access.
  built_.done = true;
  built_.source = currentSource();
  built_.shared = nullptr;
  built_.owned = nullptr;
  built_.current = nullptr;
  // A model takes precedence when both names are set.
  if (!model.empty()) {
    built_.shared = modelMesh(model, modelPart);
    built_.current = built_.shared;
    return;
  }
  if (mesh.empty()) return;
  PrimitiveParams p;
  if (!render::parsePrimitiveShape(mesh, p.shape)) {
    log::warn("render", "'" + gameObject().name() + "': MeshFilter mesh '" + mesh + "' is not a primitive; no mesh");
    return;
  }
  p.size = size;
  p.radius = radius;
  p.height = height;
  p.segments = segments;
  p.subdivisions = subdivisions;
  built_.shared = primitiveMesh(p);
  built_.current = built_.shared;
}

// Must compare every member of Source; one left out would let edits to that field keep the stale
// mesh.
bool MeshFilter::sourceUnchanged() const {
  const Source& s = built_.source;
  return s.mesh == mesh && s.model == model && s.modelPart == modelPart && s.size == size && s.radius == radius &&
         s.height == height && s.segments == segments && s.subdivisions == subdivisions;
}

const MeshFilter::Built& MeshFilter::built() const {
  if (!built_.done || !sourceUnchanged()) buildFromFields();
  return built_;
}

MeshAssetPtr MeshFilter::meshAsset() const { return built().current; }
// The reference is to the cache slot itself, so a later rebuild or setMesh changes what it shows.
const MeshAssetPtr& MeshFilter::meshAssetRef() const { return built().current; }

const render::MeshData* MeshFilter::meshData() const {
  const Built& b = built();
  if (b.owned) return &b.owned->data;
  return b.shared ? &b.shared->data : nullptr;
}

render::Bounds MeshFilter::localBounds() const {
  const render::MeshData* m = meshData();
  return m ? m->computeBounds() : render::Bounds{};
}

void MeshFilter::setMesh(render::MeshData data) {
  built_.done = true;
  // Recording the present fields makes built() accept this mesh as up to date and not replace it
  // with the one they describe.
  built_.source = currentSource();
  built_.shared = nullptr;
  built_.owned = makeMeshAsset(std::move(data));
  built_.current = built_.owned;
}

render::MeshData& MeshFilter::editMesh() {
  const Built& b = built();
  // Copy on first edit: shared data may be in use by other filters, so it is cloned into an owned
  // mesh. With no mesh at all, editing starts from an empty one.
  if (!b.owned) {
    render::MeshData copy = b.shared ? b.shared->data : render::MeshData{};
    setMesh(std::move(copy));
  }
  return built_.owned->data;
}

void MeshFilter::markMeshChanged() {
  // Call after writing through editMesh, since the edit itself does not move the version. Shared
  // meshes are left untouched.
  if (built_.owned) ++built_.owned->version;
}

// Only clears the flag; the next access builds from the fields and drops any owned mesh.
void MeshFilter::rebuild() { built_.done = false; }

}  // namespace zuvo
