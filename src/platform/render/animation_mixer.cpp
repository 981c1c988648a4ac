/*
 * Turns a set of named clips and their play states into one local pose per bone path. The play,
 * cross-fade and stop calls edit the states, advance() moves time and weights on by a step, and
 * blend() reads the outcome without changing it, so a frame advances first and blends after. Clips
 * are tied together by a shared path list: bones with the same path in different clips get the
 * same index and so add into the same accumulator.
 */
#include "platform/render/animation_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

namespace zuvo {

// Replacing a clip reuses its entry but resets the state, so a running clip stops and a layer set
// by the caller returns to 0. Paths of the replaced clip stay in the list, which keeps the indices
// held by other clips valid. A new entry may move the existing ones in memory, so state pointers
// fetched earlier must be fetched again.
void AnimationMixer::addClip(AnimationClip clip) {
  Entry* e = find(clip.name);
  if (!e) e = &clips_.emplace_back();
  e->state = AnimationState{};
  e->state.name = clip.name;
  e->state.speed = clip.speed;
  e->state.wrapMode = clip.wrapMode;
  e->state.length = clip.length;
  e->boneIndex.clear();
  for (const BoneCurves& b : clip.bones) {
    auto it = std::find(bonePaths_.begin(), bonePaths_.end(), b.path);
    if (it == bonePaths_.end()) it = bonePaths_.insert(bonePaths_.end(), b.path);
    e->boneIndex.push_back(static_cast<size_t>(it - bonePaths_.begin()));
  }
  // Moved last, because the steps above still read the clip's fields and bones.
  e->clip = std::move(clip);
}

AnimationMixer::Entry* AnimationMixer::find(std::string_view name) {
  for (Entry& e : clips_)
    if (e.clip.name == name) return &e;
  return nullptr;
}

const AnimationMixer::Entry* AnimationMixer::find(std::string_view name) const {
  for (const Entry& e : clips_)
    if (e.clip.name == name) return &e;
  return nullptr;
}

AnimationState* AnimationMixer::state(std::string_view name) {
  Entry* e = find(name);
  return e ? &e->state : nullptr;
}

const AnimationState* AnimationMixer::state(std::string_view name) const {
  const Entry* e = find(name);
  return e ? &e->state : nullptr;
}

// Speed, layer, wrap mode and length are left alone, so what a caller set on a state outlives a
// stop.
void AnimationMixer::halt(AnimationState& s) {
  s.enabled = false;
  s.ended = false;
  s.time = 0;
  s.weight = 0;
  s.fadeRate = 0;
  s.fadeTarget = 1;
  s.stopWhenFaded = false;
}

bool AnimationMixer::play(std::string_view name) {
  Entry* target = find(name);
  if (!target) return false;
  for (Entry& e : clips_)
    if (&e != target && e.state.layer == target->state.layer) halt(e.state);
  AnimationState& s = target->state;
  // Halting the target too rewinds it and cancels a fade still running on it.
  halt(s);
  s.enabled = true;
  s.weight = 1;
  return true;
}

bool AnimationMixer::crossFade(std::string_view name, float fadeSeconds) {
  Entry* target = find(name);
  if (!target) return false;
  AnimationState& s = target->state;
  // The negated test also catches NaN. An infinite fade would give a rate of 0, which means "not
  // fading", so it counts as instant as well.
  const bool instant = !(fadeSeconds > 0) || !std::isfinite(fadeSeconds);
  const float rate = instant ? 0 : 1 / fadeSeconds;
  // A "once" clip in its end frame is still enabled, but it restarts from 0 here; a clip in
  // mid-play keeps its time and weight.
  if (!s.enabled || s.ended) {
    halt(s);
    s.enabled = true;
  }
  s.fadeTarget = 1;
  s.stopWhenFaded = false;
  s.fadeRate = rate;
  if (instant) s.weight = 1;
  for (Entry& e : clips_) {
    if (&e == target || e.state.layer != s.layer || !e.state.enabled) continue;
    if (instant) {
      halt(e.state);
      continue;
    }
    // The rate is fixed, not scaled to the weight: with a fade of 0.4 s the rate is 2.5 per
    // second, so a state at weight 0.5 is gone after 0.2 s.
    e.state.fadeTarget = 0;
    e.state.fadeRate = rate;
    e.state.stopWhenFaded = true;
  }
  return true;
}

void AnimationMixer::stop() {
  for (Entry& e : clips_) halt(e.state);
}

void AnimationMixer::stop(std::string_view name) {
  if (Entry* e = find(name)) halt(e->state);
}

bool AnimationMixer::isPlaying(std::string_view name) const {
  const Entry* e = find(name);
  return e && e->state.enabled && !e->state.ended;
}

bool AnimationMixer::isPlaying() const {
  for (const Entry& e : clips_)
    if (e.state.enabled && !e.state.ended) return true;
  return false;
}

void AnimationMixer::advance(float dt) {
  // A zero step also leaves an ended clip enabled, so its last pose survives a pause.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  for (Entry& e : clips_) {
    AnimationState& s = e.state;
    if (!s.enabled) continue;
    // The end was reached on an earlier advance and its pose has had its frame.
    if (s.ended) {
      halt(s);
      continue;
    }
    s.time += dt * s.speed;
    // Backward play ends at 0 instead of at the length. With length 1.2, time 1.15 and a step of
    // 0.1, the time becomes 1.25 and is clamped to 1.2 for the last pose.
    if (s.wrapMode == WrapMode::Once && (s.speed >= 0 ? s.time >= s.length : s.time <= 0)) {
      s.time = Clamp(s.time, 0.0f, s.length);
      s.ended = true;
    }
    if (s.fadeRate > 0) {
      s.weight = MoveTowards(s.weight, s.fadeTarget, s.fadeRate * dt);
      // Exact comparison relies on MoveTowards landing on the target rather than near it.
      if (s.weight == s.fadeTarget) {
        s.fadeRate = 0;
        if (s.stopWhenFaded && s.weight <= 0) halt(s);
      }
    }
  }
}

namespace {

struct Channel {
  float weight = 0;     // accumulated effective weight
  float remaining = 1;  // left for lower layers
  float layerSum = 0;   // this layer's raw weights
};

// Position, rotation and scale keep separate weights, so a clip that keys just rotation takes
// nothing from the position a lower layer supplies.
struct Accumulator {
  Vec3 position, scale;
  float rotation[4] = {0, 0, 0, 0};
  Quat reference;
  bool hasReference = false;
  Channel p, r, s;
};

float share(const Channel& c, float w) {
  return c.layerSum > 0 ? w * std::min(c.layerSum, 1.0f) / c.layerSum * c.remaining : 0;
}

void closeLayer(Channel& c) {
  if (c.layerSum > 0) c.remaining *= 1 - std::min(c.layerSum, 1.0f);
  c.layerSum = 0;
}

}  // namespace

void AnimationMixer::blend(std::vector<BonePose>& out) const {
  out.assign(bonePaths_.size(), BonePose{});
  std::vector<int> layers;
  for (const Entry& e : clips_)
    if (e.state.enabled && e.state.weight > 0) layers.push_back(e.state.layer);
  // Highest first, since a layer can take no more than those above it left over; unique() needs
  // equal values side by side.
  std::sort(layers.begin(), layers.end(), std::greater<>());
  layers.erase(std::unique(layers.begin(), layers.end()), layers.end());

  std::vector<Accumulator> acc(bonePaths_.size());
  for (int layer : layers) {
    auto inLayer = [layer](const Entry& e) { return e.state.enabled && e.state.weight > 0 && e.state.layer == layer; };
    // The layer's sums must be complete before the second pass, because share() divides by them.
    for (const Entry& e : clips_) {
      if (!inLayer(e)) continue;
      for (size_t i = 0; i < e.clip.bones.size(); ++i) {
        const BoneCurves& b = e.clip.bones[i];
        Accumulator& a = acc[e.boneIndex[i]];
        if (!b.position.empty()) a.p.layerSum += e.state.weight;
        if (!b.rotation.empty()) a.r.layerSum += e.state.weight;
        if (!b.scale.empty()) a.s.layerSum += e.state.weight;
      }
    }
    for (const Entry& e : clips_) {
      if (!inLayer(e)) continue;
      // The state's wrap mode counts here, not the clip's, so a change made on the state takes
      // effect.
      const float t = wrapClipTime(e.state.time, e.clip.length, e.state.wrapMode);
      for (size_t i = 0; i < e.clip.bones.size(); ++i) {
        const BoneCurves& b = e.clip.bones[i];
        Accumulator& a = acc[e.boneIndex[i]];
        if (!b.position.empty()) {
          const float f = share(a.p, e.state.weight);
          a.position += sampleKeys(b.position, t) * f;
          a.p.weight += f;
        }
        if (!b.scale.empty()) {
          const float f = share(a.s, e.state.weight);
          a.scale += sampleKeys(b.scale, t) * f;
          a.s.weight += f;
        }
        if (!b.rotation.empty()) {
          const float f = share(a.r, e.state.weight);
          Quat q = sampleKeys(b.rotation, t);
          // q and -q are the same rotation but would cancel in a sum, so each sample is flipped to
          // the side of the first one seen for the bone.
          if (!a.hasReference) {
            a.reference = q;
            a.hasReference = true;
          } else if (Dot(a.reference, q) < 0) {
            q = {-q.x, -q.y, -q.z, -q.w};
          }
          a.rotation[0] += q.x * f;
          a.rotation[1] += q.y * f;
          a.rotation[2] += q.z * f;
          a.rotation[3] += q.w * f;
          a.r.weight += f;
        }
      }
    }
    // Closed after the whole layer, so its clips all share the same remainder whatever their
    // order.
    for (Accumulator& a : acc) {
      closeLayer(a.p);
      closeLayer(a.r);
      closeLayer(a.s);
    }
  }
  for (size_t i = 0; i < acc.size(); ++i) {
    const Accumulator& a = acc[i];
    // Dividing by the gathered weight means a single clip at 0.3 still gives its full pose, not
    // 30% of it. Rotation needs no division, as normalising removes the factor.
    if (a.p.weight > 0) out[i].position = a.position / a.p.weight;
    if (a.s.weight > 0) out[i].scale = a.scale / a.s.weight;
    if (a.r.weight > 0) out[i].rotation = Normalize(Quat{a.rotation[0], a.rotation[1], a.rotation[2], a.rotation[3]});
  }
}

}  // namespace zuvo
