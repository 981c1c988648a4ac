#pragma once
// Adds the physics component types (Rigidbody, the box, sphere, capsule and
// mesh colliders, WheelCollider, ConstantForce and the fixed, hinge and
// character joints) to the component registry, so scene files can use them
// by name.
namespace zuvo {

void registerPhysicsComponents();

}  // namespace zuvo
