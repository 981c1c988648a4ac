/*
 * Start does all the work in one pass: it reads the group's centre and forward axis once, then
 * gives each rendered piece a body, a spin and a kick, so all pieces share one blast origin.
 */
#include "stage/add_explo_force.h"

#include "platform/core/game_object.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer_component.h"
#include "stage/blast_push.h"

namespace zuvo {

namespace {
constexpr float kDebrisKick = 70;
constexpr float kDebrisRadius = 2.7f;
constexpr int kSpinLow = -2;
constexpr int kSpinHigh = 2;  // exclusive: spins of -2 to 1
}  // namespace

void AddExploForce::describe(TypeBuilder<AddExploForce>& b) { b.name("AddExploForce"); }

void AddExploForce::Start() {
  const Vec3 centre = transform().position();
  const Vec3 axis = transform().forward();
  for (Renderer* piece : gameObject().getComponentsInChildren<Renderer>()) {
    GameObject& o = piece->gameObject();
    Rigidbody* body = o.getComponent<Rigidbody>();
    if (!body) body = o.addComponent<Rigidbody>();
    // Draws -2, -1, 0 or 1 for each piece, so some pieces get no spin from this.
    body->addTorque(axis * static_cast<float>(effectsRandom().Range(kSpinLow, kSpinHigh)), ForceMode::Impulse);
    body->addExplosionForce(kDebrisKick, centre, kDebrisRadius, kBlastLift, ForceMode::Impulse);
  }
}

}  // namespace zuvo
