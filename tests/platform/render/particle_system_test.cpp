// Particle systems: emission by rate and bursts, the cap, play/stop/pause/
// clear, world versus local space, and a deterministic random stream.
#include <gtest/gtest.h>

#include "platform/render/particle_system.h"

namespace zuvo::render {
namespace {

constexpr float kDt = 1.0f / 60;
const Matrix4 kOrigin = Matrix4::identity();

// Emits nothing by itself, and particles live 10 seconds, longer than the runs here, so a test
// that keeps these values can read the particle count as the number emitted.
ParticleSettings quiet() {
  ParticleSettings s;
  s.ratePerSecond = 0;
  s.startLifetime = {10, 10};
  return s;
}

// Adding 0.5 before the cast rounds to the nearest frame, so a product that lands just under a
// whole number does not lose one. For 0.25 seconds this gives 15 updates.
void run(ParticleSystem& p, float seconds, const Matrix4& at = kOrigin) {
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) p.update(kDt, at);
}

TEST(ParticleSystem, RateAndBurstsEmitTheRightCounts) {
  struct Case {
    const char* name;
    float rate;
    std::vector<ParticleBurstEvent> bursts;
    int frames;
    size_t expected;
  };
  // Rates are checked one frame past the whole second, clear of rounding.
  const Case cases[] = {{"rate", 30, {}, 61, 30},
                        {"burst at start", 0, {{0, 25}}, 1, 25},
                        {"burst waits for its time", 0, {{0.5f, 7}}, 27, 0},
                        {"rate and burst", 10, {{0.2f, 5}}, 61, 15},
                        {"bursts repeat each cycle", 0, {{0.1f, 4}}, 150, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSettings s = quiet();
    s.duration = 1;
    s.ratePerSecond = c.rate;
    s.bursts = c.bursts;
    ParticleSystem p(s, 3);
    for (int i = 0; i < c.frames; ++i) p.update(kDt, kOrigin);
    EXPECT_EQ(p.particleCount(), c.expected);
  }
}

TEST(ParticleSystem, CapLimitsTheCountAndDeadParticlesMakeRoom) {
  ParticleSettings s = quiet();
  s.maxParticles = 50;
  s.ratePerSecond = 600;
  s.startLifetime = {0.5f, 0.5f};
  ParticleSystem p(s);
  // The rate asks for 600 x 0.25 = 150 particles and none has reached its 0.5 second lifetime yet,
  // so only the cap can hold the count at 50.
  run(p, 0.25f);
  EXPECT_EQ(p.particleCount(), 50u);
  run(p, 1.0f);
  EXPECT_EQ(p.particleCount(), 50u) << "refilled as old ones die";
}

TEST(ParticleSystem, StopLetsParticlesLiveOutWhileClearRemovesThem) {
  ParticleSettings s = quiet();
  s.ratePerSecond = 20;
  s.startLifetime = {1, 1};
  ParticleSystem p(s);
  run(p, 0.5f);
  const size_t before = p.particleCount();
  ASSERT_GT(before, 5u);
  p.stop();
  // One second in, the oldest particles are only about to reach their 1 second lifetime and the
  // later ones are younger, so some must remain.
  run(p, 0.5f);
  EXPECT_LE(p.particleCount(), before) << "no new particles after stop";
  EXPECT_GT(p.particleCount(), 0u) << "old ones still alive";
  EXPECT_TRUE(p.isAlive());
  // The last particle was born by 0.5 and is gone by 1.5; this run ends at 1.6. isAlive turns
  // false only once the system has stopped and is empty.
  run(p, 0.6f);
  EXPECT_EQ(p.particleCount(), 0u);
  EXPECT_FALSE(p.isAlive());

  p.play();
  run(p, 0.5f);
  ASSERT_GT(p.particleCount(), 0u);
  p.clear();
  EXPECT_EQ(p.particleCount(), 0u);
  EXPECT_TRUE(p.billboards().empty());
  EXPECT_TRUE(p.isPlaying()) << "clear does not stop";
}

TEST(ParticleSystem, PauseFreezesAndEmissionToggleOnlyStopsNewParticles) {
  ParticleSettings s = quiet();
  s.ratePerSecond = 20;
  s.startSpeed = {1, 1};
  ParticleSystem p(s);
  run(p, 0.5f);
  // Copied element by element because later updates change what billboards() shows, and the
  // comparison needs the positions from before the pause.
  const std::vector<BillboardParticle> frozen(p.billboards().begin(), p.billboards().end());
  p.pause();
  run(p, 1);
  ASSERT_EQ(p.billboards().size(), frozen.size());
  for (size_t i = 0; i < frozen.size(); ++i) EXPECT_EQ(p.billboards()[i].position, frozen[i].position);
  p.play();
  p.setEmissionEnabled(false);
  run(p, 1);
  // The particles have moved for 1.5 seconds of a 10 second life, so none has died and an equal
  // count proves that none was added.
  EXPECT_EQ(p.particleCount(), frozen.size());
  EXPECT_NE(p.billboards()[0].position, frozen[0].position) << "moving again";
  EXPECT_TRUE(p.isPlaying());
  EXPECT_FALSE(p.isEmitting());
}

TEST(ParticleSystem, NonLoopingSystemStopsAfterItsDuration) {
  ParticleSettings s = quiet();
  s.looping = false;
  s.duration = 0.5f;
  s.ratePerSecond = 10;
  s.startLifetime = {0.2f, 0.2f};
  ParticleSystem p(s);
  // Emission ends at 0.5 and the last particle dies by about 0.7, so the checks at 0.6 and 0.9
  // fall clear of both moments.
  run(p, 0.6f);
  EXPECT_FALSE(p.isPlaying());
  run(p, 0.3f);
  EXPECT_FALSE(p.isAlive());
}

TEST(ParticleSystem, WorldSpaceParticlesStayBehindWhileLocalOnesFollowTheEmitter) {
  for (bool world : {true, false}) {
    SCOPED_TRACE(world ? "world" : "local");
    ParticleSettings s = quiet();
    s.worldSpace = world;
    s.shape = EmitterShape::Point;
    s.startSpeed = {0, 0};
    ParticleSystem p(s);
    // Emitted at the origin, then updated with the emitter at x = 5. A point shape and zero speed
    // leave the emitter's move as the only thing that can change the position.
    p.emit(1, kOrigin);
    run(p, 0.1f, Matrix4::trs({5, 0, 0}, {}));
    ASSERT_EQ(p.billboards().size(), 1u);
    EXPECT_NEAR(p.billboards()[0].position.x, world ? 0 : 5, 1e-5f);
  }
}

TEST(ParticleSystem, GravitySpeedAndStartRangesShapeEachParticle) {
  ParticleSettings s = quiet();
  s.shape = EmitterShape::Cone;
  s.coneAngle = 0;
  s.radius = 0;
  s.startSpeed = {2, 2};
  s.gravity = 1;
  s.startSize = {0.5f, 1.5f};
  s.startColor = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  ParticleSystem p(s);
  p.emit(40, Matrix4::trs({}, {}, {1, 1, 1}));
  run(p, 1);
  for (const BillboardParticle& b : p.billboards()) {
    EXPECT_NEAR(b.position.z, 2, 1e-3f) << "straight along +z";
    // Exact free fall for one second gives -4.905. Adding up 60 separate steps misses that by
    // about 0.08, which is why the tolerance is 0.15.
    EXPECT_NEAR(b.position.y, -0.5f * 9.81f, 0.15f) << "falls under gravity";
    EXPECT_GE(b.size, 0.5f);
    EXPECT_LE(b.size, 1.5f);
    // Red runs from 1 to 0 while blue runs from 0 to 1, so they add up to 1 only if one random
    // blend factor is used for the whole colour.
    EXPECT_NEAR(b.color.r + b.color.b, 1, 1e-5f) << "between the two colours";
  }
}

TEST(ParticleSystem, ColourOverLifetimeBlendsIntoTheStartColour) {
  ParticleSettings s = quiet();
  s.startLifetime = {2, 2};
  s.startColor = {{1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}};
  s.colorOverLifetime = true;
  s.lifetimeStart = {1, 1, 1, 1};
  s.lifetimeEnd = {0, 1, 1, 0};
  ParticleSystem p(s);
  p.emit(1, kOrigin);
  EXPECT_EQ(p.billboards()[0].color, Color(1, 0.5f, 0, 1));
  // The gradient is then (0.5, 1, 1, 0.5). Multiplied by the start colour it gives red 0.5, green
  // 0.5 and alpha 0.5, so green keeps its start value.
  run(p, 1);  // half its life
  const Color c = p.billboards()[0].color;
  EXPECT_NEAR(c.r, 0.5f, 1e-3f);
  EXPECT_NEAR(c.g, 0.5f, 1e-3f);
  EXPECT_NEAR(c.a, 0.5f, 1e-3f);
}

TEST(ParticleSystem, SameSeedRepeatsAndAnotherSeedDiffers) {
  ParticleSettings s;
  s.shape = EmitterShape::Sphere;
  s.startSpeed = {1, 3};
  // A new system for each call restarts the random stream from its seed. The settings are not the
  // quiet ones because something has to be emitted: two empty lists would compare equal and fail
  // the last check.
  auto positions = [&](uint64_t seed) {
    ParticleSystem p(s, seed);
    run(p, 1);
    std::vector<Vec3> out;
    for (const BillboardParticle& b : p.billboards()) out.push_back(b.position);
    return out;
  };
  EXPECT_EQ(positions(42), positions(42));
  EXPECT_NE(positions(42), positions(43));
}

TEST(EffectRandom, RangesIncludeBothEndsInEitherOrder) {
  EffectRandom r(9);
  // Each starts at the opposite end of the range, so the first sample replaces both.
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const float u = r.unit();
    lo = std::min(lo, u);
    hi = std::max(hi, u);
    // The larger end is passed first on purpose; the result must still lie between 2 and 5.
    const float v = r.range(5, 2);
    ASSERT_GE(v, 2);
    ASSERT_LE(v, 5);
  }
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EffectRandom a(1), b(1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.next(), b.next());
}

}  // namespace
}  // namespace zuvo::render
