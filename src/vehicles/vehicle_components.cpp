/*
 * Enters the vehicle component types into a ComponentRegistry owned by the caller, one add call
 * per type. The function keeps no state of its own and returns nothing, so its whole effect is on
 * the registry passed in.
 */
#include "vehicles/vehicle_components.h"

#include "platform/core/type_info.h"
#include "vehicles/axle_info.h"
#include "vehicles/car_control.h"
#include "vehicles/car_control_pc.h"
#include "vehicles/color_lerp.h"
#include "vehicles/detach_cs.h"
#include "vehicles/monster_truck_ctrl.h"
#include "vehicles/npc.h"
#include "vehicles/npc_waypoint.h"
#include "vehicles/player_gun.h"
#include "vehicles/propelli_cs.h"
#include "vehicles/puskuri_cs.h"
#include "vehicles/set_car_texture.h"
#include "vehicles/driver_parked.h"
#include "vehicles/dummy_guide.h"
#include "vehicles/human_ctrl_cs.h"
#include "vehicles/human_ctrl_driver_cs.h"
#include "vehicles/ragdoll_cs.h"
#include "vehicles/ragdoll_force_cs.h"
#include "vehicles/ragdoll_rise_cs.h"
#include "vehicles/skid_pooler.h"
#include "vehicles/skidmarker.h"
#include "vehicles/tilt_cs.h"
#include "vehicles/wheel_align.h"

namespace zuvo {

// The type is the sole input of each add call, so a name or a field list has to come from the type
// itself, the way WheelAlign::describe supplies them. A new component needs both its header above
// and a line here, since the template call names the type.
void registerVehicleComponents(ComponentRegistry& registry) {
  registry.add<AxleInfo>();
  registry.add<CarControl>();
  registry.add<PC>();
  registry.add<NPC>();
  registry.add<waypoint>();
  registry.add<WheelAlign>();
  registry.add<SkidPooler>();
  registry.add<Skidmarker>();
  registry.add<findCurrentSkid>();
  registry.add<TiltCS>();
  // Weapons and extras.
  registry.add<PlayerGun>();
  registry.add<PuskuriCS>();
  registry.add<PropelliCS>();
  registry.add<SetCarTexture>();
  registry.add<MonsterTruckCtrl>();
  registry.add<ColorLerp>();
  registry.add<DetachCS>();
  registry.add<HumanCtrlCS>();
  registry.add<HumanCtrlDriverCS>();
  registry.add<RagdollCS>();
  registry.add<RagdollRiseCS>();
  registry.add<RagdollForceCS>();
  registry.add<DriverParked>();
  registry.add<DummyGuide>();
}

}  // namespace zuvo
