#pragma once
// A bare chaser: keeps its object's agent aimed at the player, refreshed
// every tracingFrequency seconds (first after 0.5 s). Without a target it
// looks for "Player" again and leaves the destination as it is.
#include "platform/core/component.h"

namespace zuvo {

class NavMeshAgent;

class DestinationCS : public Component {
 public:
  static void describe(TypeBuilder<DestinationCS>& b);

  ObjectRef player;             // scene, or the object tagged "Player"
  Ref<NavMeshAgent> navMeshAgent;
  float tracingFrequency = 2.0f;  // scene, seconds

  void Start() override;
  void TracePlayer();
};

}  // namespace zuvo
