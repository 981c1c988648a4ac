/*
 * Runs a zombie from its spawn to its burst. Rise clones a template, Start sets up the clips and
 * plays the rising one, and Update then picks a gait from `speeding` every frame. Collisions and
 * triggers both lead to Touched, which filters the touch, and on to Kill, which scores, leaves a
 * stain and destroys the object. `burst` is the latch that turns any later touch or Kill into a
 * no-op.
 */
#include "actors/zombie_ctrl.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animation.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kZombieFade = 0.3f;
constexpr float kRiseClipSpeed = 0.75f;
constexpr int kRiseLayer = 1;
constexpr int kZombieMinYaw = -111, kZombieMaxYaw = 111;  // whole degrees, the top excluded

bool zombieIgnoresLayer(int layer) { return layer == 8 || layer == 11 || layer == 14 || layer == 15; }
}  // namespace

void ZombieCtrl::describe(TypeBuilder<ZombieCtrl>& b) {
  b.name("ZombieCtrl")
      .field("walkSpeed", &ZombieCtrl::walkSpeed)
      .field("jogSpeed", &ZombieCtrl::jogSpeed)
      .field("runSpeed", &ZombieCtrl::runSpeed)
      .field("walkAnimSpeed", &ZombieCtrl::walkAnimSpeed)
      .field("jogAnimSpeed", &ZombieCtrl::jogAnimSpeed)
      .field("runAnimSpeed", &ZombieCtrl::runAnimSpeed)
      .field("idleAnim", &ZombieCtrl::idleAnim)
      .field("walkAnim", &ZombieCtrl::walkAnim)
      .field("jogAnim", &ZombieCtrl::jogAnim)
      .field("runAnim", &ZombieCtrl::runAnim)
      .field("resurrectAnim", &ZombieCtrl::resurrectAnim)
      .field("bloodStain", &ZombieCtrl::bloodStain)
      .field("bloodStain2", &ZombieCtrl::bloodStain2)
      .field("particleHeight", &ZombieCtrl::particleHeight)
      .field("particleRot", &ZombieCtrl::particleRot)
      .field("value", &ZombieCtrl::value)
      .message("Kill", &ZombieCtrl::Kill);
}

GameObject* ZombieCtrl::Rise(const GameObject& source, Vec3 at, bool counted) {
  InstantiateOptions options;
  options.position = at;
  options.rotation = Euler(0, static_cast<float>(gameRandom().Range(kZombieMinYaw, kZombieMaxYaw)), 0);
  // The copy stays inactive until `counted` is set, so its own callbacks do not run with the
  // template's value.
  options.startInactive = true;
  GameObject* copy = Engine::current().instantiate(source, options);
  if (!copy) return nullptr;
  if (ZombieCtrl* zombie = copy->getComponent<ZombieCtrl>()) zombie->counted = counted;
  copy->setActive(true);
  return copy;
}

void ZombieCtrl::Start() {
  if (!anim) anim = getComponentInChildren<Animation>();
  if (!navmesh) navmesh = getComponent<NavMeshAgent>();
  // Overwrites whatever `speeding` held. Update walks for any value above 1, jogs at 1 and runs at
  // 0; a negative value selects no gait.
  speeding = 3;
  Animation* a = anim.get();
  if (!a) return;
  a->stop();
  const std::pair<const std::string*, float> speeds[] = {
      {&walkAnim, walkAnimSpeed}, {&jogAnim, jogAnimSpeed}, {&runAnim, runAnimSpeed}};
  for (const auto& [clip, speed] : speeds)
    if (AnimationState* s = a->state(*clip)) s->speed = speed;
  if (AnimationState* rise = a->state(resurrectAnim)) {
    rise->speed = kRiseClipSpeed;
    // The rising clip gets its own layer because Update cross-fades to the walk from its first
    // frame, while the zombie is still getting up.
    rise->layer = kRiseLayer;
  }
  a->play(resurrectAnim);
}

void ZombieCtrl::gait(const std::string& clip, float agentSpeed, const char* type) {
  if (Animation* a = anim.get()) a->crossFade(clip, kZombieFade);
  if (NavMeshAgent* agent = navmesh.get()) {
    // Each call closes the fraction deltaTime of the gap to the wanted speed: from 0 toward 1.4 in
    // a 0.02 s frame the agent gains 0.028, and a little less the next time. The clamp to 1 keeps
    // a frame longer than a second from overshooting.
    const float k = std::clamp(Time::deltaTime(), 0.0f, 1.0f);
    agent->setSpeed(agent->speed() + (agentSpeed - agent->speed()) * k);
  }
  zombieType = type;
}

void ZombieCtrl::Update() {
  if (speeding > 1) gait(walkAnim, walkSpeed, "walker");
  if (speeding == 1) gait(jogAnim, jogSpeed, "jogger");
  if (speeding == 0) gait(runAnim, runSpeed, "runner");
  NavMeshAgent* agent = navmesh.get();
  // Comes after the gait choice so that on arrival the idle clip and a wanted speed of 0 replace
  // the walk chosen in the same frame. The mesh test goes first because a remaining distance means
  // nothing for an agent that is off the mesh.
  if (agent && agent->isOnNavMesh() && agent->remainingDistance() <= agent->stoppingDistance()) gait(idleAnim, 0, "stopper");
}

bool ZombieCtrl::countsAsHit(const GameObject& other) {
  if (zombieIgnoresLayer(other.layer())) return false;
  return other.compareTag("Player") || other.compareTag("Enemy") || other.compareTag("Tank");
}

void ZombieCtrl::OnCollisionEnter(const Collision& collision) { Touched(collision.gameObject); }

void ZombieCtrl::OnTriggerEnter(Collider* other) {
  if (!other) return;
  // Tag and layer are judged on the rigidbody's object, since the collider that touched may sit on
  // an untagged child of the vehicle.
  Rigidbody* body = other->attachedRigidbody();
  Touched(body ? &body->gameObject() : &other->gameObject());
}

void ZombieCtrl::Touched(GameObject* other) {
  if (burst || !other || !countsAsHit(*other)) return;
  const bool byPlayer = other->compareTag("Player");
  const GeneralManager* gm = GeneralManager::Instance.get();
  // Returns before `player` is set, so a touch made too early cannot credit the player with a
  // later burst by something else.
  if (byPlayer && gm && !gm->gameStarted) return;
  if (byPlayer) player = true;
  Kill();
}

void ZombieCtrl::Kill() {
  if (burst) return;
  burst = true;
  GeneralManager* gm = GeneralManager::Instance.get();
  if (player && gm) gm->ZombieScore(value);
  if (GameObject* stain = (player ? bloodStain : bloodStain2).get()) {
    const Vec3 at = transform().position();
    InstantiateOptions options;
    // The stain takes the zombie's x and z but a fixed height: with the default, a zombie at (3,
    // 0.4, 7) leaves it at (3, 0.01, 7).
    options.position = Vec3{at.x, particleHeight, at.z};
    options.rotation = Euler(static_cast<float>(particleRot), 0, 0);
    Engine::current().instantiate(*stain, options);
  }
  if (gm && counted) gm->ZombieCalculate(-1);
  Engine::current().destroy(&gameObject());
}

}  // namespace zuvo
