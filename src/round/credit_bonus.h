#pragma once
// The credits a round pays for its survival time t:
//   floor(t * perSecond) + perStep * max(0, ceil(floor(t / stepSeconds)^2 / stepDivisor))
// in single precision, as the shipped amounts depend on it (29.9 s gives 598,
// not 597). The result is clamped to [0, INT_MAX]. Divisors that are not
// positive give no step term, and a time that is not a finite number pays 0.
namespace zuvo {

struct CreditBonusParams {
  int bonusSumma = 750;          // credits per bonus step
  int bonusPorras = 30;          // seconds per time step
  float bonusRajoitin = 1.767f;  // divisor of the squared step count
  int bonusHilut = 20;           // credits per second survived
};

int creditBonus(float t, const CreditBonusParams& p);

// The bonus steps reached at time t (the multiplier of bonusSumma).
float creditBonusSteps(float t, int bonusPorras, float bonusRajoitin);

}  // namespace zuvo
