// PhysicsWorld: line data for the debug renderer (collider outlines, contact
// normals, wheel rays and rims). Uses Bullet's shape wireframes.
#include <cmath>

#include <LinearMath/btIDebugDraw.h>

#include "platform/core/log.h"
#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/vehicle_action.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/physics/physics_world.h"

namespace zuvo::physics {

using namespace detail;

namespace {

constexpr float kNormalLength = 0.5f;
constexpr int kRimSegments = 16;

// A Bullet debug drawer that stores lines where others would render them. Bullet's default shape
// drawing breaks down into drawLine calls, so that override is enough to capture the outlines. It
// keeps a reference to the output vector, which must outlive it.
class LineCollector : public btIDebugDraw {
 public:
  explicit LineCollector(std::vector<DebugLine>& out) : out_(out) {}
  void drawLine(const btVector3& from, const btVector3& to, const btVector3& c) override {
    out_.push_back({toVec(from), toVec(to), Color(float(c.x()), float(c.y()), float(c.z()))});
  }
  void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
  void reportErrorWarning(const char* text) override { log::warn("physics", text); }
  void draw3dText(const btVector3&, const char*) override {}
  void setDebugMode(int mode) override { mode_ = mode; }
  int getDebugMode() const override { return mode_; }

 private:
  std::vector<DebugLine>& out_;
  int mode_ = DBG_DrawWireframe;
};

// The first match wins, so a trigger is yellow whatever its body does. The owner test must stay
// ahead of the two lines that dereference the owner, since static colliders have none.
btVector3 colourOf(const ColliderRec& c) {
  if (c.desc.trigger) return {1, 1, 0};
  if (!c.owner) return {0, 1, 0};
  if (c.owner->kinematic) return {0.3f, 0.5f, 1};
  if (c.owner->rigid->getActivationState() == ISLAND_SLEEPING) return {0.5f, 0.5f, 0.5f};
  return {1, 1, 1};
}

}  // namespace

std::vector<DebugLine> PhysicsWorld::debugLines() const {
  WorldImpl& w = *impl_;
  std::vector<DebugLine> lines;
  LineCollector collector(lines);
  // The collector lives on this stack frame, so the previous drawer has to be put back before
  // returning or the world would keep a dangling pointer.
  btIDebugDraw* previous = w.world->getDebugDrawer();
  w.world->setDebugDrawer(&collector);
  w.colliders.forEach([&](const ColliderRec& c) {
    if (!c.desc.enabled) return;
    // Drawn collider by collider from the stored shape and pose, not from the body's combined
    // object, so each part of a body gets its own colour.
    w.world->debugDrawObject(w.colliderWorldPose(c), c.shape.shape.get(), colourOf(c));
  });
  w.world->setDebugDrawer(previous);

  const Color red(1, 0, 0), cyan(0, 1, 1);
  w.tracker.forEachTouching([&](const ContactRecord& r) {
    for (int i = 0; i < r.pointCount; ++i) {
      const ContactPoint& p = r.points[size_t(i)];
      // The line starts at the contact point and runs along the unit normal for kNormalLength.
      lines.push_back({p.point, p.point + p.normal * kNormalLength, red});
    }
  });

  w.bodies.forEach([&](const BodyRec& b) {
    if (!b.vehicle) return;
    for (const WheelRuntime& wheel : b.vehicle->wheels) {
      btVector3 from, to;
      b.vehicle->rayOf(wheel, from, to);
      lines.push_back({toVec(from), toVec(to), cyan});
      const WheelState st = b.vehicle->stateOf(wheel);
      const Vec3 axle = st.rotation * Vec3::right();
      const Vec3 up = st.rotation * Vec3::up();
      // Perpendicular to the axle and to up, so up and fwd span the plane in which the rim lies.
      const Vec3 fwd = Cross(axle, up);
      // The top of the wheel is the point for angle 0, where the first segment starts.
      Vec3 last = st.position + up * wheel.settings.radius;
      for (int k = 1; k <= kRimSegments; ++k) {
        // The angle is k sixteenths of a full turn: k = 4 gives about 1.571, a quarter turn, which
        // lands on fwd, and k = 16 comes back to the top and closes the rim.
        const float a = 6.2831853f * float(k) / kRimSegments;
        const Vec3 next = st.position + (up * std::cos(a) + fwd * std::sin(a)) * wheel.settings.radius;
        lines.push_back({last, next, cyan});
        last = next;
      }
    }
  });
  return lines;
}

}  // namespace zuvo::physics
