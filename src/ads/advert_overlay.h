#pragma once
// The full-screen house advert (template "house_advert", on kAdvertLayer):
// its own camera drawing above every other, one of the game's vehicles, a
// countdown and a close button. AdvertOverlay sits on the root; open() takes
// kAdvertLayer out of every other camera, so only the advert's camera draws
// it. AdvertCloseButton (tagged "Button", picked by the overlay camera's
// ClickButtons) closes the shown advert on "Click".
#include "platform/core/component.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

class AdvertOverlay : public Component {
 public:
  static void describe(TypeBuilder<AdvertOverlay>& b);

  Ref<TextMesh> countdownText;  // seconds left; the close mark once done
  ObjectRef rewardedBadge;      // shown on rewarded adverts only

  void Update() override;
  void open(bool rewarded);
  bool rewarded() const { return rewarded_; }

 private:
  bool rewarded_ = false;
  int shownSeconds_ = -1;
};

class AdvertCloseButton : public Component {
 public:
  static void describe(TypeBuilder<AdvertCloseButton>& b);
  void Click();
};

}  // namespace zuvo
