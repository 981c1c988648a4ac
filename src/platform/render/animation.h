#pragma once
// The Animation component: plays named clips on the transforms below its
// object (bones found by path; "" is the object itself), in game time, in the
// engine's animation phase (after update, before late update), so late
// update sees this frame's pose. Clips come from an animation asset
// ("clipSet": <asset root>/animations/NAME.json), inline JSON text
// ("inlineClips", the same format) or code (addClip). See animation_mixer.h
// for the play, stop and cross-fade rules.
//
// crossFade requests are taken at the animation phase and the last one of a
// frame for a layer wins, so a controller may call it every frame; play and
// stop act at once and cancel a request still waiting on their layer.
// Missing bones are logged once and skipped. Setting clipSet or inlineClips
// from code reads the new clips on the next call.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/animation_mixer.h"
#include "platform/render/per_instance.h"

namespace zuvo {

class Animation : public Component {
 public:
  static void describe(TypeBuilder<Animation>& b);
  void OnEnable() override;

  std::string clipSet;      // animation asset name, or empty
  std::string inlineClips;  // {"clips": [...]} as text, or empty
  std::string clip;         // the default clip
  bool playAutomatically = true;

  void addClip(AnimationClip clip);
  // Plays the default clip / a named one; false (log line) for an unknown name.
  bool play();
  bool play(std::string_view name);
  void crossFade(std::string_view name, float fadeSeconds = 0.3f);
  void stop();
  void stop(std::string_view name);
  bool isPlaying() const;
  bool isPlaying(std::string_view name) const;
  // The state of a clip (time, speed, weight, layer, wrap mode); null when unknown.
  AnimationState* state(std::string_view name);

  // Applies the current states' pose now, without advancing (sample at t = 0:
  // set a state's time, then sample).
  void sample();

  // Render module side: pending cross-fades, then dt game seconds, then the pose.
  void advance(float dt);

 private:
  struct PendingFade {
    int layer;
    std::string name;
    float seconds;
  };
  struct Runtime {
    bool loaded = false;
    std::string loadedSet, loadedInline;  // the sources read; a change reads them again
    AnimationMixer mixer;
    std::vector<ObjectRef> bones;       // per mixer bone path
    std::vector<bool> warnedBones;
    std::vector<PendingFade> pending;   // at most one per layer
    std::vector<BonePose> poses;
  };
  Runtime& runtime() const;
  void load(Runtime& rt) const;
  void cancelPending(int layer);
  void applyPose();
  void warnUnknown(std::string_view name) const;

  mutable PerInstance<Runtime> rt_;
};

}  // namespace zuvo
