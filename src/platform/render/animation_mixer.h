#pragma once
// The states of an object's animation clips and how they blend: the rules of
// play, stop and cross-fade, per-state time, speed, weight and layer, and the
// blended local pose of every animated bone. No engine types, so the rules
// are testable alone; the Animation component drives one per object.
//
// Rules:
// - play(name) rewinds the clip to 0 at full weight and stops every other
//   state of its layer; other layers keep playing.
// - crossFade(name, t) fades the clip in to full weight in t seconds and the
//   other playing states of its layer out (stopped once at 0). A clip that is
//   already playing (fading in, out or at full weight) keeps its time: it is
//   never restarted. Weights move at a constant 1/t per second, so calling it
//   every frame fades exactly like calling it once.
// - A "once" clip holds its last pose for the frame it reaches the end and
//   stops on the next advance; "clamp" holds it and stays playing.
// - Blending: higher layers take their weight first (at most 1) and lower
//   layers share what is left; the weighted sum is normalised.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/animation_clip.h"

namespace zuvo {

struct AnimationState {
  std::string name;
  float time = 0;    // seconds of playing time (wrapped per the mode when sampled)
  float speed = 1;   // multiplies the time step
  float weight = 0;  // 0..1
  int layer = 0;
  WrapMode wrapMode = WrapMode::Once;
  float length = 0;
  bool enabled = false;  // playing (or held at the end of a "once" clip this frame)

  float normalizedTime() const { return length > 0 ? time / length : 0; }

 private:
  friend class AnimationMixer;
  float fadeTarget = 1;
  float fadeRate = 0;  // weight per second; 0 = not fading
  bool stopWhenFaded = false;
  bool ended = false;  // a "once" clip reached its end
};

struct BonePose {
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  std::optional<Vec3> scale;
};

class AnimationMixer {
 public:
  // Adds a clip with a fresh state, replacing a clip of the same name.
  void addClip(AnimationClip clip);
  size_t clipCount() const { return clips_.size(); }
  AnimationState* state(std::string_view name);
  const AnimationState* state(std::string_view name) const;

  // False (and nothing changes) for an unknown name.
  bool play(std::string_view name);
  bool crossFade(std::string_view name, float fadeSeconds);
  void stop();
  void stop(std::string_view name);
  bool isPlaying(std::string_view name) const;
  bool isPlaying() const;

  // Advances every playing state by dt seconds (times, fades, ends).
  void advance(float dt);

  // The animated bone paths, in first-seen order; blend() fills one pose per path.
  const std::vector<std::string>& bonePaths() const { return bonePaths_; }
  // Channels no playing state animates stay empty.
  void blend(std::vector<BonePose>& out) const;

 private:
  struct Entry {
    AnimationClip clip;
    AnimationState state;
    std::vector<size_t> boneIndex;  // per clip bone: index in bonePaths_
  };
  Entry* find(std::string_view name);
  const Entry* find(std::string_view name) const;
  static void halt(AnimationState& s);

  std::vector<Entry> clips_;
  std::vector<std::string> bonePaths_;
};

}  // namespace zuvo
