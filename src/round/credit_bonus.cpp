#include "round/credit_bonus.h"

#include <cmath>
#include <limits>

namespace zuvo {

float creditBonusSteps(float t, int bonusPorras, float bonusRajoitin) {
  if (bonusPorras <= 0 || !(bonusRajoitin > 0.0f) || !std::isfinite(bonusRajoitin)) return 0.0f;
  const float timeSteps = std::floor(t / static_cast<float>(bonusPorras));
  const float steps = std::ceil(timeSteps * timeSteps / bonusRajoitin);
  return steps > 0.0f ? steps : 0.0f;  // also turns NaN into 0
}

int creditBonus(float t, const CreditBonusParams& p) {
  if (!std::isfinite(t)) return 0;
  const float perSecond = std::floor(t * static_cast<float>(p.bonusHilut));
  const float steps = creditBonusSteps(t, p.bonusPorras, p.bonusRajoitin);
  // Both terms are whole numbers; their sum in double is exact far past INT_MAX.
  const double total = static_cast<double>(perSecond) + static_cast<double>(p.bonusSumma) * static_cast<double>(steps);
  if (!(total > 0.0)) return 0;
  if (total >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(total);
}

}  // namespace zuvo
