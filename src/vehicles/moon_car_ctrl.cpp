/*
 * Drives the player's buggy and turns it into debris when it is wrecked. Each Update eases the
 * tyre grip, then converts the gamepad manager's steer value into motor torque, wheel angle and
 * body lean. Contacts, shots, a run-out blocked timer and a fall all raise `bump` and note a
 * cause; Bump then records the score, ends the round and breaks the buggy apart. `stopAll` marks a
 * wrecked buggy and keeps the later steps and new hits away from it. Start has to run first, since
 * it fetches the rigidbody and sets the grip that Update works on.
 */
#include "vehicles/moon_car_ctrl.h"

#include <algorithm>
#include <cmath>

#include "input/gamepad_manager.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_api.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/renderer_component.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "common/car_type.h"
#include "common/setting_keys.h"
#include "common/my_scene_loader.h"
#include "vehicles/car_break_up.h"
#include "vehicles/car_collaborators.h"
#include "vehicles/car_contact_rules.h"
#include "vehicles/car_records.h"
#include "vehicles/player_blocker.h"
#include "vehicles/ground_probe.h"
#include "vehicles/moon_car_ctrl_handling.h"

namespace zuvo {

namespace {
constexpr float kMoonFallHeight = -5;
constexpr float kMoonBlockedFade = 1.2f;
constexpr float kGroundRay = 3;  // how far below the buggy the ground normal is looked for
const Vec3 kDummyOffset{0, 1, 1};
constexpr std::string_view kRegistered = "Registered";

SettingsStore& moonSettings() { return Engine::current().settings(); }

// Changes only the stiffness: the curve is copied, edited and written back whole, because an edit
// to the copy alone would not reach the wheel. A null wheel is skipped, so callers can pass unset
// wheels.
void setSidewaysStiffness(WheelCollider* w, float stiffness) {
  if (!w) return;
  WheelFrictionCurve c = w->sidewaysFriction();
  c.stiffness = stiffness;
  w->setSidewaysFriction(c);
}

void setForwardStiffness(WheelCollider* w, float stiffness) {
  if (!w) return;
  WheelFrictionCurve c = w->forwardFriction();
  c.stiffness = stiffness;
  w->setForwardFriction(c);
}

// An unset wheel counts as off the ground.
bool wheelGrounded(const WheelCollider* w) { return w && w->isGrounded(); }
}  // namespace

void MoonCarCtrl::describe(TypeBuilder<MoonCarCtrl>& b) {
  b.name("MoonCarCtrl")
      .field("crashDummy", &MoonCarCtrl::crashDummy)
      .field("kolarimassa", &MoonCarCtrl::kolarimassa)
      .field("colli", &MoonCarCtrl::colli)
      .field("rendi", &MoonCarCtrl::rendi)
      .field("FrontLeftWheel", &MoonCarCtrl::FrontLeftWheel)
      .field("FrontRightWheel", &MoonCarCtrl::FrontRightWheel)
      .field("BackLeftWheel", &MoonCarCtrl::BackLeftWheel)
      .field("BackRightWheel", &MoonCarCtrl::BackRightWheel)
      .field("frontForwardFriction", &MoonCarCtrl::frontForwardFriction)
      .field("rearForwardFriction", &MoonCarCtrl::rearForwardFriction)
      .field("frontSidewaysFriction", &MoonCarCtrl::frontSidewaysFriction)
      .field("rearSidewaysFriction", &MoonCarCtrl::rearSidewaysFriction)
      .field("frontMinSlip", &MoonCarCtrl::frontMinSlip)
      .field("rearMinSlip", &MoonCarCtrl::rearMinSlip)
      .field("frictionLoseSpeed", &MoonCarCtrl::frictionLoseSpeed)
      .field("frictionRecoverSpeed", &MoonCarCtrl::frictionRecoverSpeed)
      .field("speed", &MoonCarCtrl::speed)
      .field("brakeForce", &MoonCarCtrl::brakeForce)
      .field("topSpeed", &MoonCarCtrl::topSpeed)
      .field("carBody", &MoonCarCtrl::carBody)
      .field("tiltSmooth", &MoonCarCtrl::tiltSmooth)
      .field("tiltAngle", &MoonCarCtrl::tiltAngle)
      .field("centerOfMass", &MoonCarCtrl::centerOfMass)
      .field("blockedTimer", &MoonCarCtrl::blockedTimer)
      .field("vehicleName", &MoonCarCtrl::vehicleName)
      .field("turnSpeed", &MoonCarCtrl::turnSpeed)
      .message("GotHit", &MoonCarCtrl::GotHitMessage)
      .message("Blocker", &MoonCarCtrl::BlockerMessage)
      .message("Bump", &MoonCarCtrl::Bump)
      .message("Blocked", &MoonCarCtrl::Blocked)
      .message("Post", &MoonCarCtrl::Post)
      .validate([](const MoonCarCtrl& c, std::vector<std::string>& errors) {
        if (c.kolarimassa < 4) errors.push_back("kolarimassa must be at least 4 (parts get a quarter)");
        // Written as a negated comparison so that NaN fails too; infinity is refused because such
        // a timer would never run out.
        if (!(c.blockedTimer >= 0) || !std::isfinite(c.blockedTimer)) errors.push_back("blockedTimer must be >= 0");
        if (c.brakeForce < 0) errors.push_back("brakeForce must be >= 0");
        if (!(c.turnSpeed > 0)) errors.push_back("turnSpeed must be > 0");
      });
}

// Front left, front right, back left, back right. Entries can be null, so each caller checks them.
std::array<WheelCollider*, 4> MoonCarCtrl::wheels() const {
  return {FrontLeftWheel.get(), FrontRightWheel.get(), BackLeftWheel.get(), BackRightWheel.get()};
}

// --- Creation ------------------------------------------------------------------------

void MoonCarCtrl::Awake() {
  // These four lines apply the limits of the validate step again, but replace a bad value instead
  // of reporting it, so the buggy still starts.
  if (kolarimassa < 4) kolarimassa = 200;  // reported by the scene check
  if (!(blockedTimer >= 0) || !std::isfinite(blockedTimer)) blockedTimer = 0.9f;
  if (!(turnSpeed > 0)) turnSpeed = 4.65f;
  if (brakeForce < 0) brakeForce = 5000;
  if (!colli) colli = getComponent<Collider>();
  if (!rendi) rendi = getComponent<Renderer>();
  myAnalytics_ = findOrAddGameOverReporter(gameObject());
  for (WheelCollider* w : wheels())
    if (!w) log::warn("vehicles", gameObject().name() + ": a wheel of the buggy is not set; it drives on the others");
}

void MoonCarCtrl::Start() {
  children.clear();
  myParts.clear();
  for (Renderer* r : gameObject().getComponentsInChildren<Renderer>()) {
    // A renderer that is switched off is left out of both lists, so a hidden mesh does not turn up
    // among the parts of the wreck.
    if (!r->enabled()) continue;
    children.emplace_back(r);
    const ObjectRef part = r->gameObject().ref();
    // An object with several renderers would otherwise be listed more than once and handed to the
    // break-up each time.
    if (isCarPartName(r->gameObject().name()) && std::find(myParts.begin(), myParts.end(), part) == myParts.end())
      myParts.push_back(part);
  }
  stopAll = false;
  SettingsStore& s = moonSettings();
  if (!s.hasKey(keys::kZombieKillCount)) s.setInt(keys::kZombieKillCount, 0);
  GeneralManager* gm = GeneralManager::Instance.get();
  if (gm) {
    // Update holds the buggy on its brakes while `gameOver` is set, so a flag left from an earlier
    // round would keep it from driving.
    gm->gameOver = false;
    gm->newRecord = false;
    // The buggy is the player: the cameras, the pursuers and the driver find it.
    gm->SetTarget(&transform());
    gm->MarkPlayer(&transform());
  } else {
    log::warn("vehicles", gameObject().name() + ": no round manager; the buggy drives but no round ends");
  }
  // Forward grip is set just once, here. The sideways values below are only a starting point,
  // which easeGrip moves every driven frame.
  setForwardStiffness(FrontLeftWheel.get(), frontForwardFriction);
  setForwardStiffness(FrontRightWheel.get(), frontForwardFriction);
  setForwardStiffness(BackLeftWheel.get(), rearForwardFriction);
  setForwardStiffness(BackRightWheel.get(), rearForwardFriction);
  setSidewaysStiffness(FrontLeftWheel.get(), frontSidewaysFriction);
  setSidewaysStiffness(FrontRightWheel.get(), frontSidewaysFriction);
  setSidewaysStiffness(BackLeftWheel.get(), rearSidewaysFriction);
  setSidewaysStiffness(BackRightWheel.get(), rearSidewaysFriction);
  rb = getComponent<Rigidbody>();
  if (Rigidbody* body = rb.get()) body->setCenterOfMass(centerOfMass);
  else log::warn("vehicles", "rigidbody missing! " + gameObject().name());
  if (!s.hasKey(keys::kPosted)) s.setInt(keys::kPosted, 1);
  posted = false;
  // With a stored value of 0 or less, Bump leaves the `kPosted` setting alone.
  dontPost = s.getInt(kRegistered) <= 0;
  // The turn rate goes to the gamepad manager because drive reads the finished `steer` value back
  // from it and does no smoothing of its own.
  if (GamepadManager* pad = GamepadManager::Instance.get()) pad->SetSteering(turnSpeed, gameObject().name());
  else log::warn("vehicles", "no GamepadManager (it lives in \"splash\"); the buggy cannot be steered");
}

// --- Every frame -----------------------------------------------------------------------

void MoonCarCtrl::Update() {
  const float dt = Time::deltaTime();
  if (blocked) {
    // At 60 frames a second this takes off about 2 percent of the remaining motor power per frame.
    speed = Lerp(speed, 0, kMoonBlockedFade * dt);  // the motor fades
    blockedTimer -= dt;
    // A timer of 0.9 seconds runs out after about 54 frames at 60 a second. The `stopAll` test
    // keeps a wrecked buggy from raising `bump` again.
    if (blockedTimer <= 0 && !stopAll) {
      bump = true;
      wreckCause_ = "blocked";
    }
  }
  // Comes before the pause check, so a pending wreck is carried out even while paused. Bump sets
  // `stopAll`, and the return below then keeps the rest of Update away from wheels and a body
  // already given up for destruction.
  if (bump) Bump();
  GeneralManager* gm = GeneralManager::Instance.get();
  if (stopAll || (gm && gm->isPaused)) return;
  throttle = 0;
  if (gm && gm->gameOver) {
    // After the round the buggy is braked to a stand. The return also skips the height check, so a
    // fall no longer wrecks it.
    for (WheelCollider* w : wheels())
      if (w) {
        w->setMotorTorque(0);
        w->setBrakeTorque(static_cast<float>(brakeForce));
      }
    return;
  }
  Rigidbody* body = rb.get();
  const Vec3 velocity = body ? body->velocity() : Vec3{};
  const float speedNow = velocity.magnitude();
  easeGrip(speedNow);
  localVel = transform().inverseTransformDirection(velocity);
  // Releases the brakes on every driven frame, since nothing else here takes off a torque set
  // earlier.
  for (WheelCollider* w : wheels())
    if (w) w->setBrakeTorque(0);
  drive(speedNow);
  // Calls Bump directly instead of leaving the flag for the next frame.
  if (transform().position().y < kMoonFallHeight) {
    bump = true;
    wreckCause_ = "fell off the stage";
    Bump();
  }
}

// The current stiffness is read from the wheel and the next one written back to it, so the wheels
// themselves hold the state of the easing. The front and rear pairs differ only in their two grip
// limits and share the rates.
void MoonCarCtrl::easeGrip(float speedNow) {
  const float step = Time::fixedDeltaTime();
  auto ease = [&](WheelCollider* w, float slow, float fast) {
    if (!w) return;
    const moon_handling::GripEase e{slow, fast, frictionLoseSpeed, frictionRecoverSpeed};
    setSidewaysStiffness(w, moon_handling::nextSidewaysStiffness(w->sidewaysFriction().stiffness, e, speedNow, topSpeed, step));
  };
  ease(FrontLeftWheel.get(), frontSidewaysFriction, frontMinSlip);
  ease(FrontRightWheel.get(), frontSidewaysFriction, frontMinSlip);
  ease(BackLeftWheel.get(), rearSidewaysFriction, rearMinSlip);
  ease(BackRightWheel.get(), rearSidewaysFriction, rearMinSlip);
}

void MoonCarCtrl::drive(float speedNow) {
  // Starts true and is lost to the first wheel that is in the air or unset.
  fourWheelGrounded = true;
  for (WheelCollider* w : wheels()) fourWheelGrounded = fourWheelGrounded && wheelGrounded(w);
  // Only the front pair decides, because those are the wheels that get torque and steering below.
  grounded = wheelGrounded(FrontLeftWheel.get()) || wheelGrounded(FrontRightWheel.get());
  if (grounded) {
    GeneralManager* gm = GeneralManager::Instance.get();
    const uint32_t mask = static_cast<uint32_t>(gm ? gm->groundLayer : 1 << kGroundLayer);
    // The ray follows the buggy's own down axis, so it tilts with the body. `kulma` takes the
    // world z part of the ground normal: 0 on level ground, 0.5 on a 30 degree slope facing +z. A
    // miss keeps the last value.
    if (auto hit = Physics::raycast(transform().position(), -transform().up(), kGroundRay, mask,
                                    Physics::TriggerRule::Ignore))
      kulma = hit->normal.z;
  }
  // In the air no new torque, angle or lean is set: the wheels keep their last values and
  // `throttle` stays at the 0 Update gave it.
  if (!grounded || bump) return;
  const GamepadManager* pad = GamepadManager::Instance.get();
  // Without a gamepad manager the buggy steers straight, but the throttle rule still applies.
  const float steer = pad ? pad->steer : 0.0f;
  // A blocked buggy keeps its throttle rule on the fading motor, so it rolls to a stop.
  throttle = moon_handling::throttleFor(steer);
  const float angle = moon_handling::steerAngleFor(steer, speedNow);
  for (WheelCollider* w : {FrontLeftWheel.get(), FrontRightWheel.get()}) {
    if (!w) continue;
    w->setMotorTorque(throttle * speed);
    w->setSteerAngle(angle);
  }
  lean(speedNow, steer);
}

// Rolls only `carBody`, about its local z axis, so the look of leaning leaves the rotation of the
// buggy itself alone.
void MoonCarCtrl::lean(float speedNow, float steer) {
  GameObject* bodyPart = carBody.get();
  if (!bodyPart) return;
  const int touches = input::touchCount();
  const float degrees = moon_handling::leanDegrees(steer, speedNow, topSpeed, touches, tiltAngle);
  // Records the steer value only with at most one touch and above a tenth of the top speed: with
  // `topSpeed` 150, a speed of 15 still gives 0.
  tilttaus = touches > 1 || speedNow <= static_cast<float>(topSpeed / 10) ? 0.0f : steer;
  Transform& t = bodyPart->transform();
  t.setLocalRotation(Slerp(t.localRotation(), AngleAxis(degrees, Vec3{0, 0, 1}), Time::fixedDeltaTime() * tiltSmooth));
}

// --- The wreck -----------------------------------------------------------------------------

void MoonCarCtrl::Bump() {
  if (!bump) return;
  // Set before anything else, so that a contact or shot arriving while the round is being ended
  // cannot start a second wreck.
  stopAll = true;
  bump = false;
  log::info("vehicles", gameObject().name() + " wrecked (" + (wreckCause_.empty() ? std::string("bumped") : wreckCause_) + ")");
  GeneralManager* gm = GeneralManager::Instance.get();
  car_records::addWreckScore(gm ? gm->score : 0);
  if (!dontPost) {
    moonSettings().setInt(keys::kPosted, 0);
    moonSettings().save();
    posted = true;
  }
  // Comes before the report below, which therefore reads the time and score as GameOver leaves
  // them.
  if (gm) gm->GameOver();
  // The round's end event, as every player vehicle reports it.
  if (auto* reporter = dynamic_cast<GameOverAnalytics*>(myAnalytics_.get()); reporter && gm)
    reporter->Analytiikka(MySceneLoader::loadedLevelName(), gm->time, std::string(carTypeName(CarType::MOON_BUGGY)), gm->score);
  // Has to stay last, because it gives up this component for destruction.
  breakApart();
}

void MoonCarCtrl::breakApart() {
  Engine& engine = Engine::current();
  // Taken once, so the blast, the dummy and the explosion all share the place of the wreck.
  const Vec3 at = transform().position();
  // The wheels go with the body: the parts get bodies of their own.
  for (WheelCollider* w : wheels())
    if (w) engine.destroy(w);
  if (Rigidbody* body = rb.get()) engine.destroy(body);
  // Made a trigger and not destroyed: it stops blocking the debris, and the break-up below still
  // gets it as `carCollider`.
  if (Collider* c = colli.get()) c->setIsTrigger(true);
  gameObject().setLayer(kDebrisLayer);
  if (Renderer* r = rendi.get()) r->setEnabled(false);
  BreakUp how;
  how.carPosition = at;
  how.carForward = transform().forward();
  how.bodyMass = kolarimassa;
  how.blastForce = 5;
  how.blastRadius = 6;
  how.blastJitter = 0;
  how.carCollider = colli.get();
  breakUp(myParts, how);
  if (GameObject* dummy = crashDummy.get()) {
    InstantiateOptions on;
    // The offset is in world axes and does not turn with the buggy: a wreck at (10, 2, 5) puts the
    // dummy at (10, 3, 6) whatever the heading.
    on.position = at + kDummyOffset;
    on.rotation = transform().rotation();
    engine.instantiate(*dummy, on);
  }
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->Explode(at);
  // Removes only this component; the game object stays in the scene with its renderer off.
  engine.destroy(this);
}

// --- Contacts and messages ---------------------------------------------------------------------

void MoonCarCtrl::OnCollisionEnter(const Collision& collision) {
  // A wreck already pending keeps its first cause, and a wrecked buggy ignores contacts.
  if (bump || stopAll) return;
  GameObject* other = collision.gameObject;
  if (!other) return;
  GeneralManager* gm = GeneralManager::Instance.get();
  ContactFacts facts;
  facts.otherLayer = other->layer();
  facts.otherTag = other->tag();
  facts.otherName = other->name();
  facts.roundOver = gm && gm->gameOver;
  if (judgeContact(facts) != ContactVerdict::Wreck) return;
  // Only marks the wreck; the next Update carries it out, so nothing is destroyed inside the
  // collision callback.
  bump = true;
  wreckCause_ = "hit " + other->name();
}

void MoonCarCtrl::GotHit() {
  // The order matters: `hitLands` is not asked at all once the buggy is wrecked.
  if (stopAll || !player_blocker::hitLands()) return;
  bump = true;
  wreckCause_ = "shot";
}

void MoonCarCtrl::Blocker() {
  // From here on Update fades the motor and counts `blockedTimer` down for as long as the flag
  // stays set.
  blocked = true;
  player_blocker::enter(rb.get());
}

void MoonCarCtrl::Blocked() { player_blocker::end(blocked, stopAll); }

}  // namespace zuvo
