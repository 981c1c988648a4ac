#pragma once
// The LineRenderer component: a ribbon through its points, turned to face
// each camera, its width and colour blended from start to end along the
// line. Points are in world space, or in the object's space when
// useWorldSpace is off. Fewer than two points draw nothing.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

enum class LineBlend { Opaque, Transparent, Additive };

class LineRenderer : public Component {
 public:
  static void describe(TypeBuilder<LineRenderer>& b);
  void OnEnable() override;

  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::white(), endColor = Color::white();
  LineBlend blend = LineBlend::Transparent;
  std::string texture;  // a TextureLibrary name; empty = none

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Out-of-range indices log and change nothing.
  void setPosition(int index, Vec3 position);
  void setPositions(std::vector<Vec3> points) { positions = std::move(points); }
  // The points in world space, as drawn.
  std::vector<Vec3> worldPositions() const;
  // The same into `out`, reusing its storage.
  void worldPositions(std::vector<Vec3>& out) const;
};

}  // namespace zuvo
