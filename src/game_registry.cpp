/*
 * Fills the shared component registry in one straight pass, with no condition and no state of its
 * own. The platform groups go in first, through calls that take no argument. The game's own types
 * follow: some are added here one by one with add<T>(), the rest by group functions that receive
 * the same registry by reference. A type added directly needs its class visible here, hence the
 * long include list, while a group function needs just its declaration. A second call would run
 * every registration again.
 */
#include "game_registry.h"

#include "gui/text_mesh_label.h"
#include "actors/actor_components.h"
#include "audio/audio_game_components.h"
#include "csv/localization_components.h"
#include "pooling/pooling_components.h"
#include "round/flow_components.h"
#include "cameras/align_on_screen.h"
#include "cameras/billboards.h"
#include "cameras/button_pause_third_person_mode.h"
#include "cameras/camera_after_game_over.h"
#include "cameras/camera_to_player_pos.h"
#include "cameras/camera_zoom.h"
#include "cameras/chase_cam_rig.h"
#include "cameras/follow_camera.h"
#include "cameras/follower.h"
#include "cameras/third_person_cam_hide_gui.h"
#include "cameras/third_person_mode.h"
#include "input/gamepad_manager.h"
#include "menus/menu_components.h"
#include "platform/audio/audio_components.h"
#include "platform/core/type_info.h"
#include "platform/navigation/navigation_components.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "progress/data_manager.h"
#include "progress/purchase_components.h"
#include "menus/paint_shop_components.h"
#include "progress/score_manager.h"
#include "progress/time_displays.h"
#include "round/garbage_collect_manager.h"
#include "round/general_manager.h"
#include "round/pauser.h"
#include "social/social_components.h"
#include "vehicles/car_ctrl_cs.h"
#include "vehicles/crash_dummy.h"
#include "vehicles/moon_car_ctrl.h"
#include "vehicles/player_spawn.h"
#include "vehicles/push_cs.h"
#include "vehicles/skidmarker_cs.h"
#include "vehicles/speeding_value.h"
#include "vehicles/vehicle_components.h"
#include "stage/stage_components.h"
#include "spawning/spawning_components.h"
#include "ads/ad_components.h"

namespace zuvo {

void registerGameComponents() {
  // Fetched once and handed on by reference, so the direct adds and the group functions further
  // down fill the same object.
  ComponentRegistry& registry = ComponentRegistry::instance();
  // Engine components: each subsystem registers its own.
  registerAudioComponents();
  registerRenderComponents();
  registerPhysicsComponents();
  registerNavigationComponents();
  // Interface text.
  registry.add<TextMeshLabel>();
  // Round flow.
  registry.add<GeneralManager>();
  registry.add<Pauser>();
  registry.add<GarbageCollectManager>();
  // Progress and economy.
  registry.add<DataManager>();
  registry.add<ScoreManager>();
  registry.add<TimeTextDynamicCS>();
  registry.add<TimeTextStatic>();
  registry.add<HiTime>();
  // Steering input.
  registry.add<GamepadManager>();
  // Player vehicles.
  registry.add<CarCtrlCS>();
  registry.add<SkidmarkerCS>();
  registry.add<PlayerSpawn>();
  registry.add<SpeedingValue>();
  registry.add<PushCS>();
  registry.add<MoonCarCtrl>();
  registry.add<CrashDummy>();
  // Cameras.
  registry.add<Follower>();
  registry.add<FollowCamera>();
  registry.add<CameraToPlayerPos>();
  registry.add<CameraAfterGameOver>();
  registry.add<CameraZoom>();
  registry.add<AlignOnScreen>();
  registry.add<BillboardCS>();
  registry.add<BillboardChaseCam>();
  registry.add<ThirdPersonCamHideGUI>();
  registry.add<ThirdPersonMode>();
  registry.add<ButtonPauseThirdPersonMode>();
  registry.add<ChaseCamRig>();
  // Pools, pursuers, scene flow and screens, localization.
  registerPoolingComponents(registry);
  registerActorComponents(registry);
  registerFlowComponents(registry);
  registerLocalizationComponents(registry);
  // Separate from registerAudioComponents() above: that one belongs to the platform layer, this
  // one to the game's own audio code, and both calls are needed.
  registerAudioGameComponents(registry);
  registerMenuComponents(registry);
  registerPurchaseComponents(registry);
  registerPaintShopComponents(registry);
  // Vehicle types come in from two places: seven are added by name above, and this group call
  // brings its own. Look in both before adding or moving one.
  registerVehicleComponents(registry);
  registerStageComponents(registry);
  registerSpawningComponents(registry);
  registerSocialComponents(registry);
  registerAdComponents(registry);
}

}  // namespace zuvo
