#pragma once
// Caps the screen on very large displays when started: with a side beyond
// `maxReso` the longer side becomes 1280 and the shorter one keeps the aspect
// (rounded half to even), drawn through the renderer's resolution cap, and
// "CurrentResolution" stores the new size as "WIDTHxHEIGHT". A screen within
// `maxReso` is left alone.
//
// Scene fields: maxReso.
#include <optional>

#include "platform/core/component.h"
#include "platform/render/render_settings.h"

namespace zuvo {

// The capped size of a width x height screen, or nothing when both sides are within maxReso.
std::optional<render::RenderSize> cappedScreenSize(int width, int height, int maxReso);

class ResolutionPreset : public Component {
 public:
  static void describe(TypeBuilder<ResolutionPreset>& b);

  int maxReso = 1280;

  void Start() override;
};

}  // namespace zuvo
