/*
 * Places a visible wheel on its WheelCollider each frame and shows skid particles. Awake settles
 * once whether both particle systems exist and which one the stage uses; Update then moves the
 * wheel, optionally turns it, and handles the particles. The stored third-person key splits the
 * work: with it present spin turns the wheel and puff stops both systems, without it spin does
 * nothing and puff may emit.
 */
#include "vehicles/wheel_align.h"

#include <array>
#include <cmath>
#include <string_view>

#include "common/my_scene_loader.h"
#include "common/setting_keys.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector_math.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_system_component.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

namespace {
constexpr float kSlideSlip = 0.4f;
constexpr float kPuffLift = 0.1f;
constexpr uint32_t kWheelAlignGround = 1u << 8;

// The presence of the key is the switch; its stored value is not read.
bool chaseCamera() { return Engine::current().settings().hasKey(keys::kThirdPersonMode); }
}  // namespace

void WheelAlign::describe(TypeBuilder<WheelAlign>& b) {
  b.name("WheelAlign")
      .field("alignWheels", &WheelAlign::alignWheels)
      .field("CorrespondingCollider", &WheelAlign::CorrespondingCollider)
      .field("skidMark", &WheelAlign::skidMark)
      .field("skidMarkSand", &WheelAlign::skidMarkSand)
      .field("smoothSpeed", &WheelAlign::smoothSpeed)
      .field("rotateWheels", &WheelAlign::rotateWheels);
}

bool WheelAlign::isSandStage(std::string_view stage) {
  static constexpr std::array<std::string_view, 3> kSandStages = {"rallycross", "forest", "aftermath"};
  for (std::string_view s : kSandStages)
    if (s == stage) return true;
  return false;
}

void WheelAlign::Awake() {
  if (!skidMark || !skidMarkSand) {
    skidmarksMissing = true;
    return;
  }
  sandLevel = isSandStage(MySceneLoader::loadedLevelName());
  skidMark->stop();
  skidMarkSand->stop();
}

void WheelAlign::Update() {
  const WheelCollider* wheel = CorrespondingCollider.get();
  if (!wheel) {
    Engine::current().destroy(this);
    return;
  }
  const float dt = Time::deltaTime();
  if (alignWheels) {
    align(*wheel, dt);
    if (rotateWheels) spin(*wheel, dt);
  }
  if (!skidmarksMissing) puff(*wheel);
}

void WheelAlign::align(const WheelCollider& wheel, float dt) {
  const Transform& at = wheel.transform();
  const Vec3 centre = at.transformPoint(wheel.center());
  const Vec3 up = at.up();
  const auto hit = Physics::raycast(centre, -up, wheel.suspensionDistance() + wheel.radius(), kWheelAlignGround,
                                    Physics::TriggerRule::Ignore);
  // With suspension 0.3 and radius 0.4 the ray is 0.7 long. Ground 0.5 below the centre puts the
  // wheel 0.1 below it; no hit puts it 0.3 below, at full droop.
  wantedPos = hit ? hit->point + up * wheel.radius() : centre - up * wheel.suspensionDistance();
  // Covers a share of the gap per frame: smoothSpeed 8 at 1/60 s closes about 13 percent of it.
  transform().setPosition(Lerp(transform().position(), wantedPos, smoothSpeed * dt));
}

void WheelAlign::spin(const WheelCollider& wheel, float dt) {
  if (!chaseCamera()) return;
  transform().setRotation(wheel.transform().rotation() * Euler(RotationValue, wheel.steerAngle(), 0));
  // One turn per minute is 360 / 60 = 6 degrees per second, so 100 rpm over 0.02 s adds 12
  // degrees. The angle is added after the pose is set and shows in the next frame.
  RotationValue += wheel.rpm() * 6 * dt;
}

void WheelAlign::puff(const WheelCollider& wheel) {
  ParticleSystem* normal = skidMark.get();
  ParticleSystem* sand = skidMarkSand.get();
  if (!normal || !sand) return;
  if (chaseCamera()) {
    normal->stop();
    sand->stop();
    return;
  }
  ParticleSystem& emitter = sandLevel ? *sand : *normal;
  WheelHit hit;
  if (wheel.getGroundHit(hit) && std::fabs(hit.sidewaysSlip) > kSlideSlip) {
    emitter.transform().setPosition(hit.point + Vec3::up() * kPuffLift);
    // Both flags are tested here and below so that play and pause are called on a change, not in
    // each frame of a slide.
    if (!emitter.isPlaying() || emitter.isPaused()) emitter.play();
  } else if (emitter.isPlaying() && !emitter.isPaused()) {
    emitter.pause();
  }
}

}  // namespace zuvo
