#pragma once
// The tyre-mark emitter on each rear wheel of a player car ("skidLeft",
// "skidRight"). The car controller adds it and keeps its two flags up to
// date every frame: `skidding` while the tyres mark hard ground, `parked`
// while the car must lay nothing (a parked car, or a stage without marks).
// Every frame it is not parked it lays one quad of the stage's skid pool
// (skid_pooler.h) from the last edge it laid to the wheel's edge now, so a
// skid leaves a strip; when not skidding, or after a jump of 10 x markWidth
// or more, the quad has no length and only starts a new strip. Without a
// pool, or with every segment in use, it lays nothing.
#include <array>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class SkidmarkerCS : public Component {
 public:
  static void describe(TypeBuilder<SkidmarkerCS>& b);

  float markWidth = 0.2f;  // half width of a mark
  bool skidding = false;   // the tyres mark the ground this frame
  std::array<Vec3, 2> lastPos{};  // left and right end of the last edge laid
  // The quad: [0] previous right, [1] previous left, [2] current left, [3] current right.
  std::array<Vec3, 4> vertices{};
  std::array<int, 12> triangles{0, 1, 2, 0, 2, 3, 0, 3, 2, 0, 2, 1};
  std::array<Vec2, 4> uvs{Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}};
  bool parked = false;     // lays nothing
  Vec3 markPos{0.2f, 0.02f, 0};
  Vec3 markPos2{-0.2f, 0.02f, 0};
  Vec3 hit;
  Quat quat;

  void Update() override;

  void Remove() { parked = true; }
  void SetParked(bool status) { parked = status; }
  void UseSkid(bool status) { skidding = status; }
};

}  // namespace zuvo
