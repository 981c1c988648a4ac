#pragma once
// The pose of a game object and its place in the hierarchy. Every object has
// exactly one, owned by the object. World values are derived from the
// parents on every read (hierarchies here are shallow).
//
// Change tracking: every write of the local pose, scale or parent (and of
// the object's layer) stamps the transform with a new number from one
// process-wide counter. A cache that read an object's world state when
// changeCount() was N is stale exactly when hierarchyChange() > N: the object
// or one of its ancestors was written since. Writes cost O(1); the check
// walks up the parents.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace zuvo {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // --- Local pose --------------------------------------------------------------
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markChanged();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    markChanged();
  }
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(Vec3 degrees);

  // --- World pose ---------------------------------------------------------------
  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 degrees);
  Vec3 lossyScale() const;
  void setPositionAndRotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  void setForward(Vec3 direction);

  // --- Conversions -----------------------------------------------------------------
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const;  // rotation only
  Vec3 inverseTransformDirection(Vec3 world) const;
  Vec3 transformVector(Vec3 local) const;  // rotation and scale
  Vec3 inverseTransformVector(Vec3 world) const;

  // --- Movement ---------------------------------------------------------------------
  void translate(Vec3 delta, Space space = Space::Self);
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  void lookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::up());
  void lookAt(const Transform& target, Vec3 worldUp = Vec3::up()) { lookAt(target.position(), worldUp); }

  // --- Hierarchy ------------------------------------------------------------------
  Transform* parent() const { return parent_; }
  // Keeps the world pose by default, or the local pose when asked. Refuses
  // (with a log line) to make an object its own ancestor.
  void setParent(Transform* newParent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* getChild(int index) const;
  // A direct child by name, or a path of names ("Armature/spine/chest");
  // inactive children included. Null when missing.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& ancestor) const;
  int siblingIndex() const;
  const std::vector<Transform*>& children() const { return children_; }

  // --- Change tracking -------------------------------------------------------------
  // The stamp of this transform's last write (0 = never written).
  uint64_t ownChange() const { return changeStamp_; }
  // The newest stamp on this transform and its parents.
  uint64_t hierarchyChange() const {
    uint64_t newest = changeStamp_;
    for (const Transform* p = parent_; p; p = p->parent_) newest = newest > p->changeStamp_ ? newest : p->changeStamp_;
    return newest;
  }
  // The newest stamp handed out anywhere; unchanged means nothing was written.
  static uint64_t changeCount() { return changeCounter_; }
  // Stamps this transform as written (also for changes that are not its own
  // fields, such as the object's layer).
  void markChanged() { changeStamp_ = ++changeCounter_; }

 private:
  friend class Engine;
  friend class GameObject;
  friend struct SceneAccess;
  void detachChild(Transform* child);

  GameObject& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t changeStamp_ = 0;
  static inline uint64_t changeCounter_ = 0;
};

}  // namespace zuvo
