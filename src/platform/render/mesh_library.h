#pragma once
// Shared meshes by description: primitives with their size parameters, sprite
// cards and the composite models under <asset root>/models/NAME.json (whole,
// merged into one vertex-coloured mesh, or one named part). Asking twice for
// the same thing gives the same asset, so equal props batch into one
// instanced draw. Entries stay until clearMeshLibrary(); the number of
// distinct shapes a game asks for is small. Main thread only.
#include <string>
#include <string_view>

#include "platform/math/vector.h"
#include "platform/render/composite_model.h"
#include "platform/render/mesh_asset.h"
#include "platform/render/primitive_meshes.h"

namespace zuvo {

struct PrimitiveParams {
  render::PrimitiveShape shape = render::PrimitiveShape::Box;
  // Box and wedge: the size; plane: size.x by size.z; quad: size.x by size.y.
  Vec3 size{1, 1, 1};
  float radius = 0.5f;  // sphere, cylinder, capsule
  float height = 2;     // cylinder, capsule (full length)
  int segments = 16;    // round shapes, 3..128
  int subdivisions = 1; // plane cells per side, 1..64
};

// Bad parameters (non-positive or non-finite sizes, counts out of range) are
// replaced by the defaults with a warning.
MeshAssetPtr primitiveMesh(const PrimitiveParams& params);
// A card in the xy plane facing -z with `pivot` (0..1 from the bottom left) at the origin.
MeshAssetPtr spriteMesh(Vec2 size, Vec2 pivot);

// The model description, or null with an error line when the name is not a
// plain asset name or the file is missing or broken.
const render::ModelDescription* findModel(std::string_view name);
// The whole model merged, or only the part named `part`; null (error line)
// when the model or the part does not exist.
MeshAssetPtr modelMesh(std::string_view name, std::string_view part = {});

// Forgets every cached mesh and model (tests that swap the asset root).
void clearMeshLibrary();

}  // namespace zuvo
