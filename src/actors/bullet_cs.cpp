/*
 * Moves a projectile in one of two ways and ends it through Detonate. With physics, Start gives a
 * single push and the solver carries it; without, Update steps the transform and sweep looks for
 * overlaps around the new position. Contacts reported by the engine go through OnCollisionEnter.
 * The detonated flag stops later movement, sweeps and contact handling while the spent object
 * waits to be destroyed.
 */
#include "actors/bullet_cs.h"

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system_component.h"
#include "platform/render/renderer_component.h"

namespace zuvo {

namespace {
constexpr float kSpentMass = 90;
constexpr float kLingers = 1;  // seconds between detonating and going
}  // namespace

void BulletCS::describe(TypeBuilder<BulletCS>& b) {
  b.name("BulletCS")
      .field("usePhysics", &BulletCS::usePhysics)
      .field("timer", &BulletCS::timer)
      .field("speed", &BulletCS::speed)
      .field("power", &BulletCS::power)
      .field("explosionPrefab", &BulletCS::explosionPrefab)
      .field("bulletSize", &BulletCS::bulletSize)
      .field("omaPartikkeli", &BulletCS::omaPartikkeli)
      .field("firePrefab", &BulletCS::firePrefab)
      .validate([](const BulletCS& s, std::vector<std::string>& errors) {
        // Written as a negated comparison so that NaN is rejected along with negative values.
        if (!(s.bulletSize >= 0)) errors.push_back("bulletSize must be >= 0");
        if (!(s.timer >= 0)) errors.push_back("timer must be >= 0");
      });
}

void BulletCS::Start() {
  rb = getComponent<Rigidbody>();
  if (!omaPartikkeli) omaPartikkeli = getComponent<ParticleSystem>();
  if (Rigidbody* body = rb.get(); body && usePhysics) body->addForce(transform().forward() * power);
}

void BulletCS::Update() {
  // The frame that uses up the timer only counts down; the detonation follows in the next Update.
  if (timer > 0) {
    timer -= Time::deltaTime();
  } else if (!detonated) {
    Detonate(transform().position());
  }
  if (usePhysics || detonated) return;
  transform().translate(transform().forward() * (static_cast<float>(speed) * Time::deltaTime()), Space::World);
  sweep();
}

// Any tag not listed gives Nothing, and the sweep passes over such colliders without detonating.
BulletCS::Hit BulletCS::hitOf(const GameObject& target) {
  if (target.compareTag("Player") || target.compareTag("Enemy") || target.compareTag("Tank") ||
      target.compareTag("Breakable"))
    return Hit::Bump;
  if (target.compareTag("Explodable")) return Hit::Splode;
  if (target.compareTag("Untagged")) return Hit::Stop;
  return Hit::Nothing;
}

void BulletCS::tell(GameObject& target, Hit hit) {
  if (hit == Hit::Splode) {
    target.sendMessage("Splode");
  } else if (hit == Hit::Bump) {
    if (target.compareTag("Player")) target.sendMessage("GotHit", 1);
    target.sendMessage("Bump");
  }
}

// Both lists are members so their storage is reused from frame to frame, and both must be empty
// again before the next sweep.
void BulletCS::sweep() {
  Physics::overlapSphere(transform().position(), bulletSize, caught_, Physics::kAllLayers);
  // Handles first: a message may destroy what the sweep found.
  for (Collider* c : caught_) found_.emplace_back(c);
  caught_.clear();
  // Every catch detonates the shell once more, at the caught collider.
  for (const Ref<Collider>& ref : found_) {
    Collider* c = ref.get();
    // The sphere also catches the shell's own collider, which must not set it off.
    if (!c || &c->gameObject() == &gameObject()) continue;
    GameObject& target = c->gameObject();
    const Hit hit = hitOf(target);
    if (hit == Hit::Nothing) continue;
    Detonate(c->transform().position());
    tell(target, hit);
  }
  found_.clear();
}

void BulletCS::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  // A spent shell remains a moving body for its last second, so its later contacts are ignored
  // here.
  if (detonated || !other || other == &gameObject() || other->compareTag("Ground")) return;
  const Vec3 at = collision.contactCount > 0 ? collision.points[0].point : transform().position();
  // Tags are not sorted by hitOf here: whatever is not "Explodable" gets "Bump", even with a tag
  // the sweep would ignore.
  tell(*other, other->compareTag("Explodable") ? Hit::Splode : Hit::Bump);
  // The message has already been sent, so the target may be doomed by now; the fire would become
  // its child and is left out in that case.
  if (const GameObject* fire = firePrefab.get(); fire && !other->isDoomed()) {
    InstantiateOptions put;
    put.position = at;
    put.rotation = Quat::identity();
    if (GameObject* made = Engine::current().instantiate(*fire, put)) made->transform().setParent(&other->transform());
  }
  Detonate(at);
}

// May run several times for one shell, since a sweep calls it per catch. Each run creates another
// effect, and explosion keeps the latest.
void BulletCS::Detonate(Vec3 point) {
  detonated = true;
  if (Renderer* r = getComponent<Renderer>()) r->setEnabled(false);
  if (Rigidbody* body = rb.get()) {
    body->setMass(kSpentMass);
    const float v = body->velocity().magnitude();
    // The push grows with the square of the speed: at 10 units per second it is 0.5 x 90 x 100 =
    // 4500.
    body->addForce(transform().forward() * (0.5f * kSpentMass * v * v));
  }
  if (const GameObject* effect = explosionPrefab.get()) {
    InstantiateOptions at;
    at.position = point;
    at.rotation = Quat::identity();
    explosion = Engine::current().instantiate(*effect, at);
  }
  Engine::current().destroy(&gameObject(), kLingers);
}

}  // namespace zuvo
