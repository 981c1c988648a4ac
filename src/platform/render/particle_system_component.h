#pragma once
// The ParticleSystem component: CPU particles emitted from its object (shape
// along the object's +z), simulated in game time in the render phase, drawn
// as camera-facing squares on the object's layer. World-space particles stay
// where they were emitted when the object moves (trails); local ones follow
// it. Deterministic: each system has its own random stream, seeded by "seed"
// or, when that is 0, by the component's creation order.
//
// The scene fields are the settings a system starts with; settings() is the
// running copy (rates, colours) for code to change.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/particle_system.h"
#include "platform/render/per_instance.h"

namespace zuvo {

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box, Circle };
enum class ParticleBlend { Additive, Transparent };

class ParticleSystem : public Component {
 public:
  static void describe(TypeBuilder<ParticleSystem>& b);
  void OnEnable() override;

  ParticleShape shape = ParticleShape::Cone;
  float radius = 1;
  float coneAngle = 25;
  Vec3 boxSize{1, 1, 1};
  float duration = 5;
  bool looping = true;
  float rateOverTime = 10;
  std::vector<float> burstTimes;  // seconds into each cycle
  std::vector<int> burstCounts;   // one per burst time
  Vec2 startLifetime{5, 5};       // min, max seconds
  Vec2 startSize{1, 1};           // min, max metres
  Vec2 startSpeed{5, 5};          // min, max metres per second
  Vec2 startRotation{0, 0};       // min, max degrees
  Color startColor = Color::white();
  bool randomStartColor = false;  // pick between startColor and startColor2
  Color startColor2 = Color::white();
  float gravityModifier = 0;      // multiples of 9.81 m/s^2 downwards
  bool colorOverLifetime = false;
  Color lifetimeStartColor = Color::white();
  Color lifetimeEndColor{1, 1, 1, 0};
  int maxParticles = 1000;
  bool worldSpace = true;
  bool playOnAwake = true;
  std::string texture = "softDot";
  ParticleBlend blend = ParticleBlend::Additive;
  int seed = 0;

  void play();
  void stop();   // no more emission; live particles finish
  void pause();
  void clear();
  void emit(int count);
  void setEmissionEnabled(bool on);
  bool isPlaying() const;
  bool isPaused() const;
  bool isEmitting() const;
  bool isAlive() const;
  int particleCount() const;

  render::ParticleSettings& settings();
  const render::ParticleSystem& system() const;

  // Render module side: one simulation step of dt game seconds.
  void simulate(float dt);

 private:
  render::ParticleSettings authoredSettings() const;
  render::ParticleSystem& ensure() const;
  mutable PerInstance<std::unique_ptr<render::ParticleSystem>> system_;
};

}  // namespace zuvo
