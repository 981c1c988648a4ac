/*
 * Progress along a tween is computed from closed formulas, one for each curve, after the time has
 * been clamped. The ends are returned directly, so the formulas only see values strictly between 0
 * and 1. In-out curves use one expression for each half, and the bounce curves are all built from
 * outBounce. A constant table links curves to their names in both directions.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace zuvo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;            // classic Back overshoot (about 10 %)
constexpr float kBackInOut = kBack * 1.525f;  // same overshoot for each half

float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  // Four parabolas of equal steepness meet at height 1. The first reaches 1 at t = 1/2.75; the
  // later ones dip to 0.75, 0.9375 and 0.984375, so the bounces shrink.
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

struct Named { Ease ease; std::string_view name; };
// A new Ease needs a row here and a larger array size, or easeName gives "?" for it and
// easeFromName cannot find it.
constexpr std::array<Named, 19> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
    {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

float evaluateEase(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // also maps NaN to the start
  // Exact ends matter for the elastic curves: OutElastic's formula gives about 1.0005 at t = 1.
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: {
      if (t < 0.5f) return 2 * t * t;
      // u runs from 1 down to 0 over the second half. At t = 0.75 it is 0.5, giving 1 - 0.125 =
      // 0.875.
      const float u = -2 * t + 2;
      return 1.0f - u * u / 2;
    }
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { const float u = 1.0f - t; return 1.0f - u * u * u; }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      const float u = -2 * t + 2;
      return 1.0f - u * u * u / 2;
    }
    // The subtracted square pulls the curve below zero first: t = 0.5 gives about -0.088.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      }
      const float u = 2 * t - 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    case Ease::InElastic: {
      constexpr float c = 2 * kPi / 3;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * c);
    }
    case Ease::OutElastic: {
      constexpr float c = 2 * kPi / 3;
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * c) + 1.0f;
    }
    case Ease::InOutElastic: {
      constexpr float c = 2 * kPi / 4.5f;
      // Both halves give 0.5 at t = 0.5, where the sine is -1, so the curve has no jump.
      if (t < 0.5f) return -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2;
      return std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1.0f;
    }
    // In is Out turned round in both time and progress.
    case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - outBounce(1.0f - 2 * t)) / 2 : (1.0f + outBounce(2 * t - 1)) / 2;
  }
  // Reached only for a value without a case above, which then moves linearly.
  return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
  for (const Named& n : kNames)
    if (n.name == name) return n.ease;
  return std::nullopt;
}

std::string_view easeName(Ease ease) {
  for (const Named& n : kNames)
    if (n.ease == ease) return n.name;
  return "?";
}

}  // namespace zuvo
