#pragma once
// The figure in a vehicle's seat: it sits (the clip `sitAnim`, or
// `animOverride` for riders) and, once the player's round is over or its
// vehicle sends "DriverOut", is thrown out as a ragdoll, once.
//
// Scene fields: isNPC (a computer-driven vehicle's driver: the end of the
// round leaves it seated), ragdoll (template), walkAnim, idleAnim, jogAnim,
// sitAnim ("driver_sit"), sledgeAnim, useOverride, animOverride
// ("driver_motorbike"), measureVelocity (the throw carries the vehicle's
// movement), myType (DUMMY: whose paint the "Driver" meshes wear).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "common/car_type.h"

namespace zuvo {

class Animation;
class Renderer;

class HumanCtrlDriverCS : public Component {
 public:
  static void describe(TypeBuilder<HumanCtrlDriverCS>& b);

  bool isNPC = false;
  ObjectRef ragdoll;
  std::string walkAnim = "driver_walk", idleAnim = "driver_idle", jogAnim = "driver_jog";
  std::string sitAnim = "driver_sit";
  std::string sledgeAnim = "driver_potkukelkka";
  bool useOverride = false;
  std::string animOverride = "driver_motorbike";
  bool bump = false;
  bool ragdollMade = false;
  Vec3 prevPos, dir;
  bool measureVelocity = false;
  Ref<Animation> myAnim;
  CarType myType = CarType::DUMMY;
  std::vector<Ref<Renderer>> children;
  std::vector<ObjectRef> myParts;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void DriverOut() { bump = true; }
  // The throw: once, while `bump` is set.
  void Throw();
};

}  // namespace zuvo
