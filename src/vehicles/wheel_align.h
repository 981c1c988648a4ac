#pragma once
// A visible wheel of a wheel-physics vehicle: it rides on its physics wheel
// (a ray down the suspension, eased by `smoothSpeed`), spins with it in the
// chase camera only, and puffs skid particles at the contact while the tyre
// slides sideways (sand puffs on the sandy stages). Without a physics wheel
// (it went with a wreck) it removes itself.
//
// Scene fields: alignWheels, CorrespondingCollider, skidMark, skidMarkSand,
// smoothSpeed, rotateWheels.
#include "platform/core/component.h"
#include <string_view>

#include "platform/math/vector.h"

namespace zuvo {

class ParticleSystem;
class WheelCollider;

class WheelAlign : public Component {
 public:
  static void describe(TypeBuilder<WheelAlign>& b);

  bool alignWheels = true;
  Ref<WheelCollider> CorrespondingCollider;  // scene
  Ref<ParticleSystem> skidMark, skidMarkSand;  // scene
  float smoothSpeed = 8;
  Vec3 wantedPos;
  float RotationValue = 0;  // spin angle, degrees
  bool rotateWheels = false;  // scene
  bool skidmarksMissing = false;
  bool sandLevel = false;

  void Awake() override;
  void Update() override;

  // True when this stage's skid puffs are sand.
  static bool isSandStage(std::string_view stage);

 private:
  void align(const WheelCollider& wheel, float dt);
  void spin(const WheelCollider& wheel, float dt);
  void puff(const WheelCollider& wheel);
};

}  // namespace zuvo
