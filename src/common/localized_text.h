#pragma once
// Label texts by key in the current language. The localization manager
// provides itself through ServiceSlot<TextLocalizer>; until one does, a key
// reads as itself, which is its English text.
#include <string>
#include <string_view>

#include "common/service_slot.h"

namespace zuvo {

class TextLocalizer {
 public:
  virtual ~TextLocalizer() = default;
  virtual std::string Localize(std::string_view key) = 0;
};

inline std::string localizedText(std::string_view key) {
  if (TextLocalizer* localizer = ServiceSlot<TextLocalizer>::find()) return localizer->Localize(key);
  return std::string(key);
}

}  // namespace zuvo
