/*
 * Advances game and real time once per frame, then lets the caller draw fixed steps until step
 * time has caught up with game time. The Time functions read and set the current engine's clock,
 * so they need a running engine. During a fixed step they switch from frame values to step values.
 */
#include "platform/core/clock.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace zuvo {

void Clock::beginFrame(int64_t realDeltaUs) {
  if (realDeltaUs < 0) realDeltaUs = 0;
  realNowUs += realDeltaUs;
  // Only the delta is capped; realNowUs above took the full time. At scale 0.5, a 16,000 us frame
  // adds 8,000 us of game time.
  unscaledDeltaUs = realDeltaUs < maxDeltaUs ? realDeltaUs : maxDeltaUs;
  frameDeltaUs = static_cast<int64_t>(std::nearbyint(static_cast<double>(unscaledDeltaUs) * timeScale));
  gameNowUs += frameDeltaUs;
  ++frameCount;
}

bool Clock::nextStepDue() {
  // With 20,000 us steps and game time 50,000, steps end at 20,000 and 40,000; the next would end
  // at 60,000, so 10,000 us carry over.
  if (fixedDeltaUs <= 0 || fixedTimeUs + fixedDeltaUs > gameNowUs) return false;
  fixedTimeUs += fixedDeltaUs;
  ++stepCount;
  return true;
}

float Clock::toSeconds(int64_t us) { return static_cast<float>(static_cast<double>(us) / kMicros); }

namespace Time {
namespace {
Clock& clock() { return Engine::current().clock(); }
float seconds(int64_t us) { return Clock::toSeconds(us); }
}  // namespace

float time() { return seconds(timeUs()); }
int64_t timeUs() { return clock().inFixedStep ? clock().fixedTimeUs : clock().gameNowUs; }
float deltaTime() { return seconds(clock().inFixedStep ? clock().fixedDeltaUs : clock().frameDeltaUs); }
float unscaledDeltaTime() { return seconds(clock().unscaledDeltaUs); }
float realtimeSinceStartup() { return seconds(clock().realNowUs); }
float timeSinceLevelLoad() { return seconds(clock().gameNowUs - clock().sceneStartUs); }
float fixedDeltaTime() { return seconds(clock().fixedDeltaUs); }
void setFixedDeltaTime(float s) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(s > 0) || !std::isfinite(s)) {
    log::warn("time", "fixed step must be positive, got " + std::to_string(s));
    return;
  }
  clock().fixedDeltaUs = static_cast<int64_t>(std::nearbyint(static_cast<double>(s) * Clock::kMicros));
}
float timeScale() { return clock().timeScale; }
void setTimeScale(float scale) {
  if (!(scale >= 0) || !std::isfinite(scale)) {
    log::warn("time", "time scale must be >= 0, got " + std::to_string(scale));
    return;
  }
  clock().timeScale = scale;
}
uint64_t frameCount() { return clock().frameCount; }
int targetFrameRate() { return clock().targetFrameRate; }
void setTargetFrameRate(int fps) { clock().targetFrameRate = fps; }
}  // namespace Time

}  // namespace zuvo
