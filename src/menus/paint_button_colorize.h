#pragma once
// ButtonColorize: a vehicle display model that repaints itself when pressed
// (the message "Click"): the next of its paint textures `maalit`, a paint
// sound, a spray in the new paint's colours, and the choice stored under the
// vehicle's paint key (the CarType spelling + "paint", so "ICE CLEANER" is
// "ICE_CLEANERpaint", as the vehicles read it). While shown it hands its
// paint list to the round manager, so the driven vehicle wears the same paint.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/tween/tween_options.h"
#include "menus/paint_gradient.h"

namespace zuvo {

class MeshRenderer;
class ParticleSystem;

class ButtonColorize : public Component {
 public:
  static void describe(TypeBuilder<ButtonColorize>& b);

  std::vector<std::string> maalit;  // paint texture names, in paint index order
  std::string carType = "CAR";      // vehicle key or CarType spelling
  std::string paintCode = "CARpaint";
  Ref<ParticleSystem> particle;
  std::vector<Ref<MeshRenderer>> maalattavakohde;  // the painted parts, found at start
  int i = 0;                                        // current paint index
  std::vector<Color> paintColors = std::vector<Color>(5, Color::white());
  PaintGradient g;
  float n = 0;
  bool clicked = false;
  TweenId myTween;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void Click();

  // Steps to the next paint, stores it and samples its colours.
  void Prepare();
  // The repaint once the press animation is over.
  void Completion();

 private:
  void applyPaint();
};

// The stored key of a vehicle's paint for a model's carType.
std::string paintCodeFor(const std::string& carType);

// The pixels ButtonColorize samples from a paint texture, as (x, y) from the bottom left.
inline constexpr int kPaintSamples[5][2] = {{0, 27}, {0, 19}, {0, 11}, {0, 3}, {19, 27}};

}  // namespace zuvo
