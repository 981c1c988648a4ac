#pragma once
// Delivers one step's contact records to the components on both sides.
//
// Order: the world's (trigger records first, then solid contacts, each in
// collider creation order); per record side A then side B; per side the
// collider's object, then the body's object when that differs; per object
// every component in order, disabled ones included (static and kinematic
// sides too).
//
// Before each delivery the recipient is checked again: the object must be
// alive, not being destroyed and active in the hierarchy, and the component
// not destroyed. So a handler may teleport, disable, create, destroy,
// deactivate or re-tag objects: nothing more reaches what it switched off,
// and everything it made waits for the next step. A side whose own collider
// is gone gets nothing; its partner still gets its exit (other side null).
// Exceptions from handlers are logged and the dispatch goes on.
//
// Cost: linear in records times components on the touched objects; no
// allocation once the buffers have grown.
#include <vector>

#include "platform/core/handle.h"
#include "platform/physics/physics_types.h"

namespace zuvo {

class ContactDispatcher {
 public:
  void dispatch(const std::vector<physics::ContactRecord>& records);

 private:
  // `view` is the record as seen by its side A, the receiving side.
  void deliverSide(const physics::ContactRecord& view);

  std::vector<physics::ContactRecord> records_;  // a copy: handlers may touch the world
  std::vector<SlotId> recipients_;               // component snapshots, stacked per object
};

}  // namespace zuvo
