#pragma once
// Animation clips: per-bone keys of local position, rotation and scale for
// the transforms below an animated object, found by path ("Armature/leg_l";
// "" is the object itself). Values between keys are linear (rotations by the
// shortest slerp) and held before the first and after the last key.
//
// Asset data, <asset root>/animations/NAME.json or inline text:
//   {"clips": [{"name": "walk", "length": 1.2, "wrap": "loop", "speed": 1,
//               "bones": [{"path": "leg_l",
//                          "position": [[t, x, y, z], ...],
//                          "rotation": [[t, x, y, z], ...]   (Euler degrees; or [t, x, y, z, w]),
//                          "scale":    [[t, x, y, z], ...]}]}]}
// "length" defaults to the last key time; "wrap" is "once" (default),
// "loop", "pingpong" or "clamp" (hold the last pose and keep playing).
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace zuvo {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

template <typename V>
struct Keyframe {
  float time = 0;
  V value{};
};

struct BoneCurves {
  std::string path;
  std::vector<Keyframe<Vec3>> position;  // sorted by time
  std::vector<Keyframe<Quat>> rotation;
  std::vector<Keyframe<Vec3>> scale;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  WrapMode wrapMode = WrapMode::Once;
  float speed = 1;  // the speed a fresh state of this clip plays at
  std::vector<BoneCurves> bones;
};

// The value at time t; the keys must not be empty.
Vec3 sampleKeys(const std::vector<Keyframe<Vec3>>& keys, float t);
Quat sampleKeys(const std::vector<Keyframe<Quat>>& keys, float t);

// The time within the clip for a state's running time.
float wrapClipTime(float time, float length, WrapMode mode);

// Appends the clips of a document; a bad clip, bone or key is skipped with a
// warning naming `where`. False (error line) when the text is not an object
// with a "clips" array.
bool parseAnimationClips(std::string_view json, std::string_view where, std::vector<AnimationClip>& out);

// The clips of <asset root>/animations/NAME.json, read once per process;
// null (error line) when the name is not a plain asset name or the file is
// missing or broken.
const std::vector<AnimationClip>* findAnimationSet(std::string_view name);

}  // namespace zuvo
