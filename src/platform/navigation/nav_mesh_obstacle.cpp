/*
 * Turns a game object's pose and shape settings into a carve on the navigation mesh. followObject
 * does the work: it derives the world centre, yaw and extents, rebuilds the MovingObstacle helper
 * when the shape or settings differ from those it was made with, and passes it the pose; the
 * helper decides when to carve. Setters only store values, so a change takes effect at the next
 * followObject. lift() drops carve and helper together when the component is disabled, doomed,
 * bound to another module or no longer carving.
 */
#include "platform/navigation/nav_mesh_obstacle.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/quaternion.h"
#include "platform/navigation/navigation_module.h"
#include "platform/physics/component_checks.h"
#include "platform/physics/object_pose.h"

namespace zuvo {

namespace checks = physics_checks;

void NavMeshObstacle::describe(TypeBuilder<NavMeshObstacle>& b) {
  // The names stand in the order of the enumerators, Capsule 0 and Box 1; keep the two lists
  // alike.
  b.field("shape", &NavMeshObstacle::shape_, {"Capsule", "Box"})
      .field("center", &NavMeshObstacle::center_)
      .field("size", &NavMeshObstacle::size_)
      .field("radius", &NavMeshObstacle::radius_)
      .field("height", &NavMeshObstacle::height_)
      .field("carving", &NavMeshObstacle::carving_)
      .field("carveOnlyStationary", &NavMeshObstacle::carveOnlyStationary_)
      .field("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold_)
      .field("carvingTimeToStationary", &NavMeshObstacle::carvingTimeToStationary_)
      .validate([](const NavMeshObstacle& o, std::vector<std::string>& errors) {
        checks::requireFinite(errors, "center", o.center_);
        checks::requirePositive(errors, "size.x", o.size_.x);
        checks::requirePositive(errors, "size.y", o.size_.y);
        checks::requirePositive(errors, "size.z", o.size_.z);
        checks::requirePositive(errors, "radius", o.radius_);
        checks::requirePositive(errors, "height", o.height_);
        // Zero is allowed for both: any movement then counts as a move, and no rest is needed
        // before carving.
        checks::requireAtLeast(errors, "carvingMoveThreshold", o.carvingMoveThreshold_, 0);
        checks::requireAtLeast(errors, "carvingTimeToStationary", o.carvingTimeToStationary_, 0);
      });
}

// --- Lifetime -------------------------------------------------------------------------

void NavMeshObstacle::bindTo(NavigationModule& module) {
  // A repeated bind to the same module stops here, so the component is not tracked twice. Carving
  // itself waits for followObject.
  if (carve_.module == module.serial()) return;
  // Must run before the new serial is stored: lift() compares the old one with the engine's
  // module, and would otherwise use an old id on the new module's mesh.
  lift();
  carve_.module = module.serial();
  module.track(*this);
}

void NavMeshObstacle::OnEnable() {
  if (NavigationModule* m = gameObject().engine().module<NavigationModule>()) bindTo(*m);
}

// The module serial is kept, so enabling again under the same module doesn't track the component a
// second time.
void NavMeshObstacle::OnDisable() { lift(); }

void NavMeshObstacle::onDoom() {
  lift();
  // Cleared after lift(), which needs the serial to find the mesh.
  carve_.module = 0;
}

void NavMeshObstacle::lift() {
  if (!carve_.helper) return;
  NavigationModule* m = gameObject().engine().module<NavigationModule>();
  if (m && m->serial() == carve_.module) {
    // A carve made on an earlier mesh no longer resolves: clearing it is harmless.
    if (nav::NavMesh* mesh = m->currentMesh()) carve_.helper->clear(*mesh);
  }
  // The helper goes even when its mesh can't be reached; followObject makes a new one when needed.
  carve_.helper.reset();
}

bool NavMeshObstacle::isCarved() const { return carve_.helper && carve_.helper->carving(); }

// --- Following the object ------------------------------------------------------------------

void NavMeshObstacle::followObject(nav::NavMesh& mesh, float dt) {
  // setCarving only flips the flag, so this is where switching it off removes an existing carve.
  if (!carving_) {
    lift();
    return;
  }
  const ScaledPose object = worldPoseOf(transform());
  const Vec3 centre = offsetPose(object, center_).position;
  const float yaw = EulerAngles(object.pose.rotation).y;
  const Vec3 s = object.scale;
  const bool isBox = shape_ == NavMeshObstacleShape::Box;
  // A round footprint can't stretch along one axis, so the larger horizontal scale counts. Radius
  // 0.5 and height 2 under scale (2, 1, 3) give radius 1.5 and height 2. A box is halved because
  // BoxObstacle takes half extents.
  const Vec3 extents = isBox ? Scale(size_, s) * 0.5f : Vec3{radius_ * std::fmax(s.x, s.z), height_ * s.y, 0};
  nav::MovingObstacleSettings settings;
  settings.moveThreshold = carvingMoveThreshold_;
  // With zero rest the helper can carve again in the same update that noticed the move.
  settings.restSeconds = carveOnlyStationary_ ? carvingTimeToStationary_ : 0.0f;

  // Centre and yaw are left out because the helper follows them itself. A change of object scale
  // does count, since it alters the extents.
  const bool reshaped = !carve_.helper || carve_.isBox != isBox || !(carve_.extents == extents) ||
                        carve_.settings.moveThreshold != settings.moveThreshold ||
                        carve_.settings.restSeconds != settings.restSeconds;
  if (reshaped) {
    // Clear first: emplace destroys the old helper and with it the only id by which its carve can
    // be removed.
    if (carve_.helper) carve_.helper->clear(mesh);
    if (isBox)
      carve_.helper.emplace(nav::BoxObstacle{centre, extents, yaw}, settings);
    else
      carve_.helper.emplace(nav::CylinderObstacle{centre, extents.x, extents.y}, settings);
    // Remember what the helper was built from, or the next frame would see a difference and
    // rebuild it again. A new helper starts with no rest time, so repeated reshaping keeps
    // postponing a carve that needs rest.
    carve_.isBox = isBox;
    carve_.extents = extents;
    carve_.settings = settings;
  }
  carve_.helper->update(mesh, centre, yaw, dt);
}

// --- Settings ---------------------------------------------------------------------------------

bool NavMeshObstacle::usable(const char* what, float value, float minimum) const {
  // Minimum is inclusive; NaN and infinities fail the finite test.
  if (std::isfinite(value) && value >= minimum) return true;
  log::warn("nav", std::string("NavMeshObstacle on '") + gameObject().name() + "': " + what + " " +
                       std::to_string(value) + " is not usable; the previous value is kept");
  return false;
}

void NavMeshObstacle::setCenter(Vec3 local) {
  // The bound is so low that in practice only non-finite values fail. Checking stops at the first
  // bad axis, giving one warning and keeping the whole old vector.
  if (usable("center.x", local.x, -1e30f) && usable("center.y", local.y, -1e30f) && usable("center.z", local.z, -1e30f))
    center_ = local;
}

void NavMeshObstacle::setSize(Vec3 size) {
  // All three axes must pass; a size is not applied in part.
  if (usable("size.x", size.x, 1e-3f) && usable("size.y", size.y, 1e-3f) && usable("size.z", size.z, 1e-3f))
    size_ = size;
}

void NavMeshObstacle::setRadius(float radius) {
  if (usable("radius", radius, 1e-3f)) radius_ = radius;
}

void NavMeshObstacle::setHeight(float height) {
  if (usable("height", height, 1e-3f)) height_ = height;
}

void NavMeshObstacle::setCarvingMoveThreshold(float metres) {
  if (usable("carvingMoveThreshold", metres, 0)) carvingMoveThreshold_ = metres;
}

void NavMeshObstacle::setCarvingTimeToStationary(float seconds) {
  if (usable("carvingTimeToStationary", seconds, 0)) carvingTimeToStationary_ = seconds;
}

}  // namespace zuvo
