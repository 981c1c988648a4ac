/*
 * Simulates particles in a flat list and turns them into billboards to draw. update() first ages,
 * moves and removes what is alive, then emits for the same time span through spawn(), and last
 * rebuilds the billboards from the list. emit() takes the same spawn() path, so the cap holds for
 * it too. The random numbers are drawn in a fixed order for a shape, so adding or moving a draw
 * changes what a given seed produces.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/render_log.h"

namespace zuvo::render {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kGravity = 9.81f;

// Falls back to +z for a vector too short to divide by, so a collapsed direction gives no infinite
// velocity.
Vec3 unitOrZ(Vec3 v) {
  const float len = v.magnitude();
  return len > 1e-9f ? v / len : Vec3::forward();
}

Color lerpColor(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, uint64_t seed)
    : settings_(std::move(settings)), random_(seed) {
  // update() walks the bursts with one forward index and stops at the first that is not due, so
  // they must be in time order.
  std::stable_sort(settings_.bursts.begin(), settings_.bursts.end(),
                   [](const ParticleBurstEvent& a, const ParticleBurstEvent& b) { return a.time < b.time; });
  if (settings_.playOnStart) play();
}

// While playing, this only lifts a pause; otherwise the cycle restarts, and particles still alive
// stay in the list.
void ParticleSystem::play() {
  paused_ = false;
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  rateCarry_ = 0;
  nextBurst_ = 0;
}

void ParticleSystem::stop() {
  playing_ = false;
  paused_ = false;
}

void ParticleSystem::pause() {
  if (isAlive()) paused_ = true;
}

void ParticleSystem::clear() {
  particles_.clear();
  billboards_.clear();
}

void ParticleSystem::emit(int count, const Matrix4& emitterWorld) {
  for (int i = 0; i < count; ++i) spawn(emitterWorld);
  rebuildBillboards(emitterWorld);
}

void ParticleSystem::spawn(const Matrix4& world) {
  const int cap = std::max(0, settings_.maxParticles);
  if (particles_.size() >= static_cast<size_t>(cap)) return;
  auto& rnd = random_;
  // An even z and an even angle spread directions evenly over the sphere, without crowding at the
  // poles.
  auto randomDirection = [&rnd] {
    const float z = rnd.range(-1, 1), phi = rnd.range(0, kTwoPi);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return Vec3{r * std::cos(phi), r * std::sin(phi), z};
  };
  const float radius = std::max(0.0f, settings_.radius);
  Vec3 pos, dir;
  switch (settings_.shape) {
    case EmitterShape::Point: dir = randomDirection(); break;
    case EmitterShape::Sphere:
    case EmitterShape::Hemisphere:
      dir = randomDirection();
      if (settings_.shape == EmitterShape::Hemisphere) dir.z = std::fabs(dir.z);
      // The cube root spreads points evenly through the volume: a draw of 0.125 lands at half the
      // radius, which encloses an eighth of the sphere.
      pos = dir * (radius * std::cbrt(rnd.unit()));
      break;
    case EmitterShape::Cone: {
      const float theta = rnd.range(0, kTwoPi);
      const float frac = std::sqrt(rnd.unit());
      pos = Vec3{std::cos(theta), std::sin(theta), 0} * (radius * frac);
      // Directions open up towards the rim, the rim leaving at the cone angle.
      const float spread = radius > 0 ? frac : rnd.unit();
      // With a 25 degree cone, a point halfway to the rim leaves at 12.5 degrees; with no radius
      // the fraction is drawn at random instead.
      const float alpha = std::clamp(settings_.coneAngle, 0.0f, 90.0f) * spread * std::numbers::pi_v<float> / 180.0f;
      dir = {std::sin(alpha) * std::cos(theta), std::sin(alpha) * std::sin(theta), std::cos(alpha)};
      break;
    }
    case EmitterShape::Box:
      pos = {rnd.range(-0.5f, 0.5f) * settings_.boxSize.x, rnd.range(-0.5f, 0.5f) * settings_.boxSize.y,
             rnd.range(-0.5f, 0.5f) * settings_.boxSize.z};
      dir = Vec3::forward();
      break;
    case EmitterShape::Circle: {
      const float theta = rnd.range(0, kTwoPi);
      dir = {std::cos(theta), std::sin(theta), 0};
      pos = dir * (radius * std::sqrt(rnd.unit()));
      break;
    }
  }
  Particle p;
  p.lifetime = rnd.range(settings_.startLifetime.min, settings_.startLifetime.max);
  const float speed = rnd.range(settings_.startSpeed.min, settings_.startSpeed.max);
  p.size = rnd.range(settings_.startSize.min, settings_.startSize.max);
  p.rotation = rnd.range(settings_.startRotation.min, settings_.startRotation.max);
  p.color = lerpColor(settings_.startColor.a, settings_.startColor.b, rnd.unit());
  if (!(p.lifetime > 0)) return;  // a zero lifetime dies before it is seen
  if (settings_.worldSpace) {
    p.position = world.transformPoint(pos);
    // Making the direction unit length again keeps the emitter's scale out of the speed.
    p.velocity = unitOrZ(world.transformDirection(dir)) * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::update(float dt, const Matrix4& world) {
  if (paused_ || !(dt > 0) || !std::isfinite(dt)) {
    rebuildBillboards(world);
    return;
  }
  // Age, move and drop the dead, keeping emission order.
  Vec3 g{0, -kGravity * settings_.gravity, 0};
  // Gravity points down the world's y axis, so it is turned into the emitter's space for local
  // particles.
  if (!settings_.worldSpace) g = world.inverse().transformDirection(g);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (playing_) {
    float duration = settings_.duration;
    if (!(duration > 0)) {
      warnOnce("particle-duration", "particle system duration must be positive; using 1 s");
      duration = 1;
    }
    float remaining = dt;
    while (remaining > 0 && playing_) {
      // A step ends at the cycle's end, so a long dt is split: at 4.9 s of a looping 5 s cycle,
      // 0.3 s becomes 0.1 s and then 0.2 s of the next cycle.
      const float step = std::min(remaining, duration - time_);
      if (emission_) {
        // Fractions of a particle carry over between updates: at 10 per second and 0.016 s steps
        // each update adds 0.16, so the seventh reaches 1.12, spawns one and keeps 0.12.
        rateCarry_ += std::max(0.0f, settings_.ratePerSecond) * step;
        while (rateCarry_ >= 1) {
          rateCarry_ -= 1;
          spawn(world);
        }
        const auto& bursts = settings_.bursts;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time < time_ + step) {
          for (int i = 0; i < bursts[nextBurst_].count; ++i) spawn(world);
          ++nextBurst_;
        }
      }
      time_ += step;
      remaining -= step;
      if (time_ >= duration) {
        if (settings_.looping) {
          time_ = 0;
          nextBurst_ = 0;
        } else {
          playing_ = false;  // what is alive finishes its life
        }
      }
    }
  }
  rebuildBillboards(world);
}

void ParticleSystem::rebuildBillboards(const Matrix4& world) {
  billboards_.resize(particles_.size());
  for (size_t i = 0; i < particles_.size(); ++i) {
    const Particle& p = particles_[i];
    BillboardParticle& b = billboards_[i];
    b.position = settings_.worldSpace ? p.position : world.transformPoint(p.position);
    b.size = p.size;
    b.rotation = p.rotation;
    b.color = p.color;
    if (settings_.colorOverLifetime) {
      // spawn() rejects lifetimes that are not positive, so this never divides by zero.
      const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
      b.color = multiply(p.color, lerpColor(settings_.lifetimeStart, settings_.lifetimeEnd, t));
    }
  }
}

}  // namespace zuvo::render
