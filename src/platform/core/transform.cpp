/*
 * Converts poses between local and world space. Reads compose upwards through the parent chain,
 * while world writes undo the parent's pose and store only the local result. Movement helpers go
 * through the setters, which stamp each change. setParent relinks the child lists, optionally
 * restores the world pose, and then has the engine refresh the object's active state.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/quaternion.h"

namespace zuvo {

void Transform::setLocalRotation(Quat q) {
  localRotation_ = Normalize(q);
  markChanged();
}
Vec3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::setLocalEulerAngles(Vec3 degrees) {
  localRotation_ = Euler(degrees);
  markChanged();
}

Vec3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  markChanged();
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(Quat q) {
  q = Normalize(q);
  // Solves world = parent * local for the local part, so the parent's inverse must stand on the
  // left. Normalizing again keeps rounding errors from building up in the stored quaternion.
  localRotation_ = parent_ ? Normalize(parent_->rotation().inverse() * q) : q;
  markChanged();
}

Vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::setEulerAngles(Vec3 degrees) { setRotation(Euler(degrees)); }

// Multiplies scales per axis and ignores rotation, so it is only approximate for a rotated child
// of a non-uniformly scaled parent.
Vec3 Transform::lossyScale() const { return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
  setPosition(p);
  setRotation(q);
}

void Transform::setForward(Vec3 direction) { setRotation(LookRotation(direction, Vec3::up())); }

Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 p = localPosition_ + localRotation_ * Scale(localScale_, local);
  return parent_ ? parent_->transformPoint(p) : p;
}

// An axis with zero scale cannot be inverted and yields 0 instead of infinity or NaN: (4, 6, 5) by
// (2, 3, 0) gives (2, 2, 0).
static Vec3 safeDivide(Vec3 v, Vec3 s) {
  auto d = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}

// Undoes transformPoint in reverse: ancestors first, then offset, rotation and scale. With local
// position (1, 0, 0), no rotation and scale 2, world (5, 0, 0) becomes (4, 0, 0), then (2, 0, 0).
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  return safeDivide(localRotation_.inverse() * (p - localPosition_), localScale_);
}

Vec3 Transform::transformDirection(Vec3 local) const { return rotation() * local; }
Vec3 Transform::inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

Vec3 Transform::transformVector(Vec3 local) const {
  Vec3 v = localRotation_ * Scale(localScale_, local);
  return parent_ ? parent_->transformVector(v) : v;
}

Vec3 Transform::inverseTransformVector(Vec3 world) const {
  Vec3 v = parent_ ? parent_->inverseTransformVector(world) : world;
  return safeDivide(localRotation_.inverse() * v, localScale_);
}

void Transform::translate(Vec3 delta, Space space) {
  // Self turns the delta by rotation only, so the distance moved is in world units whatever the
  // scale.
  setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  Quat r = Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world branch multiplies on
    // the left.
    setLocalRotation(localRotation_ * r);
  } else {
    setRotation(r * rotation());
  }
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat r = AngleAxis(degrees, axis);
  setPosition(point + r * (position() - point));
  setRotation(r * rotation());
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
  Vec3 dir = worldTarget - position();
  // The limit is on the squared length, so targets closer than 0.00001 units give no usable
  // direction and leave the rotation alone.
  if (dir.sqrMagnitude() < 1e-10f) return;
  setRotation(LookRotation(dir, worldUp));
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // The walk starts at newParent itself, so parenting an object to itself is refused too, before
  // anything has been modified.
  for (Transform* t = newParent; t; t = t->parent_) {
    if (t == this) {
      log::warn("transform", "cannot make '" + owner_.name() + "' a child of its own descendant");
      return;
    }
  }
  // Must be read before relinking, because these values are derived from the old parent.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  if (parent_) parent_->detachChild(this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  // Needed even when the local pose is kept, since the new parent changes the world pose.
  markChanged();
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
    // World scale 2 under a parent of scale 4 becomes local 0.5. Where the parent's scale is 0,
    // the local scale becomes 0 as well.
    localScale_ = safeDivide(worldScale, ps);
  }
  // Comes last so that the engine sees the finished link and pose.
  owner_.engine().refreshActive(owner_);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::getChild(int index) const {
  if (index < 0 || index >= childCount()) {
    log::warn("transform", "child index " + std::to_string(index) + " out of range on '" + owner_.name() + "'");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

// Follows the first living child that matches each part and does not backtrack to a later sibling
// of the same name. "a/" finds the same object as "a", and an empty path gives null.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->children_) {
      if (!child->owner_.isDoomed() && child->owner_.name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

// An object counts as a child of itself.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

// Keeps the order of the remaining siblings. The child's own parent pointer is left to the caller.
void Transform::detachChild(Transform* child) { std::erase(children_, child); }

}  // namespace zuvo
