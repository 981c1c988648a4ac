#pragma once
// Signed: shows its object (renderer and, when there is one, collider) only
// in one sign-in state, as stored in "Registered": `signed` true shows it
// while signed in, false while signed out. Checked at start and every frame.
#include "platform/core/component.h"

namespace zuvo {

class Renderer;
class Collider;

class Signed : public Component {
 public:
  static void describe(TypeBuilder<Signed>& b);
  bool signed_ = false;  // scene field "signed"
  Ref<Renderer> rendi;
  Ref<Collider> colli;

  void Start() override;
  void Update() override;
  bool shown() const;

 private:
  void apply();
};

}  // namespace zuvo
