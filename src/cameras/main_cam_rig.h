#pragma once
// The classic camera rig of a stage: the object named "mainCamRoot" and its
// Follower. Whoever hands the player a new vehicle (the spawn point, the
// runner stealing a car) points the rig at it through here.
#include <string_view>

namespace zuvo {

class Follower;
class Transform;

// The rig's Follower; null when the stage has no "mainCamRoot" or it has no Follower.
Follower* mainCamRigFollower();

// Points the rig at `target` from now on. False, with a log line naming
// `who`, when there is no rig to point.
bool followWithMainCamRig(Transform& target, std::string_view who);

}  // namespace zuvo
