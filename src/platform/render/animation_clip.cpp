/*
 * Turns JSON animation text into clips and reads values out of their key tracks. Parsing runs from
 * document to clip to bone to channel, and a fault at one level costs only that piece and a
 * warning, while a document without a "clips" array fails as a whole. The readers sort each
 * channel by time, which the sampling code depends on for its binary search. Asset files go
 * through a cache keyed by path that lives as long as the process and also remembers failures.
 */
#include "platform/render/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/io/json_text.h"

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector_math.h"

namespace zuvo {
namespace {

using nlohmann::json;

// Shared by the Vec3 and Quat samplers, which differ only in how they mix two values. Keys must be
// non-empty and sorted by time. With keys at 0 and 2 seconds, t = 0.5 mixes them with the fraction
// 0.25.
template <typename V, typename Mix>
V sampleWith(const std::vector<Keyframe<V>>& keys, float t, Mix mix) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key strictly later than t. Since t lies between the first and last times here,
  // that key has a predecessor. Of several keys sharing one time, the last becomes lo, so keys at
  // 0, 1, 1, 2 make a jump at 1: values before it head for the first of the pair, values from it
  // on start at the second.
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe<V>& k) { return x < k.time; });
  auto lo = hi - 1;
  const float span = hi->time - lo->time;
  return span > 0 ? mix(lo->value, hi->value, (t - lo->time) / span) : hi->value;
}

// The exact count matters, because the length of a key is what tells an Euler rotation from a
// quaternion.
bool finiteNumbers(const json& v, size_t count) {
  if (!v.is_array() || v.size() != count) return false;
  float unused = 0;
  for (const json& x : v)
    if (!jsonFloat(x, unused)) return false;
  return true;
}

// Keys of one channel: [[t, x, y, z], ...] (rotation also [t, x, y, z, w]).
template <typename V>
bool readKeys(const json& v, bool rotation, std::vector<Keyframe<V>>& result) {
  if (!v.is_array() || v.empty()) return false;
  std::vector<Keyframe<V>> out;  // all keys or none
  for (const json& k : v) {
    // Decided key by key, so one rotation channel may mix both forms. Five numbers are refused for
    // position and scale.
    const bool euler = finiteNumbers(k, 4), quat = rotation && finiteNumbers(k, 5);
    if (!euler && !quat) return false;
    Keyframe<V> key;
    key.time = k[0].get<float>();
    if constexpr (std::is_same_v<V, Quat>) {
      // Normalised because slerp expects unit quaternions and numbers written in a file are rarely
      // exactly unit length.
      key.value = quat ? Normalize(Quat{k[1].get<float>(), k[2].get<float>(), k[3].get<float>(), k[4].get<float>()})
                       : Euler(k[1].get<float>(), k[2].get<float>(), k[3].get<float>());
    } else {
      key.value = {k[1].get<float>(), k[2].get<float>(), k[3].get<float>()};
    }
    out.push_back(key);
  }
  // Keys may be listed in any order. The sort must be stable, so that keys with equal times keep
  // their document order and a jump goes the way it was written.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  result = std::move(out);
  return true;
}

// Matches the exact lower-case names. On failure out is left alone, so the clip keeps its default
// mode.
bool readWrap(const json& v, WrapMode& out) {
  static constexpr std::pair<std::string_view, WrapMode> kModes[] = {
      {"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"pingpong", WrapMode::PingPong}, {"clamp", WrapMode::ClampForever}};
  if (!v.is_string()) return false;
  for (auto [name, mode] : kModes)
    if (v.get<std::string>() == name) {
      out = mode;
      return true;
    }
  return false;
}

bool hasKeys(const BoneCurves& b) { return !b.position.empty() || !b.rotation.empty() || !b.scale.empty(); }

// False means the bone is to be dropped. A bone without a "path" keeps the empty one and so
// animates the object itself. lastKey is only ever raised, so the caller can pass the same
// variable for all bones of a clip.
bool readBone(const json& jb, const std::string& at, BoneCurves& bone, float& lastKey) {
  if (!jb.is_object()) {
    log::warn("render", at + ": a bone entry is not an object; skipped");
    return false;
  }
  if (jb.contains("path")) {
    if (!jb["path"].is_string()) {
      log::warn("render", at + ": a bone path must be a string; bone skipped");
      return false;
    }
    bone.path = jb["path"].get<std::string>();
  }
  const std::string here = at + " bone '" + bone.path + "'";
  for (auto& [key, v] : jb.items()) {
    bool ok = true;
    if (key == "position") ok = readKeys(v, false, bone.position);
    else if (key == "rotation") ok = readKeys(v, true, bone.rotation);
    else if (key == "scale") ok = readKeys(v, false, bone.scale);
    else if (key != "path") log::warn("render", here + ": unknown key " + quotedExcerpt(key));
    if (!ok) log::warn("render", here + ": " + key + " keys must be [[t, x, y, z], ...]; channel skipped");
  }
  if (!hasKeys(bone)) {
    log::warn("render", here + ": no keys; skipped");
    return false;
  }
  // The channels are sorted, so back() holds the latest time. Rotation is handled apart because
  // its key type differs and cannot share this list.
  for (const auto* keys : {&bone.position, &bone.scale})
    if (!keys->empty()) lastKey = std::max(lastKey, keys->back().time);
  if (!bone.rotation.empty()) lastKey = std::max(lastKey, bone.rotation.back().time);
  return true;
}

}  // namespace

Vec3 sampleKeys(const std::vector<Keyframe<Vec3>>& keys, float t) {
  return sampleWith(keys, t, [](Vec3 a, Vec3 b, float f) { return LerpUnclamped(a, b, f); });
}

Quat sampleKeys(const std::vector<Keyframe<Quat>>& keys, float t) {
  return sampleWith(keys, t, [](Quat a, Quat b, float f) { return Slerp(a, b, f); });
}

// With length 2 and time 2.5, Loop gives 0.5, PingPong 1.5 on the way back, and Once and
// ClampForever 2.
float wrapClipTime(float time, float length, WrapMode mode) {
  // The negated test also catches a NaN length. Length 0 is normal for a pose clip whose only key
  // is at time 0.
  if (!(length > 0) || !std::isfinite(time)) return 0;
  switch (mode) {
    case WrapMode::Loop: return Repeat(time, length);
    case WrapMode::PingPong: return PingPong(time, length);
    case WrapMode::Once:
    case WrapMode::ClampForever: return Clamp(time, 0.0f, length);
  }
  return 0;
}

bool parseAnimationClips(std::string_view text, std::string_view where, std::vector<AnimationClip>& out) {
  std::string why;
  const std::optional<json> parsed = parseJsonText(text, why);
  const json* clips = nullptr;
  if (parsed && parsed->is_object())
    if (auto it = parsed->find("clips"); it != parsed->end() && it->is_array()) clips = &*it;
  if (!clips) {
    log::error("render", std::string(where) + ": " + (parsed ? "" : why + "; ") +
                             "animation data must be an object with a \"clips\" array");
    return false;
  }
  for (const json& jc : *clips) {
    AnimationClip clip;
    // The presence test must come before the lookups, since operator[] on a const json object
    // requires the key to exist.
    if (!jc.is_object() || !jc.contains("name") || !jc["name"].is_string() || jc["name"].get<std::string>().empty()) {
      log::warn("render", std::string(where) + ": a clip needs a \"name\"; skipped");
      continue;
    }
    clip.name = jc["name"].get<std::string>();
    const std::string at = std::string(where) + " clip '" + clip.name + "'";
    float lastKey = 0;
    bool lengthGiven = false;
    for (auto& [key, v] : jc.items()) {
      if (key == "name") continue;
      if (key == "length") {
        if (float length = 0; jsonFloat(v, length) && length > 0) {
          clip.length = length;
          lengthGiven = true;
        } else {
          log::warn("render", at + ": length must be a positive number; using the last key time");
        }
      } else if (key == "wrap") {
        if (!readWrap(v, clip.wrapMode)) log::warn("render", at + ": wrap must be once, loop, pingpong or clamp; using once");
      } else if (key == "speed") {
        // Only the type is checked, so zero and negative speeds are accepted.
        if (!jsonFloat(v, clip.speed)) log::warn("render", at + ": speed must be a number; using 1");
      } else if (key == "bones") {
        if (!v.is_array()) {
          log::warn("render", at + ": bones must be an array");
          continue;
        }
        for (const json& jb : v) {
          BoneCurves bone;
          if (readBone(jb, at, bone, lastKey)) clip.bones.push_back(std::move(bone));
        }
      } else {
        log::warn("render", at + ": unknown key " + quotedExcerpt(key));
      }
    }
    // Settled after the loop because "length" may be visited before or after "bones". If the
    // bones' last keys are at 0.8 and 1.2, the length becomes 1.2.
    if (!lengthGiven) clip.length = lastKey;
    out.push_back(std::move(clip));
  }
  return true;
}

// The returned pointer stays valid for the rest of the process: entries are never removed or
// replaced, and each vector has its own allocation.
const std::vector<AnimationClip>* findAnimationSet(std::string_view name) {
  static std::map<std::string, std::unique_ptr<std::vector<AnimationClip>>> sets;  // null: missing or broken
  // Checked before the name becomes part of a path. Refused names are not cached, so each such
  // call logs again.
  if (!isPlainFileName(name)) {
    log::error("render", "animation name " + quotedExcerpt(name) + " is not a plain asset name");
    return nullptr;
  }
  const std::string path = assetRoot() + "/animations/" + std::string(name) + ".json";
  // Inserts a null entry before reading. If the read or parse fails the null stays, and later
  // calls return it without touching the file or logging again. An empty "clips" array is a
  // success and gives an empty set.
  auto [it, added] = sets.try_emplace(path);
  if (added) {
    auto clips = std::make_unique<std::vector<AnimationClip>>();
    if (auto text = readFile(path); !text) log::error("render", "no animation data " + quotedExcerpt(name) + " (" + path + ")");
    else if (parseAnimationClips(*text, path, *clips)) it->second = std::move(clips);
  }
  return it->second.get();
}

}  // namespace zuvo
