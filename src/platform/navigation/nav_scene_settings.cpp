/*
 * Overlays a scene's "navmesh" JSON on a copy of the caller's defaults, so the result is complete
 * whatever the text holds. Reader converts one value at a time and writes into that copy only what
 * it could read, logging the rest under the scene's name. The bake values are judged together
 * after the last key, since they may only clash in combination.
 */
#include "platform/navigation/nav_scene_settings.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/core/log.h"
#include "platform/io/json_text.h"

namespace zuvo::nav {
namespace {

using nlohmann::json;
constexpr const char* kTag = "nav";

class Reader {
 public:
  // Keeps a view, not a copy, so the text behind `where` must outlive the reader.
  explicit Reader(std::string_view where) : where_(where) {}

  void warn(const std::string& key, std::string_view text) const {
    log::warn(kTag, std::string(where_) + ": navmesh." + key + " " + std::string(text));
  }
  void number(const std::string& key, const json& v, float& out) const {
    if (!jsonFloat(v, out)) warn(key, "must be a number; default kept");
  }
  void integer(const std::string& key, const json& v, int& out) const {
    if (!jsonInt(v, out)) warn(key, "must be a whole number; default kept");
  }
  void layers(const std::string& key, const json& v, uint32_t& out) const {
    if (!v.is_array()) {
      warn(key, "must be an array of layer numbers; default kept");
      return;
    }
    // Built apart from `out`, so the array replaces the default layers instead of adding to them.
    // [3, 8, 40] gives bits 3 and 8, which is 264, and logs 40; an empty array gives 0, no
    // walkable layer.
    uint32_t mask = 0;
    for (const json& e : v) {
      int layer = -1;
      if (jsonInt(e, layer) && layer >= 0 && layer <= 31)
        mask |= 1u << layer;
      else
        warn(key, "entry " + jsonExcerpt(e) + " is not a layer in 0..31; skipped");
    }
    out = mask;
  }

 private:
  std::string_view where_;
};

}  // namespace

NavSceneSettings readNavSceneSettings(std::string_view settingsJson, const NavSceneSettings& defaults,
                                      std::string_view where) {
  NavSceneSettings out = defaults;
  std::string why;
  const std::optional<json> parsed = parseJsonText(settingsJson, why);
  if (!parsed || !parsed->is_object()) {
    // Empty text counts as a scene without settings and takes the defaults silently.
    if (!settingsJson.empty())
      log::warn(kTag, std::string(where) + ": settings are not a JSON object" + (parsed ? "" : " (" + why + ")") +
                          "; navmesh defaults used");
    return out;
  }
  const json& doc = *parsed;
  const auto it = doc.find("navmesh");
  if (it == doc.end() || it->is_null()) return out;
  const Reader r(where);
  if (!it->is_object()) {
    r.warn("", "must be an object; defaults used");
    return out;
  }
  BakeSettings& b = out.bake;
  for (const auto& [key, v] : it->items()) {
    if (key == "walkableLayers") r.layers(key, v, out.walkableLayers);
    else if (key == "cellSize") r.number(key, v, b.cellSize);
    else if (key == "cellHeight") r.number(key, v, b.cellHeight);
    else if (key == "agentHeight") r.number(key, v, b.agentHeight);
    else if (key == "agentRadius") r.number(key, v, b.agentRadius);
    else if (key == "agentMaxClimb") r.number(key, v, b.agentMaxClimb);
    else if (key == "maxSlope") r.number(key, v, b.maxSlopeDegrees);
    else if (key == "tileSize") r.integer(key, v, b.tileSizeCells);
    else if (key == "maxSimplificationError") r.number(key, v, b.maxSimplificationError);
    else r.warn(quotedExcerpt(key), "is not a navmesh setting; ignored");
  }
  if (const std::string why = settingsProblem(b); !why.empty()) {
    log::warn(kTag, std::string(where) + ": navmesh settings unusable (" + why + "); default bake settings used");
    // One bad combination discards all bake keys, including those that were fine alone.
    // walkableLayers lives outside `b` and keeps the scene's value.
    b = defaults.bake;
  }
  return out;
}

}  // namespace zuvo::nav
