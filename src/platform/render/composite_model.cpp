/*
 * Turns model text into a list of parts and builds meshes from them. Parsing checks the document
 * first, then each field of a part on its own, so a bad field costs a warning rather than the
 * whole model. The mesh functions take the parsed parts, build each primitive and append it
 * through its position, rotation and scale matrix.
 */
#include "platform/math/quaternion.h"
#include "platform/render/composite_model.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "platform/core/log.h"

namespace zuvo::render {
namespace {

// Engine convention: z first, then x, then y (q = qy * qx * qz).
bool readFloats(const nlohmann::json& j, float* out, size_t minCount, size_t maxCount) {
  // The output may already hold some values when a later element fails, so callers read it only
  // after a true result.
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
    // A number beyond the float range, such as 1e40, is valid JSON but becomes infinite as a
    // float, so it is refused here.
    if (!std::isfinite(out[i])) return false;
  }
  return true;
}

}  // namespace

bool parseModelDescription(std::string_view text, ModelDescription& out) {
  out = {};
  // With exceptions turned off, malformed text yields a discarded value, which the next test
  // catches before any lookup.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("parts") || !doc["parts"].is_array()) {
    log::error("render", "model description is not a JSON object with a \"parts\" array");
    return false;
  }
  if (doc.contains("name") && doc["name"].is_string()) out.name = doc["name"].get<std::string>();
  const std::string where = "model '" + out.name + "'";
  for (const auto& jp : doc["parts"]) {
    ModelPart part;
    // Skipped entries leave no gap: if the first entry is bad, the second one becomes parts[0].
    if (!jp.is_object()) {
      log::warn("render", where + ": a part is not an object; skipped");
      continue;
    }
    if (jp.contains("name") && jp["name"].is_string()) part.name = jp["name"].get<std::string>();
    const std::string at = where + " part '" + part.name + "'";
    if (jp.contains("shape")) {
      if (!jp["shape"].is_string() || !parsePrimitiveShape(jp["shape"].get<std::string>(), part.shape))
        log::warn("render", at + ": unknown shape; using box");
    }
    float v[4] = {0, 0, 0, 1};
    if (jp.contains("position")) {
      if (readFloats(jp["position"], v, 3, 3))
        part.position = {v[0], v[1], v[2]};
      else
        log::warn("render", at + ": position must be 3 numbers; using 0,0,0");
    }
    if (jp.contains("rotation")) {
      if (readFloats(jp["rotation"], v, 3, 3))
        part.rotation = Euler(v[0], v[1], v[2]);
      else
        log::warn("render", at + ": rotation must be 3 Euler angles; using none");
    }
    if (jp.contains("scale")) {
      if (readFloats(jp["scale"], v, 3, 3))
        part.scale = {v[0], v[1], v[2]};
      else
        log::warn("render", at + ": scale must be 3 numbers; using 1,1,1");
    }
    if (jp.contains("color")) {
      // Three numbers leave the fourth at 1, so [0.8, 0.1, 0.1] gives a colour with alpha 1.
      float c[4] = {1, 1, 1, 1};
      if (readFloats(jp["color"], c, 3, 4))
        part.color = {c[0], c[1], c[2], c[3]};
      else
        log::warn("render", at + ": color must be 3 or 4 numbers; using white");
    }
    if (jp.contains("segments")) {
      if (jp["segments"].is_number_integer() && jp["segments"].get<int>() >= 3 && jp["segments"].get<int>() <= 128)
        part.segments = jp["segments"].get<int>();
      else
        log::warn("render", at + ": segments must be an integer 3..128; using 16");
    }
    out.parts.push_back(std::move(part));
  }
  return true;
}

MeshData partMesh(const ModelPart& part) {
  MeshData base = primitives::build(part.shape, part.segments);
  MeshData out;
  // Appending to an empty mesh is what bakes the part's matrix into the vertices.
  out.append(base, Matrix4::trs(part.position, part.rotation, part.scale));
  return out;
}

MeshData mergeModel(const ModelDescription& model) {
  MeshData out;
  for (const ModelPart& part : model.parts) {
    const MeshData base = primitives::build(part.shape, part.segments);
    // Colour every part (white included) so the vertex colours stay parallel.
    MeshData tinted = base;
    tinted.colors.assign(tinted.positions.size(), part.color);
    out.append(tinted, Matrix4::trs(part.position, part.rotation, part.scale));
  }
  return out;
}

}  // namespace zuvo::render
