#pragma once
// The MeshFilter component: the mesh its object's MeshRenderer draws (and a
// MeshCollider may read), in object-local space. It comes from one of:
//   - "mesh": a primitive (box, sphere, cylinder, capsule, plane, wedge, quad)
//     with size parameters; equal primitives share one mesh;
//   - "model": a composite model asset (<asset root>/models/NAME.json), whole
//     (one vertex-coloured mesh) or one part ("modelPart", e.g. a wheel);
//   - code: setMesh() or editMesh() for meshes built at run time (tyre marks),
//     uploaded once per frame when they changed.
// Changing the authored fields later rebuilds on the next read. A missing
// model or part logs once and gives no mesh (nothing drawn).
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/render/mesh_asset.h"
#include "platform/render/mesh_library.h"

namespace zuvo {

class MeshFilter : public Component {
 public:
  static void describe(TypeBuilder<MeshFilter>& b);

  std::string mesh;       // primitive name, or empty
  std::string model;      // composite model asset name, or empty
  std::string modelPart;  // one part of the model only, or empty for all of it
  Vec3 size{1, 1, 1};     // box and wedge size; plane size.x by size.z; quad size.x by size.y
  float radius = 0.5f;    // sphere, cylinder, capsule
  float height = 2;       // cylinder, capsule
  int segments = 16;      // round shapes
  int subdivisions = 1;   // plane cells per side

  // The mesh in object-local space; null when there is none.
  const render::MeshData* meshData() const;
  // The shared asset behind meshData (its id and version tell changes apart).
  MeshAssetPtr meshAsset() const;
  // The same without a copy of the pointer (the per-frame path); valid until
  // the filter changes.
  const MeshAssetPtr& meshAssetRef() const;
  // Bounds of the local mesh; a zero box without a mesh.
  render::Bounds localBounds() const;

  // A mesh of this filter's own; the authored fields no longer apply until
  // one of them changes.
  void setMesh(render::MeshData data);
  // Edit this filter's own mesh in place (a copy is made first when it was
  // shared), then call markMeshChanged().
  render::MeshData& editMesh();
  void markMeshChanged();
  // Forgets the mesh; the next read builds from the authored fields again.
  void rebuild();

 private:
  struct Source {
    std::string mesh, model, modelPart;
    Vec3 size;
    float radius = 0, height = 0;
    int segments = 0, subdivisions = 0;
    bool operator==(const Source&) const = default;
  };
  // Copies (templates instantiated) share library meshes and get their own
  // copy of a mesh made in code.
  struct Built {
    bool done = false;
    Source source;
    MeshAssetPtr shared;               // a library mesh, or null
    std::shared_ptr<MeshAsset> owned;  // a mesh of this filter's own, or null
    MeshAssetPtr current;              // owned if any, else shared
    Built() = default;
    Built(const Built& o);
    Built& operator=(const Built&) = delete;
  };
  Source currentSource() const;
  // The authored fields still match what was built (compared in place: no copies).
  bool sourceUnchanged() const;
  const Built& built() const;
  void buildFromFields() const;

  mutable Built built_;
};

}  // namespace zuvo
