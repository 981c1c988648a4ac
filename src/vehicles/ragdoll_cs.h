#pragma once
// The root of a ragdoll: the figure falls limp for `timer` seconds (or until
// the key P), then rises: every bone turns back toward the standing pose
// recorded when the ragdoll appeared, and a second later the standing figure
// `driver` takes its place.
//
// Scene fields: animated (true: the standing pose is the first frame of the
// clip "driver_idle" of the Animation on this object), armature (the bone root
// "Armature"; found by name when unset), driver (template of the standing
// figure), timer (2). Bones without a Rigidbody, collider or RagdollRiseCS
// simply skip that part of the rise.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Task;

class RagdollCS : public Component {
 public:
  static void describe(TypeBuilder<RagdollCS>& b);

  bool animated = true;
  ObjectRef armature;              // scene
  std::vector<Vec3> positions;     // standing pose of every bone, world space, hierarchy order
  std::vector<Quat> rotations;
  std::vector<ObjectRef> bones;    // the bones those poses belong to
  int i = 0;
  ObjectRef driver;                // scene: the standing figure
  float timer = 2;
  bool unragging = false;

  void Start() override;
  void Update() override;

  void Rise();  // once, whatever asks
  // For scene events: back to the clip / limp again.
  void Animate();
  void Ragdoll();

 private:
  static Task Replace(Ref<RagdollCS> self);
  void recordStandingPose();
};

}  // namespace zuvo
