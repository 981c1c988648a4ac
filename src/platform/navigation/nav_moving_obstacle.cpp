/*
 * Decides when a moving obstacle is carved and when its carve is lifted. update() compares the
 * pose with two references: leaving the spot where the rest began restarts the rest clock, and
 * leaving the carved spot lifts the carve. Enough rest then makes a new carve through the NavMesh,
 * whose id is kept here.
 */
#include "platform/navigation/nav_moving_obstacle.h"

#include <cmath>

namespace zuvo::nav {

MovingObstacle::MovingObstacle(const BoxObstacle& shape, MovingObstacleSettings settings)
    : isBox_(true), box_(shape), settings_(settings) {}

MovingObstacle::MovingObstacle(const CylinderObstacle& shape, MovingObstacleSettings settings)
    : isBox_(false), cylinder_(shape), settings_(settings) {}

bool MovingObstacle::movedFrom(Vec3 centre, float yaw, Vec3 refCentre, float refYaw) const {
  if (Distance(centre, refCentre) > settings_.moveThreshold) return true;
  if (!isBox_) return false;
  // Takes the short way round: from 358 to 2 degrees is a turn of 4, not 356, so it stays under
  // the default 5.
  const float turn = std::fabs(std::remainder(yaw - refYaw, 360.0f));
  return turn > settings_.yawThresholdDegrees;
}

void MovingObstacle::update(NavMesh& mesh, Vec3 centre, float yawDegrees, float dt) {
  if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(centre.z) || !std::isfinite(yawDegrees))
    return;
  if (carving() && !mesh.isObstacle(id_)) id_ = {};  // removed elsewhere, or another mesh

  // Comparing with the start of the rest, not the last frame, lets slow creeping add up to a move.
  if (!started_ || movedFrom(centre, yawDegrees, restCentre_, restYaw_)) {
    started_ = true;
    restCentre_ = centre;
    restYaw_ = yawDegrees;
    restTime_ = 0;
  } else if (std::isfinite(dt) && dt > 0) {
    restTime_ += dt;
  }

  // Lifting comes before carving, so with restSeconds 0 one call can do both.
  if (carving() && movedFrom(centre, yawDegrees, carvedCentre_, carvedYaw_)) clear(mesh);
  if (!carving() && restTime_ >= settings_.restSeconds) {
    if (isBox_) {
      BoxObstacle b = box_;
      b.centre = centre;
      b.yawDegrees = yawDegrees;
      // If the mesh refuses, the id is empty, carving() stays false and the next update tries
      // again.
      id_ = mesh.addObstacle(b);
    } else {
      CylinderObstacle c = cylinder_;
      c.centre = centre;
      id_ = mesh.addObstacle(c);
    }
    carvedCentre_ = centre;
    carvedYaw_ = yawDegrees;
  }
}

void MovingObstacle::clear(NavMesh& mesh) {
  mesh.removeObstacle(id_);
  id_ = {};
}

}  // namespace zuvo::nav
