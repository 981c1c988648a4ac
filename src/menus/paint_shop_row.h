#pragma once
// The paint shop's vehicle row: one display model at a time out of `models`
// (the basic set in catalogue order), stepped by the messages "Forward" and
// "Backward" (wrapping) from its arrows (PaintShopArrow). A "Click" on the
// row repaints the shown model (forwarded to it as "Click"). It opens on the
// stored "PlayerCar" and writes the shown vehicle's key into `nameText`.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

class PaintShopRow : public Component {
 public:
  static void describe(TypeBuilder<PaintShopRow>& b);

  std::vector<ObjectRef> models;
  int selected = 0;
  Ref<TextMesh> nameText;

  void Start() override;
  void Forward();
  void Backward();
  void Click();

 private:
  void show();
};

// An arrow of the paint shop: a "Click" sends "Forward" (or "Backward") to `target`.
class PaintShopArrow : public Component {
 public:
  static void describe(TypeBuilder<PaintShopArrow>& b);
  ObjectRef target;
  bool forwardButton = true;
  void Click();
};

}  // namespace zuvo
