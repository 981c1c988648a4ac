/*
 * Moves a bystander straight ahead and turns it into a tumbling wreck when it is hit. A contact or
 * a Bump message sets `bump`, and the next Update carries out the wreck; from then on `romutettu`
 * stops the steady movement and leaves the body to physics. Leaving the bounds goes through Remove
 * and a wreck through delayedRemove, and both end by deactivating the object. OnEnable undoes the
 * body changes of a wreck, using the constraints Awake saved.
 */
#include "actors/civilian_ai.h"

#include <string>

#include "actors/pursuit_rules.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/my_debug.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector_math.h"
#include "platform/physics/collision.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kWalkingMass = 600;
constexpr float kWreckMass = 50;
constexpr float kWreckPush = 10, kWreckPushRadius = 3, kWreckPushUp = 3;
constexpr float kWreckLies = 6.5f;
constexpr float kCoastSpeed = 0.01f, kCoastRate = 0.7f;

std::string describePosition(Vec3 p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}
}  // namespace

void CivilianAI::describe(TypeBuilder<CivilianAI>& b) {
  b.name("CivilianAI")
      .field("exploPrefab", &CivilianAI::exploPrefab)
      .field("moveSpeed", &CivilianAI::moveSpeed)
      .field("hold", &CivilianAI::hold)
      .field("rb", &CivilianAI::rb)
      .message("Hold", &CivilianAI::Hold)
      .message("Remove", &CivilianAI::Remove)
      .message("Bump", &CivilianAI::Bump);
}

// Height plays no part, and the edges themselves are inside: with top at 100, z = 100 stays and z
// = 100.5 is out.
bool CivilianAI::outsideBounds(Vec3 p, int top, int bottom, int left, int right) {
  return p.z > static_cast<float>(top) || p.z < static_cast<float>(bottom) || p.x < static_cast<float>(left) ||
         p.x > static_cast<float>(right);
}

void CivilianAI::Awake() {
  if (!rb) rb = getComponent<Rigidbody>();
  // The template's freezes, put back on every activation after a wreck released them.
  if (const Rigidbody* body = rb.get()) authoredConstraints_ = body->constraints();
}

void CivilianAI::OnEnable() {
  romutettu = false;
  Rigidbody* body = rb.get();
  if (!body) return;
  body->setMass(kWalkingMass);
  body->setVelocity({});
  body->setAngularVelocity({});
  body->setUseGravity(false);
  body->setConstraints(authoredConstraints_);
  body->setIsKinematic(true);
  // The body must end up non-kinematic, since a kinematic one would not react to the push in
  // wreck().
  body->setIsKinematic(false);
}

void CivilianAI::Start() {
  if (!rb) rb = getComponent<Rigidbody>();
  if (Rigidbody* body = rb.get()) body->setUseGravity(false);
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->CivilianCalculate(1);
}

void CivilianAI::Update() {
  // Comes before the `hold` check, so a bystander standing still can be wrecked too.
  if (bump) wreck();
  if (hold || romutettu) return;
  const GeneralManager* gm = GeneralManager::Instance.get();
  const float dt = Time::deltaTime();
  // Closes a share of the gap to 0.01: a speed of 12 and a 0.1 s frame give 12 - 11.99 * 0.07,
  // about 11.16. The clamp keeps a very long frame from overshooting.
  if (gm && gm->gameOver) moveSpeed += (kCoastSpeed - moveSpeed) * Clamp(kCoastRate * dt, 0.0f, 1.0f);
  Transform& t = transform();
  t.translate(t.forward() * (moveSpeed * dt), Space::World);
  // Without a manager there are no bounds to test, so the bystander keeps moving.
  if (!gm) return;
  const Vec3 p = t.position();
  if (outsideBounds(p, gm->top, gm->bottom, gm->left, gm->right)) {
    MyDebug::Log("removing.." + describePosition(p));
    Remove();
  }
}

void CivilianAI::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (romutettu || !other) return;
  if (other->layer() == pursuit::kGroundLayer || other->layer() == pursuit::kWreckLayer) return;
  MyDebug::Log(gameObject().name() + " crashed to: " + other->name());
  const Vec3 toOther = other->transform().position() - transform().position();
  // An offset of (3, 0, 4) becomes (0.6, 0, 0.8). Objects at nearly the same position give a zero
  // vector, as normalizing would divide by almost nothing.
  cPoint = toOther.magnitude() < 0.00001f ? Vec3{} : Normalize(toOther);
  if (other->compareTag("Explodable")) {
    // The prop's effect comes from the round's manager, the bystander's own from its
    // `exploPrefab`. The prop is switched off even when there is no effect to show.
    if (const GeneralManager* gm = GeneralManager::Instance.get()) {
      if (const GameObject* explosion = gm->exploPrefab.get()) {
        InstantiateOptions at;
        at.position = other->transform().position();
        at.rotation = Quat::identity();
        Engine::current().instantiate(*explosion, at);
      }
    }
    other->setActive(false);
  }
  bump = true;
}

void CivilianAI::SetTarget(Transform* t) { endPoint = t ? ObjectRef(&t->gameObject()) : ObjectRef(); }

void CivilianAI::Remove() {
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->CivilianCalculate(-1);
  gameObject().setActive(false);
}

void CivilianAI::Bump() {
  if (!romutettu) bump = true;
}

void CivilianAI::wreck() {
  bump = false;
  if (GeneralManager* gm = GeneralManager::Instance.get()) {
    gm->CivilianScore(1);
    gm->CivilianCalculate(-1);
  }
  if (romutettu) return;
  romutettu = true;
  const Vec3 at = transform().position();
  if (const GameObject* explosion = exploPrefab.get()) {
    InstantiateOptions where;
    where.position = at;
    where.rotation = Euler(-90, 0, 0);
    Engine::current().instantiate(*explosion, where);
  }
  if (Rigidbody* body = rb.get()) {
    body->setUseGravity(true);
    // The freezes must be released before the push, or they would hold the body back from
    // tumbling.
    body->setConstraints(RigidbodyConstraints::None);
    body->setMass(kWreckMass);
    // The push starts one unit from the centre, on the side of the thing hit, so the body is
    // thrown away from it.
    body->addExplosionForce(kWreckPush, at + cPoint, kWreckPushRadius, kWreckPushUp, ForceMode::VelocityChange);
  }
  startCoroutine(delayedRemove(Ref<CivilianAI>(this)));
}

Task CivilianAI::delayedRemove(Ref<CivilianAI> self) {
  co_await WaitForSeconds{kWreckLies};
  // Does not go through Remove, because wreck() has already taken this bystander off the live
  // count and Remove would take off another.
  if (CivilianAI* c = self.get()) c->gameObject().setActive(false);
}

}  // namespace zuvo
