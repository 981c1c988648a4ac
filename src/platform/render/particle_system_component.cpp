/*
 * Connects the scene fields to a render::ParticleSystem that is built on first use. ensure()
 * copies the fields through authoredSettings() once, and the playback calls, the queries and
 * simulate() forward to that one instance. Editing a field after that point does not reach the
 * running system; such changes go through settings(). simulate() and emit() read the object's
 * transform at each call, so emission follows the object.
 */
#include "platform/render/particle_system_component.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/render_module.h"
#include "platform/render/transform_matrix.h"

namespace zuvo {

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& b) {
  b.name("ParticleSystem")
      .field("shape", &ParticleSystem::shape, {"Point", "Sphere", "Hemisphere", "Cone", "Box", "Circle"})
      .field("radius", &ParticleSystem::radius)
      .field("coneAngle", &ParticleSystem::coneAngle)
      .field("boxSize", &ParticleSystem::boxSize)
      .field("duration", &ParticleSystem::duration)
      .field("looping", &ParticleSystem::looping)
      .field("rateOverTime", &ParticleSystem::rateOverTime)
      .field("burstTimes", &ParticleSystem::burstTimes)
      .field("burstCounts", &ParticleSystem::burstCounts)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSize", &ParticleSystem::startSize)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startRotation", &ParticleSystem::startRotation)
      .field("startColor", &ParticleSystem::startColor)
      .field("randomStartColor", &ParticleSystem::randomStartColor)
      .field("startColor2", &ParticleSystem::startColor2)
      .field("gravityModifier", &ParticleSystem::gravityModifier)
      .field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .field("lifetimeStartColor", &ParticleSystem::lifetimeStartColor)
      .field("lifetimeEndColor", &ParticleSystem::lifetimeEndColor)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("worldSpace", &ParticleSystem::worldSpace)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("texture", &ParticleSystem::texture)
      .field("blend", &ParticleSystem::blend, {"Additive", "Transparent"})
      .field("seed", &ParticleSystem::seed)
      .validate([](const ParticleSystem& p, std::vector<std::string>& errors) {
        if (p.burstTimes.size() != p.burstCounts.size()) errors.push_back("burstTimes and burstCounts need one entry each per burst");
        // Written as a negated test so that NaN, which fails the comparison, is refused too.
        if (!(p.duration > 0)) errors.push_back("duration must be positive");
        if (!(p.rateOverTime >= 0)) errors.push_back("rateOverTime must not be negative");
        if (p.maxParticles < 0) errors.push_back("maxParticles must not be negative");
        if (!(p.startLifetime.x > 0 && p.startLifetime.y > 0)) errors.push_back("startLifetime must be positive");
      });
}

render::ParticleSettings ParticleSystem::authoredSettings() const {
  render::ParticleSettings s;
  s.shape = static_cast<render::EmitterShape>(static_cast<int>(shape));
  s.radius = radius;
  s.coneAngle = coneAngle;
  s.boxSize = boxSize;
  s.duration = duration;
  s.looping = looping;
  s.ratePerSecond = rateOverTime;
  // Stops at the shorter list, so three times with two counts give two bursts.
  for (size_t i = 0; i < std::min(burstTimes.size(), burstCounts.size()); ++i)
    s.bursts.push_back({burstTimes[i], burstCounts[i]});
  s.startLifetime = {startLifetime.x, startLifetime.y};
  s.startSize = {startSize.x, startSize.y};
  s.startSpeed = {startSpeed.x, startSpeed.y};
  s.startRotation = {startRotation.x, startRotation.y};
  // With equal ends the random blend in spawn() yields startColor whatever number it draws.
  s.startColor = {startColor, randomStartColor ? startColor2 : startColor};
  s.gravity = gravityModifier;
  s.colorOverLifetime = colorOverLifetime;
  s.lifetimeStart = lifetimeStartColor;
  s.lifetimeEnd = lifetimeEndColor;
  s.maxParticles = std::max(0, maxParticles);
  s.worldSpace = worldSpace;
  s.playOnStart = false;  // playOnAwake is applied as the component enables
  return s;
}

// authoredSettings() casts between the two enums by number, so both must list the shapes in the
// same order; this stops the build if the numbers of Circle differ.
static_assert(static_cast<int>(render::EmitterShape::Circle) == static_cast<int>(ParticleShape::Circle));

// Const queries build the system too, which is why system_ is mutable. A copied component starts
// with an empty system_ and so builds its own from its copied fields.
render::ParticleSystem& ParticleSystem::ensure() const {
  auto& sys = *system_;
  if (!sys) {
    // Going through uint32_t keeps a negative seed within 32 bits: -1 becomes 4294967295 instead
    // of a sign-extended 64-bit value.
    const uint64_t streamSeed = seed != 0 ? static_cast<uint64_t>(static_cast<uint32_t>(seed)) : serial();
    sys = std::make_unique<render::ParticleSystem>(authoredSettings(), streamSeed);
  }
  return *sys;
}

void ParticleSystem::OnEnable() {
  if (RenderModule* m = RenderModule::find()) m->track(*this);
  // A paused system does not count as playing, so enabling the component again resumes it; a
  // stopped one starts a new cycle.
  if (playOnAwake && !ensure().isPlaying()) ensure().play();
}

void ParticleSystem::play() { ensure().play(); }
void ParticleSystem::stop() { ensure().stop(); }
void ParticleSystem::pause() { ensure().pause(); }
void ParticleSystem::clear() { ensure().clear(); }
void ParticleSystem::emit(int count) { ensure().emit(std::max(0, count), localToWorldMatrix(transform())); }
void ParticleSystem::setEmissionEnabled(bool on) { ensure().setEmissionEnabled(on); }
bool ParticleSystem::isPlaying() const { return ensure().isPlaying(); }
bool ParticleSystem::isPaused() const { return ensure().isPaused(); }
bool ParticleSystem::isEmitting() const { return ensure().isEmitting(); }
bool ParticleSystem::isAlive() const { return ensure().isAlive(); }
int ParticleSystem::particleCount() const { return static_cast<int>(ensure().particleCount()); }
// The system's constructor alone sorts the bursts by time, so code that changes them here must
// keep that order itself.
render::ParticleSettings& ParticleSystem::settings() { return ensure().mutableSettings(); }
const render::ParticleSystem& ParticleSystem::system() const { return ensure(); }

// A dt of zero or less moves nothing but still rebuilds the billboards at the object's present
// place.
void ParticleSystem::simulate(float dt) { ensure().update(dt, localToWorldMatrix(transform())); }

}  // namespace zuvo
