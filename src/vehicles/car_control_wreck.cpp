// The wreck of a wheel-physics vehicle: the body stops, the wheels go, the
// parts fly apart and the round (or the enemy count) hears of it.
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "round/general_manager.h"
#include "stage/destroy_soon_cs.h"
#include "vehicles/axle_info.h"
#include "vehicles/car_break_up.h"
#include "vehicles/car_control.h"
#include "vehicles/car_control_rules.h"

namespace zuvo {

namespace {
constexpr float kWreckBrakeTorque = 100;
constexpr float kBodyPartSpin = 80000;
constexpr float kBodyPartThrow = 20000;
constexpr float kPartSpin = 10000;

Vec3 randomSpin(float most) {
  Rng& rng = gameRandom();
  return Vec3{rng.Value(), rng.Value(), rng.Value()} * most;
}
}  // namespace

void CarControl::CarCrash() {
  if (crashed) return;
  // Set before anything else, so a call that leads back here returns at once and the round or
  // enemy count hears of the wreck a single time.
  crashed = true;
  Engine& engine = Engine::current();
  Rigidbody* body = rb.get();
  // Read before the body is stopped, because the body part is thrown with the full speed of
  // travel.
  const Vec3 velocity = body ? body->velocity() : Vec3{};
  if (body) {
    body->setUseGravity(false);
    body->setIsKinematic(true);
    body->setVelocity(velocity * 0.5f);
  }

  if (GameObject* seated = driver.get()) {
    // Detached because the vehicle is switched off at the end, and a child would vanish with it.
    seated->transform().setParent(nullptr);
    if (!isPlayer) seated->sendMessage("DriverOut", MessageArg{}, SendOptions::RequireReceiver);
  }

  for (const Ref<AxleInfo>& axle : axleInfos) {
    AxleInfo* a = axle.get();
    if (!a) continue;
    for (WheelCollider* w : {a->leftWheel.get(), a->rightWheel.get()}) {
      if (!w) continue;
      w->setMotorTorque(0);
      w->setBrakeTorque(kWreckBrakeTorque);
      engine.destroy(w);
    }
  }

  // Has to run before setActive(false), for the same reason as the driver: parts still attached
  // would be switched off too.
  throwParts(velocity);

  if (GeneralManager* gm = GeneralManager::Instance.get()) {
    if (isPlayer) gm->GameOver();
    else gm->EnemyCalculate(-1);
  }
  if (GameObject* explosion = exploPrefab.get()) {
    InstantiateOptions at;
    at.position = transform().position();
    at.rotation = Quat::identity();
    engine.instantiate(*explosion, at);
  }
  gameObject().setActive(false);
}

void CarControl::throwParts(Vec3 velocity) {
  Engine& engine = Engine::current();
  const float vehicleMass = rb ? rb->mass() : 1.0f;
  // Empty references are counted as well, so the share of each ordinary part depends on the length
  // of the list, not on the parts found.
  const int partCount = static_cast<int>(vehicleParts.size());
  for (const ObjectRef& ref : vehicleParts) {
    GameObject* part = ref.get();
    if (!part) continue;
    part->setLayer(kDebrisLayer);
    part->transform().setParent(nullptr);
    // Clears the simple shapes, leaving a mesh collider, where there is one, to give the loose
    // part its solid form.
    for (CapsuleCollider* c : part->getComponents<CapsuleCollider>()) engine.destroy(c);
    for (BoxCollider* c : part->getComponents<BoxCollider>()) engine.destroy(c);
    if (MeshCollider* mesh = part->getComponent<MeshCollider>()) {
      mesh->setIsTrigger(false);
    }
    Rigidbody* partBody = part->getComponent<Rigidbody>();
    if (!partBody) partBody = part->addComponent<Rigidbody>();
    const bool isBody = part->name() == "kori";
    partBody->setMass(car_control::partMass(vehicleMass, partCount, isBody));
    if (isBody) {
      partBody->addTorque(randomSpin(kBodyPartSpin), ForceMode::Force);
      // The throw follows the velocity before the wreck, so a vehicle hit while standing still
      // gets no throw here, only spin.
      partBody->addForce(velocity * kBodyPartThrow, ForceMode::Force);
    } else {
      partBody->addTorque(randomSpin(kPartSpin), ForceMode::Impulse);
    }
    // The player's wreckage goes without this component; only parts of other vehicles receive it.
    if (!isPlayer) part->addComponent<DestroySoonCS>();
  }
}

}  // namespace zuvo
