#pragma once
// Whether a purchase dialog is open (the purchase manager's isPaused). The
// purchase manager provides itself through ServiceSlot<PurchasePause>; while
// there is none, no dialog is open.
#include "common/service_slot.h"

namespace zuvo {

class PurchasePause {
 public:
  virtual ~PurchasePause() = default;
  virtual bool purchaseDialogOpen() const = 0;
};

inline bool purchaseDialogOpen() {
  const PurchasePause* p = ServiceSlot<PurchasePause>::find();
  return p && p->purchaseDialogOpen();
}

}  // namespace zuvo
