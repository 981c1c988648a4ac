/*
 * Moves walking agents over a navigation mesh with DetourCrowd while the caller keeps its own
 * objects. Each agent has a record that outlives its place in the dtCrowd, so it can be off the
 * mesh, disabled or between meshes and still keep its parameters and position. Setting a
 * destination just stores the goal in the record; update() hands changed goals to the crowd,
 * limits speeds for stopping, steps Detour and then settles overlaps. Callers may write object
 * positions back through anchor(), which slides, resets or drops the agent. Until setNavMesh
 * supplies a usable mesh there is no dtCrowd, and agents stay off the mesh.
 */
#include "platform/navigation/nav_crowd.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/navigation/nav_crowd_setup.h"
#include "platform/navigation/nav_detour_internal.h"
#include "platform/navigation/nav_goal_motion.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_separation.h"

namespace zuvo::nav {
namespace {

constexpr const char* kTag = "nav";
// Planners farther than this from their agent are reset instead of slid.
constexpr float kAnchorSlideLimit = 5.0f;
// Smallest radius used when snapping to the floor, so thin agents still land.
constexpr float kMinSnapRadius = 0.25f;
// Corner limit of the stack buffer in remainingDistance, which holds three floats per corner.
constexpr int kMaxStraight = 256;

// Detour allocates these objects with its own allocator, so they must go back through its free
// functions and not through delete.
struct CrowdFree {
  void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
struct QueryFree {
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vec3 toVec(const float* p) { return {p[0], p[1], p[2]}; }
void fromVec(float* p, Vec3 v) {
  p[0] = v.x;
  p[1] = v.y;
  p[2] = v.z;
}

// True from the request until Detour has a path or gives up. applyGoal holds newer goals back
// during this time and pathPending reports it.
bool pathInFlight(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// What is known about an agent whether or not it has a place in the crowd. Records are reused by
// index, so an AgentId must match the generation too.
struct AgentRecord {
  // Raised on removal, which makes older ids for the same slot fail in get(). It starts at 1 and
  // skips 0 on wrap, so no live record has generation 0.
  uint32_t generation = 1;
  bool alive = false;
  AgentParams params;
  bool enabled = false;
  int crowdIndex = -1;  // place in the dtCrowd, -1 when off the mesh
  Vec3 navPos;          // floor point; kept up to date while off the mesh

  bool hasGoal = false;
  bool goalDirty = false;  // not yet handed to the crowd
  Vec3 goalInput;          // as the caller gave it
  Vec3 requestedGoal;      // the floor nearest goalInput
  Vec3 goal;               // what the agent steers for, on the floor
  dtPolyRef goalRef = 0;
  Vec3 plannedGoal;  // goal at the last full path request
  GoalMotion goalMotion;
};

// Keeps the caller's values usable: non-finite or out-of-range ones fall
// back to the defaults (logged), radii above the crowd's maximum are clamped.
AgentParams sanitized(const AgentParams& in, float maxRadius) {
  AgentParams p = in;
  const AgentParams d;
  // A value below its lower bound gets the default and not the bound: a radius of 0.005 becomes
  // the default radius, not 0.01.
  auto fix = [](float& v, float lo, float fallback, const char* name) {
    if (std::isfinite(v) && v >= lo) return;
    log::warn(kTag, std::string("agent ") + name + " out of range; using the default");
    v = fallback;
  };
  fix(p.speed, 0, d.speed, "speed");
  fix(p.acceleration, 0, d.acceleration, "acceleration");
  fix(p.angularSpeed, 0, d.angularSpeed, "angular speed");
  fix(p.radius, 0.01f, d.radius, "radius");
  fix(p.height, 0.01f, d.height, "height");
  fix(p.stoppingDistance, 0, d.stoppingDistance, "stopping distance");
  fix(p.baseOffset, -1e4f, d.baseOffset, "base offset");
  fix(p.goalLead, 0, d.goalLead, "goal lead");
  // Runs after the fallback above, so a default radius larger than the crowd's maximum is clamped
  // as well.
  if (p.radius > maxRadius) {
    log::warn(kTag, "agent radius " + std::to_string(p.radius) + " above the crowd's maximum " +
                        std::to_string(maxRadius) + "; clamped");
    p.radius = maxRadius;
  }
  return p;
}

}  // namespace

struct Crowd::Impl {
  CrowdSettings settings;
  // Borrowed, not owned. The crowd and the query are initialised with its Detour mesh, so it must
  // stay alive until setNavMesh or dropNavMesh lets go of it.
  NavMesh* mesh = nullptr;
  // Set and cleared together with query: createCrowd drops both if either fails. Code that has
  // found a crowd can therefore use the query without its own test.
  std::unique_ptr<dtCrowd, CrowdFree> crowd;
  std::unique_ptr<dtNavMeshQuery, QueryFree> query;
  dtQueryFilter filter = detail::walkFilter();
  std::vector<AgentRecord> records;
  std::vector<uint32_t> freeRecords;
  // Number of records whose crowdIndex is not -1. place, leave and destroyCrowd must keep the two
  // in step, since the capacity checks rely on this count.
  int placed = 0;
  // Limits the full-crowd warning to one per full spell; freeing a place arms it again.
  bool fullLogged = false;
  double clock = 0;  // seconds of crowd updates, for how goals move

  // The pointer leads into the records vector, so do not hold it across addAgent, which may grow
  // the vector.
  AgentRecord* get(AgentId id) {
    if (id.empty() || id.index >= records.size()) return nullptr;
    AgentRecord& r = records[id.index];
    return r.alive && r.generation == id.generation ? &r : nullptr;
  }
  const AgentRecord* get(AgentId id) const { return const_cast<Impl*>(this)->get(id); }

  dtCrowdAgent* agent(const AgentRecord& r) const {
    return r.crowdIndex >= 0 && crowd ? crowd->getEditableAgent(r.crowdIndex) : nullptr;
  }
  // Having a place is not enough: Detour marks an agent invalid when it can no longer find valid
  // mesh under it, and such an agent keeps its place until anchor or warp resets it or it leaves.
  bool onMesh(const AgentRecord& r) const {
    const dtCrowdAgent* ag = agent(r);
    return ag && ag->active && ag->state != DT_CROWDAGENT_STATE_INVALID;
  }

  dtCrowdAgentParams detourParams(const AgentParams& p) const { return detail::crowdAgentParams(p); }

  // The floor nearest a goal, within the crowd's query box.
  bool floorNear(Vec3 point, dtPolyRef* ref, Vec3* onFloor) const {
    const float p[3] = {point.x, point.y, point.z};
    float nearest[3];
    *ref = 0;
    if (dtStatusFailed(query->findNearestPoly(p, crowd->getQueryHalfExtents(), &filter, ref, nearest)) || !*ref)
      return false;
    *onFloor = toVec(nearest);
    return true;
  }

  // The floor within 2 radii of a floor-level point.
  bool snap(Vec3 point, float radius, dtPolyRef* ref, Vec3* onFloor) const {
    if (!query) return false;
    // A radius of 0.5 reaches 1.0; a radius of 0.1 is raised to 0.25 and reaches 0.5.
    const float reach = 2.0f * std::max(radius, kMinSnapRadius);
    const float p[3] = {point.x, point.y, point.z}, half[3] = {reach, reach, reach};
    float nearest[3];
    *ref = 0;
    // Detour may succeed without finding a polygon (ref 0): that is off the mesh.
    if (dtStatusFailed(query->findNearestPoly(p, half, &filter, ref, nearest)) || !*ref) return false;
    *onFloor = toVec(nearest);
    // The search box has corners farther away than reach, so this trims it to a sphere. The
    // outputs are already written when this fails, so callers must go by the result.
    return Distance(*onFloor, point) <= reach;
  }

  // Puts a crowd agent back to a clean state at a floor point.
  void resetAt(AgentRecord& r, dtPolyRef ref, Vec3 pos) {
    // Needs a record with a place in the crowd; agent() would give null otherwise.
    dtCrowdAgent* ag = agent(r);
    float p[3];
    fromVec(p, pos);
    // The corridor shrinks to the one polygon underfoot. Boundary, neighbours and corners below
    // belonged to the old place and would steer the agent wrongly until refreshed.
    ag->corridor.reset(ref, p);
    ag->boundary.reset();
    ag->partial = false;
    ag->topologyOptTime = 0;
    ag->targetReplanTime = 0;
    ag->nneis = 0;
    ag->ncorners = 0;
    dtVset(ag->dvel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->vel, 0, 0, 0);
    dtVcopy(ag->npos, p);
    ag->desiredSpeed = 0;
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    // Drops Detour's target but not the record's goal, which is marked dirty below so that the
    // next update requests a path from the new place.
    crowd->resetMoveTarget(r.crowdIndex);
    r.navPos = pos;
    r.goalDirty = r.hasGoal;  // re-plan from here
  }

  // Takes a place in the crowd at the floor near the object. False when
  // disabled, no floor is near, or the crowd is full.
  bool place(AgentRecord& r, Vec3 objectPosition) {
    // The object sits baseOffset above the floor: with the object at height 1.5 and an offset of
    // 1, the search is around height 0.5.
    const Vec3 point = objectPosition - Vec3::up() * r.params.baseOffset;
    // Stored before any early return, so position() gives the object's place back even when the
    // agent ends up off the mesh.
    r.navPos = point;
    if (!crowd || !r.enabled) return false;
    dtPolyRef ref = 0;
    Vec3 floor;
    if (!snap(point, r.params.radius, &ref, &floor)) return false;
    const dtCrowdAgentParams dp = detourParams(r.params);
    float p[3];
    fromVec(p, floor);
    // An index of -1 covers both a reached limit and a refusal by Detour; the agent stays enabled
    // in either case and can be placed later.
    const int index = placed < settings.maxAgents ? crowd->addAgent(p, &dp) : -1;
    if (index < 0) {
      if (!fullLogged)
        log::warn(kTag, "crowd is full (" + std::to_string(settings.maxAgents) + " agents); agent left off the mesh");
      fullLogged = true;
      return false;
    }
    r.crowdIndex = index;
    ++placed;
    resetAt(r, ref, floor);  // exactly the polygon found above
    return true;
  }

  // Gives up the crowd place but keeps the last floor point, and leaves the goal alone: a later
  // place() marks it dirty again through resetAt.
  void leave(AgentRecord& r) {
    if (r.crowdIndex < 0) return;
    if (const dtCrowdAgent* ag = agent(r)) r.navPos = toVec(ag->npos);
    crowd->removeAgent(r.crowdIndex);
    r.crowdIndex = -1;
    --placed;
    fullLogged = false;
  }

  // Without a mesh, or when the mesh has no Detour data, crowd stays null, and place() then leaves
  // agents off the mesh. Expects destroyCrowd to have run, since existing crowd indices would mean
  // nothing in the new crowd.
  void createCrowd() {
    dtNavMesh* nav = mesh ? detail::detourMesh(*mesh) : nullptr;
    if (!nav) return;
    crowd.reset(dtAllocCrowd());
    query.reset(dtAllocNavMeshQuery());
    if (!crowd || !crowd->init(settings.maxAgents, settings.maxAgentRadius, nav) || !query ||
        dtStatusFailed(query->init(nav, detail::kQueryNodes))) {
      log::error(kTag, "cannot create the crowd");
      crowd.reset();
      query.reset();
      return;
    }
    detail::configureCrowd(*crowd);
  }

  // Saves floor points while the crowd still exists, then forgets the indices. Goals are left in
  // the records; both callers clear them, because their polygon references belong to the old mesh.
  void destroyCrowd() {
    for (AgentRecord& r : records)
      if (r.alive && r.crowdIndex >= 0) {
        if (const dtCrowdAgent* ag = agent(r)) r.navPos = toVec(ag->npos);
        r.crowdIndex = -1;
      }
    crowd.reset();
    query.reset();
    placed = 0;
    fullLogged = false;
  }

  // Hands a changed goal to the crowd: slides the end of a complete path
  // when the goal moved a little, else requests a new path.
  void applyGoal(AgentRecord& r, dtCrowdAgent& ag) {
    if (!r.hasGoal || !r.goalDirty) return;
    if (pathInFlight(ag.targetState)) return;  // the path on its way lands first
    if (!query->isValidPolyRef(r.goalRef, &filter)) {
      // The tile under the goal was rebuilt (carving): look it up again.
      const float* ext = crowd->getQueryHalfExtents();
      float g[3], nearest[3];
      fromVec(g, r.goal);
      dtPolyRef ref = 0;
      if (dtStatusFailed(query->findNearestPoly(g, ext, &filter, &ref, nearest)) || !ref) {
        // No floor is left near the goal, so the goal is given up and hasPath turns false.
        r.hasGoal = r.goalDirty = false;
        crowd->resetMoveTarget(r.crowdIndex);
        return;
      }
      r.goalRef = ref;
      r.goal = toVec(nearest);
    }
    float goal[3];
    fromVec(goal, r.goal);
    const float straight = Distance(toVec(ag.npos), r.goal);
    // Measured from the goal of the last full request, not from the last slide, so many small
    // moves add up and in the end force a new path.
    const float drift = Distance(r.goal, r.plannedGoal);
    // A partial path ends on some other polygon than the target; sliding its end would not bring
    // it to the goal.
    const bool complete = ag.targetState == DT_CROWDAGENT_TARGET_VALID && ag.corridor.getLastPoly() == ag.targetRef;
    // The allowed drift grows with distance: an agent 20 away tolerates 5, one 4 away tolerates 2,
    // the minimum.
    if (complete && drift <= std::max(2.0f, 0.25f * straight) &&
        ag.corridor.moveTargetPosition(goal, query.get(), &filter)) {
      const float* end = ag.corridor.getTarget();
      // The slide follows the surface and can stop at an edge or on another level. Its end counts
      // only within 0.05 sideways and 1 in height; otherwise a full request follows.
      if (dtVdist2DSqr(end, goal) < 0.05f * 0.05f && std::fabs(end[1] - goal[1]) < 1.0f) {
        dtVcopy(ag.targetPos, end);
        // The end may now lie on a different polygon. Without this update the next call would take
        // the path for a partial one and re-plan.
        ag.targetRef = ag.corridor.getLastPoly();
        r.goalDirty = false;
        return;
      }
    }
    crowd->requestMoveTarget(r.crowdIndex, r.goalRef, goal);
    r.plannedGoal = r.goal;
    r.goalDirty = false;
  }

  // Length of the path to its end when the end is among the steering
  // corners, else a negative number (the end is farther than the corners).
  static float visibleRemaining(const dtCrowdAgent& ag) {
    // The corners are those of the last crowd step, so an agent that has just been reset has none
    // and gets -1.
    if (ag.ncorners <= 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return -1.0f;
    float sum = dtVdist(ag.npos, ag.cornerVerts);
    // An agent at the origin with corners at (3,0,0) and (3,0,4), the second being the end, has 3
    // + 4 = 7 left.
    for (int i = 1; i < ag.ncorners; ++i) sum += dtVdist(&ag.cornerVerts[(i - 1) * 3], &ag.cornerVerts[i * 3]);
    return sum;
  }

  // Stopping distance and braking work through the speed the crowd may use:
  // zero inside the stopping distance (the goal is kept), and with
  // auto-braking no faster than what still stops at the stopping distance.
  void applySpeed(const AgentRecord& r, dtCrowdAgent& ag) const {
    // Starts from the full speed on each update, so a limit set for an earlier goal does not
    // linger.
    float speed = r.params.speed;
    if (r.hasGoal && ag.targetState == DT_CROWDAGENT_TARGET_VALID) {
      const float remaining = visibleRemaining(ag);
      if (remaining >= 0.0f) {
        const float beyond = remaining - r.params.stoppingDistance;
        if (beyond <= 0.0f)
          speed = 0.0f;
        else if (r.params.autoBraking)
          speed = std::min(speed, std::sqrt(2.0f * r.params.acceleration * beyond));
      }
    }
    ag.params.maxSpeed = speed;
  }

  // Settles the overlaps DetourCrowd leaves in dense packs (nav_separation.h);
  // each moved agent slides along the floor to its new place.
  void separate() {
    // Kept as members so their storage is reused between updates; the contents matter only within
    // this call. agents[i] and bodies[i] describe the same agent.
    std::vector<dtCrowdAgent*>& agents = scratchAgents;
    std::vector<SeparationBody>& bodies = scratchBodies;
    agents.clear();
    bodies.clear();
    for (const AgentRecord& r : records) {
      if (!r.alive || !onMesh(r)) continue;
      dtCrowdAgent* ag = agent(r);
      // Leaves out agents in Detour's off-mesh connection state, whose position is driven along
      // the link and not by the corridor.
      if (ag->state != DT_CROWDAGENT_STATE_WALKING) continue;
      agents.push_back(ag);
      bodies.push_back({toVec(ag->npos), ag->params.radius, ag->params.height});
    }
    if (!separateOverlaps(bodies, scratchSeparation)) return;
    for (size_t i = 0; i < agents.size(); ++i) {
      dtCrowdAgent& ag = *agents[i];
      // Bodies that were not moved skip the corridor query.
      if (bodies[i].position == toVec(ag.npos)) continue;
      float p[3];
      fromVec(p, bodies[i].position);
      // The corridor decides where the agent really ends up, so a push toward an edge stops at the
      // edge. If the move fails, the agent stays put.
      if (ag.corridor.movePosition(p, query.get(), &filter)) dtVcopy(ag.npos, ag.corridor.getPos());
    }
  }
  std::vector<dtCrowdAgent*> scratchAgents;
  std::vector<SeparationBody> scratchBodies;
  SeparationScratch scratchSeparation;
};

Crowd::Crowd(const CrowdSettings& settings) : impl_(std::make_unique<Impl>()) {
  CrowdSettings s = settings;
  // Out-of-range settings are replaced, not clamped: a size of 2000 becomes 256, not 1024.
  if (s.maxAgents < 1 || s.maxAgents > 1024) {
    log::warn(kTag, "crowd size must lie in [1, 1024]; using 256");
    s.maxAgents = 256;
  }
  if (!std::isfinite(s.maxAgentRadius) || s.maxAgentRadius <= 0.0f || s.maxAgentRadius > 50.0f) {
    log::warn(kTag, "crowd agent radius must lie in (0, 50]; using 2.5");
    s.maxAgentRadius = 2.5f;
  }
  impl_->settings = s;
}

Crowd::~Crowd() = default;

// Swaps the mesh and keeps the agents listed in keep; live agents not listed are removed. Goals
// are dropped, so callers must set destinations again. If an id is listed twice, the later entry
// wins.
void Crowd::setNavMesh(NavMesh* mesh, std::span<const AgentPlacement> keep) {
  Impl& m = *impl_;
  std::vector<const AgentPlacement*> where(m.records.size(), nullptr);
  for (const AgentPlacement& p : keep)
    if (m.get(p.id)) where[p.id.index] = &p;
  // Must come before the removals and the new mesh: it sets each crowdIndex to -1, so removeAgent
  // below has no crowd place to give up.
  m.destroyCrowd();
  for (size_t i = 0; i < m.records.size(); ++i) {
    AgentRecord& r = m.records[i];
    if (!r.alive) continue;
    if (!where[i]) {
      removeAgent(AgentId{static_cast<uint32_t>(i), r.generation});
      continue;
    }
    r.hasGoal = r.goalDirty = false;
    r.navPos = where[i]->objectPosition - Vec3::up() * r.params.baseOffset;
  }
  m.mesh = mesh;
  m.createCrowd();
  for (size_t i = 0; i < m.records.size(); ++i) {
    AgentRecord& r = m.records[i];
    // where[i] is set for each record still alive here, because the loop above removed the others.
    if (r.alive && r.enabled) m.place(r, where[i]->objectPosition);
  }
}

// Agents stay alive and enabled at their last floor points, ready for a later setNavMesh that
// lists them.
void Crowd::dropNavMesh() {
  impl_->destroyCrowd();
  impl_->mesh = nullptr;
  for (AgentRecord& r : impl_->records) r.hasGoal = r.goalDirty = false;
}

NavMesh* Crowd::navMesh() const { return impl_->mesh; }

// Returns a valid id even if the agent could not be placed; isOnNavMesh tells the difference.
AgentId Crowd::addAgent(const AgentParams& params, Vec3 objectPosition, bool enabled) {
  Impl& m = *impl_;
  if (!finite(objectPosition)) {
    log::warn(kTag, "agent added at a non-finite position; placed at the origin, off the mesh");
    objectPosition = Vec3::zero();
    enabled = false;
  }
  uint32_t index;
  if (!m.freeRecords.empty()) {
    index = m.freeRecords.back();
    m.freeRecords.pop_back();
  } else {
    index = static_cast<uint32_t>(m.records.size());
    m.records.emplace_back();
  }
  AgentRecord& r = m.records[index];
  const uint32_t generation = r.generation;
  // Wipes what the slot's former agent left behind, except the generation, which must carry on for
  // old ids to keep failing.
  r = AgentRecord{};
  r.generation = generation;
  r.alive = true;
  r.params = sanitized(params, m.settings.maxAgentRadius);
  r.enabled = enabled;
  r.navPos = objectPosition - Vec3::up() * r.params.baseOffset;
  if (enabled) m.place(r, objectPosition);
  return {index, generation};
}

void Crowd::removeAgent(AgentId id) {
  Impl& m = *impl_;
  AgentRecord* r = m.get(id);
  if (!r) return;
  m.leave(*r);
  r->alive = false;
  // A generation of 0xFFFFFFFF is followed by 1.
  r->generation = r->generation + 1 == 0 ? 1 : r->generation + 1;
  m.freeRecords.push_back(id.index);
}

bool Crowd::isValid(AgentId id) const { return impl_->get(id) != nullptr; }

// Lists agents by slot, which is not the order of adding once slots have been reused.
void Crowd::liveAgents(std::vector<AgentId>& out) const {
  out.clear();
  const std::vector<AgentRecord>& records = impl_->records;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].alive) out.push_back(AgentId{static_cast<uint32_t>(i), records[i].generation});
}

// Counts disabled and off-mesh agents too, since each slot is either live or on the free list.
int Crowd::agentCount() const { return static_cast<int>(impl_->records.size() - impl_->freeRecords.size()); }

int Crowd::agentsOnMesh() const { return impl_->placed; }

void Crowd::setParams(AgentId id, const AgentParams& params) {
  Impl& m = *impl_;
  AgentRecord* r = m.get(id);
  if (!r) return;
  r->params = sanitized(params, m.settings.maxAgentRadius);
  // An agent off the mesh needs no more than the stored values; place() converts them when it gets
  // a place.
  if (r->crowdIndex >= 0) {
    const dtCrowdAgentParams dp = m.detourParams(r->params);
    m.crowd->updateAgentParameters(r->crowdIndex, &dp);
  }
}

AgentParams Crowd::params(AgentId id) const {
  const AgentRecord* r = impl_->get(id);
  return r ? r->params : AgentParams{};
}

bool Crowd::enable(AgentId id, Vec3 objectPosition) {
  Impl& m = *impl_;
  AgentRecord* r = m.get(id);
  if (!r) return false;
  if (r->enabled) return m.onMesh(*r);
  if (!finite(objectPosition)) {
    log::warn(kTag, "agent enabled at a non-finite position; left disabled");
    return false;
  }
  // Stays set even if no floor is found, so a later anchor or warp can still place the agent.
  r->enabled = true;
  return m.place(*r, objectPosition);
}

void Crowd::disable(AgentId id) {
  Impl& m = *impl_;
  AgentRecord* r = m.get(id);
  if (!r || !r->enabled) return;
  // Runs before the flags are cleared and saves the floor point, so position() keeps answering
  // while disabled.
  m.leave(*r);
  r->enabled = false;
  r->hasGoal = r->goalDirty = false;
}

bool Crowd::isEnabled(AgentId id) const {
  const AgentRecord* r = impl_->get(id);
  return r && r->enabled;
}

// Stores the goal for the next update to request. If it returns false, an earlier goal is still in
// force.
bool Crowd::setDestination(AgentId id, Vec3 target) {
  Impl& m = *impl_;
  AgentRecord* r = m.get(id);
  if (!r || !r->enabled || !m.onMesh(*r)) return false;
  if (!finite(target)) {
    log::warn(kTag, "destination is not finite; ignored");
    return false;
  }
  // The same goal again costs nothing, unless the crowd gave up on it or the
  // agent still steers ahead of a goal that has now stopped.
  const unsigned char state = m.agent(*r)->targetState;
  const bool leadingAhead = r->params.goalLead > 0 && r->goalMotion.moving() && r->goalMotion.velocity() != Vec3{};
  if (r->hasGoal && r->goalInput == target && state != DT_CROWDAGENT_TARGET_FAILED &&
      state != DT_CROWDAGENT_TARGET_NONE && !leadingAhead)
    return true;
  dtPolyRef ref = 0;
  Vec3 floor;
  if (!m.floorNear(target, &ref, &floor)) return false;
  // Works on a copy that starts afresh when there was no goal, so the movement of an abandoned
  // goal does not affect the new one.
  GoalMotion motion = r->hasGoal ? r->goalMotion : GoalMotion{};
  motion.note(target, m.clock);
  Vec3 steer = floor;
  dtPolyRef steerRef = ref;
  if (r->params.goalLead > 0 && motion.moving()) {
    const Vec3 aim = motion.intercept(toVec(m.agent(*r)->npos), r->params.speed, r->params.goalLead);
    dtPolyRef aimRef = 0;
    Vec3 aimFloor;
    // When there is no floor near the predicted point, the agent heads for the floor near the
    // target itself.
    if (m.floorNear(aim, &aimRef, &aimFloor)) {
      steer = aimFloor;
      steerRef = aimRef;
    }
  }
  // Set just for a first goal. With a goal already in place the old value stays, since applyGoal
  // measures drift from it.
  if (!r->hasGoal) r->plannedGoal = steer;
  r->hasGoal = true;
  r->goalDirty = true;
  r->goalInput = target;
  r->requestedGoal = floor;
  r->goalMotion = motion;
  r->goal = steer;
  r->goalRef = steerRef;
  return true;
}

bool Crowd::resetPath(AgentId id) {
  Impl& m = *impl_;
  AgentRecord* r = m.get(id);
  if (!r || !r->enabled || !m.onMesh(*r)) return false;
  r->hasGoal = r->goalDirty = false;
  m.crowd->resetMoveTarget(r->crowdIndex);  // the crowd brakes it to a stop
  return true;
}

// Unlike anchor, a failed warp leaves an agent on the mesh where it was. A successful one keeps
// the goal and plans it again from the new place.
bool Crowd::warp(AgentId id, Vec3 objectPosition) {
  Impl& m = *impl_;
  AgentRecord* r = m.get(id);
  if (!r || !r->enabled || !m.crowd) return false;
  if (!finite(objectPosition)) {
    log::warn(kTag, "warp to a non-finite position; ignored");
    return false;
  }
  if (r->crowdIndex < 0) return m.place(*r, objectPosition);
  dtPolyRef ref = 0;
  Vec3 floor;
  if (!m.snap(objectPosition - Vec3::up() * r->params.baseOffset, r->params.radius, &ref, &floor)) return false;
  m.resetAt(*r, ref, floor);
  return true;
}

// Follows the object with the mildest step that works: a short slide keeps the current path, a
// reset plans again, and without floor nearby the agent leaves the mesh but keeps its goal.
bool Crowd::anchor(AgentId id, Vec3 objectPosition) {
  Impl& m = *impl_;
  AgentRecord* r = m.get(id);
  if (!r || !r->enabled || !m.crowd) return false;
  if (!finite(objectPosition)) {
    log::warn(kTag, "anchor at a non-finite position; ignored");
    return false;
  }
  if (r->crowdIndex < 0) {
    // A full crowd is not retried every frame; a place may free up later.
    if (m.placed >= m.settings.maxAgents) return false;
    return m.place(*r, objectPosition);
  }
  dtCrowdAgent* ag = m.agent(*r);
  const Vec3 point = objectPosition - Vec3::up() * r->params.baseOffset;
  // An object 0.3 from its agent slides; one 8 away skips to the reset, as sliding that far could
  // catch on walls in between.
  if (ag->state != DT_CROWDAGENT_STATE_INVALID && Distance(point, toVec(ag->npos)) <= kAnchorSlideLimit) {
    float p[3];
    fromVec(p, point);
    if (ag->corridor.movePosition(p, m.query.get(), &m.filter)) {
      dtVcopy(ag->npos, ag->corridor.getPos());
      r->navPos = toVec(ag->npos);
      return true;
    }
  }
  dtPolyRef ref = 0;
  Vec3 floor;
  if (!m.snap(point, r->params.radius, &ref, &floor)) {
    m.leave(*r);
    r->navPos = point;
    return false;
  }
  m.resetAt(*r, ref, floor);
  return true;
}

// The velocity is written last because a reset inside the plain anchor zeroes it. A non-finite
// velocity is ignored and the result still tells that the position was anchored.
bool Crowd::anchor(AgentId id, Vec3 objectPosition, Vec3 objectVelocity) {
  if (!anchor(id, objectPosition)) return false;
  if (!finite(objectVelocity)) return true;
  dtCrowdAgent* ag = impl_->agent(*impl_->get(id));
  fromVec(ag->vel, objectVelocity);
  return true;
}

bool Crowd::isOnNavMesh(AgentId id) const {
  const AgentRecord* r = impl_->get(id);
  return r && r->enabled && impl_->onMesh(*r);
}

// Stays true while an older path is followed and a newer goal waits, so combine it with
// pathPending to know whether the path is current.
bool Crowd::hasPath(AgentId id) const {
  const AgentRecord* r = impl_->get(id);
  if (!r || !r->hasGoal || !impl_->onMesh(*r)) return false;
  const unsigned char st = impl_->agent(*r)->targetState;
  return st == DT_CROWDAGENT_TARGET_VALID || st == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         st == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool Crowd::pathPending(AgentId id) const {
  const AgentRecord* r = impl_->get(id);
  if (!r || !r->hasGoal || !impl_->onMesh(*r)) return false;
  // A stored goal counts as pending even before the crowd has seen it, so this is true right after
  // setDestination accepts a new goal.
  return r->goalDirty || pathInFlight(impl_->agent(*r)->targetState);
}

// Gives 0 without a goal or off the mesh as well, so 0 alone does not mean arrival.
float Crowd::remainingDistance(AgentId id) const {
  const Impl& m = *impl_;
  const AgentRecord* r = m.get(id);
  if (!r || !r->hasGoal || !m.onMesh(*r)) return 0.0f;
  const dtCrowdAgent& ag = *m.agent(*r);
  // Until the path is ready the straight-line distance stands in, which can be shorter than the
  // walk.
  if (pathPending(id) || ag.targetState != DT_CROWDAGENT_TARGET_VALID) return Distance(toVec(ag.npos), r->goal);
  float straight[kMaxStraight * 3];
  int n = 0;
  // Pulls the corridor tight into corners and adds up the legs. It measures to the corridor's end,
  // which for a partial path is not the goal.
  if (dtStatusFailed(m.query->findStraightPath(ag.npos, ag.corridor.getTarget(), ag.corridor.getPath(),
                                               ag.corridor.getPathCount(), straight, nullptr, nullptr, &n,
                                               kMaxStraight)) ||
      n == 0)
    return Distance(toVec(ag.npos), r->goal);
  float sum = 0;
  for (int i = 1; i < n; ++i) sum += dtVdist(&straight[(i - 1) * 3], &straight[i * 3]);
  return sum;
}

std::optional<Vec3> Crowd::destination(AgentId id) const {
  const AgentRecord* r = impl_->get(id);
  if (!r || !r->hasGoal) return std::nullopt;
  // The floor near the requested target, not the point ahead of it that a leading agent steers
  // for.
  return r->requestedGoal;
}

Vec3 Crowd::position(AgentId id) const {
  const AgentRecord* r = impl_->get(id);
  if (!r) return Vec3::zero();
  const dtCrowdAgent* ag = impl_->agent(*r);
  const Vec3 floor = ag ? toVec(ag->npos) : r->navPos;
  // Undoes the subtraction in place(): a floor height of 0.5 with an offset of 1 gives the object
  // height 1.5.
  return floor + Vec3::up() * r->params.baseOffset;
}

Vec3 Crowd::velocity(AgentId id) const {
  const AgentRecord* r = impl_->get(id);
  if (!r || !impl_->onMesh(*r)) return Vec3::zero();
  return toVec(impl_->agent(*r)->vel);
}

Vec3 Crowd::desiredVelocity(AgentId id) const {
  const AgentRecord* r = impl_->get(id);
  if (!r || !impl_->onMesh(*r)) return Vec3::zero();
  // nvel is Detour's velocity after obstacle avoidance and before the acceleration limit, whereas
  // velocity() reports the one actually reached.
  return toVec(impl_->agent(*r)->nvel);
}

// Starts with the agent's position and adds the next few steering corners of the last step, so a
// long path is not listed to its end.
std::vector<Vec3> Crowd::pathCorners(AgentId id) const {
  std::vector<Vec3> out;
  const AgentRecord* r = impl_->get(id);
  if (!r || !r->hasGoal || !impl_->onMesh(*r)) return out;
  const dtCrowdAgent& ag = *impl_->agent(*r);
  out.push_back(toVec(ag.npos));
  for (int i = 0; i < ag.ncorners; ++i) out.push_back(toVec(&ag.cornerVerts[i * 3]));
  return out;
}

void Crowd::update(float dt) {
  Impl& m = *impl_;
  if (!m.crowd || !std::isfinite(dt) || dt <= 0.0f) return;
  // Advances with accepted steps alone, so goal speeds are judged in crowd time and a paused crowd
  // does not distort them.
  m.clock += dt;
  for (AgentRecord& r : m.records) {
    if (!r.alive || !m.onMesh(r)) continue;
    dtCrowdAgent& ag = *m.agent(r);
    // Goals go first because applySpeed looks at the target state this leaves: an agent whose new
    // path was just requested is not braked for the old end.
    m.applyGoal(r, ag);
    m.applySpeed(r, ag);
  }
  m.crowd->update(dt, nullptr);
  // Comes after the step, since it corrects the positions Detour has just written.
  m.separate();
}

// Yaw is in degrees, 0 along +z and 90 along +x. From 350 toward +x at 120 degrees per second for
// 0.5 s, the difference is 100, the step 60 and the result 410, wrapped to 50.
float turnYawToward(float currentYaw, Vec3 direction, float maxDegreesPerSecond, float dt) {
  auto wrap = [](float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which would fall outside [0, 360).
    return w >= 360.0f ? 0.0f : w;
  };
  if (!std::isfinite(currentYaw)) currentYaw = 0;
  // A direction that is nearly zero or vertical has no heading, so the yaw is kept.
  if (!finite(direction) || direction.x * direction.x + direction.z * direction.z < 1e-8f) return wrap(currentYaw);
  const float target = std::atan2(direction.x, direction.z) * 180.0f / 3.14159265358979f;
  const float diff = std::remainder(target - currentYaw, 360.0f);  // shortest signed, [-180, 180]
  // Never negative, which std::clamp needs for its bounds to be in order; a negative or non-finite
  // rate or time means no turn.
  const float step =
      std::isfinite(maxDegreesPerSecond) && std::isfinite(dt) ? std::max(0.0f, maxDegreesPerSecond * dt) : 0.0f;
  return wrap(currentYaw + std::clamp(diff, -step, step));
}

}  // namespace zuvo::nav
