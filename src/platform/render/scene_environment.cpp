/*
 * Turns a scene's settings text into a SceneEnvironment, starting from the struct's defaults.
 * parseSceneEnvironment walks the top-level keys and hands their values to a Reader, whose typed
 * methods either store the value or log the setting's path and leave their target as it was.
 * Nested objects go through Reader::members, which filters the keys before a callback stores them.
 * Checks that need several fields together, such as a cube sky and its face names, run after the
 * walk.
 */
#include "platform/render/scene_environment.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/io/json_text.h"

namespace zuvo {
namespace {

using nlohmann::json;

// Returns -1 for anything that is not a hex digit, so color() can tell a bad digit from a zero.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Reader {
 public:
  explicit Reader(std::string_view where) : where_(where) {}

  // The key is the dotted path below settings, so a bad density inside fog is reported as
  // settings.fog.density. The message says the default stays, so a caller must not store a
  // rejected value.
  void bad(std::string_view key, std::string_view expected) const {
    log::warn("render", std::string(where_) + ": settings." + std::string(key) + ": expected " +
                            std::string(expected) + "; keeping the default");
  }

  void color(const json& v, std::string_view key, Color& out) const {
    if (v.is_string()) {
      const std::string& s = v.get_ref<const std::string&>();
      // Alpha starts at 1, so the six-digit form comes out opaque. "#FF8000" sets parts 0 to 2 to
      // 1, about 0.502 and 0, as i / 2 maps text positions 1, 3 and 5 to them; the longer form
      // also sets part 3.
      float parts[4] = {1, 1, 1, 1};
      bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
      for (size_t i = 1; ok && i + 1 < s.size(); i += 2) {
        const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        ok = hi >= 0 && lo >= 0;
        parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) out = {parts[0], parts[1], parts[2], parts[3]};
      else bad(key, "\"#RRGGBB(AA)\"");
      return;
    }
    float c[4] = {1, 1, 1, 1};
    if (floats(v, 3, 4, c)) out = {c[0], c[1], c[2], c[3]};
    else bad(key, "[r, g, b(, a)] or \"#RRGGBB(AA)\"");
  }

  void number(const json& v, std::string_view key, float& out, float min) const {
    float f = 0;
    // The minimum itself is accepted, so a density of 0 passes, while a NaN would fail the
    // comparison.
    if (jsonFloat(v, f) && f >= min) out = f;
    else bad(key, "a number of at least " + std::to_string(min));
  }

  void flag(const json& v, std::string_view key, bool& out) const {
    if (v.is_boolean()) out = v.get<bool>();
    else bad(key, "true or false");
  }

  void vec3(const json& v, std::string_view key, Vec3& out) const {
    float f[3];
    if (floats(v, 3, 3, f)) out = {f[0], f[1], f[2]};
    else bad(key, "[x, y, z]");
  }

  void fogMode(const json& v, std::string_view key, render::FogMode& out) const {
    static constexpr std::pair<std::string_view, render::FogMode> kModes[] = {
        {"off", render::FogMode::Off},
        {"linear", render::FogMode::Linear},
        {"exp", render::FogMode::Exponential},
        {"exp2", render::FogMode::ExponentialSquared}};
    if (v.is_string())
      for (auto [name, mode] : kModes)
        if (v.get_ref<const std::string&>() == name) {
          out = mode;
          return;
        }
    bad(key, "\"off\", \"linear\", \"exp\" or \"exp2\"");
  }

  // Calls `each(key, value)` for the members of an object, warning on the ones not in `known`.
  template <typename F>
  void members(const json& v, std::string_view key, std::initializer_list<std::string_view> known, F&& each) const {
    if (!v.is_object()) {
      bad(key, "an object");
      return;
    }
    for (auto& [k, value] : v.items()) {
      bool found = false;
      for (std::string_view n : known) found = found || n == k;
      if (found) each(k, value);
      else log::warn("render", std::string(where_) + ": settings." + std::string(key) + ": unknown key " + quotedExcerpt(k));
    }
  }

 private:
  static bool floats(const json& v, size_t minCount, size_t maxCount, float* out) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    // Earlier elements may already be in out when a later one fails, so callers pass a scratch
    // array and copy from it on success.
    for (size_t i = 0; i < v.size(); ++i) {
      if (!jsonFloat(v[i], out[i])) return false;
    }
    return true;
  }
  std::string_view where_;
};

// There is no branch for other names because members() has already dropped them; a new fog key
// must be added both here and to the list passed there.
void readFogMember(const Reader& r, const std::string& k, const json& v, render::Fog& fog) {
  if (k == "mode") r.fogMode(v, "fog.mode", fog.mode);
  else if (k == "color") r.color(v, "fog.color", fog.color);
  else if (k == "density") r.number(v, "fog.density", fog.density, 0);
  else if (k == "start") r.number(v, "fog.start", fog.start, 0);
  else if (k == "end") r.number(v, "fog.end", fog.end, 0);
}

}  // namespace

SceneEnvironment parseSceneEnvironment(std::string_view text, std::string_view where) {
  SceneEnvironment env;
  std::string why;
  const std::optional<json> parsed = parseJsonText(text, why);
  if (!parsed || !parsed->is_object()) {
    log::warn("render", std::string(where) + ": the settings block is not a JSON object" + (parsed ? "" : " (" + why + ")") +
                            "; default look");
    return env;
  }
  const json& doc = *parsed;
  const Reader r(where);
  // nlohmann::json keeps object members sorted by key, not in file order. So clearColor is applied
  // before sky, whose own bands then win, and the flat fogColor comes after fog and replaces
  // fog.color.
  for (auto& [key, v] : doc.items()) {
    if (key == "ambient") {
      r.color(v, key, env.ambient);
    } else if (key == "clearColor") {
      Color c = env.sky.horizon;
      r.color(v, key, c);
      env.sky.top = env.sky.horizon = env.sky.bottom = c;
    } else if (key == "fog") {
      if (v.is_string()) r.fogMode(v, key, env.fog.mode);
      else r.members(v, key, {"mode", "color", "density", "start", "end"},
                     [&](const std::string& k, const json& m) { readFogMember(r, k, m, env.fog); });
    } else if (key == "fogColor") {
      r.color(v, key, env.fog.color);
    } else if (key == "fogDensity") {
      r.number(v, key, env.fog.density, 0);
    } else if (key == "fogStart") {
      r.number(v, key, env.fog.start, 0);
    } else if (key == "fogEnd") {
      r.number(v, key, env.fog.end, 0);
    } else if (key == "sky") {
      r.members(v, key, {"mode", "top", "horizon", "bottom", "faces", "texture"}, [&](const std::string& k, const json& m) {
        if (k == "mode") {
          if (m == "gradient") env.sky.mode = render::SkyMode::Gradient;
          else if (m == "cube") env.sky.mode = render::SkyMode::Cube;
          else if (m == "panorama") env.sky.mode = render::SkyMode::Panorama;
          else r.bad("sky.mode", "\"gradient\", \"cube\" or \"panorama\"");
        } else if (k == "top") {
          r.color(m, "sky.top", env.sky.top);
        } else if (k == "horizon") {
          r.color(m, "sky.horizon", env.sky.horizon);
        } else if (k == "bottom") {
          r.color(m, "sky.bottom", env.sky.bottom);
        } else if (k == "texture") {
          if (m.is_string()) env.panorama = m.get<std::string>();
          else r.bad("sky.texture", "a texture name");
        } else if (k == "faces") {
          // The whole list is checked before the first name is copied, so one wrong entry leaves
          // the earlier names untouched. An empty string passes here and is caught by the cube
          // check at the end.
          bool ok = m.is_array() && m.size() == 6;
          for (size_t i = 0; ok && i < 6; ++i) ok = m[i].is_string();
          if (!ok) r.bad("sky.faces", "6 texture names (+x, -x, +y, -y, +z, -z)");
          else
            for (size_t i = 0; i < 6; ++i) env.cubeFaces[i] = m[i].get<std::string>();
        }
      });
    } else if (key == "sun") {
      // Built apart from env.sun, which stays empty when the settings have no sun key.
      render::DirectionalLight sun;
      r.members(v, key, {"direction", "color", "intensity", "shadows", "shadowStrength"},
                [&](const std::string& k, const json& m) {
                  if (k == "direction") r.vec3(m, "sun.direction", sun.direction);
                  else if (k == "color") r.color(m, "sun.color", sun.color);
                  else if (k == "intensity") r.number(m, "sun.intensity", sun.intensity, 0);
                  else if (k == "shadows") r.flag(m, "sun.shadows", sun.shadows);
                  else if (k == "shadowStrength") r.number(m, "sun.shadowStrength", sun.shadowStrength, 0);
                });
      // This tests the squared length, so a direction shorter than about 0.00001 counts as zero. A
      // fresh DirectionalLight supplies the default because the one in sun was overwritten.
      if (sun.direction.sqrMagnitude() < 1e-10f) {
        r.bad("sun.direction", "a non-zero direction");
        sun.direction = render::DirectionalLight{}.direction;
      }
      env.sun = sun;
    }
  }
  // Done after the loop because mode and faces are separate keys, and a cube sky may come with no
  // faces at all. One empty name is enough to fall back, and the break keeps it to one warning.
  if (env.sky.mode == render::SkyMode::Cube) {
    for (const std::string& face : env.cubeFaces)
      if (face.empty()) {
        r.bad("sky.faces", "6 texture names for a cube sky; using the gradient");
        env.sky.mode = render::SkyMode::Gradient;
        break;
      }
  }
  if (env.sky.mode == render::SkyMode::Panorama && env.panorama.empty()) {
    r.bad("sky.texture", "a texture name for a panorama sky; using the gradient");
    env.sky.mode = render::SkyMode::Gradient;
  }
  return env;
}

}  // namespace zuvo
