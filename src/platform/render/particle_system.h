#pragma once
// A CPU particle system: an emitter shape, a rate per second and timed
// bursts, start values (fixed or picked between two), gravity, colour over
// life and a cap on the count. Particles live in world space (they stay where
// they were emitted when the emitter moves) or in the emitter's space.
// stop() ends emission and lets live particles finish; clear() removes them.
// Deterministic for a seed: the system owns its EffectRandom stream.
// Cost: O(live particles) per update; memory ~60 bytes per particle.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/effect_random.h"
#include "platform/render/frame_description.h"
#include "platform/render/render_matrix.h"

namespace zuvo::render {

enum class EmitterShape : uint8_t {
  Point,       // from the origin in random directions
  Sphere,      // inside a sphere, moving outwards
  Hemisphere,  // the +z half of the sphere
  Cone,        // from a disc of `radius` in the xy plane, within `coneAngle` of +z
  Box,         // inside `boxSize`, moving along +z
  Circle,      // on a disc of `radius` in the xy plane, moving outwards in it
};

struct FloatRange {
  float min = 1, max = 1;  // equal = fixed
};

struct ColorRange {
  Color a = Color::white(), b = Color::white();  // equal = fixed
};

struct ParticleBurstEvent {
  float time = 0;  // seconds into each cycle
  int count = 10;
};

struct ParticleSettings {
  EmitterShape shape = EmitterShape::Cone;
  float radius = 1;       // metres
  float coneAngle = 25;   // degrees
  Vec3 boxSize{1, 1, 1};  // metres
  float duration = 5;     // seconds per cycle
  bool looping = true;
  float ratePerSecond = 10;
  std::vector<ParticleBurstEvent> bursts;
  FloatRange startLifetime{5, 5};  // seconds
  FloatRange startSize{1, 1};      // metres
  FloatRange startSpeed{5, 5};     // metres per second
  FloatRange startRotation{0, 0};  // degrees
  ColorRange startColor;
  float gravity = 0;  // multiples of 9.81 m/s^2 downwards
  bool colorOverLifetime = false;
  Color lifetimeStart = Color::white(), lifetimeEnd{1, 1, 1, 0};  // multiplied into the start colour
  int maxParticles = 1000;
  bool worldSpace = true;
  bool playOnStart = true;
};

class ParticleSystem {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}, uint64_t seed = 1);

  void play();   // starts or resumes; a stopped system starts a new cycle
  void stop();   // no more emission; live particles finish their lives
  void pause();  // freezes everything until play()
  void clear();  // removes every particle
  void setEmissionEnabled(bool on) { emission_ = on; }
  // Emits `count` particles at once (within the cap), even when stopped.
  void emit(int count, const Matrix4& emitterWorld);

  // Advances by dt seconds (ignored when paused or dt <= 0). emitterWorld places the emitter.
  void update(float dt, const Matrix4& emitterWorld);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return playing_ && emission_; }
  // Playing or still holding particles.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  size_t particleCount() const { return particles_.size(); }
  float time() const { return time_; }
  const ParticleSettings& settings() const { return settings_; }
  ParticleSettings& mutableSettings() { return settings_; }

  // Camera-facing squares in world space for the current state (valid until the next update/emit/clear).
  std::span<const BillboardParticle> billboards() const { return billboards_; }

 private:
  struct Particle {
    Vec3 position, velocity;  // world or emitter space
    float age = 0, lifetime = 1, size = 1, rotation = 0;
    Color color;
  };
  void spawn(const Matrix4& emitterWorld);
  void rebuildBillboards(const Matrix4& emitterWorld);

  ParticleSettings settings_;
  EffectRandom random_;
  std::vector<Particle> particles_;
  std::vector<BillboardParticle> billboards_;
  float time_ = 0, rateCarry_ = 0;
  size_t nextBurst_ = 0;
  bool playing_ = false, paused_ = false, emission_ = true;
};

}  // namespace zuvo::render
