#pragma once
// Private to src/platform/navigation, and to the benchmark that runs
// DetourCrowd alone against the crowd: how Crowd sets up Detour's crowd and
// its agents, written once so both do the same work.
#include <DetourCrowd.h>

#include <cstring>

#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_detour_internal.h"

namespace zuvo::nav::detail {

inline dtCrowdAgentParams crowdAgentParams(const AgentParams& p) {
  dtCrowdAgentParams d;
  std::memset(&d, 0, sizeof(d));
  d.radius = p.radius;
  d.height = p.height;
  d.maxAcceleration = p.acceleration;
  d.maxSpeed = p.speed;
  d.collisionQueryRange = p.radius * 12.0f;
  d.pathOptimizationRange = p.radius * 30.0f;
  d.separationWeight = 2.0f;
  d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (p.obstacleAvoidance) d.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  d.obstacleAvoidanceType = 0;
  d.queryFilterType = 0;
  return d;
}

// Medium-quality adaptive sampling (good avoidance at 200 agents per frame)
// and the walk filter, on a crowd just initialised.
inline void configureCrowd(dtCrowd& crowd) {
  dtObstacleAvoidanceParams oa = *crowd.getObstacleAvoidanceParams(0);
  oa.velBias = 0.5f;
  oa.adaptiveDivs = 5;
  oa.adaptiveRings = 2;
  oa.adaptiveDepth = 2;
  crowd.setObstacleAvoidanceParams(0, &oa);
  crowd.getEditableFilter(0)->setIncludeFlags(kWalkFlag);
  crowd.getEditableFilter(0)->setExcludeFlags(0);
}

}  // namespace zuvo::nav::detail
