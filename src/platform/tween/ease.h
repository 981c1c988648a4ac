#pragma once
// Easing curves for tweens. Each maps normalised time t in [0, 1] to progress,
// with ease(0) = 0 and ease(1) = 1; Back and Elastic overshoot in between.
// Cost: a few flops (Elastic and Sine call sin/cos/pow). Stateless.
#include <optional>
#include <string_view>

namespace zuvo {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Progress for time t; t outside [0, 1] is clamped.
float evaluateEase(Ease ease, float t);

// Name lookup for data files ("OutSine", "Linear"); nullopt when unknown.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace zuvo
