#pragma once
// A colour gradient of a few keys (position 0..1, colour), evaluated by
// linear blending between the neighbouring keys; constant past the ends.
// Alpha is taken from the keys' colours. White with no keys.
#include <array>

#include "platform/math/vector.h"

namespace zuvo {

struct PaintGradient {
  struct Key {
    float position = 0;
    Color color;
  };
  std::array<Key, 3> keys{};
  int count = 0;

  void setKeys(const Key* first, int n);
  Color Evaluate(float t) const;
};

}  // namespace zuvo
