// Carving obstacles of a NavMesh, and the per-frame tile-cache update.
// Our 512 slots hold what should be carved; changes go to the tile cache in
// update(), whose request queue takes 64 per frame, so the rest wait here.
#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_impl.h"

namespace zuvo::nav {
namespace {

constexpr const char* kTag = "nav";

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Zero, negative and NaN sizes fail, as does anything from 1e4 up.
bool sizeOk(float v) { return std::isfinite(v) && v > 0.0f && v < 1e4f; }

// Footprint radius of a shape, for the "larger than a tile" warning.
float footprint(const BoxObstacle& b) { return 1.41f * std::fmax(b.halfExtents.x, b.halfExtents.z); }
float footprint(const CylinderObstacle& c) { return c.radius; }

}  // namespace

// Filled from the highest index down, because slots are taken from the back of the list: slot 0 is
// handed out first.
void NavMesh::Impl::initObstacleSlots(uint32_t firstGeneration) {
  slots.assign(kMaxObstacles, detail::ObstacleSlot{});
  freeSlots.clear();
  for (int i = kMaxObstacles - 1; i >= 0; --i) {
    slots[static_cast<size_t>(i)].generation = firstGeneration;
    freeSlots.push_back(static_cast<uint32_t>(i));
  }
}

// The gate for every id that comes from outside. If slot 3 was issued with generation 1 and then
// removed, it now has generation 2, so the old id {3, 1} gives null even after the slot is reused.
detail::ObstacleSlot* NavMesh::Impl::slot(ObstacleId id) {
  if (id.empty() || id.index >= slots.size()) return nullptr;
  detail::ObstacleSlot& s = slots[id.index];
  return s.alive && s.generation == id.generation ? &s : nullptr;
}

namespace {

// Only reserves a slot and queues it; the tile cache hears of the shape in update(). The returned
// id is usable at once, so the obstacle can be moved or removed before it was ever carved.
template <typename Shape>
ObstacleId addShape(NavMesh::Impl& m, const Shape& shape) {
  if (m.freeSlots.empty()) {
    // Logged once per shortage; removeObstacle resets the flag when it frees a slot.
    if (!m.slotsFullLogged)
      log::warn(kTag, "all " + std::to_string(kMaxObstacles) + " obstacle slots are in use; obstacle not carved");
    m.slotsFullLogged = true;
    return {};
  }
  // Doubling the radius gives the width. A box with half extents 2 and 1 counts as 1.41 * 2 * 2 =
  // 5.64 wide. This only warns; the obstacle is still added.
  if (footprint(shape) * 2.0f > m.grid.tileWorldSize())
    log::warn(kTag, "obstacle wider than a navigation tile may carve only partly");
  const uint32_t index = m.freeSlots.back();
  m.freeSlots.pop_back();
  detail::ObstacleSlot& s = m.slots[index];
  s.alive = true;
  s.ref = 0;
  s.queued = true;
  if constexpr (std::is_same_v<Shape, BoxObstacle>) {
    s.isBox = true;
    s.box = shape;
  } else {
    s.isBox = false;
    s.cylinder = shape;
  }
  const ObstacleId id{index, s.generation};
  m.pendingAdds.push_back(id);
  return id;
}

// Hands one obstacle to the tile cache, grown by the agent radius so carved
// holes keep agents as far off as baked walls do.
dtStatus submit(NavMesh::Impl& m, const detail::ObstacleSlot& s, dtObstacleRef* ref) {
  // Only the horizontal size grows; the height is passed on unchanged.
  const float grow = m.settings.agentRadius;
  if (s.isBox) {
    const Vec3 c = s.box.centre, h = s.box.halfExtents;
    const float centre[3] = {c.x, c.y, c.z}, half[3] = {h.x + grow, h.y, h.z + grow};
    // Detour expects the turn in radians.
    return m.cache->addBoxObstacle(centre, half, s.box.yawDegrees * 3.14159265358979f / 180.0f, ref);
  }
  const CylinderObstacle& c = s.cylinder;
  // Detour places a cylinder by the middle of its base, while ours is placed by its centre: centre
  // y 1 with height 2 gives base y 0.
  const float base[3] = {c.centre.x, c.centre.y - c.height * 0.5f, c.centre.z};
  return m.cache->addObstacle(base, c.radius + grow, c.height, ref);
}

}  // namespace

ObstacleId NavMesh::addObstacle(const BoxObstacle& box) {
  // Bad shapes are turned away before a slot is taken, so a refusal uses nothing up.
  if (!finite(box.centre) || !sizeOk(box.halfExtents.x) || !sizeOk(box.halfExtents.y) || !sizeOk(box.halfExtents.z) ||
      !std::isfinite(box.yawDegrees)) {
    log::warn(kTag, "box obstacle needs a finite centre and positive half extents; not carved");
    return {};
  }
  return addShape(*impl_, box);
}

ObstacleId NavMesh::addObstacle(const CylinderObstacle& cylinder) {
  if (!finite(cylinder.centre) || !sizeOk(cylinder.radius) || !sizeOk(cylinder.height)) {
    log::warn(kTag, "cylinder obstacle needs a finite centre, radius and height; not carved");
    return {};
  }
  return addShape(*impl_, cylinder);
}

void NavMesh::removeObstacle(ObstacleId id) {
  Impl& m = *impl_;
  detail::ObstacleSlot* s = m.slot(id);
  // A stale or empty id ends here, so removing twice has no effect.
  if (!s) return;
  // The tile-cache reference moves to its own queue because the slot may be reused before the
  // cache has handled the removal.
  if (s->ref) m.pendingRemoves.push_back(s->ref);
  s->ref = 0;
  s->queued = false;  // a queued add is dropped when it reaches the front
  s->alive = false;
  // Raising the generation makes outstanding ids for this slot stop resolving. On wrap-around it
  // skips 0 and restarts at 1.
  s->generation = s->generation + 1 == 0 ? 1 : s->generation + 1;
  m.freeSlots.push_back(id.index);
  m.slotsFullLogged = false;
}

bool NavMesh::moveObstacle(ObstacleId id, Vec3 centre, float yawDegrees) {
  Impl& m = *impl_;
  detail::ObstacleSlot* s = m.slot(id);
  if (!s) return false;
  if (!finite(centre) || !std::isfinite(yawDegrees)) {
    log::warn(kTag, "obstacle moved to a non-finite pose; ignored");
    return false;
  }
  // The id survives a move: the slot gets the new pose, the old carve is queued for removal and
  // the shape is queued to be added again.
  if (s->isBox) {
    s->box.centre = centre;
    s->box.yawDegrees = yawDegrees;
  } else {
    s->cylinder.centre = centre;
  }
  if (s->ref) m.pendingRemoves.push_back(s->ref);
  s->ref = 0;
  // An entry already waiting is enough, since submit reads the slot when its turn comes and so
  // uses the latest pose.
  if (!s->queued) {
    s->queued = true;
    m.pendingAdds.push_back(id);
  }
  return true;
}

bool NavMesh::isObstacle(ObstacleId id) const { return impl_->slot(id) != nullptr; }

// Counts slots in use, including obstacles that still wait to be carved.
int NavMesh::obstacleCount() const { return kMaxObstacles - static_cast<int>(impl_->freeSlots.size()); }

bool NavMesh::obstaclesSettled() const {
  return impl_->pendingAdds.empty() && impl_->pendingRemoves.empty() && !impl_->cacheBusy;
}

void NavMesh::update(float dt, int maxTileRebuilds) {
  Impl& m = *impl_;
  // Removals first: they free tile-cache obstacles that the adds may need.
  while (!m.pendingRemoves.empty()) {
    // An entry is popped only after the cache has answered, so one that meets a full queue stays
    // at the front and keeps its order.
    const dtStatus st = m.cache->removeObstacle(m.pendingRemoves.front());
    if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) break;  // queue full: next frame
    if (dtStatusFailed(st)) log::error(kTag, "tile cache refused an obstacle removal");
    m.pendingRemoves.pop_front();
    m.cacheBusy = true;
  }
  while (!m.pendingAdds.empty()) {
    const ObstacleId id = m.pendingAdds.front();
    detail::ObstacleSlot* s = m.slot(id);
    // Drops entries whose obstacle was removed while waiting. If the slot was reused meanwhile,
    // the old generation no longer matches and the new obstacle has its own entry.
    if (!s || !s->queued) {
      m.pendingAdds.pop_front();
      continue;
    }
    dtObstacleRef ref = 0;
    const dtStatus st = submit(m, *s, &ref);
    // A full request queue, or tile-cache obstacles still being removed.
    if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL) || dtStatusDetail(st, DT_OUT_OF_MEMORY)) break;
    // Popped before the failure test, so a refused obstacle doesn't block those behind it.
    m.pendingAdds.pop_front();
    s->queued = false;
    if (dtStatusFailed(st)) {
      log::error(kTag, "tile cache refused an obstacle");
      continue;
    }
    s->ref = ref;
    m.cacheBusy = true;
  }
  if (!m.cacheBusy) return;
  bool failed = false;
  // The cache rebuilds at most one tile per call, so this loop limits the work per frame. A limit
  // of 0 or less still does one step, or the queue would never drain.
  for (int i = 0; i < std::max(1, maxTileRebuilds); ++i) {
    bool upToDate = false;
    const dtStatus st = m.cache->update(dt, m.mesh.get(), &upToDate);
    // Logs at most one failure per frame, however many tiles fail.
    if (dtStatusFailed(st) && !failed) log::error(kTag, "tile cache failed to rebuild a tile");
    failed = failed || dtStatusFailed(st);
    if (upToDate) {
      // Until the cache reports it is up to date, the flag stays set and the next frame carries on
      // with the remaining tiles.
      m.cacheBusy = false;
      break;
    }
  }
}

}  // namespace zuvo::nav
