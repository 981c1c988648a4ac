#pragma once
// The engine's clocks, in integer microseconds so a run is exactly
// repeatable. Game time is scaled; real time is not. Read them through Time.
#include <cstdint>

namespace zuvo {

struct Clock {
  static constexpr int64_t kMicros = 1'000'000;

  int64_t gameNowUs = 0;        // scaled, never reset by loads
  int64_t realNowUs = 0;        // unscaled
  int64_t frameDeltaUs = 0;     // scaled delta of this frame
  int64_t unscaledDeltaUs = 0;  // real delta of this frame (clamped)
  int64_t fixedTimeUs = 0;      // game time of the last fixed step
  int64_t fixedDeltaUs = 20'000;
  int64_t maxDeltaUs = kMicros / 3;  // a long frame counts as at most 1/3 s
  int64_t sceneStartUs = 0;     // game time when the active scene was activated
  float timeScale = 1.0f;
  uint64_t frameCount = 0;
  uint64_t stepCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;

  // Starts a frame that took `realDeltaUs` of real time.
  void beginFrame(int64_t realDeltaUs);
  // True while another fixed step is due; advances the step clock.
  bool nextStepDue();

  // Microseconds as seconds. Take differences in microseconds first: a float
  // of the uptime itself loses precision within hours.
  static float toSeconds(int64_t us);
};

// Read-only view of the current engine's clocks, in seconds.
// Inside a fixed step, time() is the step's time and deltaTime() the step length.
namespace Time {
float time();
// time() in exact microseconds; keep clocks that run for a long time in these.
int64_t timeUs();
float deltaTime();
float unscaledDeltaTime();
float realtimeSinceStartup();
float timeSinceLevelLoad();
float fixedDeltaTime();
void setFixedDeltaTime(float seconds);
float timeScale();
void setTimeScale(float scale);  // negative or NaN logged and ignored
uint64_t frameCount();
int targetFrameRate();
void setTargetFrameRate(int fps);
}  // namespace Time

}  // namespace zuvo
