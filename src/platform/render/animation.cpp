/*
 * Plays clips by feeding a per-instance mixer and writing its blended poses to the transforms
 * below the object. The methods reach the mixer through runtime(), which loads the clips on first
 * use and again when a source field changes. play and stop act on the mixer directly, while
 * crossFade leaves a request that advance() hands over before it moves time on. applyPose() then
 * finds the bones by path, keeps references to them and writes the channels that have a value.
 */
#include "platform/render/animation.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/render_log.h"
#include "platform/render/render_module.h"

namespace zuvo {

void Animation::describe(TypeBuilder<Animation>& b) {
  b.name("Animation")
      .field("clipSet", &Animation::clipSet)
      .field("inlineClips", &Animation::inlineClips)
      .field("clip", &Animation::clip)
      .field("playAutomatically", &Animation::playAutomatically)
      .validate([](const Animation& a, std::vector<std::string>& errors) {
        if (!a.clipSet.empty() && !findAnimationSet(a.clipSet)) errors.push_back("animation data '" + a.clipSet + "' not found");
        if (!a.inlineClips.empty()) {
          std::vector<AnimationClip> clips;
          if (!parseAnimationClips(a.inlineClips, "inlineClips", clips)) errors.push_back("inlineClips is not {\"clips\": [...]}");
        }
      });
}

void Animation::OnEnable() {
  if (RenderModule* m = RenderModule::find()) m->track(*this);
  Runtime& rt = runtime();
  // The isPlaying test keeps a clip that is still running from being started again when the
  // component is enabled once more.
  if (playAutomatically && !clip.empty() && !rt.mixer.isPlaying()) play();
}

Animation::Runtime& Animation::runtime() const {
  Runtime& rt = *rt_;
  // Compares the source fields with the ones last read, so assigning to them is enough to trigger
  // a load.
  if (!rt.loaded || rt.loadedSet != clipSet || rt.loadedInline != inlineClips) load(rt);
  return rt;
}

void Animation::load(Runtime& rt) const {
  // The sources are recorded before reading, so data that fails to load is not tried again on
  // every call, just after a field changes.
  rt.loaded = true;
  rt.loadedSet = clipSet;
  rt.loadedInline = inlineClips;
  // Clips from the set are copied, since the set is shared through a cache, and they go in before
  // the inline ones. Nothing is cleared here, so clips added from code remain.
  if (!clipSet.empty())
    if (const std::vector<AnimationClip>* set = findAnimationSet(clipSet))
      for (const AnimationClip& c : *set) rt.mixer.addClip(c);
  if (!inlineClips.empty()) {
    std::vector<AnimationClip> clips;
    if (parseAnimationClips(inlineClips, "'" + gameObject().name() + "' inlineClips", clips))
      for (AnimationClip& c : clips) rt.mixer.addClip(std::move(c));
  }
}

void Animation::addClip(AnimationClip c) { runtime().mixer.addClip(std::move(c)); }

void Animation::warnUnknown(std::string_view name) const {
  // The key joins object and clip name, so a controller asking for the same missing clip every
  // frame passes the same key.
  render::warnOnce("clip:" + gameObject().name() + ":" + std::string(name),
                   "'" + gameObject().name() + "' has no animation clip '" + std::string(name) + "'");
}

void Animation::cancelPending(int layer) {
  std::erase_if(runtime().pending, [layer](const PendingFade& p) { return p.layer == layer; });
}

bool Animation::play() { return play(clip); }

bool Animation::play(std::string_view name) {
  Runtime& rt = runtime();
  // The state supplies the layer whose waiting fade must go. An unknown name returns before that
  // and leaves waiting fades alone.
  const AnimationState* s = rt.mixer.state(name);
  if (!s) {
    warnUnknown(name);
    return false;
  }
  cancelPending(s->layer);
  return rt.mixer.play(name);
}

void Animation::crossFade(std::string_view name, float fadeSeconds) {
  Runtime& rt = runtime();
  const AnimationState* s = rt.mixer.state(name);
  if (!s) {
    warnUnknown(name);
    return;
  }
  // Dropping the layer's earlier request first keeps at most one per layer. Asking for "walk" and
  // then "run" on one layer in a frame leaves just "run".
  cancelPending(s->layer);
  rt.pending.push_back({s->layer, std::string(name), fadeSeconds});
}

void Animation::stop() {
  Runtime& rt = runtime();
  rt.pending.clear();
  rt.mixer.stop();
}

void Animation::stop(std::string_view name) {
  Runtime& rt = runtime();
  // This cancels whatever waits on the clip's layer, even a fade to another clip.
  if (const AnimationState* s = rt.mixer.state(name)) cancelPending(s->layer);
  rt.mixer.stop(name);
}

bool Animation::isPlaying() const { return runtime().mixer.isPlaying(); }
bool Animation::isPlaying(std::string_view name) const { return runtime().mixer.isPlaying(name); }
AnimationState* Animation::state(std::string_view name) { return runtime().mixer.state(name); }

void Animation::advance(float dt) {
  Runtime& rt = runtime();
  // The queue is taken out whole, so each request reaches the mixer once. Fades start before the
  // mixer advances, so this frame's dt already counts towards them.
  std::vector<PendingFade> pending = std::move(rt.pending);
  rt.pending.clear();
  for (const PendingFade& p : pending) rt.mixer.crossFade(p.name, p.seconds);
  rt.mixer.advance(dt);
  applyPose();
}

void Animation::sample() { applyPose(); }

void Animation::applyPose() {
  Runtime& rt = runtime();
  // One index means the same bone in paths, bones, warnedBones and poses.
  const std::vector<std::string>& paths = rt.mixer.bonePaths();
  if (rt.bones.size() != paths.size()) {
    rt.bones.resize(paths.size());
    rt.warnedBones.resize(paths.size(), false);
  }
  rt.mixer.blend(rt.poses);
  for (size_t i = 0; i < paths.size(); ++i) {
    const BonePose& pose = rt.poses[i];
    // Skipped before the lookup, so a bone without a pose is neither searched for nor reported
    // missing.
    if (!pose.position && !pose.rotation && !pose.scale) continue;
    GameObject* bone = rt.bones[i].get();
    // The kept reference is used until its object is gone or doomed; then the path is searched
    // again.
    if (!bone || bone->isDoomed()) {
      Transform* t = paths[i].empty() ? &transform() : transform().find(paths[i]);
      bone = t ? &t->gameObject() : nullptr;
      rt.bones[i] = ObjectRef(bone);
      if (!bone) {
        // The search repeats each time while the bone is missing, so one added later is picked up,
        // and the flag limits the log to one line.
        if (!rt.warnedBones[i])
          log::warn("render", "'" + gameObject().name() + "': no bone '" + paths[i] + "' to animate; skipped");
        rt.warnedBones[i] = true;
        continue;
      }
    }
    Transform& t = bone->transform();
    // Channels without a value are left as other code set them.
    if (pose.position) t.setLocalPosition(*pose.position);
    if (pose.rotation) t.setLocalRotation(*pose.rotation);
    if (pose.scale) t.setLocalScale(*pose.scale);
  }
}

}  // namespace zuvo
