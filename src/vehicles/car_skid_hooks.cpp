/*
 * Ties the car's two skid objects to their markers and trails. find has to run first, because
 * create builds on the objects it finds; after that the controller only switches the results on
 * and off, until detach or destroyAll ends their use. Emitters and markers are held as handles and
 * looked up at each use, so one that was never made is simply passed over.
 */
#include "vehicles/car_skid_hooks.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system_component.h"
#include "vehicles/skidmarker_cs.h"

namespace zuvo {

namespace {
// Looks only at direct children and passes over those already marked for destruction, so a dying
// object is not picked up by name.
GameObject* directChild(GameObject& parent, const std::string& name) {
  for (Transform* child : parent.transform().children()) {
    if (!child->gameObject().isDoomed() && child->gameObject().name() == name) return &child->gameObject();
  }
  return nullptr;
}

// One trail for one side, next to the skid object and under the same parent.
ObjectRef makeTrail(GameObject* trailTemplate, GameObject& skid, const char* name, Ref<ParticleSystem>& emitter) {
  if (!trailTemplate) return {};
  InstantiateOptions at;
  at.position = skid.transform().position();
  at.rotation = skid.transform().rotation();
  // The parent is the skid object's own parent, the car, so the trail moves with the car and is
  // not carried off when detach unparents the skid object.
  at.parent = skid.transform().parent();
  GameObject* trail = Engine::current().instantiate(*trailTemplate, at);
  trail->setName(name);
  emitter = trail->getComponentInChildren<ParticleSystem>(true);
  return ObjectRef(trail);
}

void play(ParticleSystem& p) {
  // Guarded so that a trail already running is not told to start again.
  if (!p.isPlaying()) p.play();
}
void stop(ParticleSystem& p) { p.stop(); }
}  // namespace

void CarSkidHooks::find(GameObject& car) {
  skidLeft = directChild(car, "skidLeft");
  skidRight = directChild(car, "skidRight");
  for (const ObjectRef& skid : {skidLeft, skidRight}) {
    if (!skid) continue;
    if (ParticleSystem* own = skid->getComponent<ParticleSystem>()) Engine::current().destroy(own);
  }
}

bool CarSkidHooks::hasBothSkidObjects() const { return skidLeft && skidRight; }

void CarSkidHooks::create(bool parked, bool removed, GameObject* sandTemplate, GameObject* snowTemplate) {
  if (!hasBothSkidObjects()) return;
  skidL = skidLeft->addComponent<SkidmarkerCS>();
  skidR = skidRight->addComponent<SkidmarkerCS>();
  // Only now do the markers exist; before this point setParked would find none and the value would
  // be lost.
  setParked(parked);
  if (removed) {
    skidL->Remove();
    skidR->Remove();
  }
  skidSandLeftPrefab = makeTrail(sandTemplate, *skidLeft, "skidSandLeft", skidmarksLeft[0]);
  skidSnowLeftPrefab = makeTrail(snowTemplate, *skidLeft, "skidSnowLeft", skidmarksLeft[1]);
  skidSandRightPrefab = makeTrail(sandTemplate, *skidRight, "skidSandRight", skidmarksRight[0]);
  skidSnowRightPrefab = makeTrail(snowTemplate, *skidRight, "skidSnowRight", skidmarksRight[1]);
  // The trails start out silent, whatever their templates do, until showTrailsFor picks one for
  // the ground.
  stopTrails();
}

void CarSkidHooks::setSkidding(bool skidding) {
  if (SkidmarkerCS* l = skidL.get()) l->skidding = skidding;
  if (SkidmarkerCS* r = skidR.get()) r->skidding = skidding;
}

void CarSkidHooks::setParked(bool parked) {
  if (SkidmarkerCS* l = skidL.get()) l->parked = parked;
  if (SkidmarkerCS* r = skidR.get()) r->parked = parked;
}

void CarSkidHooks::eachTrail(void (*action)(ParticleSystem&)) {
  for (auto* side : {&skidmarksLeft, &skidmarksRight})
    for (const Ref<ParticleSystem>& trail : *side)
      if (ParticleSystem* p = trail.get()) action(*p);
}

void CarSkidHooks::stopTrails() { eachTrail(stop); }

void CarSkidHooks::showTrailsFor(GroundKind kind) {
  for (auto* side : {&skidmarksLeft, &skidmarksRight}) {
    if (ParticleSystem* sand = (*side)[0].get()) kind == GroundKind::Sand ? play(*sand) : stop(*sand);
    if (ParticleSystem* snow = (*side)[1].get()) kind == GroundKind::Snow ? play(*snow) : stop(*snow);
  }
}

void CarSkidHooks::detach() {
  // Only the skid objects are released; the trails remain children of the car.
  for (const ObjectRef& skid : {skidLeft, skidRight})
    if (GameObject* s = skid.get()) s->transform().setParent(nullptr);
}

void CarSkidHooks::destroyAll() {
  Engine& engine = Engine::current();
  for (const ObjectRef& o : {skidLeft, skidRight, skidSandLeftPrefab, skidSnowLeftPrefab, skidSandRightPrefab,
                             skidSnowRightPrefab})
    if (GameObject* g = o.get()) engine.destroy(g);
}

}  // namespace zuvo
