/*
 * Builds meshes on request and caches them, so that equal requests get the same asset.
 * primitiveMesh and spriteMesh first replace unusable parameters, then look the result up by value
 * and build it only when its slot is empty. modelMesh goes through findModel, which reads and
 * parses a model file once, and then caches the merged model and each requested part separately.
 * All of it lives in one static Library, which clearMeshLibrary empties.
 */
#include "platform/render/mesh_library.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/json_text.h"

namespace zuvo {
namespace {

using render::PrimitiveShape;

using PrimitiveKey = std::tuple<int, float, float, float, float, float, int, int>;

struct Library {
  std::map<PrimitiveKey, MeshAssetPtr> primitives;
  std::map<std::tuple<float, float, float, float>, MeshAssetPtr> sprites;
  // Keyed by file path, so a changed asset root finds other files.
  std::map<std::string, std::unique_ptr<render::ModelDescription>> models;  // null: known to be missing
  // Keyed by asset root plus model name, then part name; an empty part name stands for the whole
  // merged model.
  std::map<std::pair<std::string, std::string>, MeshAssetPtr> modelMeshes;
};

Library& library() {
  static Library lib;
  return lib;
}

// NaN and infinity fail here as well as zero and negatives. This matters beyond geometry: the
// values become map keys, and a NaN would break the ordering the maps rely on.
bool positiveFinite(float v) { return std::isfinite(v) && v > 0; }

PrimitiveParams sanitized(PrimitiveParams p) {
  const PrimitiveParams d;
  // One bad component resets the whole size: {2, 0, 3} becomes {1, 1, 1}. Fields are checked
  // whatever the shape, so a box with radius 0 also logs a warning.
  if (!positiveFinite(p.size.x) || !positiveFinite(p.size.y) || !positiveFinite(p.size.z)) {
    log::warn("render", "a primitive size must be positive; using 1, 1, 1");
    p.size = d.size;
  }
  if (!positiveFinite(p.radius)) {
    log::warn("render", "a primitive radius must be positive; using 0.5");
    p.radius = d.radius;
  }
  if (!positiveFinite(p.height)) {
    log::warn("render", "a primitive height must be positive; using 2");
    p.height = d.height;
  }
  if (p.segments < 3 || p.segments > 128) {
    log::warn("render", "primitive segments must be 3..128; using 16");
    p.segments = d.segments;
  }
  if (p.subdivisions < 1 || p.subdivisions > 64) {
    log::warn("render", "plane subdivisions must be 1..64; using 1");
    p.subdivisions = d.subdivisions;
  }
  return p;
}

// Only the parameters a shape uses enter its key, so equal shapes share.
PrimitiveKey keyOf(const PrimitiveParams& p) {
  const int s = static_cast<int>(p.shape);
  switch (p.shape) {
    case PrimitiveShape::Box:
    case PrimitiveShape::Wedge: return {s, p.size.x, p.size.y, p.size.z, 0, 0, 0, 0};
    case PrimitiveShape::Plane: return {s, p.size.x, 0, p.size.z, 0, 0, 0, p.subdivisions};
    case PrimitiveShape::Quad: return {s, p.size.x, p.size.y, 0, 0, 0, 0, 0};
    case PrimitiveShape::Sphere: return {s, 0, 0, 0, p.radius, 0, p.segments, 0};
    case PrimitiveShape::Cylinder:
    case PrimitiveShape::Capsule: return {s, 0, 0, 0, p.radius, p.height, p.segments, 0};
  }
  return {s, 0, 0, 0, 0, 0, 0, 0};
}

render::MeshData buildPrimitive(const PrimitiveParams& p) {
  namespace prim = render::primitives;
  switch (p.shape) {
    case PrimitiveShape::Box: return prim::box(p.size);
    case PrimitiveShape::Wedge: return prim::wedge(p.size);
    case PrimitiveShape::Plane: return prim::plane(p.size.x, p.size.z, p.subdivisions);
    case PrimitiveShape::Quad: return prim::quad(p.size.x, p.size.y);
    // Rings follow the segment count: 16 segments give 12 rings, 3 give 2.
    case PrimitiveShape::Sphere: return prim::sphere(p.radius, p.segments, std::max(2, p.segments * 3 / 4));
    case PrimitiveShape::Cylinder: return prim::cylinder(p.radius, p.height, p.segments);
    // Integer division: 16 segments give 4 rings per half sphere, while 3 give 0, which is raised
    // to 1.
    case PrimitiveShape::Capsule: return prim::capsule(p.radius, p.height, p.segments, std::max(1, p.segments / 4));
  }
  return prim::box();
}

}  // namespace

MeshAssetPtr primitiveMesh(const PrimitiveParams& params) {
  const PrimitiveParams p = sanitized(params);
  MeshAssetPtr& slot = library().primitives[keyOf(p)];
  if (!slot) slot = makeMeshAsset(buildPrimitive(p));
  return slot;
}

MeshAssetPtr spriteMesh(Vec2 size, Vec2 pivot) {
  if (!positiveFinite(size.x) || !positiveFinite(size.y)) {
    log::warn("render", "a sprite size must be positive; using 1 x 1");
    size = {1, 1};
  }
  // Finite pivots outside 0..1 are kept and put the origin beyond the card.
  if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y)) {
    log::warn("render", "a sprite pivot must be finite; using the centre");
    pivot = {0.5f, 0.5f};
  }
  MeshAssetPtr& slot = library().sprites[{size.x, size.y, pivot.x, pivot.y}];
  if (!slot) slot = makeMeshAsset(render::primitives::sprite(size.x, size.y, pivot));
  return slot;
}

const render::ModelDescription* findModel(std::string_view name) {
  if (!isPlainFileName(name)) {
    log::error("render", "model name " + quotedExcerpt(name) + " is not a plain asset name");
    return nullptr;
  }
  const std::string path = assetRoot() + "/models/" + std::string(name) + ".json";
  // Inserts null for a new path before the file is read, so a missing or broken file keeps its
  // null: later calls return that without reading or logging again until the library is cleared.
  auto [it, added] = library().models.try_emplace(path);
  if (added) {
    auto text = readFile(path);
    auto model = std::make_unique<render::ModelDescription>();
    if (!text) {
      log::error("render", "no model " + quotedExcerpt(name) + " (" + path + ")");
    } else if (!render::parseModelDescription(*text, *model, path)) {
      log::error("render", "model file " + path + " is broken");
    } else {
      it->second = std::move(model);
    }
  }
  return it->second.get();
}

MeshAssetPtr modelMesh(std::string_view name, std::string_view part) {
  const render::ModelDescription* model = findModel(name);
  if (!model) return nullptr;
  MeshAssetPtr& slot = library().modelMeshes[{assetRoot() + "/" + std::string(name), std::string(part)}];
  if (slot) return slot;
  if (part.empty()) {
    slot = makeMeshAsset(render::mergeModel(*model));
    return slot;
  }
  for (const render::ModelPart& p : model->parts) {
    if (p.name != part) continue;
    render::MeshData mesh = render::partMesh(p);
    // One colour entry per vertex, so the part carries its colour in the mesh itself.
    mesh.colors.assign(mesh.positions.size(), p.color);
    slot = makeMeshAsset(std::move(mesh));
    return slot;
  }
  log::error("render", "model " + quotedExcerpt(name) + " has no part " + quotedExcerpt(part));
  return nullptr;
}

// Meshes still held elsewhere through a MeshAssetPtr outlive this, but pointers returned by
// findModel dangle, since the library alone owns the descriptions.
void clearMeshLibrary() { library() = Library{}; }

}  // namespace zuvo
