#pragma once
// The hockey puck (an object named "kiekko"): it clicks when something other
// than the ground or a wreck hits it (clip 0 for the player, clip 1 for the
// rest), slows down in a goal and goes back to its face-off spot when a goal
// is over or when it drives into a stage blocker.
//
// Scene fields: clips, myAudio (else its own). Messages: "Blocker", "SlowDown".
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class AudioSource;
class Rigidbody;

class KiekkoCS : public Component {
 public:
  static void describe(TypeBuilder<KiekkoCS>& b);
  static constexpr const char* kPuckName = "kiekko";

  Vec3 startSpot;  // face-off spot, taken at start
  Ref<AudioSource> myAudio;
  std::vector<std::string> clips;  // 0: hit by the player, 1: any other hit
  Ref<Rigidbody> rb;

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
  void SlowDown();
  // Back on the face-off spot; only the linear velocity is cleared.
  void Blocker();
};

}  // namespace zuvo
