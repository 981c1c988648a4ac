#pragma once
// What a collision hook (OnCollisionEnter/Stay/Exit) is told about the other
// side. Pointers are resolved for this call only: keep handles (Ref,
// ObjectRef) past it. A side that was destroyed reads as null (an exit after
// the other object went away).
#include <array>
#include <span>

#include "platform/math/vector.h"

namespace zuvo {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
  Vec3 point;                       // world, midway between the two surfaces
  Vec3 normal;                      // unit, pointing toward the receiving side
  float separation = 0;             // negative when the shapes overlap
  Collider* thisCollider = nullptr;   // the receiver's collider
  Collider* otherCollider = nullptr;
};

struct Collision {
  static constexpr int kMaxContacts = 4;

  Collider* collider = nullptr;     // the other collider
  Rigidbody* rigidbody = nullptr;   // the other collider's body, null when static
  // The other side's object: the body's object when it has a body, else the collider's.
  GameObject* gameObject = nullptr;
  // Velocity of the receiver's body minus the other's, taken before the step
  // resolved the contact (so a landing reads its impact speed).
  Vec3 relativeVelocity;
  int contactCount = 0;  // no points on exits
  std::array<ContactPoint, kMaxContacts> points{};

  std::span<const ContactPoint> contacts() const { return {points.data(), size_t(contactCount)}; }
  // An index outside 0..contactCount-1 is logged and gives an empty point.
  const ContactPoint& getContact(int index) const;
  Transform* transform() const;  // gameObject's, or null
};

}  // namespace zuvo
