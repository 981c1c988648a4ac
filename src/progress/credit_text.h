#pragma once
// Writing the credit displays' lines: a line is rebuilt only when its number
// changes, so a display that shows the same bank every frame allocates nothing.
#include <climits>
#include <string>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

// The text mesh a display writes: the one set in the scene, else its own.
inline TextMesh* displayText(Ref<TextMesh>& teksti, const Component& owner) {
  if (!teksti) teksti = Ref<TextMesh>(owner.getComponent<TextMesh>());
  return teksti.get();
}

inline void setDisplayText(TextMesh* mesh, std::string_view text) {
  if (mesh && mesh->text != text) mesh->text.assign(text);
}

// prefix + ": " + value, remade only when the value changes.
class CreditLine {
 public:
  void show(TextMesh* mesh, std::string_view prefix, long long value) {
    if (value == shown_ && mesh == lastMesh_) return;
    shown_ = value;
    lastMesh_ = mesh;
    line_.assign(prefix);
    line_ += ": ";
    line_ += std::to_string(value);
    setDisplayText(mesh, line_);
  }
  void forget() { shown_ = LLONG_MIN; }
  const std::string& line() const { return line_; }

 private:
  long long shown_ = LLONG_MIN;
  const TextMesh* lastMesh_ = nullptr;
  std::string line_;
};

}  // namespace zuvo
