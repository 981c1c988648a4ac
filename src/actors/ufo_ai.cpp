/*
 * Flies a saucer toward a point above its target, shooting on the way and dodging others on its
 * layer. Each Update restores the cruising speed, lets Shoot cut it to 0 when the target is in
 * range, works out the hover height and only then calls Move, which uses both values. A collision
 * with anything off the ground layer sets `bump`, which ends shooting and steering for good and
 * hands the body to gravity.
 */
#include "actors/ufo_ai.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/my_debug.h"
#include "platform/math/mathf.h"
#include "platform/math/random.h"
#include "platform/math/vector_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr int kUfoLayer = 12;
constexpr int kUfoGroundLayer = 8;
constexpr float kLookOutRadius = 10;
constexpr float kSpin = 1.16f;
constexpr float kShotShows = 0.2f;
constexpr float kTwoPi = 6.28318531f;

// With no round manager the round counts as running.
bool roundIsOver() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  return gm && gm->gameOver;
}
}  // namespace

void UfoAI::describe(TypeBuilder<UfoAI>& b) {
  b.name("UfoAI")
      .field("target", &UfoAI::target)
      .field("speed", &UfoAI::speed)
      .field("height", &UfoAI::height)
      .field("spinSpeed", &UfoAI::spinSpeed)
      .field("exploPrefab", &UfoAI::exploPrefab)
      .field("ammus", &UfoAI::ammus)
      .field("aimRate", &UfoAI::aimRate)
      .field("fireRate", &UfoAI::fireRate)
      .field("shootDist", &UfoAI::shootDist)
      .field("unsharpFactor", &UfoAI::unsharpFactor)
      .field("hoverHeight", &UfoAI::hoverHeight)
      .field("hoverSpeed", &UfoAI::hoverSpeed)
      .field("line", &UfoAI::line)
      .field("friendly", &UfoAI::friendly)
      .field("laserDuration", &UfoAI::laserDuration)
      .field("myAudio", &UfoAI::myAudio)
      .field("zOffset", &UfoAI::zOffset)
      .validate([](const UfoAI& u, std::vector<std::string>& errors) {
        if (!(u.shootDist >= 0)) errors.push_back("shootDist must be >= 0");
        if (!(u.aimRate >= 0) || !(u.fireRate >= 0)) errors.push_back("aimRate and fireRate must be >= 0");
      });
}

bool UfoAI::findTarget() {
  if (target) return true;
  GameObject* found = Engine::current().findWithTag("Player");
  if (!found) {
    if (const GeneralManager* gm = GeneralManager::Instance.get()) found = gm->player.get();
  }
  // Stored even when null, so the search is repeated on the next call.
  target = found;
  if (found) {
    reportedMissing_ = false;
    return true;
  }
  if (!reportedMissing_) log::info("actors", gameObject().name() + ": target missing");
  reportedMissing_ = true;
  return false;
}

void UfoAI::Start() {
  // The configured height is kept as the base, because Update overwrites `height` every frame.
  startY = height;
  // A configured speed of 10 becomes something from 8 to 12, and `initSpeed` keeps it for Update
  // to restore.
  initSpeed = speed = gameRandom().Range(speed - 2, speed + 2);
  if (!rb) rb = getComponent<Rigidbody>();
  if (!line) line = getComponent<LineRenderer>();
  if (findTarget()) dir = Normalize(target->transform().forward());
  if (LineRenderer* beam = line.get()) {
    // Shoot writes points 0 and 1, so both must exist beforehand.
    beam->positions.assign(2, transform().position());
    beam->startWidth = 0.2f;
    beam->endWidth = 0.95f;
    beam->setEnabled(false);
  }
  // Balanced by the -1 in OnCollisionEnter.
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->EnemyCalculate(1);
}

void UfoAI::Update() {
  const float dt = Time::deltaTime();
  speed = initSpeed;
  if (LineRenderer* beam = line.get()) {
    // A shot sets this timer to 0.2 s, and the beam goes dark when it runs out, or sooner if the
    // target leaves range.
    if (laserDuration > 0) {
      laserDuration -= dt;
      beam->setEnabled(firing);
    } else {
      beam->setEnabled(false);
    }
  }
  const bool hasTarget = findTarget();
  if (hasTarget && !friendly) Shoot();
  // The cosine is mapped to 0..1, so the height swings between `startY` and `startY +
  // hoverHeight`, `hoverSpeed` times per second.
  height = startY + hoverHeight * (0.5f + 0.5f * std::cos(Time::time() * hoverSpeed * kTwoPi));
  if (hasTarget) Move();
}

void UfoAI::Shoot() {
  GameObject* t = target.get();
  if (!t || bump || roundIsOver()) return;
  const Vec3 targetAt = t->transform().position();
  dist = (targetAt - transform().position()).sqrMagnitude();
  firing = dist < shootDist * shootDist;
  const float now = Time::time();
  // The aim point is renewed on its own clock, before the range test, and kept in between. A shot
  // therefore goes where the target was at the last renewal, off by up to `unsharpFactor` along x
  // and z.
  if (now - lastAim > aimRate) {
    Rng& rng = gameRandom();
    const float x = rng.Range(-unsharpFactor, unsharpFactor);
    const float z = rng.Range(-unsharpFactor, unsharpFactor);
    ufoAim = {x, 0, z};
    aim = targetAt + ufoAim;
    lastAim = now;
  }
  if (!firing) return;
  // Must come before the reload test, so the saucer stands still between shots too.
  speed = 0;  // it stops to shoot
  if (now - lastShot <= fireRate) return;
  if (AudioSource* sound = myAudio.get()) {
    sound->setPitch(gameRandom().Range(0.87f, 1.15f));
    sound->Play();
  }
  laserDuration = kShotShows;
  if (LineRenderer* beam = line.get()) {
    beam->setPosition(0, transform().position());
    beam->setPosition(1, aim);
  }
  if (GameObject* impact = ammus.get()) {
    InstantiateOptions at;
    at.position = aim;
    at.rotation = Quat::identity();
    Engine::current().instantiate(*impact, at);
  }
  lastShot = now;
}

void UfoAI::Move() {
  if (bump) return;
  const float dt = Time::deltaTime();
  // `spinSpeed` is in radians per second and is converted to degrees here: 1.16 is about 66
  // degrees per second. The spin goes on after the round is over, while the movement below does
  // not.
  transform().rotate({0, spinSpeed * dt * (180 / 3.14159265f), 0}, Space::World);
  GameObject* t = target.get();
  if (!t || roundIsOver()) return;
  dir = t->transform().position() + Vec3::up() * height - transform().position();
  // Needs `dir` from the line above, as the dodge is built partly from it.
  LookOut();
  // The spin eases toward one sense or the other, depending on which side along x the target lies.
  spinSpeed = Lerp(spinSpeed, dir.x > 0 ? kSpin : -kSpin, dt);
  // The sum is normalised, so a dodge bends the course without changing the speed.
  transform().translate(Normalize(dir + dodgeDir) * (speed * dt), Space::World);
}

void UfoAI::LookOut() {
  close_ = false;
  dodgeDir = Vec3{};
  const Vec3 at = transform().position();
  Physics::overlapSphere(at, kLookOutRadius, nearby_, 1u << kUfoLayer);
  GameObject* seen = nullptr;
  for (Collider* c : nearby_) {
    GameObject& other = c->gameObject();
    // The saucer's own colliders, its children's included, lie within the sphere and must not
    // count as obstacles.
    if (&other == &gameObject() || other.transform().isChildOf(transform()) || other.layer() != kUfoLayer) continue;
    close_ = true;
    const Vec3 from = other.transform().position();
    const Vec3 away = Normalize(Vec3{at.x - from.x, 0, at.z - from.z});
    // Twice the horizontal way out plus the way to the target, times 10, so its length is at most
    // 30. With several neighbours the last one in the list decides.
    dodgeDir = (away * 2 + Normalize(dir)) * 10;
    seen = &other;
  }
  nearby_.clear();  // keeps its storage, holds no pointer past this call
  // Reported when it changes rather than every frame (the line is built from the name).
  if (seen && !(lastSeen_ == ObjectRef(seen))) MyDebug::Log("ufo sees obstacle: " + seen->name());
  // Becomes null when nothing is near, so meeting the same neighbour again is logged anew.
  lastSeen_ = seen;
}

void UfoAI::OnCollisionEnter(const Collision& collision) {
  // The `bump` test lets one crash count only once, however many contacts follow.
  if (bump || !collision.gameObject || collision.gameObject->layer() == kUfoGroundLayer) return;
  if (Rigidbody* body = rb.get()) body->setUseGravity(true);
  if (GameObject* effect = exploPrefab.get()) {
    InstantiateOptions at;
    at.position = transform().position();
    at.rotation = Quat::identity();
    Engine::current().instantiate(*effect, at);
  }
  bump = true;
  firing = false;
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->EnemyCalculate(-1);
  log::info("actors", gameObject().name() + " crashed into " + collision.gameObject->name());
}

}  // namespace zuvo
