#pragma once
// The moon buggy's handling rules as plain functions of its readings, so the
// controller stays a sequence of steps and each rule can be checked alone.
// Speeds in units per second, angles in degrees.
namespace zuvo::moon_handling {

// Full throttle going straight, 0.4 while the steering is past half deflection.
float throttleFor(float steer);

// Front-wheel steering angle: full lock (35 degrees) up to speed 15, then
// shrinking as 35 / (speed / 15), never below 35 / 20.
float steerAngleFor(float steer, float speed);

// Where a tyre's sideways stiffness eases this update: toward `slow` at or
// below half the top speed (quickly, `recoverRate`), toward `fast` above it
// (slowly, `loseRate`); t = physics step x rate.
struct GripEase {
  float slow = 3, fast = 2;  // stiffness when slow and when fast
  float loseRate = 0.5f, recoverRate = 4;
};
float nextSidewaysStiffness(float current, const GripEase& ease, float speed, int topSpeed, float physicsStep);

// The body's lean in degrees about its forward axis: the steering while the
// buggy goes faster than topSpeed / 10 (integer division) and at most one
// finger is on the screen, scaled by the speed up to 10.
float leanDegrees(float steer, float speed, int topSpeed, int touches, float tiltAngle);

}  // namespace zuvo::moon_handling
