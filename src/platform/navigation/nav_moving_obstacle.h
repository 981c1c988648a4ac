#pragma once
// Carving for an obstacle that can move (a wreck, a pushed crate). Carving
// follows it lazily: once it has moved more than `moveThreshold` from where
// it was carved, the carve is lifted; after it has rested `restSeconds` at
// one spot (moving less than the threshold), it carves there again. This
// keeps tile rebuilds to a few per move instead of one per frame.
//
// Call update() once per frame with the obstacle's pose. The helper holds an
// obstacle id of one NavMesh; after a stage change call clear() with the old
// mesh, or just drop it with the mesh (its id no longer resolves anywhere).
#include "platform/math/vector.h"
#include "platform/navigation/nav_ids.h"
#include "platform/navigation/nav_mesh.h"

namespace zuvo::nav {

struct MovingObstacleSettings {
  float moveThreshold = 0.1f;        // metres
  float yawThresholdDegrees = 5.0f;  // a box turned this much has moved too
  float restSeconds = 0.5f;
};

class MovingObstacle {
 public:
  // The shape's centre and yaw are taken from each update().
  explicit MovingObstacle(const BoxObstacle& shape, MovingObstacleSettings settings = {});
  explicit MovingObstacle(const CylinderObstacle& shape, MovingObstacleSettings settings = {});

  void update(NavMesh& mesh, Vec3 centre, float yawDegrees, float dt);
  // Lifts the carve (for example when the obstacle is disabled).
  void clear(NavMesh& mesh);

  bool carving() const { return !id_.empty(); }
  Vec3 carvedCentre() const { return carvedCentre_; }
  ObstacleId id() const { return id_; }

 private:
  bool movedFrom(Vec3 centre, float yaw, Vec3 refCentre, float refYaw) const;

  bool isBox_;
  BoxObstacle box_;
  CylinderObstacle cylinder_;
  MovingObstacleSettings settings_;
  ObstacleId id_;
  Vec3 carvedCentre_;
  float carvedYaw_ = 0;
  bool started_ = false;
  Vec3 restCentre_;  // where the current rest began
  float restYaw_ = 0;
  float restTime_ = 0;
};

}  // namespace zuvo::nav
