#pragma once
// A list of copies of a template, in creation order and never reordered. A
// copy is in use while it is active in the scene and free while it is
// inactive; putting a copy back means deactivating it. Every scan starts at
// index 0, so low indices are reused first, and skips copies that someone
// else has destroyed. The manager's named pools and every scene pooler keep
// their copies in one of these.
#include <vector>

#include "platform/core/handle.h"
#include "platform/math/vector.h"

namespace zuvo {

class GameObject;

class CopyPool {
 public:
  CopyPool() = default;
  // `count` copies of `source`, made inactive (their activation hooks do not
  // run), named by the first 8 characters of the engine's name plus the
  // index, and kept across scene loads.
  CopyPool(const GameObject& source, int count);

  // Appends a copy of `source` under the engine's name, for this scene only.
  // An inactive copy runs no activation hooks.
  GameObject* append(const GameObject& source, bool active);

  // The first free copy, left inactive and where it is; null when none is free.
  GameObject* GetObj() const;
  // The same, moved to `position`.
  GameObject* GetObj(Vec3 position) const;
  // Moves the first free copy to `position` (and `rotation`) and activates it;
  // nothing when none is free.
  void SetObj(Vec3 position);
  void SetObj(Vec3 position, Quat rotation);
  // The first copy in use, or null.
  GameObject* getBusyObj() const;
  bool isObjAvailable() const { return GetObj() != nullptr; }
  // The list length, destroyed copies included; 0 once the pool is destroyed.
  int howManyObjTotal() const { return static_cast<int>(pooledObj.size()); }
  int howManyObjAvailable() const;
  // Free count >= list length: a copy destroyed by someone else keeps this
  // false for good.
  bool isEveryObjAvailable() const;
  // Deactivates every copy that still exists.
  void Reset();
  // Destroys every copy that still exists and drops the list; the pool hands
  // out nothing afterwards and never grows again.
  void Destroy();

  bool destroyed() const { return destroyed_; }

 private:
  std::vector<ObjectRef> pooledObj;
  bool destroyed_ = false;
};

}  // namespace zuvo
