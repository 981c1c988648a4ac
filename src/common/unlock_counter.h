#pragma once
// Where a scene's unlock counter display makes itself known: it provides
// itself through ServiceSlot<UnlockCounter> while it exists, and whatever
// changes the owned products asks it to count again.
namespace zuvo {

class UnlockCounter {
 public:
  virtual ~UnlockCounter() = default;
  virtual void UpdateData() = 0;
};

}  // namespace zuvo
