/*
 * Reads a JSON model description made of primitive shapes and builds meshes from it. Parsing is
 * lenient: a bad field is logged and keeps its default, a part that is not an object is skipped,
 * and only a document without a "parts" array fails. The parsed parts can then be built one at a
 * time, without colour, or baked into a single mesh with the colours stored per vertex.
 */
#include "platform/math/quaternion.h"
#include "platform/render/composite_model.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "platform/core/log.h"
#include "platform/io/json_text.h"

namespace zuvo::render {
namespace {

// Engine convention: z first, then x, then y (q = qy * qx * qz).
bool readFloats(const nlohmann::json& j, float* out, size_t minCount, size_t maxCount) {
  // The size is checked before anything is written, so out needs room for maxCount floats and no
  // more.
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    // Earlier elements may already be written when a later one fails, so callers may use the
    // buffer only after true.
    if (!jsonFloat(j[i], out[i])) return false;
  }
  return true;
}

}  // namespace

bool parseModelDescription(std::string_view text, ModelDescription& out, std::string_view source) {
  // Cleared before parsing, so a failed call leaves an empty description and not the previous
  // contents.
  out = {};
  std::string why;
  const std::optional<nlohmann::json> parsed = parseJsonText(text, why);
  // Points into parsed, which therefore has to stay alive and unchanged until the loop over the
  // parts is done.
  const nlohmann::json* parts = nullptr;
  if (parsed && parsed->is_object())
    if (auto it = parsed->find("parts"); it != parsed->end() && it->is_array()) parts = &*it;
  if (!parts) {
    // The parser's reason is added only when the text was not valid JSON; otherwise the shape of
    // the document is at fault.
    log::error("render", std::string(source) + ": " + (parsed ? "" : why + "; ") +
                             "a model description must be a JSON object with a \"parts\" array");
    return false;
  }
  const nlohmann::json& doc = *parsed;
  if (auto it = doc.find("name"); it != doc.end()) {
    if (it->is_string()) out.name = it->get<std::string>();
    else log::warn("render", std::string(source) + ": name must be a string, not " + std::string(jsonKindName(*it)));
  }
  const std::string where = std::string(source) + " (model " + quotedExcerpt(out.name) + ")";
  for (const auto& jp : *parts) {
    ModelPart part;
    if (!jp.is_object()) {
      log::warn("render", where + ": a part is not an object; skipped");
      continue;
    }
    if (auto it = jp.find("name"); it != jp.end()) {
      if (it->is_string()) part.name = it->get<std::string>();
      else log::warn("render", where + ": a part's name must be a string, not " + std::string(jsonKindName(*it)));
    }
    const std::string at = where + " part " + quotedExcerpt(part.name);
    if (auto it = jp.find("shape"); it != jp.end()) {
      // The string test must come first, because get_ref throws when the value has another type.
      if (!it->is_string() || !parsePrimitiveShape(it->get_ref<const std::string&>(), part.shape))
        log::warn("render", at + ": shape " + jsonExcerpt(*it) + " is unknown; using box");
    }
    // Scratch space shared by position, rotation and scale. Leftovers from a failed read do no
    // harm, as each use follows a read that has just filled the first three values.
    float v[4] = {0, 0, 0, 1};
    if (auto it = jp.find("position"); it != jp.end()) {
      if (readFloats(*it, v, 3, 3))
        part.position = {v[0], v[1], v[2]};
      else
        log::warn("render", at + ": position must be 3 numbers; using 0,0,0");
    }
    if (auto it = jp.find("rotation"); it != jp.end()) {
      if (readFloats(*it, v, 3, 3))
        part.rotation = Euler(v[0], v[1], v[2]);
      else
        log::warn("render", at + ": rotation must be 3 Euler angles; using none");
    }
    if (auto it = jp.find("scale"); it != jp.end()) {
      if (readFloats(*it, v, 3, 3))
        part.scale = {v[0], v[1], v[2]};
      else
        log::warn("render", at + ": scale must be 3 numbers; using 1,1,1");
    }
    if (auto it = jp.find("color"); it != jp.end()) {
      // Alpha is preset to 1, so a three-number colour such as [0.2, 0.4, 0.6] comes out opaque.
      float c[4] = {1, 1, 1, 1};
      if (readFloats(*it, c, 3, 4))
        part.color = {c[0], c[1], c[2], c[3]};
      else
        log::warn("render", at + ": color must be 3 or 4 numbers; using white");
    }
    if (auto it = jp.find("segments"); it != jp.end()) {
      int segments = 0;
      // Both limits are inclusive: 3 and 128 are taken, while 2 and 129 keep the default.
      if (jsonInt(*it, segments) && segments >= 3 && segments <= 128)
        part.segments = segments;
      else
        log::warn("render", at + ": segments must be an integer 3..128; using 16");
    }
    out.parts.push_back(std::move(part));
  }
  return true;
}

// The shape is built in its own space and then scaled, rotated and moved, in that order, into
// model space. With scale 2, no rotation and position x = 5, a vertex at x = 1 lands at x = 7. The
// part's colour is not applied here, so a caller that wants it must take it from the part.
MeshData partMesh(const ModelPart& part) {
  MeshData base = primitives::build(part.shape, part.segments);
  MeshData out;
  out.append(base, Matrix4::trs(part.position, part.rotation, part.scale));
  return out;
}

// Parts are appended in list order with their transforms baked in, so they can no longer be moved
// separately. A model without parts gives an empty mesh.
MeshData mergeModel(const ModelDescription& model) {
  MeshData out;
  for (const ModelPart& part : model.parts) {
    const MeshData base = primitives::build(part.shape, part.segments);
    // Colour every part (white included) so the vertex colours stay parallel.
    MeshData tinted = base;
    // One colour per vertex, set before appending: parts of 24 and 10 vertices end up as 34
    // positions with 34 colours.
    tinted.colors.assign(tinted.positions.size(), part.color);
    out.append(tinted, Matrix4::trs(part.position, part.rotation, part.scale));
  }
  return out;
}

}  // namespace zuvo::render
