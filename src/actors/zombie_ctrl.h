#pragma once
// A zombie: it rises out of the ground (the resurrection clip on animation
// layer 1), then shambles on its navigation agent (something else on the
// zombie, such as DestinationCS, aims the agent), idling once it arrives.
// The first counting touch makes it burst: a vehicle tagged "Player",
// "Enemy" or "Tank" off the ground, wreck, soft and broken-part layers (8,
// 11, 14, 15). A burst leaves a blood stain, reports the zombie gone and
// destroys it; one run down by the player also adds `value` seconds to the
// round and to the zombie tally. It bursts once only, however many colliders
// touch it in the same step.
//
// The zombie's own collider is a trigger on the wreck layer, tagged "Score":
// vehicles drive through it unharmed and it never blocks anything.
//
// Scene fields: the gait speeds and clip names, bloodStain, bloodStain2,
// particleHeight, particleRot, value.
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class Animation;
class NavMeshAgent;

class ZombieCtrl : public Component {
 public:
  static void describe(TypeBuilder<ZombieCtrl>& b);

  float walkSpeed = 1.4f, jogSpeed = 2.5f, runSpeed = 5;
  float walkAnimSpeed = 1, jogAnimSpeed = 1.2f, runAnimSpeed = 1.4f;
  std::string idleAnim = "zom2_idle", walkAnim = "zom2_walk", jogAnim = "zom2_jog", runAnim = "zom2_run",
              resurrectAnim = "zom2_resurrection";
  Ref<NavMeshAgent> navmesh;
  std::string zombieType = "walker";
  int speeding = 3;
  Ref<Animation> anim;
  ObjectRef bloodStain, bloodStain2;
  float particleHeight = 0.01f;
  int particleRot = 90;
  int value = 1;
  bool player = false;
  // Raised by the cemetery spawner: its burst frees a place under that cap.
  bool counted = false;
  bool burst = false;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider* other) override;

  // Whether a touch by `other` (the touching body's object) bursts a zombie.
  static bool countsAsHit(const GameObject& other);
  // A touch: ignored before the round starts when it is the player's.
  void Touched(GameObject* other);
  // The burst; once only.
  void Kill();

  // A copy of the zombie template `source` rising at `at`, turned by a whole
  // number of degrees from -111 to 110 about the vertical; null without one.
  static GameObject* Rise(const GameObject& source, Vec3 at, bool counted);

 private:
  void gait(const std::string& clip, float agentSpeed, const char* type);
};

}  // namespace zuvo
