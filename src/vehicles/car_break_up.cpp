/*
 * Turns a list of car parts into loose bodies, one part at a time. Each gets its layer, tag and
 * body first, then its spin and blast, and last its collider and navigation obstacle. The helpers
 * add what a part lacks and leave what it already has.
 */
#include "vehicles/car_break_up.h"

#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/type_info.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_api.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_filter.h"

namespace zuvo {

namespace {
constexpr float kBlastLift = 3;

void giveHullCollider(GameObject& part) {
  auto* filter = part.getComponent<MeshFilter>();
  const render::MeshData* mesh = filter ? filter->meshData() : nullptr;
  if (!mesh || mesh->empty()) return;  // nothing to build a hull from: the piece falls through
  auto* hull = part.addComponent<MeshCollider>();
  // Convex because the piece is a moving body, for which physics engines commonly need a convex
  // shape.
  hull->setConvex(true);
  hull->setMesh(mesh->positions, mesh->indices);
}

// Pursuers path around debris once navigation obstacles exist in the game.
void giveCarvingObstacle(GameObject& part) {
  // Looked up by name at run time, so an unregistered type just means that no obstacle is added.
  const TypeInfo* obstacle = ComponentRegistry::instance().find("NavMeshObstacle");
  if (!obstacle) return;
  // An obstacle already marked for destruction does not count, so the piece gets a fresh one.
  for (const auto& c : part.components())
    if (!c->isDoomed() && &c->type() == obstacle) return;
  Component* added = part.addComponent(*obstacle);
  // The field is reached through its description, so its kind is checked before the address is
  // treated as a bool.
  if (const FieldInfo* carving = added ? obstacle->findField("carving") : nullptr;
      carving && carving->kind == FieldKind::Bool && !carving->isArray)
    *static_cast<bool*>(carving->address(*added)) = true;
}
}  // namespace

// A case-sensitive search anywhere in the name: "etukori_2" counts, "Kori" does not.
bool isCarPartName(const std::string& name) {
  static constexpr std::string_view kParts[] = {"kori",  "rengas", "renkaat", "quil",  "turbo",
                                                "Driver", "kauha", "propelli", "siivet"};
  for (std::string_view p : kParts)
    if (name.find(p) != std::string::npos) return true;
  return false;
}

void destroyComponentsNamed(GameObject& object, const std::string& typeName) {
  for (const auto& c : object.components())
    if (!c->isDoomed() && c->type().name == typeName) Engine::current().destroy(c.get());
}

void breakUp(const std::vector<ObjectRef>& parts, const BreakUp& how) {
  for (const ObjectRef& ref : parts) {
    GameObject* part = ref.get();
    if (!part) continue;
    part->setLayer(kDebrisLayer);
    if (how.retag) part->setTag("Score");
    destroyComponentsNamed(*part, "TiltCS");
    Rigidbody* body = part->getComponent<Rigidbody>();
    if (!body) body = part->addComponent<Rigidbody>();
    const bool isBody = part->name().find("kori") != std::string::npos;
    // The division is between integers: a body mass of 200 gives 50 for other parts, and 150 gives
    // 37.
    body->setMass(static_cast<float>(isBody ? how.bodyMass : how.bodyMass / 4));
    // A velocity change ignores mass, so light and heavy parts get the same push; the blast below
    // works the same way.
    body->addTorque(how.carForward, ForceMode::VelocityChange);
    Vec3 centre = how.carPosition + how.impactDirection;
    // Drawn anew for each part from the game's stream; with jitter 0 nothing is drawn, which
    // leaves later draws from it unshifted.
    if (how.blastJitter > 0) centre += gameRandom().InsideUnitSphere() * how.blastJitter;
    body->addExplosionForce(how.blastForce, centre, how.blastRadius, kBlastLift, ForceMode::VelocityChange);
    if (!part->getComponent<Collider>()) giveHullCollider(*part);
    // Must follow the hull step, so that a collider just added is also kept from hitting the
    // wreck.
    if (how.carCollider && how.carCollider->inWorld())
      for (Collider* own : part->getComponents<Collider>())
        if (own->inWorld()) Physics::ignoreCollision(own, how.carCollider);
    giveCarvingObstacle(*part);
  }
}

}  // namespace zuvo
