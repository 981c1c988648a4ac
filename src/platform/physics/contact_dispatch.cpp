/*
 * Turns contact records into collision and trigger hook calls. dispatch copies the records and
 * hands each to deliverSide twice, as stored and flipped, so the receiver is side A both times.
 * deliverSide resolves the packed handles, fills a Collision for solid contacts and calls the hook
 * on the components of the collider's object, then of the body's. Recipients are held as handles
 * and looked up again before each call, because a handler may destroy or deactivate them.
 */
#include "platform/physics/contact_dispatch.h"

#include <exception>
#include <typeinfo>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/object_pose.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace {

// User data in the module's world is always a packed component handle of
// the right kind (set by the components), so the handle names its type.
template <class T>
T* resolveData(uint64_t data) {
  // The cast is unchecked, so T must match the kind of component whose handle was stored. Zero
  // means no component.
  return data ? static_cast<T*>(detail::resolveComponent(unpackSlot(data))) : nullptr;
}

bool receives(const GameObject& o) { return !o.isDoomed() && o.activeInHierarchy(); }

const char* hookName(bool trigger, physics::ContactPhase phase) {
  switch (phase) {
    case physics::ContactPhase::Enter: return trigger ? "OnTriggerEnter" : "OnCollisionEnter";
    case physics::ContactPhase::Stay: return trigger ? "OnTriggerStay" : "OnCollisionStay";
    case physics::ContactPhase::Exit: return trigger ? "OnTriggerExit" : "OnCollisionExit";
  }
  return "";
}

template <class F>
void guarded(Component& c, const char* hook, F&& f) {
  // Stopping the exception here lets the remaining recipients get their call and lets deliverSide
  // reach the resize that drops its snapshot.
  try {
    f();
  } catch (const std::exception& e) {
    log::error("physics", c.type().name + "." + hook + " threw " + typeid(e).name() + ": " + e.what());
  } catch (...) {
    log::error("physics", c.type().name + "." + hook + " threw");
  }
}

}  // namespace

void ContactDispatcher::dispatch(const std::vector<physics::ContactRecord>& records) {
  records_.assign(records.begin(), records.end());
  for (const physics::ContactRecord& r : records_) {
    deliverSide(r);
    deliverSide(r.flipped());
  }
}

void ContactDispatcher::deliverSide(const physics::ContactRecord& view) {
  Collider* self = resolveData<Collider>(view.colliderUserDataA);
  if (!self || self->isDoomed()) return;
  Rigidbody* selfBody = resolveData<Rigidbody>(view.bodyUserDataA);
  // The second target stays empty when the body sits on the collider's own object; otherwise that
  // object's components would get each hook twice.
  const ObjectRef targets[2] = {self->gameObject().ref(),
                                selfBody && &selfBody->gameObject() != &self->gameObject() ? selfBody->gameObject().ref()
                                                                                           : ObjectRef{}};

  Collider* other = resolveData<Collider>(view.colliderUserDataB);
  Collision collision;
  // Trigger hooks receive just the other collider, so the Collision is left at its defaults for
  // them.
  if (!view.trigger) {
    collision.collider = other;
    collision.rigidbody = resolveData<Rigidbody>(view.bodyUserDataB);
    collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject()
                                               : (other ? &other->gameObject() : nullptr);
    collision.relativeVelocity = view.relativeVelocity;
    collision.contactCount = view.pointCount;
    // Relies on pointCount being no larger than Collision::kMaxContacts, the size of the target
    // array.
    for (int i = 0; i < view.pointCount; ++i) {
      const physics::ContactPoint& p = view.points[size_t(i)];
      collision.points[size_t(i)] = {p.point, p.normal, p.separation, self, other};
    }
  }
  const char* hook = hookName(view.trigger, view.phase);

  for (const ObjectRef& target : targets) {
    GameObject* o = target.get();
    if (!o || !receives(*o)) continue;
    // Snapshot the components: handlers may add more (they wait for the next step).
    const size_t first = recipients_.size();
    // Slots are stored and not pointers, so a component destroyed by an earlier handler can be
    // detected when its turn comes.
    for (const auto& c : o->components()) recipients_.push_back(c->slot());
    const size_t last = recipients_.size();
    for (size_t i = first; i < last; ++i) {
      GameObject* now = target.get();
      // A lost or inactive object ends delivery for all its remaining components, whereas a
      // destroyed component below is merely skipped.
      if (!now || !receives(*now)) break;
      Component* c = detail::resolveComponent(recipients_[i]);
      if (!c || c->isDoomed()) continue;
      guarded(*c, hook, [&] {
        if (view.trigger) {
          switch (view.phase) {
            case physics::ContactPhase::Enter: c->OnTriggerEnter(other); break;
            case physics::ContactPhase::Stay: c->OnTriggerStay(other); break;
            case physics::ContactPhase::Exit: c->OnTriggerExit(other); break;
          }
        } else {
          switch (view.phase) {
            case physics::ContactPhase::Enter: c->OnCollisionEnter(collision); break;
            case physics::ContactPhase::Stay: c->OnCollisionStay(collision); break;
            case physics::ContactPhase::Exit: c->OnCollisionExit(collision); break;
          }
        }
      });
    }
    // Shrinks back to where this object's snapshot began and keeps the capacity for the next one.
    recipients_.resize(first);
  }
}

}  // namespace zuvo
