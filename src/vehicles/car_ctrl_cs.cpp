/*
 * Moves a car by writing its transform: each frame drive() probes the ground, eases grip, turns
 * the car and shifts it along curVel. A hit, a shot, a block that lasts too long or a fall sets
 * bump and a cause, and Bump() then carries out the wreck and ends the round. A parked car skips
 * all of this in Update(); a contact can break it up through breakParked(), or StartEngine() can
 * hand it to the player. Awake() loads the tuning that Start() then adjusts and stores as starting
 * values.
 */
#include "vehicles/car_ctrl_cs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "cameras/camera_mode.h"
#include "input/gamepad_manager.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "common/my_scene_loader.h"
#include "vehicles/car_break_up.h"
#include "vehicles/car_collaborators.h"
#include "vehicles/car_contact_rules.h"
#include "vehicles/car_records.h"
#include "vehicles/player_blocker.h"
#include "vehicles/car_tuning.h"
#include "vehicles/grip_model.h"
#include "vehicles/human_ctrl_cs.h"
#include "vehicles/paint_parts.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
constexpr float kFallHeight = -5;
constexpr float kBlockedSlowdown = 1.2f;
constexpr float kHaltSlowdown = 2;
constexpr float kYawPerTurn = 30;  // degrees per second per unit of turnAngle
const Vec3 kCentreOfMass{0, -1.5f, 0.2f};
const Vec3 kGunMount{0, 1, 0};

SettingsStore& settings() { return Engine::current().settings(); }
std::string stage() { return MySceneLoader::loadedLevelName(); }

// Stages whose ground keeps no tyre marks.
bool stageWithoutMarks(std::string_view key) {
  static constexpr std::array<std::string_view, 4> kStages = {"desert", "arena", "hockey", "trailerpark"};
  return std::find(kStages.begin(), kStages.end(), key) != kStages.end();
}

float halfHeightOf(const Collider& c) {
  const Bounds b = c.bounds();
  if (b.size().y > 0) return b.size().y * 0.5f;
  // Not in a physics world (yet): the authored box, scaled.
  if (auto* box = dynamic_cast<const BoxCollider*>(&c)) return box->size().y * std::fabs(c.transform().lossyScale().y) * 0.5f;
  // Any other collider without bounds yet counts as having no height.
  return 0;
}
}  // namespace

void CarCtrlCS::describe(TypeBuilder<CarCtrlCS>& b) {
  std::vector<std::string> types;
  for (int i = 0; i < kCarTypeCount; ++i) types.emplace_back(carTypeName(static_cast<CarType>(i)));
  b.name("CarCtrlCS")
      .field("parked", &CarCtrlCS::parked)
      .field("frontShield", &CarCtrlCS::frontShield)
      .field("cheatEnabled", &CarCtrlCS::cheatEnabled)
      .field("kolarimassa", &CarCtrlCS::kolarimassa)
      .field("blockedTimer", &CarCtrlCS::blockedTimer)
      .field("myType", &CarCtrlCS::myType, types)
      .field("colli", &CarCtrlCS::colli)
      .field("rendi", &CarCtrlCS::rendi)
      .message("GotHit", &CarCtrlCS::GotHitMessage)
      .message("Blocker", &CarCtrlCS::BlockerMessage)
      .message("Bump", &CarCtrlCS::Bump)
      .message("Blocked", &CarCtrlCS::Blocked)
      .message("StartEngine", &CarCtrlCS::StartEngine)
      .validate([](const CarCtrlCS& c, std::vector<std::string>& errors) {
        if (c.kolarimassa < 4) errors.push_back("kolarimassa must be at least 4 (parts get a quarter)");
        if (!(c.blockedTimer >= 0) || !std::isfinite(c.blockedTimer)) errors.push_back("blockedTimer must be >= 0");
      });
}

// --- Creation ------------------------------------------------------------------------

void CarCtrlCS::Awake() {
  if (kolarimassa < 4) kolarimassa = 200;  // reported by the scene check
  // NaN fails the first test and infinity the second; an infinite timer would never run down in
  // Update().
  if (!(blockedTimer >= 0) || !std::isfinite(blockedTimer)) blockedTimer = 0.9f;
  carIndex = static_cast<int>(myType);
  rb = getComponent<Rigidbody>();
  if (!rb) log::warn("vehicles", "rigidbody missing! " + gameObject().name());
  if (!colli) colli = getComponent<Collider>();
  if (!rendi) rendi = getComponent<Renderer>();
  if (parked) gameObject().setTag("Parked");
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm) log::warn("vehicles", gameObject().name() + ": no round manager; the car drives but no round ends");
  if (gm) gm->currentVehicle = settings().getString(keys::kCurrentSelection);
  // Must come before CreateSkidmarks(), which relies on the skid objects found in here.
  SetupOverride();
  CreateSkidmarks();
  // A parked car does not become the target here; StartEngine() does that once it is taken.
  if (!parked && gm) gm->SetTarget(&transform());
  myAnalytics = findOrAddGameOverReporter(gameObject());
}

void CarCtrlCS::SetupOverride() {
  skids.find(gameObject());
  // The table row replaces whatever these fields held, so later adjustments, such as those for one
  // stage in Start(), have to come after this.
  const CarTuning& row = tuningFor(carIndex);
  friction = row.friction;
  sideFriction = row.sideFriction;
  speed = row.speed;
  acceleration = row.acceleration;
  deceleration = row.deceleration;
  turnSpeed = row.turnSpeed;
  angleLimit = row.angleLimit;
  noSkidmarks = row.noSkidmarks;
}

void CarCtrlCS::CreateSkidmarks() {
  if (!skids.hasBothSkidObjects()) return;  // a car without skid children lays no marks
  GeneralManager* gm = GeneralManager::Instance.get();
  skids.create(parked, stageWithoutMarks(stage()), gm ? gm->skidSandPrefab.get() : nullptr,
               gm ? gm->skidSnowPrefab.get() : nullptr);
}

void CarCtrlCS::Start() {
  // Done for parked cars too, since DoBreak() needs myParts when one is broken up.
  collectPaintParts(gameObject(), children, myParts);
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!parked) {
    Paint();
    if (settings().getInt(keys::kZuvocalypse) > 0) GetGun();
    if (GamepadManager* pad = GamepadManager::Instance.get()) pad->SetSteering(turnSpeed, gameObject().name());
    else log::warn("vehicles", "no GamepadManager (it lives in \"splash\"); the car cannot be steered");
    if (gm) gm->MarkPlayer(&transform());
  }
  if (stage() == "hockey") {
    // After the steering registration: the steering keeps the unhalved rate.
    sideFriction = 0.99f;
    acceleration = 0.4f;
    deceleration = 0.8f;
    // The halved rate has a floor of 2.3: a turnSpeed of 5 becomes 2.5, while 4 becomes 2.3 rather
    // than 2.
    turnSpeed = std::max(turnSpeed * 0.5f, 2.3f);
    noSkidmarks = true;
  }
  stopAll = false;
  // Written only when the key is absent, so a count saved earlier survives.
  if (!settings().hasKey(keys::kZombieKillCount)) settings().setInt(keys::kZombieKillCount, 0);
  if (gm) {
    gm->gameOver = false;
    gm->newRecord = false;
  }
  if (Rigidbody* body = rb.get()) body->setCenterOfMass(kCentreOfMass);
  if (Collider* c = colli.get()) distToGround = halfHeightOf(*c);
  // The tuned speed is kept as the goal and the car starts from rest; drive() brings speed back
  // toward initSpeed while the car is grounded and not blocked.
  initSpeed = speed;
  speed = 0;
  initFriction = friction;
  if (!settings().hasKey(keys::kPosted)) settings().setInt(keys::kPosted, 1);
}

void CarCtrlCS::Paint() { paintParts(myParts, myType); }

void CarCtrlCS::GetGun() {
  GeneralManager* gm = GeneralManager::Instance.get();
  GameObject* gun = gm ? gm->gunPrefab.get() : nullptr;
  if (!gun) return;
  InstantiateOptions on;
  on.parent = &transform();
  GameObject* mounted = Engine::current().instantiate(*gun, on);
  mounted->transform().setLocalPosition(kGunMount);
}

// --- Every frame -----------------------------------------------------------------------

void CarCtrlCS::Update() {
  if (parked) return;
  const float dt = Time::deltaTime();
  GeneralManager* gm = GeneralManager::Instance.get();
  const bool roundOver = gm && gm->gameOver;
  if (blocked && !roundOver) {
    // The slowdown runs for as long as the block lasts, while blockedTimer counts the time left.
    // With 0.9 on the timer, a car still blocked after about 0.9 seconds gets bump set and is
    // wrecked further down in the same frame. Blocker() does not refill the timer, so separate
    // blocks add up.
    speed = Lerp(speed, 0, kBlockedSlowdown * dt);
    if (blockedTimer > 0) {
      blockedTimer -= dt;
    } else if (!stopAll) {
      bump = true;
      wreckCause_ = "blocked";
    }
  } else if (roundOver) {
    // Halted where it is: the controller no longer moves the car.
    speed = Lerp(speed, 0, kHaltSlowdown * dt);
    // Returns before the bump test, so a hit still pending when the round ends no longer causes a
    // wreck.
    return;
  }
  // Stands before the stopAll and pause test: a pending wreck is carried out even while paused,
  // and the stopAll it sets keeps drive() from moving the wrecked car.
  if (bump) Bump();
  if (stopAll || (gm && gm->isPaused)) return;
  drive(dt);
}

void CarCtrlCS::drive(float dt) {
  GroundCheck();
  GamepadManager* pad = GamepadManager::Instance.get();
  steer = pad ? pad->steer : 0.0f;
  const bool steeringHeld = pad && (pad->left || pad->right);
  const grip::GripRates rates{initFriction, sideFriction, acceleration, deceleration, angleLimit};
  // Works on the travel and facing from before this frame's turn; the rotation below must come
  // after it, and nextTravel() then uses the new facing.
  friction = grip::nextFriction(friction, rates, steeringHeld, blocked, curVel, transform().forward(), dt);
  turnAngle = steer * turnSpeed;

  if (grounded) {
    if (bump) return;
    Transform& t = transform();
    // At steering 1 and turnSpeed 3 this is 90 degrees per second, or 1.8 degrees in a frame of
    // 0.02 seconds.
    t.rotate({0, turnAngle * dt * kYawPerTurn, 0}, Space::Self);
    // Drops pitch and roll, so the car stays level whatever a contact did to it.
    t.setLocalEulerAngles({0, t.localEulerAngles().y, 0});
    curVel = grip::nextTravel(curVel, t.forward(), friction, dt);
    // Skipped while blocked, as it would work against the slowdown in Update().
    if (!blocked) speed = grip::regainSpeed(speed, initSpeed, acceleration, dt);
    if (!noSkidmarks) {
      if (grip::marksTheGround(steer, curVel, friction)) {
        if (!sandSnow) skidOnConcrete = true;
      } else {
        skidOnConcrete = false;
      }
      skids.setSkidding(skidOnConcrete);
    }
  } else {
    // In the air there is no steering and curVel keeps its last direction, so the car sails
    // straight on while losing speed.
    speed = Lerp(speed, 0, deceleration * dt);
  }

  if (!bump) transform().translate(curVel * (speed * dt), Space::World);
  if (transform().position().y < kFallHeight) {
    bump = true;
    wreckCause_ = "fell off the stage";
    // Called directly, so a fall wrecks the car in this frame instead of waiting for the next
    // Update().
    Bump();
  }
}

void CarCtrlCS::GroundCheck() {
  if (cheatEnabled) {
    // With the cheat on the car counts as airborne, so drive() takes the branch without steering.
    grounded = false;
    return;
  }
  GeneralManager* gm = GeneralManager::Instance.get();
  // The manager's value is used as a bit mask as it stands; the fallback builds one from the layer
  // number.
  const uint32_t mask = static_cast<uint32_t>(gm ? gm->groundLayer : 1 << kGroundLayer);
  const std::optional<GroundHit> hit = probeGround(transform().position(), distToGround, mask);
  if (!hit) {
    grounded = false;
    return;
  }
  // Something other than ground under the car leaves grounded as it was.
  if (hit->layer != kGroundLayer) return;
  grounded = true;
  if (chaseCameraOn()) {
    skids.stopTrails();
    return;
  }
  // What follows runs only when the ground's tag changes. Run every frame, it would overwrite the
  // skidOnConcrete that drive() works out from steering and grip.
  if (previousGroundType && *previousGroundType == hit->tag) return;
  skidOnConcrete = false;
  const GroundKind kind = groundKindOf(hit->tag);
  sandSnow = kind != GroundKind::Hard;
  skids.showTrailsFor(kind);
  if (kind == GroundKind::Hard) skidOnConcrete = true;
  previousGroundType = hit->tag;
}

// --- The wreck -----------------------------------------------------------------------------

void CarCtrlCS::Bump() {
  // Also reachable as a message, which does nothing unless a wreck is pending. Clearing bump and
  // setting stopAll first keeps one cause from wrecking the car twice.
  if (!bump) return;
  stopAll = true;
  bump = false;
  log::info("vehicles", gameObject().name() + " wrecked (" + (wreckCause_.empty() ? std::string("bumped") : wreckCause_) + ")");
  skids.detach();
  GeneralManager* gm = GeneralManager::Instance.get();
  car_records::addWreckScore(gm ? gm->score : 0);
  if (gm) gm->GameOver();
  if (Rigidbody* body = rb.get()) Engine::current().destroy(body);
  gameObject().setLayer(kDebrisLayer);
  if (Renderer* r = rendi.get()) r->setEnabled(false);
  DoBreak(false);
  // The cast yields null when there is no reporter or the component is of another type, and the
  // event is skipped.
  if (auto* reporter = dynamic_cast<GameOverAnalytics*>(myAnalytics.get()); reporter && gm)
    reporter->Analytiikka(stage(), gm->time, settings().getString(keys::kCurrentSelection), gm->score);
  spawnExplosion();
}

void CarCtrlCS::DoBreak(bool setTag) {
  BreakUp how;
  how.carPosition = transform().position();
  how.carForward = transform().forward();
  // Holds the direction to whatever the car last touched, so after a shot or a fall it does not
  // describe the cause of the wreck.
  how.impactDirection = cPoint;
  how.bodyMass = kolarimassa;
  how.retag = setTag;
  how.carCollider = colli.get();
  breakUp(myParts, how);
}

void CarCtrlCS::spawnExplosion() {
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->Explode(transform().position());
}

// Unlike Bump(), this adds no score and does not end the round, since nobody was driving.
void CarCtrlCS::breakParked() {
  gameObject().setLayer(kDebrisLayer);
  Engine& engine = Engine::current();
  if (Collider* c = colli.get()) engine.destroy(c);
  if (Rigidbody* body = rb.get()) engine.destroy(body);
  if (Renderer* r = rendi.get()) r->setEnabled(false);
  skids.destroyAll();
  DoBreak(true);
  spawnExplosion();
  // Removes this component alone, not the game object, and comes last because the calls above
  // still use its fields.
  engine.destroy(this);
}

// --- Contacts ---------------------------------------------------------------------------------

void CarCtrlCS::OnCollisionEnter(const Collision& collision) {
  // While a wreck is pending, further contacts are ignored, so the first cause and direction are
  // kept.
  if (bump) return;
  GameObject* other = collision.gameObject;
  if (!other) return;
  const Vec3 toOther = other->transform().position() - transform().position();
  const float distance = toOther.magnitude();
  // Two positions that nearly coincide give no usable direction; dividing by such a distance would
  // blow up, so the zero vector is used.
  cPoint = distance < 1e-5f ? Vec3{} : toOther / distance;

  GeneralManager* gm = GeneralManager::Instance.get();
  if (parked) {
    // The runner; also whatever is already gone, such as the runner in the
    // step it took another car (retagged, no longer walking, destroyed).
    const bool thiefOnFoot = (gm && gm->dummyIsWalking && other->compareTag("Player")) ||
                             other->getComponent<HumanCtrlCS>() || other->isDoomed();
    if (thiefOnFoot) return;  // the thief's own contact steals the car
    if (breaksParkedCar(other->layer(), other->name(), thiefOnFoot)) {
      breakParked();
      return;
    }
  }

  ContactFacts facts;
  facts.otherLayer = other->layer();
  facts.otherTag = other->tag();
  facts.otherName = other->name();
  facts.roundOver = gm && gm->gameOver;
  facts.frontShield = frontShield;
  // Converted to the car's own axes so that the frontal test does not depend on which way the car
  // is heading.
  if (collision.contactCount > 0) facts.localPoint = transform().inverseTransformPoint(collision.getContact(0).point);
  switch (judgeContact(facts)) {
    case ContactVerdict::Harmless:
      return;
    case ContactVerdict::ShieldedFront:
      if (other->compareTag("Enemy") && myType == CarType::BULLDOZER) car_records::countBulldozerRam(bulldozerHits);
      return;
    case ContactVerdict::Wreck:
      // Only marks the wreck; Update() carries it out, outside the collision callback.
      bump = true;
      wreckCause_ = "hit " + other->name();
      return;
  }
}

// --- Operations called by others --------------------------------------------------------------

void CarCtrlCS::StartEngine() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (gm) gm->currentVehicle = std::string(carTypeName(myType));
  // From here on Update() drives the car. Start() skipped the target, steering and player
  // registration because the car was parked, so these are made up for below.
  parked = false;
  soundCarAlarm();
  if (gm) gm->SetTarget(&transform());
  if (GamepadManager* pad = GamepadManager::Instance.get()) pad->SetSteering(turnSpeed, gameObject().name());
  sendMessage("Achieve");
  car_records::countStolenCar();
  // Stages without tyre marks keep the markers removed.
  if (!stageWithoutMarks(stage())) skids.setParked(false);
  // The stolen car is the player now: whoever follows the player follows it.
  if (gm) gm->MarkPlayer(&transform());
}

void CarCtrlCS::GotHit() {
  if (!player_blocker::hitLands()) return;
  // Like a contact, a shot that lands only marks the wreck for the next Update().
  bump = true;
  wreckCause_ = "shot";
}

void CarCtrlCS::Blocker() {
  // Starts the slowdown and countdown in Update(); the car is not wrecked yet and can still get
  // free before the timer runs out.
  blocked = true;
  player_blocker::enter(rb.get());
}

void CarCtrlCS::Blocked() { player_blocker::end(blocked, stopAll); }

}  // namespace zuvo
