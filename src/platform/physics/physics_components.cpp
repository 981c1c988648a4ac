/*
 * Fills the shared component registry with the concrete physics types, which is what lets scene
 * files name them.
 */
#include "platform/physics/physics_components.h"

#include "platform/core/type_info.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"

namespace zuvo {

// A new physics component needs its own line here. Joint has none because it is abstract:
// describeJoint is left to the fixed, hinge and character joints, which are added instead.
void registerPhysicsComponents() {
  ComponentRegistry& r = ComponentRegistry::instance();
  r.add<Rigidbody>();
  r.add<BoxCollider>();
  r.add<SphereCollider>();
  r.add<CapsuleCollider>();
  r.add<MeshCollider>();
  r.add<WheelCollider>();
  r.add<ConstantForce>();
  r.add<FixedJoint>();
  r.add<HingeJoint>();
  r.add<CharacterJoint>();
}

}  // namespace zuvo
