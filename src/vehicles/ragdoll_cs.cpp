/*
 * Takes a limp figure from falling to standing. Start records a standing pose for each bone,
 * Update counts down, Rise hands each bone its recorded target, and Replace swaps the whole object
 * for the standing figure after the bones have had time to turn. The lists bones, positions and
 * rotations run in parallel, so an index must mean the same bone in all three. RagdollRiseCS does
 * the turning; the code here stops the physics and starts it.
 */
#include "vehicles/ragdoll_cs.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/sequence.h"
#include "platform/core/transform.h"
#include "platform/input/input_api.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animation.h"
#include "vehicles/ragdoll_rise_cs.h"

namespace zuvo {

namespace {
constexpr const char* kStandingClip = "driver_idle";
constexpr float kRiseSeconds = 1;

// `bone` and everything below it, parents before children.
void collectBones(Transform& bone, std::vector<ObjectRef>& out) {
  out.push_back(bone.gameObject().ref());
  for (Transform* child : bone.children()) collectBones(*child, out);
}
}  // namespace

void RagdollCS::describe(TypeBuilder<RagdollCS>& b) {
  b.name("RagdollCS")
      .field("animated", &RagdollCS::animated)
      .field("armature", &RagdollCS::armature)
      .field("driver", &RagdollCS::driver)
      .field("timer", &RagdollCS::timer)
      .validate([](const RagdollCS& r, std::vector<std::string>& errors) {
        if (!std::isfinite(r.timer)) errors.push_back("timer must be a number");
      });
}

void RagdollCS::Start() {
  if (!armature) {
    if (Transform* found = transform().find("Armature")) armature = found->gameObject().ref();
  }
  if (!armature) log::warn("vehicles", gameObject().name() + ": a ragdoll without an \"Armature\"; it falls but cannot rise");
  recordStandingPose();
}

void RagdollCS::recordStandingPose() {
  bones.clear();
  positions.clear();
  rotations.clear();
  GameObject* root = armature.get();
  // With no armature the three lists stay empty, so a later Rise turns no bones but still starts
  // Replace.
  if (!root) return;
  collectBones(root->transform(), bones);
  // The figure falls from the pose it was thrown in; the standing pose to rise
  // to is read from the clip's first frame and the thrown pose put back.
  std::vector<Vec3> thrownPos(bones.size());
  std::vector<Quat> thrownRot(bones.size());
  for (size_t k = 0; k < bones.size(); ++k) {
    thrownPos[k] = bones[k]->transform().localPosition();
    thrownRot[k] = bones[k]->transform().localRotation();
  }
  Animation* anim = animated ? getComponent<Animation>() : nullptr;
  AnimationState* idle = anim ? anim->state(kStandingClip) : nullptr;
  if (animated && !idle) log::warn("vehicles", gameObject().name() + ": no clip \"driver_idle\"; the ragdoll rises to its thrown pose");
  if (idle) {
    // Sampling at time 0 with full weight poses the bones at once, so the loop below can read the
    // clip's first frame. Stopping the clip keeps it from driving the bones during the fall.
    anim->play(kStandingClip);
    idle->time = 0;
    idle->weight = 1;
    anim->sample();
    anim->stop();
  }
  // World space, because RagdollRiseCS sets world rotations.
  for (const ObjectRef& bone : bones) {
    positions.push_back(bone->transform().position());
    rotations.push_back(bone->transform().rotation());
  }
  // Without the clip nothing has moved the bones, so there is nothing to put back.
  if (idle) {
    for (size_t k = 0; k < bones.size(); ++k) {
      bones[k]->transform().setLocalPosition(thrownPos[k]);
      bones[k]->transform().setLocalRotation(thrownRot[k]);
    }
  }
}

void RagdollCS::Update() {
  timer -= Time::deltaTime();
  // Once the timer has run out this asks again every frame; unragging turns the repeats into
  // no-ops.
  if (timer <= 0 || input::getKeyDown(Key::P)) Rise();
}

void RagdollCS::Rise() {
  if (unragging) return;
  unragging = true;
  for (i = 0; i < static_cast<int>(bones.size()); ++i) {
    GameObject* bone = bones[static_cast<size_t>(i)].get();
    if (!bone) continue;
    // A kinematic body no longer answers to gravity or contacts, which would otherwise work
    // against the turning bone.
    if (Rigidbody* body = bone->getComponent<Rigidbody>()) body->setIsKinematic(true);
    if (Collider* c = bone->getComponent<Collider>()) c->setEnabled(false);
    if (RagdollRiseCS* rise = bone->getComponent<RagdollRiseCS>())
      rise->Rise(positions[static_cast<size_t>(i)], rotations[static_cast<size_t>(i)]);
  }
  startCoroutine(Replace(Ref<RagdollCS>(this)));
}

// Static and holding its own Ref, because the ragdoll may be destroyed during the wait: self is
// tested before any member is used.
Task RagdollCS::Replace(Ref<RagdollCS> self) {
  co_await WaitForSeconds{kRiseSeconds};
  if (!self) co_return;
  GameObject* standing = self->driver.get();
  if (!standing) {
    log::warn("vehicles", self->gameObject().name() + ": no standing figure (driver); the ragdoll stays where it rose");
    co_return;
  }
  // The bones may have fallen away from the object itself, so the new figure appears at the
  // armature's position but takes the object's rotation.
  const Transform* root = self->transform().find("Armature");
  InstantiateOptions at;
  at.position = root ? root->position() : self->transform().position();
  at.rotation = self->transform().rotation();
  Engine& engine = Engine::current();
  engine.instantiate(*standing, at);
  engine.destroy(&self->gameObject());
}

// Stops each bone's rise before the clip plays, so the two don't both set the rotations.
void RagdollCS::Animate() {
  for (const ObjectRef& bone : bones) {
    if (!bone) continue;
    if (RagdollRiseCS* rise = bone->getComponent<RagdollRiseCS>()) rise->Deactivate();
    if (Rigidbody* body = bone->getComponent<Rigidbody>()) body->setIsKinematic(true);
  }
  if (Animation* anim = getComponent<Animation>()) anim->play(kStandingClip);
}

void RagdollCS::Ragdoll() {
  // The clip must stop before the bodies are released, or it would keep posing bones that physics
  // now moves.
  if (Animation* anim = getComponent<Animation>()) anim->stop();
  for (const ObjectRef& bone : bones) {
    if (!bone) continue;
    if (Rigidbody* body = bone->getComponent<Rigidbody>()) body->setIsKinematic(false);
  }
}

}  // namespace zuvo
