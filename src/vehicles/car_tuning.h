#pragma once
// The handling of each vehicle the player car controller drives: one row per
// vehicle kind, keyed by the CarType number. Kinds without a row of their own
// (CAR, DUMMY, STREETBIKE, WRECK, TRIKE, DUNE, MOON_BUGGY and any other
// number) drive with the default row.
namespace zuvo {

struct CarTuning {
  float friction = 2;        // straight-line grip
  float sideFriction = 0.95f;  // grip while steering
  float speed = 11.3f;       // top speed factor
  float acceleration = 1.1f;
  float deceleration = 0.14f;
  float turnSpeed = 4.65f;
  float angleLimit = 185;    // degrees of drift below which steering grip applies
  bool noSkidmarks = false;
};

// The row of `carIndex` (a CarType number), or the default row.
const CarTuning& tuningFor(int carIndex);

}  // namespace zuvo
