#pragma once
// Low-poly models made of primitive parts (a vehicle is a body, a cabin,
// wheels, lights), described in asset data as JSON:
//   {"name": "car", "parts": [{"name": "body", "shape": "box",
//     "position": [0, 0.5, 0], "rotation": [0, 0, 0], "scale": [1.8, 0.6, 4],
//     "color": [0.8, 0.1, 0.1, 1], "segments": 12}, ...]}
// rotation is Euler degrees (z, then x, then y). Parts stay separate for the
// component layer (wheels turn), or merge into one vertex-coloured mesh for a
// single draw call. Cost: proportional to the vertices of the parts.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/mesh_data.h"
#include "platform/render/primitive_meshes.h"

namespace zuvo::render {

struct ModelPart {
  std::string name;
  PrimitiveShape shape = PrimitiveShape::Box;
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::one();
  Color color = Color::white();
  int segments = 16;  // round shapes
};

struct ModelDescription {
  std::string name;
  std::vector<ModelPart> parts;
};

// False (with an error line) when the text is not a JSON object with a
// "parts" array; a part with a bad field gets a warning and that field's
// default. `source` (the file) starts every log line.
bool parseModelDescription(std::string_view json, ModelDescription& out,
                           std::string_view source = "model description");

// The part's primitive in model space (its pose and scale applied), untinted.
MeshData partMesh(const ModelPart& part);
// All parts in model space, each vertex coloured with its part's colour.
MeshData mergeModel(const ModelDescription& model);

}  // namespace zuvo::render
