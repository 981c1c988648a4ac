#pragma once
// A full-screen advert covering the game: while one shows, the menu pickers
// of every camera but the advert's own (on kAdvertLayer, which no other
// camera draws) pick nothing, so a tap meant for the advert never reaches
// the buttons under it. The advert manager provides itself through
// ServiceSlot<AdvertCover>.
#include "common/service_slot.h"

namespace zuvo {

inline constexpr int kAdvertLayer = 31;

class AdvertCover {
 public:
  virtual ~AdvertCover() = default;
  // An advert shows, or closed in this frame (the press that closed it
  // reaches nothing else).
  virtual bool swallowsInput() const = 0;
};

// An advert covers the screen (or closed in this frame): the menus' keys and
// buttons under it must ignore their input now.
inline bool advertCoversScreen() {
  const AdvertCover* cover = ServiceSlot<AdvertCover>::find();
  return cover && cover->swallowsInput();
}

// Whether a picker on `pickerObject`'s layer must ignore input now.
inline bool advertSwallowsInput(int pickerLayer) { return advertCoversScreen() && pickerLayer != kAdvertLayer; }

}  // namespace zuvo
