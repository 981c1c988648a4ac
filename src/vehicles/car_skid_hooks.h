#pragma once
// The player car's tyre-mark hooks: the two skid objects at the rear wheels
// ("skidLeft", "skidRight"), their mark emitters (SkidmarkerCS) and the sand
// and snow trails made for each side. A car without both skid objects gets
// no markers and no trails and simply lays no marks; every call here is then
// a no-op, as is any call on a trail whose template the round manager lacks.
#include <array>

#include "platform/core/handle.h"
#include "vehicles/ground_probe.h"

namespace zuvo {

class GameObject;
class ParticleSystem;
class SkidmarkerCS;

class CarSkidHooks {
 public:
  ObjectRef skidRight, skidLeft;  // the car's children of those names
  Ref<SkidmarkerCS> skidL, skidR;
  // The trail objects made for each side.
  ObjectRef skidSandLeftPrefab, skidSnowLeftPrefab, skidSandRightPrefab, skidSnowRightPrefab;
  // [0] the sand trail, [1] the snow trail.
  std::array<Ref<ParticleSystem>, 2> skidmarksLeft, skidmarksRight;

  // Finds the direct children "skidLeft" and "skidRight"; an emitter a skid
  // object carries of its own is destroyed (the trails replace it).
  void find(GameObject& car);
  bool hasBothSkidObjects() const;

  // Adds a marker to each skid object (`parked` copied in; `removed` on
  // stages without tyre marks) and makes the four trails from the templates,
  // stopped. Needs both skid objects.
  void create(bool parked, bool removed, GameObject* sandTemplate, GameObject* snowTemplate);

  void setSkidding(bool skidding);
  void setParked(bool parked);
  // Sand: the sand trails play and the snow ones stop; Snow: the reverse;
  // hard ground: all four stop.
  void showTrailsFor(GroundKind kind);
  void stopTrails();

  // Unparents both skid objects, so the marks they laid stay in the world.
  void detach();
  // Destroys the two skid objects and the four trails.
  void destroyAll();

 private:
  void eachTrail(void (*action)(ParticleSystem&));
};

}  // namespace zuvo
