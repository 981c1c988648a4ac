#pragma once
// Where a display puts its text: a component on the display's own object that
// draws text (the text mesh) implements TextLabel. A display without one
// still keeps what it would show, so the round logic never depends on it.
#include <string_view>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class TextLabel {
 public:
  virtual ~TextLabel() = default;
  virtual void setText(std::string_view text) = 0;
  virtual void setColor(Color color) = 0;
};

inline void showOnLabel(const Component& owner, std::string_view text) {
  if (auto* label = owner.getComponent<TextLabel>()) label->setText(text);
}
inline void tintLabel(const Component& owner, Color color) {
  if (auto* label = owner.getComponent<TextLabel>()) label->setColor(color);
}

}  // namespace zuvo
