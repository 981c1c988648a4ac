#pragma once
// The purchase dialog's advert pieces and the "adFailed" screen.
//
// ButtonAdsPls: "OPEN AN AD!" and its background plate while a rewarded
// advert is available, else "NO ADS AVAILABLE AT THE MOMENT." without the
// plate. A click on an available advert shows `blacken`, plays the advert
// and closes the dialog (`blacken` hides again once the advert is over); a
// click after the rewarded load failed (or with no advert manager) closes
// the dialog and opens "adFailed"; while one is still loading or cooling
// down the click is ignored.
//
// AdGuide: "WIN UP TO 50 000 CREDITS" while a rewarded advert is available,
// else "NO ADS AVAILABLE AT THE MOMENT.".
//
// AdFailedScreen ("adFailed"): after `delay` seconds of real time a tap or
// confirm returns to the stored "FromLevel" (or the stage screen).
//
// AdvertPreview: see below. MyAdLoader and Banneri mark scene objects and do nothing.
#include <limits>

#include "platform/core/component.h"
#include "platform/render/renderer_component.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

class ButtonAdsPls : public Component {
 public:
  static void describe(TypeBuilder<ButtonAdsPls>& b);

  Ref<TextMesh> teksti;
  Ref<Renderer> rendi;
  Ref<Renderer> taustalappu;
  ObjectRef blacken;

  void Update() override;
  void Click();

 private:
  int shown_ = -1;  // availability last written to the label
};

class AdGuide : public Component {
 public:
  static void describe(TypeBuilder<AdGuide>& b);

  Ref<TextMesh> teksti;
  Ref<Renderer> rendi;

  void Start() override;
  void Update() override;

 private:
  int shown_ = -1;
};

class AdFailedScreen : public Component {
 public:
  static void describe(TypeBuilder<AdFailedScreen>& b);

  float delay = 0.5f;
  float readyAt = std::numeric_limits<float>::infinity();  // real time

  void Start() override;
  void Update() override;

 private:
  bool leaving_ = false;
};

// "advertPreview" (development): asks for an interstitial and shows it as
// soon as it has loaded, once.
class AdvertPreview : public Component {
 public:
  static void describe(TypeBuilder<AdvertPreview>& b);
  void Update() override;

 private:
  bool shown_ = false;
};

class MyAdLoader : public Component {
 public:
  static void describe(TypeBuilder<MyAdLoader>& b);
};

class Banneri : public Component {
 public:
  static void describe(TypeBuilder<Banneri>& b);
};

}  // namespace zuvo
