#pragma once
// An obstacle on a game object that carves its footprint out of the
// navigation mesh while `carving` is on: an upright box (turned with the
// object's yaw) or an upright cylinder ("Capsule"), sized in the object's
// local space and scaled by its lossy scale. Pitch and roll are ignored.
//
// With carveOnlyStationary (default) the carve follows the object lazily:
// moving more than carvingMoveThreshold (0.1 m) lifts it, and it comes back
// once the object has rested carvingTimeToStationary (0.5 s) at one spot.
// Without it the obstacle re-carves at once whenever it has moved more than
// the threshold. Carving shows after the tile cache has rebuilt the tiles it
// touches (a frame or a few). Disabling, deactivating or destroying lifts
// the carve; a non-carving obstacle does nothing.
//
// Scene fields: shape ("Capsule" or "Box"; "Capsule"), center ([0,0,0]),
// size ([1,1,1], Box), radius (0.5) and height (2) (Capsule), carving
// (false), carveOnlyStationary (true), carvingMoveThreshold (0.1),
// carvingTimeToStationary (0.5).
#include <optional>

#include "platform/core/component.h"
#include "platform/math/vector.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_moving_obstacle.h"

namespace zuvo {

class NavigationModule;

enum class NavMeshObstacleShape : int { Capsule, Box };

class NavMeshObstacle : public Component {
 public:
  static void describe(TypeBuilder<NavMeshObstacle>& b);

  void OnEnable() override;
  void OnDisable() override;
  void onDoom() override;

  // --- Settings (a bad value is logged and the previous one kept) ------------------
  NavMeshObstacleShape shape() const { return shape_; }
  void setShape(NavMeshObstacleShape shape) { shape_ = shape; }
  Vec3 center() const { return center_; }
  void setCenter(Vec3 local);
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);  // > 0 on every axis
  float radius() const { return radius_; }
  void setRadius(float radius);  // > 0
  float height() const { return height_; }
  void setHeight(float height);  // > 0
  bool carving() const { return carving_; }
  void setCarving(bool on) { carving_ = on; }
  bool carveOnlyStationary() const { return carveOnlyStationary_; }
  void setCarveOnlyStationary(bool on) { carveOnlyStationary_ = on; }
  float carvingMoveThreshold() const { return carvingMoveThreshold_; }
  void setCarvingMoveThreshold(float metres);  // >= 0
  float carvingTimeToStationary() const { return carvingTimeToStationary_; }
  void setCarvingTimeToStationary(float seconds);  // >= 0

  // True while the mesh holds (or is about to carve) this obstacle's carve.
  bool isCarved() const;

  // --- For the navigation module ----------------------------------------------------------
  void bindTo(NavigationModule& module);
  // Once per frame while active and enabled: follows the object's pose.
  void followObject(nav::NavMesh& mesh, float dt);

 private:
  // The carve helper and the shape it was made for; copies start without one.
  struct Carve {
    std::optional<nav::MovingObstacle> helper;
    bool isBox = true;
    Vec3 extents;  // box half extents, or (radius, height, 0)
    nav::MovingObstacleSettings settings;
    uint64_t module = 0;
    Carve() = default;
    Carve(const Carve&) {}
    Carve& operator=(const Carve&) = delete;
  };
  void lift();
  bool usable(const char* what, float value, float minimum) const;

  NavMeshObstacleShape shape_ = NavMeshObstacleShape::Capsule;
  Vec3 center_;
  Vec3 size_{1, 1, 1};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  bool carving_ = false;
  bool carveOnlyStationary_ = true;
  float carvingMoveThreshold_ = 0.1f;
  float carvingTimeToStationary_ = 0.5f;
  Carve carve_;
};

}  // namespace zuvo
