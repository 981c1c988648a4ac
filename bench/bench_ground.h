#pragma once
// The flat stage the physics benchmarks build on: the physics module and a
// 560 x 560 m box ground on the ground layer, its top at y 0. A box rather
// than a mesh keeps Bullet's box-on-triangles narrowphase out of the figures.
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_module.h"

namespace zuvo::bench {

inline void addPhysicsAndGround(Engine& engine) {
  engine.addModule(std::make_unique<PhysicsModule>(engine));
  GameObject* ground = engine.createObject("Ground");
  ground->setLayer(8);
  ground->transform().setPosition({0, -0.5f, 0});
  ground->addComponent<BoxCollider>()->setSize({560, 1, 560});
}

}  // namespace zuvo::bench
