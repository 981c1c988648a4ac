/*
 * Walks the player's figure over the stage until it takes a parked car or is knocked down. Each
 * frame Update passes control to run(), which probes the ground, adjusts the speed, turns the
 * figure, eases curVel toward the facing and moves along it. A contact with a parked car goes
 * straight to Steal, while a hard contact only sets bump, which the next Update hands to Bump.
 * Both endings set done_, and from then on updates and contacts are ignored. The round manager's
 * flags are kept in step along the way.
 */
#include "vehicles/human_ctrl_cs.h"

#include <algorithm>
#include <cmath>

#include "cameras/main_cam_rig.h"
#include "input/gamepad_manager.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/math/vector_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animation.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "common/setting_keys.h"
#include "vehicles/car_ctrl_cs.h"
#include "vehicles/ground_probe.h"
#include "vehicles/human_figure.h"
#include "vehicles/paint_parts.h"

namespace zuvo {

namespace {
constexpr float kRunnerFallHeight = -5;
constexpr float kRunnerYawPerTurn = 30;    // degrees per second per unit of steering x turnSpeed
constexpr float kTurningSpeedFloor = 0.6f; // turning slows the runner down to just below this
constexpr float kFaceRate = 5;             // easing of the travel direction toward the facing
constexpr float kAirborneSpeed = 0.1f;
constexpr float kClipFade = 0.2f;
const Vec3 kRunnerCentreOfMass{0, -1.5f, 0.2f};

// Uses half the height of the collider's bounds, or 0.9 times the vertical scale when the bounds
// report no height. A collider 1.8 high gives 0.9, and Start adds 0.1 so the probe reaches
// slightly below the feet.
float runnerHalfHeight(const Collider& c) {
  const Bounds b = c.bounds();
  return b.size().y > 0 ? b.size().y * 0.5f : 0.9f * std::fabs(c.transform().lossyScale().y);
}
}  // namespace

void HumanCtrlCS::describe(TypeBuilder<HumanCtrlCS>& b) {
  std::vector<std::string> types;
  for (int i = 0; i < kCarTypeCount; ++i) types.emplace_back(carTypeName(static_cast<CarType>(i)));
  b.name("HumanCtrlCS")
      .field("ragdoll", &HumanCtrlCS::ragdoll)
      .field("speed", &HumanCtrlCS::speed)
      .field("acceleration", &HumanCtrlCS::acceleration)
      .field("deceleration", &HumanCtrlCS::deceleration)
      .field("turnSpeed", &HumanCtrlCS::turnSpeed)
      .field("skidRight", &HumanCtrlCS::skidRight)
      .field("skidLeft", &HumanCtrlCS::skidLeft)
      .field("walkAnim", &HumanCtrlCS::walkAnim)
      .field("idleAnim", &HumanCtrlCS::idleAnim)
      .field("jogAnim", &HumanCtrlCS::jogAnim)
      .field("myType", &HumanCtrlCS::myType, types)
      .message("Blocker", &HumanCtrlCS::BlockerMessage)
      .message("Bump", &HumanCtrlCS::Bump)
      .validate([](const HumanCtrlCS& h, std::vector<std::string>& errors) {
        // The negated comparison rejects NaN as well as negatives, and isfinite rejects infinity;
        // each bad value adds its own message.
        for (float v : {h.speed, h.acceleration, h.deceleration, h.turnSpeed})
          if (!(v >= 0) || !std::isfinite(v)) errors.push_back("speed, acceleration, deceleration and turnSpeed must be >= 0");
      });
}

void HumanCtrlCS::Awake() {
  myAnim = getComponent<Animation>();
  if (GeneralManager* gm = GeneralManager::Instance.get()) {
    // Steal reverses both flags when the figure drives off.
    gm->dummyIsWalking = true;
    gm->gameStarted = false;
  }
}

void HumanCtrlCS::Start() {
  SettingsStore& settings = Engine::current().settings();
  // Fills myParts, so it has to run before the painting.
  collectDriverParts(gameObject(), children, myParts);
  paintParts(myParts, myType);
  if (GamepadManager* pad = GamepadManager::Instance.get()) pad->SetSteering(turnSpeed, gameObject().name());
  else log::warn("vehicles", "no GamepadManager (it lives in \"splash\"); the runner cannot be steered");
  GeneralManager* gm = GeneralManager::Instance.get();
  if (gm) gm->gameStarted = false;
  followWithMainCamRig(transform(), gameObject().name());
  if (Animation* anim = myAnim.get()) anim->play(idleAnim);
  if (!settings.hasKey(keys::kZombieKillCount)) settings.setInt(keys::kZombieKillCount, 0);
  if (gm) {
    gm->gameOver = false;
    gm->newRecord = false;
  }
  if (Rigidbody* body = getComponent<Rigidbody>()) body->setCenterOfMass(kRunnerCentreOfMass);
  if (Collider* c = getComponent<Collider>()) distToGround = runnerHalfHeight(*c) + 0.1f;
  // The configured speed becomes the target and the figure starts from rest. The order matters:
  // zeroing speed first would leave a target of 0 and the runner would never get going.
  initSpeed = speed;
  speed = 0;
}

void HumanCtrlCS::Update() {
  if (done_) return;
  GeneralManager* gm = GeneralManager::Instance.get();
  if (gm) {
    gm->gameStarted = false;  // the round clock stands still while on foot
    gm->time = 0;
  }
  // Comes before the pause test, so a knock already flagged is carried out even if the game has
  // just been paused.
  if (bump) {
    Bump();
    return;
  }
  if (gm && gm->isPaused) return;
  run(Time::deltaTime());
}

void HumanCtrlCS::run(float dt) {
  Transform& t = transform();
  // Against every layer: only the ground counts, anything else leaves the state as it was.
  if (const auto hit = probeGround(t.position(), distToGround, Physics::kAllLayers)) {
    if (hit->layer == kGroundLayer) grounded = true;
  } else {
    grounded = false;
  }

  GamepadManager* pad = GamepadManager::Instance.get();
  steer = pad ? pad->steer : 0.0f;
  if (pad && (pad->GameplayRight() || pad->GameplayLeft())) {
    // A runner at or below the floor neither slows nor gains while a turn is held, so one turning
    // from rest stays on the spot.
    if (speed > kTurningSpeedFloor) speed -= deceleration * dt;
  } else if (initSpeed > speed) {
    // The min keeps a long frame from overshooting the target.
    speed = std::min(initSpeed, speed + acceleration * dt);
  } else {
    speed = initSpeed;
  }

  turnAngle = steer * turnSpeed;
  // With steer 0.5 and turnSpeed 4, turnAngle is 2 and the figure yaws 60 degrees per second.
  t.rotate({0, turnAngle * dt * kRunnerYawPerTurn, 0}, Space::World);
  // Keeps the yaw and drops pitch and roll, so the figure stays upright relative to its parent.
  t.setLocalEulerAngles({0, t.localEulerAngles().y, 0});

  if (grounded) {
    // Since forward has unit length, curVel settles near length 1 and speed alone sets the pace.
    // In the air curVel is left as it was, so turning there changes the facing but not the path.
    curVel = Lerp(curVel, t.forward(), kFaceRate * dt);
  } else {
    speed = Lerp(speed, kAirborneSpeed, deceleration * dt);
  }
  t.translate(curVel * (speed * dt), Space::World);

  if (t.position().y < kRunnerFallHeight) {
    // Bump returns at once unless this flag is set, so it must be raised before the direct call.
    bump = true;
    knockCause_ = "fell off the stage";
    Bump();
    return;
  }
  animate();
}

void HumanCtrlCS::animate() {
  Animation* anim = myAnim.get();
  if (!anim) return;
  if (AnimationState* walk = anim->state(walkAnim)) walk->speed = Clamp(speed, 0.2f, 3.0f);
  // Playback follows the pace within limits: speed 6 gives 2, anything under 4.5 gives 1.5 and
  // anything over 6.6 gives 2.2.
  if (AnimationState* jog = anim->state(jogAnim)) jog->speed = Clamp(speed / 3, 1.5f, 2.2f);
  if (speed > 0.1f && speed < 3) anim->crossFade(walkAnim, kClipFade);
  else if (speed >= 3) anim->crossFade(jogAnim, kClipFade);
  else anim->crossFade(idleAnim, kClipFade);
}

void HumanCtrlCS::OnCollisionEnter(const Collision& collision) {
  if (done_) return;
  GameObject* other = collision.gameObject;
  if (!other) return;
  // Tested before the layer, since a parked car off the ground layer would otherwise count as a
  // knock.
  if (other->compareTag("Parked")) {
    Steal(*other);
    return;
  }
  if (other->layer() != kGroundLayer && !other->compareTag("Score")) {
    // Only flagged here; the knock-down, which destroys the body and collider, waits for the next
    // Update. If Steal succeeds before then, done_ is set and the knock is dropped.
    bump = true;
    knockCause_ = "hit " + other->name();
  }
}

void HumanCtrlCS::Steal(GameObject& car) {
  CarCtrlCS* controller = car.getComponent<CarCtrlCS>();
  if (!controller || controller->isDoomed()) {
    // A "Parked" object without a controller to start cannot be driven away.
    log::warn("vehicles", car.name() + " is tagged \"Parked\" but has no car controller; the runner walks on");
    return;
  }
  // Set only once the car is accepted, so a refused one leaves the runner in play.
  done_ = true;
  Engine& engine = Engine::current();
  // With its collider off and its body kinematic, the figure no longer pushes against the car it
  // is standing at.
  if (Collider* c = getComponent<Collider>()) c->setEnabled(false);
  gameObject().setTag("Score");
  // The car takes over the "Player" tag before its engine starts, and the runner has already given
  // up its own.
  car.setTag("Player");
  if (Rigidbody* body = getComponent<Rigidbody>()) {
    body->setUseGravity(false);
    body->setIsKinematic(true);
  }
  controller->StartEngine();
  followWithMainCamRig(car.transform(), gameObject().name());
  if (GeneralManager* gm = GeneralManager::Instance.get()) {
    gm->gameStarted = true;
    gm->dummyIsWalking = false;
    gm->RestartClock();  // the walk to the car does not count
  }
  engine.destroy(&gameObject());
}

void HumanCtrlCS::Bump() {
  // The "Bump" message leads here too and does nothing unless a knock is pending; done_ keeps the
  // round from being ended twice.
  if (!bump || done_) return;
  bump = false;
  done_ = true;
  Engine& engine = Engine::current();
  GameObject* right = skidRight.get();
  GameObject* left = skidLeft.get();
  if (right && left) {
    // Freed before the children are hidden below, so the skid objects are not switched off with
    // them.
    right->transform().setParent(nullptr);
    left->transform().setParent(nullptr);
  }
  log::info("vehicles", gameObject().name() + " knocked down (" + (knockCause_.empty() ? std::string("bumped") : knockCause_) +
                            ")");
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->GameOver();
  // Only the physics components are destroyed; the object itself remains, with done_ keeping it
  // idle.
  if (Rigidbody* body = getComponent<Rigidbody>()) engine.destroy(body);
  if (Collider* c = getComponent<Collider>()) engine.destroy(c);
  throwRagdollFrom(gameObject(), ragdoll.get(), "runner");
  // A runner knocked down without a ragdoll still vanishes from view.
  if (!ragdoll) {
    const std::vector<Transform*> kids = transform().children();
    for (Transform* child : kids) child->gameObject().setActive(false);
  }
}

}  // namespace zuvo
