#pragma once
// The built-in driver of --autopilot: after each frame it walks a few arcs
// ahead of the player's vehicle (from straight to full lock either way), cuts
// each where the car's footprint would touch an obstacle (the ground and
// harmless wrecks do not count) or come close to a pursuer, and holds the
// left or right arrow key towards the longest clear arc for the next frame,
// through the input module as a player's keyboard would. It reads only world
// state, so a seeded headless run steers the same way every time.
namespace zuvo {

class Engine;
class InputModule;
class Transform;

class Autopilot {
 public:
  enum class Steer { None, Left, Right };

  Autopilot(Engine& engine, InputModule& input) : engine_(engine), input_(input) {}

  // Call between frames: decides and queues the key changes for the next one.
  void afterFrame();

  // The key to hold for `vehicle` now.
  Steer decide(Transform& vehicle);

 private:
  void hold(Steer steer);

  Engine& engine_;
  InputModule& input_;
  Steer held_ = Steer::None;
  float lastCurvature_ = 0;  // the previous choice (keeps the line steady)
};

}  // namespace zuvo
