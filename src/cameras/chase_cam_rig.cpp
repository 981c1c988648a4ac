/*
 * Places the rig relative to the tagged vehicle in LateUpdate, using wanted() both to jump to a
 * new target and to ease toward the current one.
 */
#include "cameras/chase_cam_rig.h"

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/math/vector_math.h"

namespace zuvo {

void ChaseCamRig::describe(TypeBuilder<ChaseCamRig>& b) {
  b.name("ChaseCamRig")
      .field("distance", &ChaseCamRig::distance)
      .field("height", &ChaseCamRig::height)
      .field("lookHeight", &ChaseCamRig::lookHeight)
      .field("followSpeed", &ChaseCamRig::followSpeed);
}

// Flattening the heading keeps the vehicle's pitch from raising or lowering the rig. A vehicle
// pointing straight up or down has no heading left, so world forward stands in.
Vec3 ChaseCamRig::wanted(const Transform& t) const {
  Vec3 back = t.forward();
  back.y = 0;
  back = Normalize(back);
  if (back == Vec3{}) back = Vec3::forward();
  return t.position() - back * distance + Vec3::up() * height;
}

void ChaseCamRig::LateUpdate() {
  GameObject* player = target.get();
  if (!player || !player->compareTag("Player")) {
    player = Engine::current().findWithTag("Player");
    target = player;
    if (player) transform().setPosition(wanted(player->transform()));
  }
  if (!player) return;
  const Transform& t = player->transform();
  transform().setPosition(Lerp(transform().position(), wanted(t), followSpeed * Time::deltaTime()));
  transform().lookAt(t.position() + Vec3::up() * lookHeight);
}

}  // namespace zuvo
